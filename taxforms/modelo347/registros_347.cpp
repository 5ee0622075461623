/*
 * Lays out the fixed-width lines of form 347, with one builder for each kind of line. A builder
 * opens a Linea190 under a name used in error messages, appends the fields in file order and
 * closes with termina, which refuses a line of the wrong length. RegistroRelacionado and
 * RegistroInmueble also add to the Totales347 that RegistroDeclarante prints, so they have to run
 * before it. BytesCaratula turns finished carrier lines into the bytes of their file.
 */
#include "taxforms/modelo347/registros_347.h"

#include "taxforms/core/campos_fichero.h"
#include "taxforms/core/fichero_hacienda.h"
#include "taxforms/modelo190/caratula_190.h"
#include "taxforms/modelo190/linea_190.h"

#include "store/records/reg_presentador.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"

#include "platform/dao/recordset.h"

namespace modelo347 {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C347;
namespace R = campos::Man347Rel;
namespace I = campos::Man347Inm;
namespace P = records::presentador;

using modelo190::Linea190;
using modelo190::Soporte;

QString lee(dao::Recordset& fila, int campo) {
    return general::QuitaNulo(fila.value(campo));
}

double importe(dao::Recordset& fila, int campo) {
    return general::ConvierteNumero(lee(fila, campo));
}

// The whole text has to equal the mark, so a lower-case "x" does not count as one.
bool marcado(dao::Recordset& fila, int campo, const char* marca = "X") {
    return lee(fila, campo) == QLatin1String(marca);
}

// Class 2 over the text as it stands, not upper-cased first: the carrier line is upper-cased whole after.
QString limpio(const QString& texto, int ancho) {
    QString campo = modelo190::Ajusta(texto, ancho);
    fiscarn::FormateaCampo(campo, 2, ancho, false);
    return campo;
}

// The identifier of a declared person or property: in its own place, or in the representative's.
void nifDeclarado(Linea190& linea, const QString& nif, bool representante) {
    // Both branches fill 18 positions, nine of identifier and nine blank, so the fields that
    // follow keep their place.
    if (representante)
        linea.blancos(9).nif(nif);
    else
        linea.nif(nif).blancos(9);
}

// `nif` and `nombre` are field numbers, not values. The result reads like "Persona relacionada
// 22222222J (Uno)" and begins the message when a field is refused.
QString quien(const char* tipo, dao::Recordset& fila, int nif, int nombre) {
    return QStringLiteral("%1 %2 (%3)")
        .arg(QString::fromUtf8(tipo), lee(fila, nif).trimmed(), lee(fila, nombre).trimmed());
}

} // namespace

QString RegistroDeclarante(dao::Recordset& empresa, dao::Recordset& resumen, const QString& ejercicio,
                           const Totales347& totales) {
    Linea190 linea(QStringLiteral("Empresa ") + lee(empresa, E::campo0), Soporte::Disquete);
    linea.fijo(QStringLiteral("1347")).texto(ejercicio, 4);
    linea.nif(lee(empresa, E::campo4)).nombre(lee(empresa, E::campo5), 40).fijo(QStringLiteral("D"));
    // Digits are picked out before the cut to nine: "93 4567890" gives 934567890, while cutting
    // first would lose the last digit to the blank.
    linea.texto(modelo190::SoloDigitos(lee(empresa, E::campo15)), 9).nombre(lee(resumen, C::campo21), 40);
    linea.fijo(QStringLiteral("347")).cifras(importe(resumen, C::campo7), 10, "el número de la declaración");
    linea.fijo(marcado(resumen, C::campo8) ? QStringLiteral("C") : QStringLiteral(" "));
    linea.fijo(marcado(resumen, C::campo9) ? QStringLiteral("S") : QStringLiteral(" "));
    const double anterior = importe(resumen, C::campo10);
    // Without an earlier declaration the prefix is zeros too; an earlier number 5 gives "347"
    // followed by 0000000005.
    linea.fijo(anterior == 0 ? QStringLiteral("000") : QStringLiteral("347"));
    linea.cifras(anterior, 10, "el número de la declaración anterior");
    linea.cifras(double(totales.relacionados), 9, "el número de personas relacionadas");
    linea.cifras(totales.operaciones, 15, "el importe de las operaciones");
    linea.cifras(double(totales.inmuebles), 9, "el número de inmuebles");
    linea.cifras(totales.importeInmuebles, 15, "el importe de los inmuebles");
    // The fields above take 183 positions and the 67 blanks bring them to 250. A change to one
    // width has to be made up here, or termina refuses the record.
    return linea.blancos(67).termina(kLongitudRegistro);
}

