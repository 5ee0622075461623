#include "taxforms/core/firma_periodo.h"

#include "general/core/fechas_nomina.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace fiscarn {
namespace {

// The town of the return windows, beside the signature date.
constexpr int kCajaPoblacion = 16;
// What mode "J" writes around the month's name: "dd De " and " de yyyy".
constexpr int kAnchoSinMes = 14;

constexpr int kBackspace = 8;

QString dosCifras(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

bool enBlanco(const QString& texto) {
    return rt::LTrim(texto).isEmpty();
}

// A digit passes while the box's text followed by it reads as a month.
void pruebaMes(const QString& caja, int& keyAscii) {
    if (rt::Val(caja + QChar(keyAscii)) > 12) keyAscii = 0;
}

// A "T" after a quarter's number completes the quarter; the key itself never goes in.
void trimestre(QString& caja, int& keyAscii) {
    const double numero = rt::Val(caja);
    if (!enBlanco(caja) && numero >= 1 && numero <= 4) caja += u'T';
    keyAscii = 0;
}

} // namespace

void AsignaFechaFirma(const EstadoFiscarn& estado, VentanaModelo& formulario, int indice, const QString& modo,
                      int digitosAnio) {
    const IndicesModelo c = formulario.Indices();
    if (c.SinActividad > 0)
        EscribeCaja(formulario, c.SinActividad, estado.DatosPagoEmpresa[FilaMarcas][MarcaSinActividad]);
    const rt::Date fecha = estado.sesion.FechaTrabajo;
    const QString mes = general::NombreMes(rt::Month(fecha));
    const QString dia = dosCifras(rt::Day(fecha));
    const QString anio = QString::number(rt::Year(fecha));
    if (indice <= 0) return;
    if (modo == "S") {
        EscribeCaja(formulario, indice - 1, formulario.Text1(kCajaPoblacion));
        EscribeCaja(formulario, indice, dia);
        EscribeCaja(formulario, indice + 1, mes);
        EscribeCaja(formulario, indice + 2, rt::Right(anio, digitosAnio));
    } else if (modo == "F") {
        EscribeCaja(formulario, indice, dia + "/" + dosCifras(rt::Month(fecha)) + "/" + anio);
    } else if (modo == "J") {
        // A box without a limit takes the whole name.
        const int limite = formulario.MaxLength(indice);
        const QString nombre = limite > 0 ? rt::Left(mes, std::max(0, limite - kAnchoSinMes)) : mes;
        EscribeCaja(formulario, indice, dia + " De " + nombre + " de " + anio);
    }
}

void FiltraTeclaPeriodo(QString& caja, int& keyAscii, const QString& periodicidad) {
    const bool digito = keyAscii >= '0' && keyAscii <= '9';
    const bool letraT = keyAscii == 'T' || keyAscii == 't';
    const bool retroceso = keyAscii == kBackspace;
    if (periodicidad == "Trimestral" || periodicidad == "TrimestralAnual") {
        if (keyAscii >= '1' && keyAscii <= '4')
            caja = QString(QChar(keyAscii)) + "T";
        else if (keyAscii == '0' && periodicidad == "TrimestralAnual")
            caja = "0A";
        keyAscii = 0;
    } else if (periodicidad == "Mensual" || periodicidad == "TrimestralMensual" ||
               periodicidad == "TrimestralMensualAnual") {
        const bool conAnio = periodicidad == "TrimestralMensualAnual";
        if (retroceso) return;
        if (digito) {
            if (!conAnio || !enBlanco(caja))
                pruebaMes(caja, keyAscii);
            else if (keyAscii == '0') {
                caja = "0A";
                keyAscii = 0;
            }
        } else if (letraT && periodicidad != "Mensual") {
            trimestre(caja, keyAscii);
        } else {
            keyAscii = 0;
        }
    }
}

bool TienePeriodo(const QString& periodicidad) {
    for (const char* conRegla :
         {"Trimestral", "TrimestralAnual", "Mensual", "TrimestralMensual", "TrimestralMensualAnual"})
        if (periodicidad == QLatin1String(conRegla)) return true;
    return false;
}

bool PeriodoAdmitido(const QString& periodicidad, const QString& texto) {
    if (!TienePeriodo(periodicidad) || enBlanco(texto)) return true;
    const bool anual = periodicidad.endsWith(QLatin1String("Anual"));
    const bool trimestres = periodicidad.startsWith(QLatin1String("Trimestral"));
    const bool meses = periodicidad.contains(QLatin1String("Mensual"));
    if (anual && texto == QLatin1String("0A")) return true;
    // The digits in front: a month, or a quarter's number.
    qsizetype cifras = 0;
    while (cifras < texto.size() && texto.at(cifras) >= u'0' && texto.at(cifras) <= u'9') ++cifras;
    if (cifras == 0 || cifras > 2) return false;
    const int numero = texto.left(cifras).toInt();
    if (cifras == texto.size()) return meses && numero <= 12;
    const bool trimestre = numero >= 1 && numero <= 4 && texto.mid(cifras) == QLatin1String("T");
    // A quarterly box makes its quarter in one key; a monthly one takes its number, then the "T".
    return trimestres && trimestre && (meses || cifras == 1);
}

} // namespace fiscarn
