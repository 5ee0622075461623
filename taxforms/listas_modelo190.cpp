/*
 * Supplies the fixed choices for the fields of a form-190 payee as ready-to-show text lines. Each
 * function keeps its list in a local static, built on the first call and alive until the program
 * ends, and hands out a const reference, so callers share one copy and may hold on to it. The
 * lists do not depend on each other at run time, except that the letter opening a line of the
 * payment keys is what selects a list of subkeys. The code is part of the text, so rewording a
 * line must leave its opening characters alone.
 */
#include "taxforms/listas_modelo190.h"

namespace fiscarn {

// The letters run from A to L without a gap, so a line's position follows from its letter: D is at
// index 3. Only that first letter, not the whole line, is a key SubclavesModelo190 recognises.
const std::vector<QString>& ClavesModelo190() {
    static const std::vector<QString> lineas = {
        QStringLiteral("A Empleados por cuenta ajena en general."),
        QStringLiteral("B Pensionistas y perceptores de haberes pasivos."),
        QStringLiteral("C Prestaciones o subsidios de desempleo."),
        QStringLiteral("D Prestaciones por desempleo modalidad pago único."),
        QStringLiteral("E Consejos y administradores."),
        QStringLiteral("F Cursos. Conferencias. Seminarios y similares."),
        QStringLiteral("G Actividades económicas. Rendimientos de act. profesionales"),
        QStringLiteral("H Actividades económicas. Rendimientos de activides agrícolas y ganaderas"),
        QStringLiteral("I Actividades económicas. Rendimiento del art. 70.2 letra b) del Reglamento."),
        QStringLiteral("J Imputación de rentas por cesión de derecho de imagen."),
        QStringLiteral("K Premios por participación en juegos, concursos, rifas..."),
        QStringLiteral("L Rentas exentas y dietas exceptuadas de gravamen."),
    };
    return lineas;
}

// Compares the key with the five letters that have subkeys and returns the matching list. The
// match is on the whole string and its case: "b", "B " or a full line from ClavesModelo190 gives
// the empty list. The first call builds all the lists, whatever key it asks for.
const std::vector<QString>& SubclavesModelo190(const QString& clave) {
    static const std::vector<QString> B = {
        QStringLiteral("01 Percepciones en pensiones y haberes pasivos de la Seguridad Social."),
        QStringLiteral("02 Percepciones de la clave B distintas a la subclave 01."),
    };
    static const std::vector<QString> F = {
        QStringLiteral("01 Percepciones de premios no exentos del art. 10.1. del Reglamento del Impuesto."),
        QStringLiteral("02 Percepciones de la clave F distintas a la subclave 01."),
    };
    static const std::vector<QString> G = {
        QStringLiteral("01 Percepciones con retención segun art. 88.1. del Reg. Impuesto."),
        QStringLiteral(
            "02 Percepciones para recaudarores municipales, agentes de seguros, delegados territoriales."),
    };
    static const std::vector<QString> H = {
        QStringLiteral(
            "01 Percepciones con el tipo de retención del artículo 88.4 2º, del Reglamento del Impuesto."),
        QStringLiteral("02 Percepciones con tipo de retención del art. 88.4 1º, de actividades ganaderas."),
    };
    // The codes run from 01 to 16 in order, so code n is at index n - 1. Where a text is split in
    // two literals the compiler joins them as they stand, and the space ending the first half is
    // what separates the words.
    static const std::vector<QString> L = {
        QStringLiteral("01 Dietas y asignaciones para gastos de viaje, segun art. 8 del Reg. Imp."),
        QStringLiteral(
            "02 Prestaciones públicas por actos de terrorismo, segun el art. 7, letra a) del Reg. Imp."),
        QStringLiteral("03 Ayudas a los afectados por el virus de la inmunodeficiencia humana del art. 7 "
                       "letra b)del Reg. Imp."),
        QStringLiteral(
            "04 Pensiones por lesiones de la Guerra Civil, segun la letra c) del art. 7 del Reglamento."),
        QStringLiteral("05 Indemnizaciones por despido del trabajador exentas segun la letra e) del art. 7 "
                       "del Reglamento."),
        QStringLiteral(
            "06 Prestaciones por incapacidad permanente segun la letra f) del art. 7 del Reglamento."),
        QStringLiteral("07 Pensión por incapacidad del régimen de clases pasivas segun la letra g)art. 7 de "
                       "la Ley del Imp."),
        QStringLiteral("08 Prestaciones familiares de la S.S. por hijo segun la letra h) del art. 7 de la "
                       "Ley del Impuesto."),
        QStringLiteral("09 Cantidades percibidas por personas con minusvalía segun la letra l) del art. 7 de "
                       "la Ley del Imp."),
        QStringLiteral(
            "10 Becas públicas para estudios, referente a la letra j) del art. 7 de la Ley del Impuesto."),
        QStringLiteral(
            "11 Premios literarios, artísticos o científicos según letra l) de la Ley del Impuesto."),
        QStringLiteral("12 Ayudas económicas a deportista de alto nivel, referente a la letra m) del art. 7 "
                       "de la Ley del Impuesto."),
        QStringLiteral("13 Prestaciones por desempleo por pago unico según la letra n) del art. 7 de la Ley "
                       "del Impuesto. "),
        QStringLiteral("14 Gratificaciones por el Estado por misiones de paz, según letra o) del art. 7 del "
                       "Ley del Impuesto."),
        QStringLiteral("15 Rendimiento del trabajo en el extranjero, establecido en la letra p) del art. 7 "
                       "de la Ley del Impuesto."),
        QStringLiteral("16 Otras rentas exentas."),
    };
    // The function returns a reference, so the empty answer also needs an object that outlives the
    // call; a temporary would leave the caller with a dangling reference.
    static const std::vector<QString> ninguna;
    if (clave == QLatin1String("B")) return B;
    if (clave == QLatin1String("F")) return F;
    if (clave == QLatin1String("G")) return G;
    if (clave == QLatin1String("H")) return H;
    if (clave == QLatin1String("L")) return L;
    // Reached by A, C, D, E, I, J and K, which are valid keys without subkeys, as well as by
    // unknown text. An empty list therefore does not tell a wrong key from a plain one, and
    // callers must allow for it before taking a first element.
    return ninguna;
}

// Codes start at 1, so code n is at index n - 1.
const std::vector<QString>& TiposRelacionModelo190() {
    static const std::vector<QString> lineas = {
        QStringLiteral("1 - Contrato de caracter general."),
        QStringLiteral("2 - Contrato o relación de duración inferior al año."),
        QStringLiteral("3 - Contrato especial de carácter dependiente."),
    };
    return lineas;
}

// The order is by name, so a position says nothing about the code: 33 for ASTURIAS is at index 4,
// ahead of 05 for ÁVILA. To find a province by code, compare the first two characters of each
// line. Sorting the strings would put them in code order instead, since the code comes first.
const std::vector<QString>& ProvinciasModelo190() {
    // The entries read across, two to a source line. The leading zero keeps each code two
    // characters wide, and articles follow the name, so CORUÑA, A is filed under C.
    static const std::vector<QString> lineas = {
        QStringLiteral("01 - ÁLAVA"),         QStringLiteral("02 - ALBACETE"),
        QStringLiteral("03 - ALICANTE"),      QStringLiteral("04 - ALMERIA"),
        QStringLiteral("33 - ASTURIAS"),      QStringLiteral("05 - ÁVILA"),
        QStringLiteral("06 - BADAJOZ"),       QStringLiteral("08 - BARCELONA"),
        QStringLiteral("09 - BURGOS"),        QStringLiteral("10 - CÁCERES"),
        QStringLiteral("11 - CÁDIZ"),         QStringLiteral("39 - CANTABRIA"),
        QStringLiteral("12 - CASTELLÓN"),     QStringLiteral("51 - CEUTA"),
        QStringLiteral("13 - CIUDAD REAL"),   QStringLiteral("14 - CÓRDOBA"),
        QStringLiteral("15 - CORUÑA, A"),     QStringLiteral("16 - CUENCA"),
        QStringLiteral("17 - GIRONA"),        QStringLiteral("18 - GRANADA"),
        QStringLiteral("19 - GUADALAJARA"),   QStringLiteral("20 - GUIPÚZCOA"),
        QStringLiteral("21 - HUELVA"),        QStringLiteral("22 - HUESCA"),
        QStringLiteral("07 - ILLES BALEARS"), QStringLiteral("23 - JAÉN"),
        QStringLiteral("24 - LEÓN"),          QStringLiteral("25 - LLEIDA"),
        QStringLiteral("27 - LUGO"),          QStringLiteral("28 - MADRID"),
        QStringLiteral("29 - MALAGA"),        QStringLiteral("52 - MELILLA"),
        QStringLiteral("30 - MURCIA"),        QStringLiteral("31 - NAVARRA"),
        QStringLiteral("32 - OURENSE"),       QStringLiteral("34 - PALENCIA"),
        QStringLiteral("35 - PALMAS, LAS"),   QStringLiteral("36 - PONTEVEDRA"),
        QStringLiteral("26 - RIOJA, LA"),     QStringLiteral("37 - SALAMANCA"),
        QStringLiteral("38 - S.C. TENERIFE"), QStringLiteral("40 - SEGOVIA"),
        QStringLiteral("41 - SEVILLA"),       QStringLiteral("42 - SORIA"),
        QStringLiteral("43 - TARRAGONA"),     QStringLiteral("44 - TERUEL"),
        QStringLiteral("45 - TOLEDO"),        QStringLiteral("46 - VALENCIA"),
        QStringLiteral("47 - VALLADOLIZ"),    QStringLiteral("48 - VIZCAYA"),
        QStringLiteral("49 - ZAMORA"),        QStringLiteral("50 - ZARAGOZA"),
    };
    return lineas;
}

// Codes start at 0 here, so index and code are equal, unlike the lists that start at 1. The
// percentage alone does not settle the code: 20% gives 0 and 70% gives 3, but 40% is 1 or 2
// depending on reduced mobility or the need of help.
const std::vector<QString>& DiscapacidadesModelo190() {
    static const std::vector<QString> lineas = {
        QStringLiteral("0 - El perceptor no padece discapacidad, si fuera así menor al 33%."),
        QStringLiteral("1 - Si el grado de minusvalía es igual o mayor al 33% y menor al 65%."),
        QStringLiteral("2 - la minusvalía => 33% y < 65% y acreditando movilidad reducidad o con ayuda."),
        QStringLiteral("3 - Si el grado de minusvalía es igual o superior al 65%."),
    };
    return lineas;
}

// Codes start at 1 again, so code 3, which takes the situations the first two do not cover, is at
// index 2.
const std::vector<QString>& SituacionesModelo190() {
    static const std::vector<QString> lineas = {
        QStringLiteral("1 - Si el perceptor es soltero, viudo, divorciado con hijos menores de 18 años."),
        QStringLiteral("2 - Si el perceptor esta casado y no separado y su cónyuge no tien rentas anuales."),
        QStringLiteral("3 - Si la situación familiar es distinta a las anteriores o no."),
    };
    return lineas;
}

} // namespace fiscarn
