#pragma once

#include "formprint/imprimir/imprimir.h"
#include "modelo_prueba.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer_list.h"
#include "platform/printer/recording_printer.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

#include <functional>
#include <gtest/gtest.h>

namespace tipral::prueba {

// The print window of one printing library over a data folder of its own: the companies 00001 to 00003 and
// a table M110 of their returns for 2T (00002's already printed), a recording printer in place of the
// system's (with a second one, the default), the general settings naming it, and the messages answered and
// recorded.
class EntornoImprimir : public ::testing::Test {
protected:
    explicit EntornoImprimir(const VarianteImprimir& variante = varianteImpresion());
    ~EntornoImprimir() override;

    // A stand-in return window over the library's tables.
    std::unique_ptr<ModeloPrueba> nuevoModelo(const QString& nombre, const QList<Caja>& cajas);
    // The companies table in the variant's slot, and the model table M110 in slot 4.
    void empresas(const testkit::Rows& filas);
    void modelos(const testkit::Rows& filas);
    // The general settings: printer, font, company-number flag and the paper of model 110.
    void generales(const QString& impresora, const QString& fuente, const QString& numEmpresa,
                   const QString& papel110);
    QByteArray generalesEnDisco() const;
    // The job of return 110 for company `empresa` and period `periodo`, on the stand-in window.
    void trabajo110(const QString& periodicidad, const QString& empresa, const QString& periodo);
    // Opens the print window as the library's entry does, hands it to `actua`, and closes it if left open.
    void abre(const std::function<void(Imprimir&)>& actua);

    // The marks of the model table, company by company: "00001=I", "00002=", ...
    QStringList marcas();
    // The pages of the jobs the recording printer received, each as its texts.
    QList<QList<QStringList>> trabajos() const;

    testkit::TempRegistry carpeta{{"Consultas"}};
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo{"Impresion"};
    std::shared_ptr<printer::RecordingPrinter> otra = std::make_shared<printer::RecordingPrinter>("Otra");
    std::shared_ptr<printer::RecordingPrinter> grabadora = std::make_shared<printer::RecordingPrinter>();
    printer::PrintersOverride impresoras{{otra, grabadora}, 0};
    LibreriaImprimir libreria;
    std::unique_ptr<ModeloPrueba> modelo;
};

// What a user does in the print window.
void escribe(Imprimir& v, int caja, const QString& texto);
// An option button clicked and chosen.
void elige(Imprimir& v, const QString& opcion, int indice);
void imprime(Imprimir& v);

} // namespace tipral::prueba
