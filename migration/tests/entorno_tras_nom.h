#pragma once

#include "migration/cls_traspaso.h"
#include "store/session/sesion.h"

#include "platform/forms/scripted_messages.h"
#include "testkit/library_entry.h"
#include "testkit/registry.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>

namespace traspaso::prueba {

// The main program's side of a call of the migration library: a program folder whose registry names the
// library, its lookup dialog and the session object; drive C: with the DOS folders \Druvel\ and \Tolvaran\;
// the session company 00001 of year 02 with its databases open, and a line "SESION" among its company
// agreements, by which a test tells its tables from another company's.
class EntornoTrasNom {
public:
    EntornoTrasNom();
    ~EntornoTrasNom();
    EntornoTrasNom(const EntornoTrasNom&) = delete;
    EntornoTrasNom& operator=(const EntornoTrasNom&) = delete;

    // A DOS file of the folder ("Druvel" or "Tolvaran") made of the records.
    void dos(const QString& carpeta, const QString& nombre, const QList<QByteArray>& registros);
    // The DOS files of a company 001 with its agreement 003 of two lines, a company 002, and two general
    // lines of agreement 001 with its extra pays, in the folder.
    void ficherosDos(const QString& carpeta);
    // Company 00010 on file with its company database, which holds one agreement line "VIEJA".
    void empresaExistente();

    // One call of the entry with "TrasNom" for the program code, the user acting on the window.
    QStringList abre(const QString& programa, const std::function<void(forms::Ventana&)>& usuario);
    // The rows of a table of a database of the data folder, their first `campos` fields; none without the
    // file.
    std::vector<QStringList> filas(const QString& fichero, const QString& tabla, int campos);
    // Whether the library's tables are the session company's again.
    bool tablasDeLaSesion();

    testkit::TempRegistry programa{{"Traspaso", "Vistor", "Estadol"}};
    forms::ScriptedMessages mensajes;
    store::Sesion llamador;
    testkit::LibraryEntry entrada{kClsTraspasoClassId};
};

} // namespace traspaso::prueba
