/*
 * Turns the concept matrix of a payslip into rows of the HistoricoCon table and replaces those
 * stored before. The state gives a four-part key and a list of lines; the writing functions need
 * just those two and the currency flag, so a caller without a calculation state can use them too.
 * Deletion comes before writing, both within one transaction.
 */
#include "payroll/calculo/historico_conceptos.h"

#include "general/core/bas_general.h"
#include "platform/dao/transaction.h"
#include "store/schema/campos.h"
#include "store/schema/historico_pago.h"

namespace rendak {
namespace {

namespace h = campos::HistoricoCon;

constexpr int UltimoConcepto = 200;

} // namespace

QString ClaveHistorico(const QString& tipoCalculo) {
    // Kind "2" gives "2 " and kind "3" gives "30", so a one-digit kind makes a key of two
    // characters.
    return tipoCalculo +
           (general::ConvierteNumero(tipoCalculo) < 3 ? QStringLiteral(" ") : QStringLiteral("0"));
}

std::vector<rt::Variant> ClaveNomina(const EstadoCalculo& estado) {
    return {ClaveHistorico(estado.TipoCalculo.text()), estado.MesCalculo.text(),
            estado.TrabajadorCalculo.text(), estado.SituacionCalculo.text()};
}

std::vector<LineaConceptoHistorico> LineasConceptos(const EstadoCalculo& estado) {
    const auto& m = estado.MatrizConceptos;
    std::vector<LineaConceptoHistorico> lineas;
    for (int concepto = 1; concepto <= UltimoConcepto; ++concepto) {
        // A row is left out when all three amounts are zero; one nonzero amount keeps it, and the
        // other two are then stored as they stand.
        if (EstadoCalculo::leeImporte(m(concepto, 19)) == 0 &&
            EstadoCalculo::leeImporte(m(concepto, 21)) == 0 &&
            EstadoCalculo::leeImporte(m(concepto, 23)) == 0)
            continue;
        lineas.push_back({m(concepto, 1).toString(), m(concepto, 19).toString(), m(concepto, 21).toString(),
                          m(concepto, 23).toString()});
    }
    return lineas;
}

void BorraHistoricoConceptos(dao::Database& base, const std::vector<rt::Variant>& clave) {
    schema::BorraClaveHistorico(base, QStringLiteral("HistoricoCon"), clave);
}

void BorraHistoricoConceptos(dao::Database& base, const EstadoCalculo& estado) {
    BorraHistoricoConceptos(base, ClaveNomina(estado));
}

void EscribeHistoricoConceptos(dao::Recordset& tabla, const std::vector<rt::Variant>& clave,
                               const std::vector<LineaConceptoHistorico>& lineas, const QString& moneda) {
    for (const LineaConceptoHistorico& linea : lineas) {
        tabla.AddNew();
        // The field number doubles as the index into the key, so the key must hold its four values
        // in field order.
        for (int campo = h::campo0; campo <= h::campo3; ++campo) tabla.setValue(campo, clave[campo]);
        tabla.setValue(h::campo4, linea.concepto);
        tabla.setValue(h::campo5, linea.importe1);
        tabla.setValue(h::campo6, linea.importe2);
        tabla.setValue(h::campo7, linea.importe3);
        tabla.setValue(h::campo8, moneda);
        tabla.Update();
    }
}

void GuardaHistoricoConceptos(dao::Database& base, dao::Recordset& tabla,
                              const std::vector<rt::Variant>& clave,
                              const std::vector<LineaConceptoHistorico>& lineas, const QString& moneda) {
    dao::inTransaction([&] {
        BorraHistoricoConceptos(base, clave);
        EscribeHistoricoConceptos(tabla, clave, lineas, moneda);
    });
}

void GuardaHistoricoConceptos(dao::Database& base, const EstadoCalculo& estado) {
    // The opened recordset is held by a temporary that lives until the call returns.
    GuardaHistoricoConceptos(base, *base.OpenRecordset(QStringLiteral("HistoricoCon"), dao::dbOpenTable),
                             ClaveNomina(estado), LineasConceptos(estado),
                             estado.IndicadorEurosCalculo.text());
}

} // namespace rendak
