#include "taxforms/modelo190/totales_190.h"

#include "taxforms/man190/man190.h"

#include "store/schema/campos.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"

#include "platform/dao/recordset.h"

namespace modelo190 {

std::optional<std::array<QString, 3>> TotalesResumen190(dao::Recordset& perceptores, const QString& codigo) {
    if (perceptores.RecordCount() == 0) return std::nullopt;
    const std::shared_ptr<dao::Recordset> tabla = perceptores.Clone();
    double filas = 0, dinerarias = 0, retenciones = 0, especie = 0, ingresos = 0;
    const auto importe = [&](int mes, int columna) {
        return general::ConvierteNumero(general::QuitaNulo(tabla->value(man190::CampoMes(mes, columna))));
    };
    for (tabla->MoveFirst(); !tabla->Eof(); tabla->MoveNext()) {
        if (general::QuitaNulo(tabla->value(campos::Man190::campo0)) != codigo) continue;
        ++filas;
        for (int mes = 1; mes <= 12; ++mes) {
            dinerarias += importe(mes, man190::Percepciones);
            retenciones += importe(mes, man190::Retenciones);
            especie += importe(mes, man190::Valoracion);
            ingresos += importe(mes, man190::IngresoEfectuado);
        }
    }
    const auto unidades = [](double total) {
        return general::FormateaImporte(12, total, QStringLiteral("100 N"), general::ReglaRedondeo::Fiscal);
    };
    return std::array<QString, 3>{unidades(filas), unidades(dinerarias + especie),
                                  unidades(retenciones + ingresos)};
}

} // namespace modelo190
