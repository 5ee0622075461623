/*
 * Builds the rows of a payee list in a work table: a period text becomes a range of months, and
 * Suma190 adds up those months for each record of the company. It appends without clearing, so
 * rows from an earlier run stay unless VaciaPendientes is called before it.
 */
#include "taxforms/listados/listado_190.h"

#include "taxforms/man190/man190.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "store/schema/campos.h"

#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/numbers.h"

#include <array>

namespace listados {
namespace {

namespace M = campos::Man190;
namespace P = campos::PendientesMensual;

using Sumas = std::array<double, man190::kColumnas>;

// The cells are as wide as the work table's fields, so no sum loses a digit.
constexpr int AnchoCelda = 53;

QString importe(double suma) {
    return general::FormateaImporte(AnchoCelda, suma, QStringLiteral("100 N"), general::ReglaRedondeo::Fiscal);
}

// Writes the five texts from campo0 on and the amounts from campo5 on, which relies on the field
// constants being consecutive. A null `sumas` leaves the amount fields unset, as the blank row
// needs.
void anadeFila(dao::Recordset& pendientes, const std::array<QString, 5>& datos, const Sumas* sumas) {
    pendientes.AddNew();
    for (int i = 0; i < int(datos.size()); ++i) pendientes.setValue(P::campo0 + i, datos[i]);
    if (sumas)
        for (int c = 0; c < man190::kColumnas; ++c) pendientes.setValue(P::campo5 + c, importe((*sumas)[c]));
    pendientes.Update();
    dao::DBEngine::Idle();
}

} // namespace

std::optional<Meses> MesesPeriodo(const QString& periodo) {
    const QString texto = periodo.trimmed();
    if (texto == u"0A") return Meses{1, 12};
    if (texto.size() == 2 && texto[1] == u'T' && texto[0] >= u'1' && texto[0] <= u'4') {
        const int trimestre = texto[0].digitValue();
        // "3T" gives months 7 to 9.
        return Meses{3 * trimestre - 2, 3 * trimestre};
    }
    bool numero = false;
    // A leading zero is accepted, so "03" is month 3, while "0" and "13" fail the range test.
    const int mes = texto.toInt(&numero);
    if (!numero || mes < 1 || mes > 12) return std::nullopt;
    return Meses{mes, mes};
}

bool Suma190(dao::Recordset& perceptores, dao::Recordset& pendientes, const QString& empresa, const Meses& meses) {
    Sumas totales{};
    bool alguna = false;
    // In DAO, MoveFirst on an empty recordset raises an error, so the count is tested before it.
    if (perceptores.RecordCount() == 0) return false;
    for (perceptores.MoveFirst(); !perceptores.Eof(); perceptores.MoveNext()) {
        const auto lee = [&](int campo) { return general::QuitaNulo(perceptores.value(campo)); };
        if (lee(M::campo0) != empresa) continue;
        Sumas sumas{};
        for (int mes = meses.desde; mes <= meses.hasta; ++mes)
            for (int c = 0; c < man190::kColumnas; ++c)
                sumas[c] += general::ConvierteNumero(lee(man190::CampoMes(mes, c)));
        anadeFila(pendientes, {lee(M::campo1), lee(M::campo6), lee(M::campo3), lee(M::campo4), lee(M::campo5)},
                  &sumas);
        for (int c = 0; c < man190::kColumnas; ++c) totales[c] += sumas[c];
        alguna = true;
    }
    // Without a matching record the work table is left as it was, with neither blank row nor
    // total.
    if (!alguna) return false;
    anadeFila(pendientes, {}, nullptr);
    // The label goes into campo1, the name column; the three texts not given stay empty.
    anadeFila(pendientes, {QString(), EtiquetaTotal}, &totales);
    return true;
}

void VaciaPendientes(dao::Recordset& pendientes) {
    if (pendientes.RecordCount() == 0) return;
    // In DAO a deleted record stays current until the next move, so MoveNext after Delete does not
    // skip a row.
    for (pendientes.MoveFirst(); !pendientes.Eof(); pendientes.MoveNext()) pendientes.Delete();
}

} // namespace listados
