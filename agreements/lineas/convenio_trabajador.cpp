/*
 * Reads, writes and deletes an employee's month of concept lines together with its extras record.
 * Whole-month reads and deletions go by SQL on the year database, while single rows are found by
 * index and written through the recordsets the caller holds open, so both have to be on the same
 * database. A row is looked up before it is written, and the answer decides between editing it and
 * adding one. The local helpers open no transaction of their own; the public functions that make
 * several writes wrap them in one, with any deletion first.
 */
#include "agreements/lineas/convenio_trabajador.h"

#include "agreements/extras/extras_convenio.h"
#include "employees/incidencias/filas_clave.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"

namespace pactor {
namespace {

namespace cc = campos::ConTrabajadorConceptos;
namespace cp = campos::ConTrabajadorPagas;

const QString PorMes = QStringLiteral("ICampo0_1_2");
const QString PorLinea = QStringLiteral("ICampo0_1_2_3");

// Serves both tables with the field constants of the lines table, since month, employee and
// situation stand in campo0 to campo2 of each.
void ponClave(dao::Recordset& tabla, const ClaveMes& clave) {
    tabla.setValue(cc::campo0, clave.mes);
    tabla.setValue(cc::campo1, clave.trabajador);
    tabla.setValue(cc::campo2, clave.situacion);
}

// The key and the line into the line's row being added or edited.
void AsignaCamposConceptos(dao::Recordset& conceptos, const ClaveMes& clave, const LineaConcepto& linea) {
    ponClave(conceptos, clave);
    for (int campo = 0; campo < CamposLinea; ++campo)
        conceptos.setValue(cc::campo3 + campo, linea.value(campo));
}

// The key and the extras boxes into the month's extras row being added or edited.
void AsignaCamposPagas(dao::Recordset& pagas, const ClaveMes& clave, const QStringList& cajas) {
    ponClave(pagas, clave);
    extras::EscribeExtras(pagas, cp::campo3, cajas);
}

// The search also leaves the table on the row to edit. When a batch has two rows with one number,
// the second finds the row the first has just added and writes over it.
void escribeLinea(dao::Recordset& conceptos, const ClaveMes& clave, const LineaConcepto& linea) {
    const bool existe = BuscaLinea(conceptos, clave, linea.value(LineaNumero));
    obrant::EscribeFila(conceptos, existe, [&] { AsignaCamposConceptos(conceptos, clave, linea); });
}

// existe has to come from a BuscaPagas made just before: when it is true, the row written over is
// the one the table stands on.
void escribePagas(dao::Recordset& pagas, const ClaveMes& clave, const QStringList& cajas, bool existe) {
    obrant::EscribeFila(pagas, existe, [&] { AsignaCamposPagas(pagas, clave, cajas); });
}

void creaPagasQueFalten(dao::Recordset& pagas, const ClaveMes& clave, const QStringList& cajas) {
    if (!BuscaPagas(pagas, clave)) escribePagas(pagas, clave, cajas, false);
}

bool sinNumero(const LineaConcepto& linea) {
    return linea.value(LineaNumero).trimmed().isEmpty();
}

// Deletes what the statement selects of the month's rows in a table; how many went.
int borra(dao::Database& anio, const QString& tabla, const ClaveMes& clave) {
    // Counted first because the count is the answer; with no rows the DELETE is not run.
    const auto cuantas = anio.OpenRecordset(
        QStringLiteral("SELECT Count(*) FROM %1 WHERE campo0 = ? AND campo1 = ? AND campo2 = ?").arg(tabla),
        dao::dbOpenSnapshot, clave.valores());
    const int filas = cuantas->value(0).toInt();
    if (filas > 0)
        anio.Execute(
            QStringLiteral("DELETE FROM %1 WHERE campo0 = ? AND campo1 = ? AND campo2 = ?").arg(tabla),
            clave.valores());
    return filas;
}

// The month's lines and extras record; whether there was any.
bool borraMes(dao::Database& anio, const ClaveMes& clave) {
    // Kept in a variable so that both deletions run: were this test the left side of the ||,
    // finding lines would skip the extras record.
    const bool lineas = borra(anio, QStringLiteral("ConTrabajadorConceptos"), clave) > 0;
    return borra(anio, QStringLiteral("ConTrabajadorPagas"), clave) > 0 || lineas;
}

void escribeLineas(dao::Recordset& conceptos, const ClaveMes& clave,
                   const std::vector<LineaConcepto>& lineas) {
    for (const LineaConcepto& linea : lineas)
        if (!sinNumero(linea)) escribeLinea(conceptos, clave, linea);
}

} // namespace

std::vector<LineaConcepto> LineasMes(dao::Database& anio, const ClaveMes& clave, const QString& desde) {
    // The columns follow the table's order from campo3, so LineaDeFila can read them from column
    // 0. A field added to the line has to be added here as well.
    QString sql =
        QStringLiteral("SELECT campo3, campo4, campo5, campo6, campo7, campo8, campo9, campo10, campo11, "
                       "campo12, campo13, campo14, campo15, campo16, campo17, campo18, campo19 FROM "
                       "ConTrabajadorConceptos WHERE campo0 = ? AND campo1 = ? AND campo2 = ?");
    std::vector<rt::Variant> parametros = clave.valores();
    if (!desde.isEmpty()) {
        sql += QStringLiteral(" AND campo3 >= ?");
        // Goes after the three key values, matching the order of the question marks.
        parametros.emplace_back(desde);
    }
    sql += QStringLiteral(" ORDER BY campo3");
    const auto filas = anio.OpenRecordset(sql, dao::dbOpenSnapshot, parametros);
    std::vector<LineaConcepto> lineas;
    for (; !filas->Eof(); filas->MoveNext()) {
        const LineaConcepto linea = LineaDeFila(*filas, 0);
        if (!sinNumero(linea)) lineas.push_back(linea);
    }
    return lineas;
}

bool TieneLineasMes(dao::Recordset& conceptos, const ClaveMes& clave) {
    return conceptos.RecordCount() > 0 && obrant::BuscaClaveLibre(conceptos, PorMes, clave.valores());
}

bool BuscaLinea(dao::Recordset& conceptos, const ClaveMes& clave, const QString& numero) {
    return conceptos.RecordCount() > 0 &&
           obrant::BuscaClaveLibre(conceptos, PorLinea,
                                   {clave.mes, clave.trabajador, clave.situacion, numero});
}

bool BuscaPagas(dao::Recordset& pagas, const ClaveMes& clave) {
    return pagas.RecordCount() > 0 && obrant::BuscaClaveLibre(pagas, PorMes, clave.valores());
}

void GrabaLineaMes(TablasMes& tablas, const ClaveMes& clave, const LineaConcepto& linea,
                   const QStringList& cajas) {
    dao::inTransaction([&] {
        escribeLinea(tablas.conceptos, clave, linea);
        creaPagasQueFalten(tablas.pagas, clave, cajas);
    });
}

void GrabaMes(TablasMes& tablas, dao::Database& anio, const ClaveMes& clave,
              const std::vector<LineaConcepto>& lineas, const QStringList& cajas, bool reemplaza) {
    dao::inTransaction([&] {
        // Has to come first: an old extras record still in place would be found by
        // creaPagasQueFalten and kept, and the boxes would not be written.
        if (reemplaza) borraMes(anio, clave);
        escribeLineas(tablas.conceptos, clave, lineas);
        creaPagasQueFalten(tablas.pagas, clave, cajas);
    });
}

void TraspasaMes(TablasMes& tablas, dao::Database& anio, const ClaveMes& clave,
                 const std::vector<LineaConcepto>& lineas, const std::optional<QStringList>& pagas,
                 bool reemplaza) {
    dao::inTransaction([&] {
        if (reemplaza) borraMes(anio, clave);
        // Unlike GrabaMes, this writes over a record on file. With reemplaza and no pagas, the
        // month ends without an extras record.
        if (pagas) GrabaPagasMes(tablas.pagas, clave, *pagas);
        escribeLineas(tablas.conceptos, clave, lineas);
    });
}

void GrabaPagasMes(dao::Recordset& pagas, const ClaveMes& clave, const QStringList& cajas) {
    escribePagas(pagas, clave, cajas, BuscaPagas(pagas, clave));
}

bool BorraMes(dao::Database& anio, const ClaveMes& clave) {
    bool habia = false;
    dao::inTransaction([&] { habia = borraMes(anio, clave); });
    return habia;
}

QStringList BorraLineasMes(dao::Recordset& conceptos, const ClaveMes& clave, const QStringList& numeros) {
    QStringList borradas;
    dao::inTransaction([&] {
        for (const QString& numero : numeros) {
            // Searched afresh for each number, since a deletion leaves the table without a current
            // row. A number given twice is not found the second time, so it is listed once.
            if (!BuscaLinea(conceptos, clave, numero)) continue;
            conceptos.Delete();
            borradas << numero;
        }
    });
    return borradas;
}

} // namespace pactor
