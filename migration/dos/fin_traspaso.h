#pragma once

#include "platform/runtime/error.h"

#include <QString>
#include <QStringList>

namespace general {
struct EstadoGeneral;
}

// The end message of a run of the migration or of the employee import: what it brought and where, what it
// did not take whole, and what the company still lacks before its workers can be opened.
namespace traspaso {

// "a, b, c y 5 más": the first `nombrados` of the list, the others counted.
QString ListaCorta(const QStringList& elementos, int nombrados = 10);

// The employee and history windows refuse a company year without a work centre, which a migrated company
// lacks: what the user is told of the company `empresa` in the year `anio` (two digits) when its year's
// database holds no centre, `activa` when it is the session's company already; empty when it holds one.
QString AvisoSinCentro(const general::EstadoGeneral& estado, const QString& empresa, const QString& anio,
                       bool activa = false);

// An error of a write that the data folder `rutaDatos` refused (a database or folder that cannot be written)
// with the folder named; any other error as it stands.
rt::Error ConCarpetaDeDatos(const rt::Error& error, const QString& rutaDatos);

struct FinTraspaso {
    QString terminado;   // "Traspaso terminado", "Importación terminada"
    QString incompleto;  // "Traspaso incompleto", said when something was not brought
    QString donde;       // the folder of the databases written
    QStringList traido;  // a line for each thing brought
    QStringList faltas;  // what was not brought: files missing or cut short, steps that stopped
    QStringList cambios; // what was brought otherwise than it stood
    QString centro;      // AvisoSinCentro

    QString texto() const;
    // Information, or exclamation when something was not brought or was changed.
    int estilo() const;
};

} // namespace traspaso
