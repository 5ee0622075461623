/*
 * Prepares the module state the tests run on and reads back what a window stored or printed. The
 * constructor clears that state, sets its folders, date and company, then fills its table slots;
 * windows opened later work on the same state.
 */
#include "entorno_medorn.h"

#include "contracts/impresion/estado_impr_contrato.h"
#include "contracts/medorn/modelos_medorn.h"
#include "store/schema/table_schema.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"

namespace medorn::prueba {

EntornoMedorn::EntornoMedorn() {
    // Assigning over the static object keeps its address, so references already taken to it still
    // hold.
    moduloMedorn() = {};
    estado().RutaPrograma = programa.programFolder();
    estado().RutaDatos = programa.dataFolder();
    estado().AnioTrabajo = QStringLiteral("01");
    estado().FechaTrabajo = rt::DateSerial(2001, 3, 15);
    testkit::setCompany(estado(), {.codigo = "00001",
                                   .nombre = "Talleres Zubiri, S.L.",
                                   .anio = "01",
                                   .fecha = "15/03/01",
                                   .imputacion = {},
                                   .cambioEuro = "166,386"});
    // A derived fixture's constructor runs after this one, so its own rows replace these empty
    // tables.
    for (ranuras::Ranura ranura : {ranuras::TrabajadoresFijo, ranuras::TrabajadoresVar, ranuras::Centros,
                                   ranuras::EmpresasNom, ranuras::Empresas})
        tabla(ranura, {});
    for (const mudral::ModelSpec* modelo : modelosMedorn()) tabla(modelo->tabla, {});
}

// Members such as programa are destroyed only after this body has run.
EntornoMedorn::~EntornoMedorn() {
    // The tables go before their folder does.
    moduloMedorn() = {};
}

void EntornoMedorn::tabla(ranuras::Ranura ranura, const testkit::Rows& filas) {
    testkit::putTable(estado(), ranura, filas);
}

std::vector<QStringList> EntornoMedorn::guardados(const mudral::ModelSpec& modelo) {
    dao::Recordset& t = *estado().tabla(modelo.tabla);
    t.setIndex(QStringLiteral("ICampo0_1_2"));
    return testkit::rowsOf(t, schema::tableForSlot(modelo.tabla)->fieldCount(), QStringLiteral("dd/mm/yy"));
}

std::unique_ptr<mudral::VentanaContrato> EntornoMedorn::abre(const mudral::ModelSpec& modelo) {
    auto ventana = std::make_unique<mudral::VentanaContrato>(modelo, sesion, moduloMedorn().imprContrato);
    ventana->Show();
    return ventana;
}

namespace {

const printer::RecordedText* impreso(const printer::RecordedPage& hoja, const QString& texto) {
    // Only a whole text matches, and the first one recorded wins when a sheet repeats it.
    for (const printer::RecordedText& t : hoja.texts)
        if (t.text == texto) return &t;
    return nullptr;
}

} // namespace

QPoint impresoEn(const printer::RecordedPage& hoja, const QString& texto, double ajuste) {
    const printer::RecordedText* t = impreso(hoja, texto);
    if (!t) return QPoint(-1, -1);
    // The adjustment is added back before rounding: 113.6 mm with an adjustment of 2 gives 116.
    return QPoint(qRound(t->xMm()), qRound(t->yMm() + ajuste));
}

printer::Font fuenteDe(const printer::RecordedPage& hoja, const QString& texto) {
    const printer::RecordedText* t = impreso(hoja, texto);
    return t ? t->font : printer::Font{};
}

} // namespace medorn::prueba
