/*
 * Works out the contribution lines of one DOS payslip and fills their table rows. LineasTcDos only
 * reads the record and returns field and value pairs; ComunesTcDos looks up what all those lines
 * share. For each line the caller adds a row, calls TraspasaHistoricoTc for the key and common
 * fields, sets the line's own pairs over them, and then updates. Keeping that order matters,
 * because the common step blanks fields that the pairs may fill.
 */
#include "migration/dos/lineas_tc_dos.h"

#include "migration/dos/empresas_dos.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"

#include "platform/dao/recordset.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <array>

namespace traspaso {
namespace {

namespace tc = campos::HistoricoTc;
namespace tf = campos::TrabajadoresFijo;
namespace tv = campos::TrabajadoresVar;

constexpr int Ancho = 7;
constexpr int DiasMes = 31;
constexpr int HorasMaximas = 999;
// The training contracts, declared under the company's second account.
constexpr std::array ContratosFormacion = {85, 87, 97, 421};

constexpr Posicion Mes{1, 2};
constexpr Posicion Dias{105, 106};
constexpr Posicion Contrato{113, 115};
constexpr Posicion Epigrafe{151, 153};
// In the same order as the compensation amounts in LineasTcDos, which pairs the two lists by
// index.
constexpr Posicion DiasCompensacion[] = {{255, 256}, {480, 481}, {259, 260}};

// Days read as a number from the text's start, as many as there are; blanks or no number count 0.
double dias(const QString& texto) {
    return rt::Val(texto);
}

int entero(double valor) {
    return int(rt::roundHalfEven(valor));
}

QString cuenta(const RegistroDos& empresa, const Posicion (&partes)[3]) {
    return rt::Trim(empresa.texto(partes[0]) + empresa.texto(partes[1]) + empresa.texto(partes[2]));
}

} // namespace

std::vector<CamposLineaTc> LineasTcDos(const RegistroDos& registro, int tipo) {
    // Only the amounts move for arrears, so the first base is read at 144 instead of 137. Days,
    // contract, heading and compensation days stay in the same columns for both.
    const int x = tipo >= 30 ? Ancho : 0;
    const auto importe = [&](int desde) { return rt::Trim(registro.texto(desde + x, Ancho)); };
    const QString B1 = importe(137), B2 = importe(157), IT = importe(171), B10 = importe(185),
                  B11 = importe(199);
    const QString compensaciones[] = {importe(241), importe(466), importe(263)};
    const QString D = registro.texto(Dias);
    const QString T = registro.texto(Contrato);
    const QString H = registro.texto(Epigrafe);
    double sinCotizar = 0;
    // Absolute values keep a negative count from reducing the total: 5, blank and -3 add up to 8.
    for (const Posicion& p : DiasCompensacion) sinCotizar += rt::Abs(dias(registro.texto(p)));

    std::vector<CamposLineaTc> lineas;
    // The bases are compared as trimmed text. Two of 150000 give one "00" line; 150000 and 160000
    // give "01" and "02"; a base that stands alone gives just its own line.
    if (!B1.isEmpty() && B2 == B1)
        lineas.push_back({{tc::campo8, H}, {tc::campo9, D}, {tc::campo10, "00"}, {tc::campo11, B1}, {tc::campo13, T}});
    if (!B1.isEmpty() && B2 != B1)
        lineas.push_back({{tc::campo9, D}, {tc::campo10, "01"}, {tc::campo11, B1}, {tc::campo13, T}});
    if (!B2.isEmpty() && B2 != B1) {
        // With 30 days and 8 of compensation, 22 remain. If the subtraction leaves the range 0 to
        // 31, as 30 minus 35 does, the full days are used instead.
        int reducidos = entero(dias(D) - sinCotizar);
        if (reducidos > DiasMes || reducidos < 0) reducidos = entero(dias(D));
        lineas.push_back({{tc::campo8, H}, {tc::campo9, QString::number(reducidos)}, {tc::campo10, "02"},
                          {tc::campo11, B2}});
    }
    if (!IT.isEmpty()) {
        // Compensation days adding up to 40 are written as 31.
        const int incapacidad = std::clamp(entero(sinCotizar), 0, DiasMes);
        bool primera = true;
        for (int k = 0; k < 3; ++k) {
            // The sick-leave base travels on the first compensation present, so without any of the
            // three no line is made.
            if (compensaciones[k].isEmpty()) continue;
            CamposLineaTc linea;
            if (primera)
                linea = {{tc::campo8, "126"}, {tc::campo9, QString::number(incapacidad)}, {tc::campo10, "02"},
                         {tc::campo11, IT}};
            primera = false;
            linea.insert(linea.end(), {{tc::campo14, registro.texto(DiasCompensacion[k])},
                                       {tc::campo15, QStringLiteral("0%1").arg(k + 1)},
                                       {tc::campo16, compensaciones[k]}});
            lineas.push_back(std::move(linea));
        }
    }
    // The second compensation is used again here as the base of key "08", even when there is no
    // sick-leave base. The empty field 18 replaces the hours that the common step wrote.
    for (const auto& [base, clave] : {std::pair{compensaciones[1], "08"}, {B10, "10"}, {B11, "11"}})
        if (!base.isEmpty()) lineas.push_back({{tc::campo10, clave}, {tc::campo11, base}, {tc::campo18, ""}});
    return lineas;
}

ComunesTc ComunesTcDos(dao::Recordset& fijo, dao::Recordset& var, const std::optional<RegistroDos>& empresaDos,
                       const QString& Traba, const QString& Situ) {
    ComunesTc comunes;
    if (empresaDos) {
        var.Seek(QStringLiteral("="), Traba, Situ);
        if (!var.NoMatch()) {
            const double contrato = rt::Val(general::TextoCampo(var, tv::campo19));
            // Val gives a double, but the codes are small whole numbers, so comparing them for
            // equality is exact.
            const bool formacion = std::find(ContratosFormacion.begin(), ContratosFormacion.end(), contrato) !=
                                   ContratosFormacion.end();
            const bool asimilado = general::TextoCampo(var, tv::campo48) == QLatin1String("1");
            comunes.cuenta = ComunesTc::Cuenta{
                cuenta(*empresaDos, formacion   ? empresas_dos::Cuenta2
                                    : asimilado ? empresas_dos::Cuenta3
                                                : empresas_dos::Cuenta1),
                general::TextoCampo(var, tv::campo10), rt::Val(general::TextoCampo(var, tv::campo39))};
        }
    }
    // Looked up apart from the account, so the affiliation is filled even when the company or the
    // situation is not found.
    fijo.Seek(QStringLiteral("="), Traba);
    if (!fijo.NoMatch())
        comunes.afiliacion = general::TextoCampo(fijo, tf::campo6) + general::TextoCampo(fijo, tf::campo7) +
                             general::TextoCampo(fijo, tf::campo8);
    return comunes;
}

std::optional<QString> HorasTc(double horasDiarias, const RegistroDos& registro) {
    const double horas = horasDiarias * dias(registro.texto(Dias));
    // The limit applies to the whole part: 999.9 hours pass, while 33.5 daily hours over 30 days
    // make 1005 and give none.
    if (rt::Fix(horas) > HorasMaximas) return std::nullopt;
    return general::FormateaImporte(3, horas, QStringLiteral("00000S"));
}

bool TraspasaHistoricoTc(dao::Recordset& linea, const QString& clave, const RegistroDos& registro,
                         const QString& Traba, const QString& Situ, int numero, const ComunesTc& comunes) {
    linea.setValue(tc::campo0, clave);
    linea.setValue(tc::campo1, registro.texto(Mes));
    linea.setValue(tc::campo2, Traba);
    linea.setValue(tc::campo3, Situ);
    for (const int campo : {tc::campo12, tc::campo14, tc::campo15, tc::campo16}) linea.setValue(campo, QString());
    linea.setValue(tc::campo17, rt::Variant());
    std::optional<QString> horas;
    // Without an account, fields 4, 5 and 18 are not set here.
    if (comunes.cuenta) {
        horas = HorasTc(comunes.cuenta->horasDiarias, registro);
        linea.setValue(tc::campo4, comunes.cuenta->cuenta);
        linea.setValue(tc::campo5, comunes.cuenta->convenio);
        linea.setValue(tc::campo18, horas.value_or(QString()));
    }
    linea.setValue(tc::campo6, comunes.afiliacion);
    linea.setValue(tc::campo7, QString::number(numero).rightJustified(2, u'0'));
    linea.setValue(tc::campo19, QStringLiteral("P"));
    // With no account there were no hours to work out, so nothing counts as lost; only hours above
    // the limit give false.
    return !comunes.cuenta || horas.has_value();
}

} // namespace traspaso
