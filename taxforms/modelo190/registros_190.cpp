/*
 * Composes the declarant and payee lines of form 190 from table rows. Monthly columns are summed
 * into yearly amounts, these are added to the running totals for the payees, and the totals go
 * into the declarant record. Although the declarant line comes first in the file, its totals must
 * therefore be complete before it is made. Both records are built with Linea190, whose final check
 * holds them to 250 bytes.
 */
#include "taxforms/modelo190/registros_190.h"

#include "taxforms/man190/man190.h"
#include "taxforms/modelo190/linea_190.h"

#include "store/schema/campos.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"

#include "platform/dao/recordset.h"

namespace modelo190 {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C190;
namespace M = campos::Man190;

QString lee(const Fila& fila, int campo) {
    return fila(campo);
}

// Just a capital "X" counts as marked; an empty field does not.
bool marcado(const Fila& fila, int campo) {
    return lee(fila, campo) == u"X";
}

} // namespace

QString LeeCampo(dao::Recordset& fila, int campo) {
    return general::QuitaNulo(fila.value(campo));
}

QString Ejercicio(const QString& cajaAnio) {
    return Ajusta(cajaAnio, 4);
}

// Sums stay unrounded here, since rounding by month would drift: twelve months of 10.40 make
// 124.80, written as 125, where rounded months would give 120.
Anuales190 AnualesPerceptor(const Fila& perceptor) {
    Anuales190 anuales{};
    for (int columna = 0; columna < int(anuales.size()); ++columna) {
        double total = 0;
        for (int mes = 1; mes <= 12; ++mes)
            total += general::ConvierteNumero(lee(perceptor, man190::CampoMes(mes, columna)));
        anuales[std::size_t(columna)] = total;
    }
    return anuales;
}

// Call it once per payee record written. Amounts are rounded one by one before being added, as the
// record carries them in separate fields: 100.4 in money and 100.4 in kind count as 100 + 100 =
// 200, while rounding their sum would give 201. The IngresoRepercutido column enters neither
// total.
void Totales190::suma(const Anuales190& anuales) {
    ++perceptores;
    percepciones += Unidades(anuales[man190::Percepciones]) + Unidades(anuales[man190::Valoracion]);
    retenciones += Unidades(anuales[man190::Retenciones]) + Unidades(anuales[man190::IngresoEfectuado]);
}

QString RegistroDeclarante(const Fila& empresa, const Fila& resumen, const QString& ejercicio,
                           const Totales190& totales, Soporte soporte) {
    Linea190 linea(QStringLiteral("Empresa ") + lee(empresa, E::campo0), soporte);
    linea.fijo(QStringLiteral("1190")).texto(ejercicio, 4);
    linea.nif(lee(empresa, E::campo4)).nombre(lee(empresa, E::campo5)).fijo(QStringLiteral("D"));
    // The digits go in as text, so a short number stands at the left with blanks after it, not
    // zeros before it.
    linea.texto(SoloDigitos(lee(empresa, E::campo15)), 9).nombre(lee(resumen, C::campo20));
    // The return's numbers are "190" and ten digits, which the text field of the layout keeps as they are.
    const double numero = general::ConvierteNumero(lee(resumen, C::campo7));
    if (soporte == Soporte::Disquete && numero == 0)
        linea.fijo(QString(13, u'0'));
    else
        linea.fijo(QStringLiteral("190")).cifras(numero, 10, "el número justificante");
    linea.fijo(marcado(resumen, C::campo8) ? QStringLiteral("C") : QStringLiteral(" "));
    linea.fijo(marcado(resumen, C::campo9) ? QStringLiteral("S") : QStringLiteral(" "));
    const QString anterior = lee(resumen, C::campo10);
    // An empty or zero previous number gives thirteen zeros on both media, unlike the return's own
    // number above.
    if (general::ConvierteNumero(anterior) != 0)
        linea.fijo(QStringLiteral("190"))
            .cifras(general::ConvierteNumero(anterior), 10, "el número de la declaración anterior");
    else
        linea.fijo(QString(13, u'0'));
    // The line is 135 characters long here, which puts the count at 136 to 144, the sign at 145,
    // the payments at 146 to 160 and the withholdings at 161 to 175. LeeFichero190 reads these
    // same positions, so a change of width above must be matched there.
    linea.cifras(double(totales.perceptores), 9, "el número de perceptores");
    linea.conSigno(totales.percepciones, 15, "el importe de las percepciones");
    // There is no sign position here, so a negative total refuses the whole record.
    linea.cifras(totales.retenciones, 15, "el importe de las retenciones");
    return linea.blancos(75).termina(kLongitudRegistro);
}

