/*
 * Lays out the three kinds of record as chains of Linea190 calls, where the order of the calls and
 * their widths fix the position of each field. The widths of a chain must add up to the length
 * given to termina. The declarant record depends on a Totales415 that suma has already fed with
 * the company's parties.
 */
#include "taxforms/modelo415/registros_415.h"

#include "taxforms/modelo190/linea_190.h"

#include "store/records/reg_presentador.h"

#include "general/core/bas_general.h"

namespace modelo415 {
namespace {

namespace P = records::presentador;
using modelo190::Linea190;
using modelo190::Soporte;

double numero(const QString& texto) {
    return general::ConvierteNumero(texto);
}

} // namespace

QString RegistroPresentador415(const files::Record& presentador, const QString& administracion,
                               const QString& cajaAnio) {
    const auto lee = [&](const records::Campo& campo) { return campo.lee(presentador); };
    Linea190 linea(QStringLiteral("Presentador"), Soporte::Disquete);
    linea.fijo(QStringLiteral("4151")).texto(administracion, 5);
    // The entry box takes twelve characters of the thirteen the record keeps.
    linea.nif(lee(P::Nif).left(12)).nombre(lee(P::Nombre), 40).fijo(QStringLiteral("CL"));
    linea.nombre(lee(P::Via), 25).digitos(lee(P::Numero), 5).texto(lee(P::CodigoPostal), 5);
    // The widths run 4+5+9+40+2+25+5+5+24+14+2+1+6 = 142, so a change to one field has to be made
    // up in another.
    linea.nombre(lee(P::Municipio), 24).blancos(14).texto(cajaAnio, 2).fijo(QStringLiteral("S"));
    return linea.blancos(6).termina(kLongitudRegistro);
}

void Totales415::suma(const Parte415& parte) {
    // The index of a key here is its index in grupos, and RegistroDeclarante415 writes the groups
    // in that same order.
    static const QString claves[] = {QStringLiteral("C"), QStringLiteral("V"), QStringLiteral("P")};
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        if (parte.clave != claves[i]) continue;
        ++grupos[i].partes;
        // Each amount is reduced to whole units before it is added, not after the sum: 1000 and
        // 300,49 give 1000 + 300 = 1300.
        grupos[i].importe += modelo190::Unidades(numero(parte.importe));
    }
}

QString RegistroDeclarante415(const Empresa415& empresa, const std::array<QString, 2>& casillas,
                              const Totales415& totales) {
    // These texts name the field in the message of a refusal, and they are indexed like
    // Totales415::grupos.
    static constexpr const char* grupos[][2] = {
        {"el número de entidades C", "el importe del grupo C"},
        {"el número de entidades V", "el importe del grupo V"},
        {"el número de entidades P", "el importe del grupo P"},
    };
    Linea190 linea(QStringLiteral("Empresa ") + empresa.codigo, Soporte::Disquete);
    linea.fijo(QStringLiteral("4152")).texto(empresa.administracion, 5).nif(empresa.nif);
    linea.cifras(numero(casillas[0]), 13, "la casilla 05").cifras(numero(casillas[1]), 13, "la casilla 06");
    for (std::size_t i = 0; i < totales.grupos.size(); ++i) {
        // A count goes through the same check as an amount, so 123456 parties are refused with
        // error 6 for its five places.
        linea.cifras(double(totales.grupos[i].partes), 5, grupos[i][0]);
        linea.cifras(totales.grupos[i].importe, 13, grupos[i][1]);
    }
    // The separators are dropped before the cut to ten: "93-456 78 90 ext. 12" becomes 93456789012
    // and is written as 9345678901.
    linea.texto(modelo190::SoloDigitos(empresa.telefono), 10).nombre(empresa.nombre, 34);
    return linea.termina(kLongitudRegistro);
}

QString RegistroParte415(const Parte415& parte, const Empresa415& empresa) {
    Linea190 linea(QStringLiteral("Declarado %1 (%2)").arg(parte.nif.trimmed(), parte.nombre.trimmed()),
                   Soporte::Disquete);
    linea.fijo(QStringLiteral("4153")).texto(empresa.administracion, 5).nif(empresa.nif).nif(parte.nif);
    linea.nombre(parte.nombre, 40).fijo(QStringLiteral("CL")).nombre(parte.via, 25).digitos(parte.numero, 5);
    linea.texto(parte.codigoPostal, 5).nombre(parte.municipio, 24).texto(parte.clave, 1);
    // The amount takes the last thirteen positions, 130 to 142, which are the ones a refusal
    // quotes.
    linea.cifras(numero(parte.importe), 13, "el importe de las operaciones");
    return linea.termina(kLongitudRegistro);
}

} // namespace modelo415
