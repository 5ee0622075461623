/*
 * Composes the two fixed-length text records of form 180, the declarant's and the lessor's, and
 * keeps the totals that join them. Each record is a chain of fields on a Linea190, where order and
 * width alone decide the positions, so a field cannot be moved or resized without shifting those
 * after it. The caller adds each lessor to Totales180 before asking for the declarant record.
 * Amounts are converted and stripped of their sign in the totals by the same rules as in the
 * lessor records.
 */
#include "taxforms/modelo180/registros_180.h"

#include "taxforms/modelo190/linea_190.h"
#include "taxforms/modelo190/registros_190.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"

#include <algorithm>
#include <cmath>

namespace modelo180 {
namespace {

using modelo190::Linea190;
using modelo190::Soporte;

double numero(const QString& texto) {
    return general::ConvierteNumero(texto.trimmed());
}

// A declaration's number after the model's: "180" and ten digits, or thirteen zeros for no previous one.
void justificante(Linea190& linea, const QString& texto, bool ceros, const char* nombre) {
    // With `ceros` a blank or zero number gives the thirteen zeros; 42 gives "180" and 0000000042.
    // Both forms are thirteen characters, so the fields after it keep their place.
    const double n = numero(texto);
    if (ceros && n == 0)
        linea.fijo(QString(13, u'0'));
    else
        linea.fijo(QStringLiteral("180")).cifras(n, 10, nombre);
}

} // namespace

// Each amount is converted by Unidades before it is added, so the total is the sum of converted
// amounts and not the conversion of a sum. Withholdings add up without sign, as the lessor records
// show them: 100 and -50 make 150. The base keeps its sign.
void Totales180::suma(const Arrendador180& arrendador) {
    ++arrendadores;
    base += modelo190::Unidades(arrendador.base);
    retenciones += modelo190::Unidades(std::abs(arrendador.retencion));
}

QString RegistroDeclarante180(const Empresa180& empresa, const Resumen180& resumen, const Totales180& totales,
                              const QString& cajaAnio) {
    Linea190 linea(QStringLiteral("Empresa ") + empresa.codigo, Soporte::Disquete);
    linea.fijo(QStringLiteral("1180")).texto(cajaAnio, 4).nif(empresa.nif).nombre(empresa.nombre);
    linea.fijo(QStringLiteral("D"))
        .texto(modelo190::SoloDigitos(empresa.telefono), 9)
        .nombre(resumen.contacto);
    // The return's own number does not take the all-zeros form, which is kept for the previous
    // declaration below.
    justificante(linea, resumen.numero, false, "el número justificante");
    linea.fijo(resumen.complementaria == u"X" ? QStringLiteral("C") : QStringLiteral(" "));
    linea.fijo(resumen.sustitutiva == u"X" ? QStringLiteral("S") : QStringLiteral(" "));
    justificante(linea, resumen.anterior, true, "el número de la declaración anterior");
    linea.cifras(double(totales.arrendadores), 9, "el número de arrendadores");
    linea.conSigno(totales.base, 15, "la base de las retenciones");
    linea.cifras(totales.retenciones, 15, "las retenciones e ingresos a cuenta");
    // The fields so far end at position 175, and the 75 blanks bring the record to 250.
    return linea.blancos(75).termina(modelo190::kLongitudRegistro);
}

QString RegistroArrendador180(const Arrendador180& arrendador, const QString& nifDeclarante,
                              const QString& cajaAnio) {
    Linea190 linea(
        QStringLiteral("Arrendador %1 (%2)").arg(arrendador.nif.trimmed(), arrendador.nombre.trimmed()),
        Soporte::Disquete);
    linea.fijo(QStringLiteral("2180")).texto(cajaAnio, 4).nif(nifDeclarante);
    // Two places of nine characters, the lessor's own identifier and the representative's. One is
    // filled and the other blank, so the name starts at position 36 either way.
    if (arrendador.representante)
        linea.blancos(9).nif(arrendador.nif);
    else
        linea.nif(arrendador.nif).blancos(9);
    linea.nombre(arrendador.nombre).texto(arrendador.codigo, 2).texto(arrendador.clave, 1);
    // Thirteen digits with the sign in a place of its own before them, fourteen positions in all:
    // 79 to 92.
    linea.conSigno(arrendador.base, 13, "la base de retención");
    // Hundredths of the percentage: its whole part in two digits, then its hundredths.
    linea.cifras(general::ConvierteNumero(arrendador.porcentaje) * 100, 4, "el porcentaje de retención");
    linea.cifras(std::abs(arrendador.retencion), 13, "la retención");
    // The two-digit year with its century, compared with the four-digit year box: the return's own year, as
    // no year (blank, or a single "0"), is "0000" ("00" is 2000, another year than 2001's).
    const QString devengo = arrendador.devengo.trimmed();
    // A year already in four characters is taken as it is; shorter ones get their century.
    const QString conSiglo = devengo.size() == 4 ? devengo : general::AnioConSiglo(devengo);
    if (conSiglo.isEmpty() || devengo == u"0" ||
        general::ConvierteNumero(conSiglo) == general::ConvierteNumero(cajaAnio)) {
        linea.fijo(QStringLiteral("0000"));
    } else {
        // The comparison with '0' and '9' admits only plain digits, where isDigit would also
        // accept those of other scripts. A text such as "20A1" skips the century step because of
        // its length and is caught here.
        if (conSiglo.size() != 4 ||
            !std::all_of(conSiglo.begin(), conSiglo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            linea.rechaza(5, "el ejercicio de devengo", 4,
                          QStringLiteral("\"%1\" no es un año de dos cifras.").arg(devengo));
        linea.fijo(conSiglo);
    }
    // The accrual year ends at position 113, and 137 blanks complete the 250.
    return linea.blancos(137).termina(modelo190::kLongitudRegistro);
}

} // namespace modelo180
