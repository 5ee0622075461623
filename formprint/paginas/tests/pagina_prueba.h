#pragma once

#include "contracts/impresion/modelo_contrato.h"
#include "formprint/paginas/tablas_posicion.h"

#include "platform/printer/recording_printer.h"

#include <QList>
#include <QMap>
#include <functional>
#include <gtest/gtest.h>

namespace pagina_prueba {

using mudral::ControlContrato;
using mudral::Matriz;

// A page window of an official form without a screen: its name, its Text1 boxes numbered from 1 and its
// Cabe captions numbered from 0, and layout methods that fill the position tables as the test says.
class PaginaPrueba : public mudral::ModeloContrato {
public:
    explicit PaginaPrueba(QString nombre) : nombre_(std::move(nombre)) {}

    QString Name() const override { return nombre_; }
    int Count(Matriz matriz) const override { return int(matrices_.value(matriz).size()); }
    std::optional<ControlContrato> Control(Matriz matriz, int indice) const override;

    // A box with its tag, text, alignment and MaxLength; a caption with its tag, caption and alignment.
    PaginaPrueba& caja(const QString& tag, const QString& texto, int alineacion = 0, int maxLength = 0);
    PaginaPrueba& cabecera(const QString& tag, const QString& texto, int alineacion = 0);
    // `n` boxes "T1", "T2", ... and `m` captions "C0", "C1", ..., without tags.
    PaginaPrueba& cajas(int n);
    PaginaPrueba& cabeceras(int m);
    ControlContrato& control(Matriz matriz, int indice);

private:
    QString nombre_;
    QMap<Matriz, QList<ControlContrato>> matrices_;
};

// What a printer recorded: each text with its place in millimetres.
struct Impreso {
    QString texto;
    double x;
    double y;
    friend bool operator==(const Impreso&, const Impreso&) = default;
};
void PrintTo(const Impreso& impreso, std::ostream* os);

// Every text of every page of every job, in print order; places compared to 0.001 mm.
QList<Impreso> impresos(const printer::RecordingPrinter& dispositivo);
void esperaImpresos(const QList<Impreso>& obtenidos, const QList<Impreso>& esperados, const char* caso);

} // namespace pagina_prueba
