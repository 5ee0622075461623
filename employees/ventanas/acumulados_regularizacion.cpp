/*
 * Adds up a worker's payslips of the year into two formatted texts. The running totals live as
 * text in the result: each payslip parses them, adds its own amounts and formats them again, so
 * rounding carries over from one payslip to the next.
 */
#include "employees/ventanas/acumulados_regularizacion.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

namespace obrant {
namespace {

namespace H = campos::Historico;

constexpr int kAncho = 10;

} // namespace

AcumuladosRegularizacion AcumulaHistorico(store::Sesion& sesion, const QString& trabajador) {
    const store::EmpresaActiva empresa = sesion.empresa();
    // Replaces the session's open database, which stays on the company's year file after the
    // return.
    sesion.MiBD =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, schema::DatabaseKind::CompanyYear));
    const auto nominas = sesion.MiBD->OpenRecordset(
        QStringLiteral("SELECT * FROM Historico WHERE campo0 < '4' AND campo1 <= '12' AND campo2 = ? "
                       "ORDER BY campo0, campo1, campo3"),
        dao::dbOpenSnapshot, {trabajador});
    const auto importe = [&nominas](const schema::Campo& campo) {
        return general::ConvierteNumero(general::QuitaNulo(nominas->value(campo)));
    };
    AcumuladosRegularizacion a;
    for (; !nominas->Eof(); nominas->MoveNext()) {
        // A mark other than P counts as euros. At a rate of 166,386, a stored 16638,6 in campo9
        // then adds 100.
        const bool pesetas = general::QuitaNulo(nominas->value(H::campo29)) == QLatin1String("P");
        const double divisor = pesetas ? 1 : general::ConvierteNumero(empresa.cambioEuro);
        const QString formato = pesetas ? QStringLiteral("100 N") : QStringLiteral("012 N");
        // Two peseta payslips of 100,4 give 100 and then 200, not the 201 of a single final
        // rounding.
        a.retribuciones = general::FormateaImporte(kAncho,
                                                   general::ConvierteNumero(a.retribuciones) +
                                                       importe(H::campo7) + importe(H::campo9) / divisor,
                                                   formato);
        a.retenciones =
            general::FormateaImporte(kAncho,
                                     general::ConvierteNumero(a.retenciones) + importe(H::campo8) +
                                         importe(H::campo10) + importe(H::campo11) / divisor,
                                     formato);
    }
    return a;
}

} // namespace obrant
