/*
 * Totals contribution days, bases and prorated extra pays from the yearly history databases over a
 * span of months. The overload that takes the state gathers its arguments and hands over to the
 * general one, which blanks the totals, walks the years from latest to earliest and reads two
 * tables of each year through filas. Acumulador adds each row to the caller's AcumuladoCotizacion:
 * Historico rows give the prorated pays, HistoricoTc rows the bases and days. The totals are kept
 * there as formatted text, and a second call on the same structure replaces the first result.
 */
#include "payroll/calculo/acumula_cotizaciones.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/calculo/historico_conceptos.h"
#include "payroll/calculo/moneda_historico.h"
#include "store/schema/campos.h"

#include <algorithm>

namespace rendak {
namespace {

using general::ConvierteNumero;
using general::TextoCampo;

namespace h = campos::Historico;
namespace tc = campos::HistoricoTc;

const QString kNormal = QStringLiteral("1 ");
const QString kEpigrafeIT = QStringLiteral("126");
constexpr int AnchoDias = 4;
constexpr int AnchoImportes = 12;

// Rows of one history table for the span of one year, in the order the reports read them.
std::shared_ptr<dao::Recordset> filas(dao::Database& base, const QString& tabla, const QString& mesAlto,
                                      const QString& mesBajo, const CotizacionesDe& de,
                                      const QString& claseNominas, const QString& ordenExtra,
                                      const std::vector<rt::Variant>& salvo) {
    // Values bind by position, so a clause that adds a placeholder must append its value in the
    // same order: the four fixed ones, the left-out situations, then the payslip key. The
    // claseNominas clauses are literals and bind nothing.
    QString clase;
    std::vector<rt::Variant> parametros{mesAlto, mesBajo, de.trabajador, de.situacion};
    for (const QString& otra : de.sinSituaciones) {
        clase += QStringLiteral(" AND campo3 <> ?");
        parametros.emplace_back(otra);
    }
    // The key is either empty or exactly four values, in the order campo0 to campo3. NOT covers
    // the whole group, so only rows matching all four are left out.
    if (!salvo.empty()) {
        clase += QStringLiteral(" AND NOT (campo0 = ? AND campo1 = ? AND campo2 = ? AND campo3 = ?)");
        parametros.insert(parametros.end(), salvo.begin(), salvo.end());
    }
    if (claseNominas == QLatin1String("N"))
        clase += QStringLiteral(" AND campo0 = '1 '");
    else if (claseNominas == QLatin1String("A"))
        clase += QStringLiteral(" AND campo0 Like '3*'");
    else if (claseNominas == QLatin1String("C"))
        clase += QStringLiteral(" AND (campo0 = '1 ' OR campo0 Like '3*')");
    const QString sql =
        QStringLiteral("SELECT * FROM %1 WHERE campo1 <= ? AND campo1 >= ? AND campo2 = ? AND "
                       "campo3 <= ?%2 ORDER BY campo3 DESC, campo1 DESC, campo0%3")
            .arg(tabla, clase, ordenExtra);
    return base.OpenRecordset(sql, dao::dbOpenSnapshot, parametros);
}

class Acumulador {
public:
    Acumulador(const store::Sesion& sesion, bool euros, AcumuladoCotizacion& acumulado)
        : a_(acumulado), euros_(euros), cambio_(sesion.empresa().cambioEuro) {}

    // The running total is read back from its text and formatted again, so the rounding of one
    // step carries into the next. Conversion uses the row's own currency, which lets a span mix
    // currencies.
    void sumaImporte(rt::FixedText& miembro, const QString& importe, const QString& moneda) {
        const double valor = EnMonedaEmpresa(ConvierteNumero(importe), moneda, euros_, cambio_);
        miembro =
            general::FormateaImporte(AnchoImportes, ConvierteNumero(miembro) + valor, formatoImporte(euros_));
    }
    static void sumaDias(rt::FixedText& miembro, double dias) {
        miembro =
            general::FormateaImporte(AnchoDias, ConvierteNumero(miembro) + dias, QStringLiteral("100 N"));
    }

    void sumaNomina(dao::Recordset& fila) {
        const QString moneda = TextoCampo(fila, h::campo29);
        sumaImporte(a_.ProrrataSinIT, TextoCampo(fila, h::campo17), moneda);
        sumaImporte(a_.ProrrataConIT, TextoCampo(fila, h::campo16), moneda);
    }