QString RegistroRelacionado(dao::Recordset& relacionado, const QString& nifDeclarante,
                            const QString& ejercicio, Totales347& totales) {
    const auto campo = [&](int n) { return lee(relacionado, n); };
    Linea190 linea(quien("Persona relacionada", relacionado, R::campo2, R::campo4), Soporte::Disquete);
    linea.fijo(QStringLiteral("2347")).texto(ejercicio, 4).nif(nifDeclarante);
    nifDeclarado(linea, campo(R::campo2), marcado(relacionado, R::campo12));
    linea.nombre(campo(R::campo4), 40).fijo(QStringLiteral("D"));
    // A province of "99" is abroad: the country's code follows it.
    const QString provincia = campo(R::campo5).left(2);
    // "08" becomes "08000", while "99108" is taken whole.
    linea.texto(
        general::ConvierteNumero(provincia) == 99 ? campo(R::campo5) : provincia + QStringLiteral("000"), 5);
    linea.texto(campo(R::campo1), 1);
    linea.cifras(importe(relacionado, R::campo10), 15, "el importe de las operaciones");
    // Any text other than blanks sets this mark, so a note such as "nota" is written as X. The
    // next field is stricter: it needs exactly "S", and it too is written as X.
    linea.fijo(campo(R::campo11).trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral("X"));
    linea.fijo(marcado(relacionado, R::campo3, "S") ? QStringLiteral("X") : QStringLiteral(" "));
    // The line is finished before the totals change, so a refused record adds nothing to them.
    const QString registro = linea.blancos(151).termina(kLongitudRegistro);
    ++totales.relacionados;
    // Whole units are added, not the raw amount: two amounts of 100,4 are written as 100 each and
    // must total 200, where their raw sum of 200,8 would round to 201.
    totales.operaciones += modelo190::Unidades(importe(relacionado, R::campo10));
    return registro;
}

QString RegistroInmueble(dao::Recordset& inmueble, const QString& nifDeclarante, const QString& ejercicio,
                         Totales347& totales) {
    const auto campo = [&](int n) { return lee(inmueble, n); };
    Linea190 linea(quien("Inmueble de", inmueble, I::campo2, I::campo3), Soporte::Disquete);
    linea.fijo(QStringLiteral("2347")).texto(ejercicio, 4).nif(nifDeclarante);
    nifDeclarado(linea, campo(I::campo2), marcado(inmueble, I::campo14));
    // The 23 blanks cover positions 77 to 99, where a related person's record has its province,
    // key, amount and two marks. The amount of a property therefore stands at 100 to 114.
    linea.nombre(campo(I::campo3), 40).fijo(QStringLiteral("I")).blancos(23);
    linea.cifras(importe(inmueble, I::campo4), 15, "el importe");
    linea.nombre(campo(I::campo5), 25).texto(campo(I::campo6), 2).nombre(campo(I::campo7), 24);
    linea.nombre(campo(I::campo8), 2).nombre(campo(I::campo9), 20).digitos(campo(I::campo10), 5);
    linea.nombre(campo(I::campo11), 2).nombre(campo(I::campo12), 2).nombre(campo(I::campo13), 2);
    const QString registro = linea.blancos(52).termina(kLongitudRegistro);
    // As with a related person, counted once the record has been accepted, and in whole units.
    ++totales.inmuebles;
    totales.importeInmuebles += modelo190::Unidades(importe(inmueble, I::campo4));
    return registro;
}

