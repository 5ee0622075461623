/*
 * Checks movements and turns them into the text records of the message. MovimientosSinCabida has
 * to be called first and return nothing, because RegistrosMensaje and the builders under it
 * convert dates and pad numbers without checking them again. RegistrosMensaje walks the movements
 * once, comparing each with the one before to decide when an account or a worker starts, so they
 * must arrive grouped by account and, within it, by social-security number. Each builder joins
 * fields of fixed width that add up to 70 characters, so a change to one field needs an equal
 * change in the filler beside it.
 */
#include "documents/red/registros_red.h"

#include "documents/red/codigos_ta2.h"
#include "documents/red/texto_red.h"
#include "general/core/fechas_nomina.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

#include <utility>

namespace red {
namespace {

using std::pair;

QString ceros(int n) {
    return QString(n, u'0');
}

QString blancos(int n) {
    return QString(n, u' ');
}

QString cifras(const QString& texto, int ancho) {
    return RELLENA(texto, ancho, Relleno::CerosIzquierda);
}

QString siNo(bool marca) {
    return marca ? QStringLiteral("S") : QStringLiteral("N");
}

// yyyymmdd of a date value.
QString aaaammdd(const rt::Variant& fecha) {
    // Converts without a test, so the value must already have passed tieneFecha.
    const rt::Date d = fecha.toDate();
    return QStringLiteral("%1%2%3")
        .arg(rt::Year(d), 4, 10, QChar(u'0'))
        .arg(rt::Month(d), 2, 10, QChar(u'0'))
        .arg(rt::Day(d), 2, 10, QChar(u'0'));
}

// yyyymmdd of a date kept as "dd/mm/yyyy"; eight zeros for none.
QString aaaammddDeTexto(const QString& fecha) {
    if (fecha.isEmpty()) return ceros(8);
    // Cuts by position: "15/04/1970" gives "1970", "04" and "15", that is "19700415". It relies on
    // the shape esFechaDeTexto tests.
    return fecha.mid(6, 4) + fecha.mid(3, 2) + fecha.left(2);
}

// Tests the shape only: two digits, a slash, two digits, a slash, four digits. Empty text passes
// because aaaammddDeTexto writes zeros for it.
bool esFechaDeTexto(const QString& fecha) {
    if (fecha.isEmpty()) return true;
    // The length is tested first, since the indexes used from here on reach 9.
    if (fecha.size() != 10 || fecha[2] != u'/' || fecha[5] != u'/') return false;
    for (const int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (fecha[i] < u'0' || fecha[i] > u'9') return false;
    return true;
}

// Accounts may be typed with separators: "28/1234567/89" becomes "28123456789", the 11 digits the
// account record holds.
QString soloCifras(const QString& texto) {
    QString resultado;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9') resultado += c;
    return resultado;
}

bool esME(const MovimientoRed& m) {
    return m.codigo == QLatin1String("ME");
}

// Both the check and the movement record take the date from here, so the date tested is the date
// written. The reference points into `m` and lives no longer than it.
const rt::Variant& fechaDelMovimiento(const MovimientoRed& m) {
    return esME(m) ? m.segundaFecha : m.fecha;
}

bool tieneFecha(const rt::Variant& v) {
    return !v.isNull() && !v.isEmpty() && v.isDate();
}

// The special labour relations: the text the pick list enters, its long form, the code.
constexpr struct {
    // Either text must match exactly: "Ciclistas" and "Deportistas Profesionales Ciclistas" both
    // give "0404".
    const char16_t* corto;
    const char16_t* largo;
    const char* codigo;
} Relaciones[] = {
    {u"Personal de Alta Dirección", u"Personal de Alta Dirección", "0100"},
    {u"Penados inst. penitenciarias", u"Penados en Instituciones Penitenciarias", "0300"},
    {u"Jugadores de fútbol", u"Deportistas Profesionales Jugadores de Futbol", "0401"},
    {u"Jugadores de baloncesto", u"Deportistas Profesionales Jugadores de Baloncesto", "0402"},
    {u"Jugadores de balonmano", u"Deportistas Profesionales Jugadores de Balonmano", "0403"},
    {u"Ciclistas", u"Deportistas Profesionales Ciclistas", "0404"},
    {u"Minusválidos en Centros Esp.", u"Minusválidos en Centros Especiales de Empleo", "0600"},
    {u"Estibadores portuarios", u"Estibadores Portuarios", "0700"},
    {u"Artistas espectáculos pub.", u"Artistas en Espectáculos Públicos", "0800"},
};

// The codes are two characters wide, the first a blank; causaSustitucion counts on that width to
// reach 42.
constexpr pair<const char16_t*, const char*> CausasSustitucion[] = {
    {u"Excedencia familiar", " 1"},
    {u"Descanso maternidad", " 2"},
    {u"Jubilado <64 años", " 3"},
    {u"Minusválido", " 4"},
};

QString relacionEspecial(const QString& texto) {
    for (const auto& r : Relaciones)
        if (texto == QStringView(r.corto) || texto == QStringView(r.largo)) return QLatin1String(r.codigo);
    // Four blanks keep the width of the code, so the fields after it stay in their columns.
    return blancos(4);
}

QString causaSustitucion(const QString& texto) {
    for (const auto& [causa, codigo] : CausasSustitucion)
        if (texto == QStringView(causa)) return QLatin1String(codigo) + blancos(40);
    return blancos(42);
}

// The first three marks share one digit and the lowest one set wins: with only the second set the
// result is "2", and with none "0".
QString grupoDesempleo(const MovimientoRed& m) {
    for (int i = 0; i < 3; ++i)
        if (m.marcas[i]) return QString::number(i + 1);
    return QStringLiteral("0");
}

QString minusvalia(const QString& grupo) {
    if (grupo.trimmed().isEmpty()) return ceros(2);
    // The width of 2 pads but does not cut: 5 gives "05", while 100 would take three characters
    // and lengthen the record. minusvaliaCabe keeps such values out.
    return QStringLiteral("%1").arg(ValorNumerico(grupo), 2, 10, QChar(u'0'));
}

bool minusvaliaCabe(const QString& grupo) {
    const QString g = grupo.trimmed();
    // The first character must be a digit, which refuses "A" as well as a signed number; the range
    // test then holds the value to two digits.
    return g.isEmpty() || (g[0] >= u'0' && g[0] <= u'9' && ValorNumerico(g) <= 99);
}

// Decides whether a movement gets a data record; one of the four fields with something other than
// blanks is enough.
bool tieneDatos(const MovimientoRed& m) {
    for (const QString* campo : {&m.inicioContrato, &m.relacionEspecial, &m.sustituido, &m.causaSustitucion})
        if (!campo->trimmed().isEmpty()) return true;
    return false;
}

QString fechaEnvio(const QString& fecha) {
    // Only the year needs working out: "01/02/03" gives "20030201", the century coming from
    // AnioConSiglo.
    return general::AnioConSiglo(fecha.mid(6, 2)) + fecha.mid(3, 2) + fecha.left(2);
}

// The part the label and end records share after their name: keys, send date, time, file and kind.
QString identificacion(const CabeceraRed& c, const QTime& hora) {
    // Takes 41 characters: 8 + 8 + 8 + 4 + 2 + 6 + 4 + 1. With the 13 of the record name, the
    // label has 16 left to fill and the end record 16 as well.
    return cifras(c.claveAutorizacion, 8) + LIMPIA(c.claveSilcon, 8) + fechaEnvio(c.fechaEnvio) +
           hora.toString(QStringLiteral("HHmm")) + QStringLiteral("IN") + c.numero + QStringLiteral("AFIN") +
           (c.normal ? QStringLiteral(" ") : QStringLiteral("P"));
}

// EtiRed: the label and key records; GeneraMensajeRed has taken the file number and makes the file.
QStringList EtiRed(const CabeceraRed& c, const QTime& hora) {
    return {QStringLiteral("ETIAFI30WST32") + identificacion(c, hora) + ceros(14) + blancos(2),
            QStringLiteral("SIL") + cifras(c.clavePersonal, 8) + blancos(59)};
}

// EmpRed: the account record and its name record.
QStringList EmpRed(const QString& cuenta, const EmpresaRed& empresa) {
    // rightJustified pads a short account with zeros but leaves a longer one whole, hence the
    // limit of 11 digits in MovimientosSinCabida.
    return {QStringLiteral("EMP0111") + soloCifras(cuenta).rightJustified(11, u'0') + blancos(20) +
                ceros(15) + blancos(17),
            QStringLiteral("RZS0") + (empresa.tipoIdentificacion == QLatin1String("9") ? u'2' : u'1') +
                LIMPIA(empresa.nombre.leftJustified(53, u' ', true), 55) + blancos(10)};
}

// TrabRed: the worker record and his name record.
QStringList TrabRed(const MovimientoRed& m) {
    return {QStringLiteral("TRA") + cifras(m.afiliacion, 12) + cifras(m.tipoIdentificacion, 1) + blancos(3) +
                DocumentoIdentidad(m.documento) + blancos(37),
            QStringLiteral("AYN") + LIMPIA(m.apellido1, 20) + LIMPIA(m.apellido2, 20) + LIMPIA(m.nombre, 15) +
                blancos(12)};
}

// FabRed: the movement record.
QString FabRed(const MovimientoRed& m) {
    // The marks do not go out in index order: 0 to 2 make one digit, 3 follows it, 5 and 6 come
    // after the birth date, and 4 is next to last. The coefficient is filled on the other side
    // from the number fields.
    return QStringLiteral("FAB") + LIMPIA(m.codigo, 3) + cifras(m.causa, 2) +
           aaaammdd(fechaDelMovimiento(m)) + cifras(m.grupoCotizacion, 2) + cifras(m.epigrafe, 3) +
           cifras(m.tipoContrato, 3) + grupoDesempleo(m) + siNo(m.marcas[3]) +
           RELLENA(m.coeficiente, 3, Relleno::CerosDerecha) + ceros(3) + blancos(1) + ceros(7) +
           aaaammddDeTexto(m.nacimiento) + ceros(7) + siNo(m.marcas[5]) + siNo(m.marcas[6]) +
           minusvalia(m.minusvalia) + ceros(8) + siNo(m.marcas[4]) + blancos(2);
}

// DamRed: the movement's data record.
QString DamRed(const MovimientoRed& m) {
    return QStringLiteral("DAM") + aaaammddDeTexto(m.inicioContrato) + QStringLiteral("N") +
           relacionEspecial(m.relacionEspecial) + cifras(m.sustituido, 12) +
           causaSustitucion(m.causaSustitucion);
}

// FinRed: the end record, with the accounts and the records written, itself included.
QString FinRed(const CabeceraRed& c, const QTime& hora, int cuentas, int registros) {
    return QStringLiteral("ETFAFI30WST32") + identificacion(c, hora) + cifras(QString::number(cuentas), 5) +
           cifras(QString::number(registros), 8) + blancos(3);
}

} // namespace

QStringList MovimientosSinCabida(const std::vector<MovimientoRed>& movimientos) {
    QStringList faltas;
    for (const MovimientoRed& m : movimientos) {
        // Reasons are gathered rather than stopping at the first, so one line tells everything to
        // correct in a movement.
        QStringList motivos;
        if (const QString codigos = FaltaDeCodigos(m.codigo, m.causa); !codigos.isEmpty()) motivos << codigos;
        // Judged by its digits, so an account such as "  /  " counts as missing.
        const QString cuenta = soloCifras(m.cuenta);
        if (cuenta.isEmpty()) motivos << QStringLiteral("falta la cuenta de cotización");
        if (cuenta.size() > 11) motivos << QStringLiteral("la cuenta de cotización tiene más de 11 cifras");
        if (soloCifras(m.afiliacion).isEmpty()) motivos << QStringLiteral("falta el número de afiliación");
        if (!tieneFecha(fechaDelMovimiento(m)))
            motivos << (esME(m) ? QStringLiteral("falta la segunda fecha")
                                : QStringLiteral("falta la fecha"));
        if (!minusvaliaCabe(m.minusvalia))
            motivos << QStringLiteral("el grupo de minusvalía no es un número de dos cifras");
        if (!esFechaDeTexto(m.nacimiento))
            motivos << QStringLiteral("la fecha de nacimiento no es dd/mm/aaaa");
        if (!esFechaDeTexto(m.inicioContrato))
            motivos << QStringLiteral("la fecha de inicio del contrato no es dd/mm/aaaa");
        if (motivos.isEmpty()) continue;
        // Names the movement by its own date, even for an "ME", whose second date is the one
        // checked above. A missing date is left empty instead of being formatted.
        const QString fecha =
            tieneFecha(m.fecha) ? rt::Format(m.fecha, QStringLiteral("dd/mm/yy")) : QString();
        // All five texts go in one arg call, so a "%1" inside a value is not taken for a
        // placeholder.
        faltas << QStringLiteral("Trabajador %1, situación %2, %3 %4: %5")
                      .arg(m.trabajador, m.situacion, fecha, m.codigo, motivos.join(QStringLiteral(", ")));
    }
    return faltas;
}

QStringList RegistrosMensaje(const CabeceraRed& cabecera, const EmpresaRed& empresa,
                             const std::vector<MovimientoRed>& movimientos,
                             const std::function<QTime()>& hora) {
    // The clock is read here and again for the end record, so the two may carry different times.
    QStringList registros = EtiRed(cabecera, hora());
    int cuentas = 0;
    // Points into `movimientos`, which does not change during the loop; null means no movement has
    // been written yet.
    const MovimientoRed* anterior = nullptr;
    for (const MovimientoRed& m : movimientos) {
        // A new account starts a new worker, even one the last account ended with.
        const bool otraCuenta = !anterior || m.cuenta != anterior->cuenta;
        if (otraCuenta) {
            registros << EmpRed(m.cuenta, empresa);
            ++cuentas;
        }
        // otraCuenta is true for the first movement, so `anterior` is not read while null.
        if (otraCuenta || m.afiliacion != anterior->afiliacion) registros << TrabRed(m);
        registros << FabRed(m);
        if (tieneDatos(m)) registros << DamRed(m);
        anterior = &m;
    }
    // The count is taken before the end record is added, hence the + 1. One movement without data
    // makes 2 label and key, 2 account, 2 worker and 1 movement records, 7 in all, and the end
    // record states 8. With no movements it states 0 accounts and 3 records.
    registros << FinRed(cabecera, hora(), cuentas, int(registros.size()) + 1);
    return registros;
}

} // namespace red