    // A line of key 00 enters two totals: 1000 under 00 goes to BaseClaves00y01 and also to a
    // 00y02 member, while 01 feeds only the former and 02 only the latter. Epigraph 126 just
    // selects which 00y02 member receives the amount, so the full figure is the sum of both.
    void sumaLineaTc(dao::Recordset& fila, const QString& claseNominas) {
        AcumuladoCotizacion& a = a_;
        const QString moneda = TextoCampo(fila, tc::campo19);
        const QString clave = TextoCampo(fila, tc::campo10);
        const QString importe = TextoCampo(fila, tc::campo11);
        const bool it = TextoCampo(fila, tc::campo8) == kEpigrafeIT;
        if (clave == QLatin1String("00") || clave == QLatin1String("01"))
            sumaImporte(a.BaseClaves00y01, importe, moneda);
        if (clave == QLatin1String("00") || clave == QLatin1String("02"))
            sumaImporte(it ? a.BaseClaves00y02IT : a.BaseClaves00y02, importe, moneda);
        if (clave == QLatin1String("10")) sumaImporte(a.BaseClave10, importe, moneda);
        if (clave == QLatin1String("11")) sumaImporte(a.BaseClave11, importe, moneda);

        // With claseNominas "A", or a value other than "N" and "C", the day totals stay blank even
        // though the bases are added.
        const bool cuentaDias =
            claseNominas == QLatin1String("N") ||
            (claseNominas == QLatin1String("C") && TextoCampo(fila, tc::campo0) == kNormal);
        if (!cuentaDias) return;
        const double diasBase = ConvierteNumero(TextoCampo(fila, tc::campo9));
        const double diasDeduccion = ConvierteNumero(TextoCampo(fila, tc::campo14));
        const QString claveDeduccion = TextoCampo(fila, tc::campo15);
        // This comes before the sick-leave exit, so a line of epigraph 126 with key 00 or 01
        // counts here as well as in a leave total below.
        if (clave == QLatin1String("00") || clave == QLatin1String("01")) sumaDias(a.DiasCotizados, diasBase);
        if (!it) return;
        if (claveDeduccion == QLatin1String("01")) {
            // February's deduction of 28 days or more stands for the whole month.
            const bool febreroEntero =
                TextoCampo(fila, tc::campo1) == QLatin1String("02") && diasDeduccion >= 28;
            // With 30 base days, 31 deducted give 31 and 20 deducted give 30; in February 28
            // deducted stay 28.
            sumaDias(a.DiasITClave01, febreroEntero ? diasDeduccion : std::max(diasBase, diasDeduccion));
        } else if (claveDeduccion == QLatin1String("03")) {
            sumaDias(a.DiasITClave03, diasDeduccion);
        } else if (claveDeduccion == QLatin1String("02")) {
            sumaDias(a.DiasITClave02, diasDeduccion);
        }
    }

private:
    AcumuladoCotizacion& a_;
    bool euros_;
    QString cambio_;
};

} // namespace

// Months are put on one running scale so that an offset crosses the year end: (2002, 0) gives 2002
// * 12 - 1 = 24023, which is 2001 with remainder 11, hence 2001/12. The zero padding matters,
// because the accumulation cuts this text by position and compares months as text.
QString MesHistorico(int anio, int mes) {
    const int meses = anio * 12 + (mes - 1);
    return QStringLiteral("%1/%2")
        .arg(meses / 12, 4, 10, QLatin1Char('0'))
        .arg(meses % 12 + 1, 2, 10, QLatin1Char('0'));
}

void AcumulaCotizaciones(const store::Sesion& sesion, EstadoCalculo& estado, const QString& mesHasta,
                         const QString& mesDesde, const QString& claseNominas,
                         const QStringList& sinSituaciones) {
    AcumulaCotizaciones(sesion,
                        {estado.EmpresaCalculo.text(), estado.TrabajadorCalculo.text(),
                         estado.SituacionCalculo.text(), estado.euros(), sinSituaciones},
                        estado.Acumulado, mesHasta, mesDesde, claseNominas,
                        {estado.AnioCalculo.text(), ClaveNomina(estado)});
}

void AcumulaCotizaciones(const store::Sesion& sesion, const CotizacionesDe& de, AcumuladoCotizacion& a,
                         const QString& mesHasta, const QString& mesDesde, const QString& claseNominas,
                         const NominaHistorico& salvo) {
    // The additions build on what the members hold, so they must start blank; they stay so when no
    // year of the span has a database.
    for (rt::FixedText* miembro : {&a.DiasCotizados, &a.DiasITClave01, &a.DiasITClave03, &a.DiasITClave02,
                                   &a.BaseClaves00y01, &a.BaseClaves00y02, &a.BaseClaves00y02IT,
                                   &a.BaseClave10, &a.BaseClave11, &a.ProrrataSinIT, &a.ProrrataConIT})
        *miembro = QString();

    Acumulador acumulador(sesion, de.euros, a);
    const int anioHasta = static_cast<int>(ConvierteNumero(mesHasta.left(4)));
    const int anioDesde = static_cast<int>(ConvierteNumero(mesDesde.left(4)));
    for (int anio = anioHasta; anio >= anioDesde; --anio) {
        const QString anioCorto = QStringLiteral("%1").arg(anio % 100, 2, 10, QLatin1Char('0'));
        const QString ruta = RutaAnioEmpresa(sesion, de.empresa, anioCorto);
        if (!ExisteBaseDatos(ruta)) continue;
        const auto base = dao::DBEngine::OpenDatabase(ruta);
        // Only the end years are cut: 2001/11 to 2002/02 reads months 01 to 02 in 2002 and 11 to
        // 12 in 2001. A span within one year takes both cuts.
        const QString mesAlto = anio == anioHasta ? mesHasta.right(2) : QStringLiteral("12");
        const QString mesBajo = anio == anioDesde ? mesDesde.right(2) : QStringLiteral("01");

        // The key itself carries no year, so it applies only in its own year's database; elsewhere
        // it would drop the payslip of the same month, worker and situation.
        const std::vector<rt::Variant> salvoAnio =
            anioCorto == salvo.anio ? salvo.clave : std::vector<rt::Variant>{};
        const auto nominas =
            filas(*base, QStringLiteral("Historico"), mesAlto, mesBajo, de, claseNominas, {}, salvoAnio);
        for (; !nominas->Eof(); nominas->MoveNext()) acumulador.sumaNomina(*nominas);
        const auto lineas = filas(*base, QStringLiteral("HistoricoTc"), mesAlto, mesBajo, de, claseNominas,
                                  QStringLiteral(", campo7"), salvoAnio);
        for (; !lineas->Eof(); lineas->MoveNext()) acumulador.sumaLineaTc(*lineas, claseNominas);
    }
}

} // namespace rendak