QString LineaCaratulaPresentador(const files::Record& presentador, const QString& codigoAdministracion,
                                 const QString& cajaAnio, const QDate& hoy) {
    const auto dato = [&](const records::Campo& campo) { return campo.lee(presentador); };
    const QString postal = dato(P::CodigoPostal);
    Linea190 linea(QStringLiteral("Presentador"), Soporte::Disquete);
    // cifras refuses a text wider than its field instead of cutting it, so the codes and numbers
    // on this line are cut with `left` beforehand.
    linea.fijo(QStringLiteral("0347")).cifras(cajaAnio.left(4), 4, "el ejercicio").nif(dato(P::Nif).left(12));
    linea.cifras(codigoAdministracion.left(5), 5, "el código de administración").fijo(QStringLiteral("CL"));
    linea.nombre(dato(P::Via), 20).cifras(dato(P::Numero).left(5), 5, "el número de la calle");
    linea.fijo(limpio(dato(P::Municipio).left(12), 12));
    // The province is the start of the postal code: "08001" gives 08 and then 08001.
    linea.cifras(postal.left(2), 2, "la provincia").cifras(postal.left(5), 5, "el código postal");
    linea.fijo(hoy.toString(QStringLiteral("yyyyMMdd"))).fijo(limpio(dato(P::PersonaContacto).left(30), 30));
    // The 26 blanks stand where a declarant's line has its last text, which keeps both kinds of
    // line at 132.
    return linea.blancos(26).termina(kLongitudCaratula);
}

QString LineaCaratulaDeclarante(dao::Recordset& empresa, dao::Recordset& resumen, const QString& cajaAnio) {
    const QString postal = lee(empresa, E::campo12);
    Linea190 linea(QStringLiteral("Empresa ") + lee(empresa, E::campo0), Soporte::Disquete);
    linea.fijo(QStringLiteral("1347"))
        .cifras(cajaAnio.left(4), 4, "el ejercicio")
        .nif(lee(empresa, E::campo4));
    linea.cifras(lee(empresa, E::campo3).left(5), 5, "el código de administración");
    linea.texto(lee(empresa, E::campo6), 2).texto(lee(empresa, E::campo7), 20);
    linea.cifras(lee(empresa, E::campo8).left(5), 5, "el número de la calle")
        .texto(lee(empresa, E::campo13), 12);
    linea.cifras(postal.left(2), 2, "la provincia").cifras(postal.left(5), 5, "el código postal");
    // The box may hold something that is no date, such as "pendiente", so it goes through
    // FechaCaratula first, and the field is eight wide in either case.
    linea.texto(modelo190::FechaCaratula(lee(resumen, C::campo18)), 8);
    linea.texto(lee(resumen, C::campo21), 30).texto(lee(resumen, C::campo22), 26);
    // No blanks are needed here: the widths above add up to exactly 132.
    return linea.termina(kLongitudCaratula);
}

QByteArray BytesCaratula(const QStringList& lineas) {
    // The letters that go to their MS-DOS codes keep their case: only the rest is upper-cased.
    static const QString aDos = QString::fromUtf8("áàéèíìóòúùüñ");
    QStringList mayusculas;
    // Taken by value because the letters are changed in place, leaving the caller's list as it
    // was.
    for (QString linea : lineas) {
        for (QChar& c : linea) {
            const QChar mayuscula = c.toUpper();
            // A letter below 0x100 is left alone when its capital falls outside that range: "ÿ"
            // would become U+0178 and stays as it is, while "ç" becomes "Ç".
            if (!aDos.contains(c) && (mayuscula.unicode() < 0x100 || c.unicode() >= 0x100)) c = mayuscula;
        }
        mayusculas << linea;
    }
    return fiscarn::BytesHacienda(mayusculas);
}

} // namespace modelo347