// The yearly amounts must be those AnualesPerceptor made from this same row; nothing here checks
// that they belong together.
QString RegistroPerceptor(const Fila& perceptor, const Anuales190& anuales, const QString& nifDeclarante,
                          const QString& ejercicio, Soporte soporte) {
    const QString nif = lee(perceptor, M::campo1);
    const bool representante = marcado(perceptor, M::campo79);
    Linea190 linea(
        QStringLiteral("Perceptor %1 (%2)").arg(nif.trimmed(), lee(perceptor, M::campo6).trimmed()), soporte);
    const bool disco = soporte == Soporte::Disquete;
    linea.fijo(QStringLiteral("2190")).texto(ejercicio, 4).nif(nifDeclarante);
    // When campo79 is marked, the identifier moves from positions 18 to 26 into 27 to 35 and the
    // first place stays blank. Both branches add 18 characters, so the name starts at 36 either
    // way.
    if (representante)
        linea.blancos(9).nif(nif);
    else
        linea.nif(nif).blancos(9);
    linea.nombre(lee(perceptor, M::campo6));
    // A stored "8" becomes "08" on the diskette and "8" with a blank after it in the laser file;
    // an empty one becomes "00" or two blanks.
    if (disco)
        linea.cifras(lee(perceptor, M::campo80), 2, "la provincia");
    else
        linea.texto(lee(perceptor, M::campo80), 2);
    linea.texto(lee(perceptor, M::campo3), 1);
    if (disco)
        linea.cifras(lee(perceptor, M::campo4), 2, "la subclave");
    else
        linea.texto(lee(perceptor, M::campo4), 2);
    // The two amounts written with conSigno may be negative; the other three refuse the record if
    // they are.
    linea.conSigno(anuales[man190::Percepciones], 13, "las percepciones dinerarias");
    linea.cifras(anuales[man190::Retenciones], 13, "las retenciones");
    linea.conSigno(anuales[man190::Valoracion], 13, "la valoración en especie");
    linea.cifras(anuales[man190::IngresoEfectuado], 13, "los ingresos a cuenta efectuados");
    linea.cifras(anuales[man190::IngresoRepercutido], 13, "los ingresos a cuenta repercutidos");
    // An accrual in the return's own year is written as no year.
    const QString devengo = lee(perceptor, M::campo2);
    // For a 2001 return, "2001" is written as "0000" and "2000" as itself. An empty accrual also
    // ends as zeros, through the other branch. The comparison takes four characters so that it
    // fits its format, but cifras gets the whole text and refuses a longer number.
    if (general::FormateaImporte(4, general::ConvierteNumero(devengo.left(4)), QStringLiteral("1000"),
                                 general::ReglaRedondeo::Fiscal) == ejercicio)
        linea.fijo(QStringLiteral("0000"));
    else
        linea.cifras(devengo, 4, "el ejercicio de devengo");
    linea.cifras(lee(perceptor, M::campo81), 1, "la marca de Ceuta o Melilla");
    // An empty relation stays blank on the diskette, while the laser file gets a 0.
    if (disco)
        linea.texto(lee(perceptor, M::campo5), 1);
    else
        linea.cifras(lee(perceptor, M::campo5), 1, "el tipo de relación");
    linea.cifras(lee(perceptor, M::campo82), 4, "el año de nacimiento");
    linea.cifras(lee(perceptor, M::campo83), 1, "la minusvalía");
    linea.cifras(lee(perceptor, M::campo84), 1, "la situación familiar");
    // The spouse's identifier keeps its small letters, and one that begins with a letter is written as the
    // payee's is; one that comes to nothing but zeros is left blank.
    const QString conyuge = Identificador(lee(perceptor, M::campo85), 12, false);
    linea.fijo(conyuge == QString(9, u'0') ? QString(9, u' ') : conyuge);
    struct Cifras {
        int campo;
        int ancho;
        const char* nombre;
    };
    // The order of the rows is the order of the fields in the record. The widths add up to 70,
    // following the 168 characters already written.
    static constexpr Cifras familiares[] = {
        {M::campo86, 2, "los descendientes menores de 3 años"},
        {M::campo87, 2, "los descendientes de 3 a 16 años"},
        {M::campo88, 2, "los descendientes de 16 a 25 años"},
        {M::campo89, 2, "los descendientes con minusvalía del 33 al 65 %"},
        {M::campo90, 2, "los descendientes con minusvalía del 65 % o más"},
        {M::campo91, 2, "el total de descendientes"},
        {M::campo92, 13, "las reducciones"},
        {M::campo93, 13, "los gastos deducibles"},
        {M::campo94, 13, "la pensión compensatoria"},
        {M::campo95, 13, "las anualidades por alimentos"},
        {M::campo96, 2, "los descendientes por entero"},
        {M::campo97, 1, "los ascendientes"},
        {M::campo98, 1, "los ascendientes por entero"},
        {M::campo99, 1, "los ascendientes con minusvalía del 33 al 65 %"},
        {M::campo100, 1, "los ascendientes con minusvalía del 65 % o más"},
    };
    // Empty fields come out as zeros; a negative or too wide one refuses the record under the name
    // given in its row.
    for (const Cifras& c : familiares) linea.cifras(lee(perceptor, c.campo), c.ancho, c.nombre);
    // 168 + 70 + 12 blanks make the 250 that termina demands, so a width changed above has to be
    // made up here.
    return linea.blancos(12).termina(kLongitudRegistro);
}

} // namespace modelo190
