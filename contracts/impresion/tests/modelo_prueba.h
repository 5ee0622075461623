#pragma once

#include "contracts/impresion/estado_impr_contrato.h"
#include "contracts/impresion/impresora_contratos.h"
#include "contracts/impresion/modelo_contrato.h"

#include "platform/printer/recording_printer.h"

#include <QList>
#include <QMap>
#include <gtest/gtest.h>

namespace modelo_prueba {

using mudral::ControlContrato;
using mudral::Matriz;

// A contract window without a screen: its name and its arrays, element i at position i - 1 (a nullopt
// element is a gap in the numbering).
class ModeloPrueba : public mudral::ModeloContrato {
public:
    explicit ModeloPrueba(QString nombre = QStringLiteral("MCON01")) : nombre_(std::move(nombre)) {}

    QString Name() const override { return nombre_; }
    int Count(Matriz matriz) const override { return int(matrices_.value(matriz).size()); }
    std::optional<ControlContrato> Control(Matriz matriz, int indice) const override;

    // Element `indice` of the array, to change in a test.
    ControlContrato& control(Matriz matriz, int indice);
    void anade(Matriz matriz, const ControlContrato& control) { matrices_[matriz].append(control); }
    void quita(Matriz matriz, int indice) { matrices_[matriz][indice - 1].reset(); }

private:
    QString nombre_;
    QMap<Matriz, QList<std::optional<ControlContrato>>> matrices_;
};

// The stand-in of a model window with the sizes of its arrays: captions "Label1(i)" and "Label2(i)" in Arial
// 9, values "Text1(i)", each at its own place on a grid of the sheet, its tag holding a second pair 3 mm
// right and 2 mm down of the first after an "R" that flags nothing.
ModeloPrueba modeloDePrueba(const QString& nombre);

// "Label1(3)", "Label1(4)", ... for the texts a range prints.
QStringList nombres(const char* matriz, int desde, int hasta);

// The contract printers on a recording printer, with the dialog's state and its message and error boxes
// recorded.
class ImpresionContratos : public ::testing::Test {
protected:
    ImpresionContratos();

    // One copy and the basic copy as the dialog sends them: on loose sheets page 1, its back, the basic copy
    // and its back each a job of its own; on continuous paper a job for the copy and one for the basic copy.
    void imprimeCopiaYBasica(const mudral::ModeloContrato& modelo);
    // Each page of each job sent: its texts in print order, with the frame drawn shown in its place as
    // "[Recuadros95]" and the like.
    QList<QList<QStringList>> trabajos() const;
    const printer::RecordedPage& pagina(int trabajo, int numero) const;

    std::shared_ptr<printer::RecordingPrinter> dispositivo = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn{dispositivo};
    mudral::EstadoImprContrato estado;
    QStringList avisos;
    QList<rt::Error> errores;
    mudral::ImpresoraContratos impresora;
};

} // namespace modelo_prueba
