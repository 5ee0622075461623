#include "payroll/calculo/historico_conceptos.h"

#include "general/core/bas_general.h"
#include "platform/dao/transaction.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

namespace h = campos::HistoricoCon;

constexpr int UltimoConcepto = 200;

} // namespace

QString ClaveHistorico(const QString& tipoCalculo) {
    return tipoCalculo +
           (general::ConvierteNumero(tipoCalculo) < 3 ? QStringLiteral(" ") : QStringLiteral("0"));
}

void BorraHistoricoConceptos(dao::Database& base, const EstadoCalculo& estado) {
    base.Execute(QStringLiteral("DELETE FROM HistoricoCon WHERE campo0 = ? AND campo1 = ? AND campo2 = ? AND "
                                "campo3 = ?"),
                 {ClaveHistorico(estado.TipoCalculo.text()), estado.MesCalculo.text(),
                  estado.TrabajadorCalculo.text(), estado.SituacionCalculo.text()});
}

void GrabaHistoricoConceptos(dao::Database& base, const EstadoCalculo& estado) {
    const QString clave = ClaveHistorico(estado.TipoCalculo.text());
    const auto& m = estado.MatrizConceptos;
    dao::inTransaction([&] {
        BorraHistoricoConceptos(base, estado);
        const auto tabla = base.OpenRecordset(QStringLiteral("HistoricoCon"), dao::dbOpenTable);
        for (int concepto = 1; concepto <= UltimoConcepto; ++concepto) {
            if (EstadoCalculo::leeImporte(m(concepto, 19)) == 0 &&
                EstadoCalculo::leeImporte(m(concepto, 21)) == 0 &&
                EstadoCalculo::leeImporte(m(concepto, 23)) == 0)
                continue;
            tabla->AddNew();
            tabla->setValue(h::campo0, clave);
            tabla->setValue(h::campo1, estado.MesCalculo.text());
            tabla->setValue(h::campo2, estado.TrabajadorCalculo.text());
            tabla->setValue(h::campo3, estado.SituacionCalculo.text());
            tabla->setValue(h::campo4, m(concepto, 1).toString());
            tabla->setValue(h::campo5, m(concepto, 19).toString());
            tabla->setValue(h::campo6, m(concepto, 21).toString());
            tabla->setValue(h::campo7, m(concepto, 23).toString());
            tabla->setValue(h::campo8, estado.IndicadorEurosCalculo.text());
            tabla->Update();
        }
    });
}

} // namespace rendak
