// The three certificate layouts against the tables of their printed form, and the procedures over their
// boxes.
#include "entorno_certificados.h"

#include "taxforms/certificados/anexos_certificado.h"
#include "taxforms/certificados/modelo_certificado.h"

#include "store/schema/ranuras.h"

#include "platform/dao/recordset.h"
#include "platform/forms/text_box.h"

namespace fiscarn::prueba {
namespace {

// A box: the panel its tag names, the position in millimetres, its length and alignment (1 right).
struct CajaEsperada {
    // The panel is the first character of the tag, so it must stay a single digit; x and y fill
    // three digits each. Panel 1 holds the parties, panel 2 the amounts and panel 3 the place,
    // date and signature.
    int panel, x, y, maxLength, alineacion;
};
// A label: its position, font and alignment, and its caption.
struct RotuloEsperado {
    // Millimetres as written in the tag; the page printer takes 12.7 off y afterwards, so these
    // are not the final heights on paper.
    int x, y;
    const char* fuente;
    // Fractional sizes such as 6.6 and 7.8 have no exact binary value, which is why they are
    // compared with a tolerance.
    float tamano;
    bool negrita;
    // With 1 the x is the right edge of the text, so a column heading and the amounts below it can
    // share an x such as 195.
    int alineacion;
    // Compared whole, so accents, double spaces and a trailing space count. Long captions are
    // split into adjacent literals, which the compiler joins without adding a space.
    const char* caption;
};

// The place in the table is the index of the control: the first entry is Text1(1) and the last
// Text1(52). Boxes 1 and 2 are the recipient, 3 to 14 the payer, 15 to 47 the amounts and 48 to 52
// the place, day, month, year and signatory. For example, Text1(20) at 195,118 is the pension
// contribution. Inserting or moving a row shifts the indexes after it, and the DatoExiste cases on
// boxes 15, 20, 23, 47 and 48 would then point at other boxes.
const CajaEsperada cajasAnexoI[] = {
    {1, 15, 46, 12, 0},   {1, 50, 46, 53, 0},   {1, 15, 62, 12, 0},   {1, 50, 62, 53, 0},
    {1, 25, 71, 3, 0},    {1, 35, 71, 32, 0},   {1, 122, 71, 3, 0},   {1, 133, 71, 3, 0},
    {1, 144, 71, 3, 0},   {1, 153, 71, 3, 0},   {1, 165, 71, 10, 0},  {1, 30, 75, 27, 0},
    {1, 110, 75, 17, 0},  {1, 180, 75, 5, 0},   {2, 155, 100, 12, 1}, {2, 195, 100, 12, 1},
    {2, 120, 109, 12, 1}, {2, 155, 109, 12, 1}, {2, 195, 109, 12, 1}, {2, 195, 118, 12, 1},
    {2, 195, 126, 12, 1}, {2, 195, 134, 12, 1}, {2, 120, 155, 12, 1}, {2, 155, 155, 12, 1},
    {2, 195, 155, 12, 1}, {2, 120, 159, 12, 1}, {2, 155, 159, 12, 1}, {2, 195, 159, 12, 1},
    {2, 120, 164, 12, 1}, {2, 155, 164, 12, 1}, {2, 195, 164, 12, 1}, {2, 120, 168, 12, 1},
    {2, 155, 168, 12, 1}, {2, 195, 168, 12, 1}, {2, 155, 185, 12, 1}, {2, 195, 185, 12, 1},
    {2, 155, 189, 12, 1}, {2, 195, 189, 12, 1}, {2, 155, 193, 12, 1}, {2, 195, 193, 12, 1},
    {2, 195, 206, 12, 1}, {2, 195, 210, 12, 1}, {2, 155, 223, 12, 1}, {2, 195, 223, 12, 1},
    {2, 120, 231, 12, 1}, {2, 155, 231, 12, 1}, {2, 195, 231, 12, 1}, {3, 20, 252, 20, 0},
    {3, 80, 252, 2, 0},   {3, 100, 252, 11, 0}, {3, 139, 252, 4, 0},  {3, 40, 285, 27, 0},
};
// The 86 labels stand in index order, not in reading order. The last four belong higher up the
// page: Label1(83) at y 192 finishes the sentence that 59 breaks off at 190, 84 names the row of
// boxes 45 to 47, 85 at 169 finishes 52, and 86 finishes 82. Sorting the table by position would
// compare every shifted label with the wrong control, and the exception for index 67, the heading
// at 5,217, would land on another text.
const RotuloEsperado rotulosAnexoI[] = {
    {15, 15, "Arial", 9, true, 0,
     "Certificado de Retenciones e Ingresos a Cuenta del Impuesto sobre la Renta de las Personas Físicas"},
    {15, 19, "Small Fonts", 6.6, true, 0, "(artículo 101.3 del Reglamento del I.R.P.F.)"},
    {15, 30, "Arial", 7.8, true, 0, "Rendimientos del trabajo, premios y rentas exentas"},
    {125, 30, "Arial", 7.8, true, 0, "Datos correspondientes al ejercicio"},
    {5, 37, "Arial", 7.8, true, 0, "Datos del perceptor"},
    {15, 42, "Small Fonts", 6.6, false, 0, "N.I.F."},
    {50, 42, "Small Fonts", 6.6, false, 0, "Apellidos y Nombre o Razon Social"},
    {5, 54, "Arial", 7.8, true, 0, "Datos del pagador"},
    {15, 58, "Small Fonts", 6.6, false, 0, "N.I.F."},
    {50, 58, "Small Fonts", 6.6, false, 0, "Apellidos y Nombre o Razon Social"},
    {15, 67, "Small Fonts", 6.6, false, 0, "Calle/ Plaza/ Avda."},
    {35, 67, "Small Fonts", 6.6, false, 0, "Nombre de la vía pública"},
    {122, 67, "Small Fonts", 6.6, false, 0, "Núm."},
    {133, 67, "Small Fonts", 6.6, false, 0, "Esc."},
    {144, 67, "Small Fonts", 6.6, false, 0, "Piso"},
    {153, 67, "Small Fonts", 6.6, false, 0, "Pta."},
    {165, 67, "Small Fonts", 6.6, false, 0, "Teléfono"},
    {15, 75, "Small Fonts", 6.6, false, 0, "Municipio"},
    {95, 75, "Small Fonts", 6.6, false, 0, "Provincia"},
    {160, 75, "Small Fonts", 6.6, false, 0, "C.Postal"},
    {5, 83, "Arial", 7.8, true, 0, "Detalle de las percepciones y de las retenciones e ingresos a cuenta"},
    {5, 90, "Arial", 7.8, true, 0, "Rendimientos del trabajo"},
    {20, 96, "Arial", 9, true, 0, "Rendimientos correspondientes al ejercicio"},
    {155, 96, "Small Fonts", 6, false, 1, "Retenciones"},
    {195, 96, "Small Fonts", 6, false, 1, "Importe íntegro satisfecho"},
    {20, 100, "Arial", 7.8, false, 0, "Retribuciones dinerarias"},
    {120, 105, "Small Fonts", 6, false, 1, "Valoración"},
    {155, 105, "Small Fonts", 6, false, 1, "Ingresos a cuenta efectuados"},
    {195, 105, "Small Fonts", 6, false, 1, "Ingresos a cuenta repercutidos"},
    {20, 109, "Arial", 7.8, false, 0, "Retribuciones en especie "},
    {195, 114, "Small Fonts", 6, false, 1, "Importe imputado al perceptor"},
    {20, 118, "Arial", 7.2, false, 0,
     "Contribuciones de la empresa  o entidad pagadora a Planes de Pensiones o a Mutualidades de Previsión "
     "Social"},
    {195, 122, "Small Fonts", 6, false, 1, "Importe"},
    {20, 126, "Arial", 7.2, false, 0,
     "Importe de las reducciones a que se refiere el artículo 17.2 de la Ley 40/1998 "},
    {195, 130, "Small Fonts", 6, false, 1, "Importe"},
    {20, 134, "Arial", 7.8, false, 0,
     "Importe de los gastos fiscalmente deducibles a que se refiere el articulo 17.3 de la Ley 40/1998"},
    {20, 138, "Small Fonts", 6, false, 0,
     "(cotizaciones a la Seguridad Social o a Mutualidades Generales de Funcionarios"},
    {20, 140, "Small Fonts", 6, false, 0,
     "detracciones por derechos pasivos y cotizaciones a Colegios de Huérfanos o entidades similares)"},
    {20, 146, "Arial", 9, true, 0,
     "Rendimientos satisfechos en el ejercicio correspondientes a ejercicios anteriores (atrasos)"},
    {20, 151, "Small Fonts", 6, false, 0,
     "Se hace constar así mismo que, con independencia de las retribuciones anteriormente"},
    {20, 153, "Small Fonts", 6, false, 0,
     "detalladas, en el ejercicio a que este documento se refiere se le han satisfecho el per-"},
    {20, 155, "Small Fonts", 6, false, 0,
     "ceptor que figura en el encabezamiento otras cantidades en concepto de atrasos "},
    {20, 157, "Small Fonts", 6, false, 0,
     "correspondientes a ejercicios anteriores y que, a efectos de lo dispuesto en el artículo "},
    {20, 159, "Small Fonts", 6, false, 0, "14.2 de la Ley del Impuesto, se desglosan como sigue:"},
    {120, 149, "Small Fonts", 6, false, 1, "Ejercicio"},
    {120, 151, "Small Fonts", 6, false, 1, "de devengo"},
    {140, 151, "Small Fonts", 6, false, 1, "Retenciones"},
    {195, 151, "Small Fonts", 6, false, 1, "Importe íntegro satisfecho"},
    {20, 161, "Small Fonts", 6, false, 0,
     "Información de interés para el perceptor:La percepción de cantidades en concepto de "},
    {20, 163, "Small Fonts", 6, false, 0,
     "atrasos de rendimientos del trabajo dará lugar a la presentación de una declaración "},
    {20, 165, "Small Fonts", 6, false, 0,
     "complementaria del IRPF por cada uno de los ejercicios a los que las cantidades perci-"},
    {20, 167, "Small Fonts", 6, false, 0,
     "bidas se refieran, sin que dichas declaraciones complementarias comporten la exigencia "},
    {20, 174, "Small Fonts", 6.6, false, 0,
     "Cantidades reintegradas por el perceptor en el ejercicio por haber sido indebida o excesivamente "
     "percibidas en ejercicio anteriores (reintegros)"},
    {20, 178, "Small Fonts", 6, false, 0,
     "Se hace constar así mismo que, con independencia de las retribuciones anteriormente, el perceptor que "
     "figura"},
    {20, 180, "Small Fonts", 6, false, 0,
     "en el encabezamiento ha reintegrado en el ejercicio a que este documento se refiere las cantidades que "
     "a conti-"},
    {20, 182, "Small Fonts", 6, false, 0,
     "nuación se detallan, las cuales fueron indebida o excesivamente percibidas en los ejercicios que así "
     "mismo se indican."},
    {20, 186, "Small Fonts", 6, false, 0,
     "Información de interés para el perceptor: el reintegro de las cantidades que en su dia fueron "
     "incluidas en declaraciones "},
    {20, 188, "Small Fonts", 6, false, 0,
     "del IRPF presentadas por el contribuyente, dará derecho a éste a solicitar de la Administración "
     "Tributaria la rectificación "},
    {20, 190, "Small Fonts", 6, false, 0,
     "de dichas declaraciones, o, en su caso, la devolución de los ingresos indebidamente realizados en el "
     "Tesoro por esta"},
    {155, 179, "Small Fonts", 6, false, 1, "Ejercicio de"},
    {155, 181, "Small Fonts", 6, false, 1, "percepción"},
    {195, 181, "Small Fonts", 6, false, 1, "Importe íntegro reintegrado"},
    {5, 200, "Arial", 7.8, true, 0, "Dietas exceptuadas de gravamen y rentas exentas del impuesto"},
    {195, 202, "Small Fonts", 6, false, 1, "Importe satisfecho"},
    {20, 206, "Arial", 7.8, false, 0,
     "Dietas y asignaciones para gastos de viaje, en las cuantías exceptuadas de gravamen del I.R.P.F. "},
    {20, 210, "Small Fonts", 6, false, 0,
     "Otras rentas exentas del I.R.P.F. incluidas por el pagador en el resumen anual de retenciones e "
     "ingresos a cuenta (mod. 190)"},
    {5, 217, "Arial", 7.8, true, 0,
     "Premios por la participación en juegos, concursos, rifas y combinaciones aleatorias"},
    {155, 219, "Small Fonts", 6, false, 1, "Retenciones"},
    {195, 219, "Small Fonts", 6, false, 1, "Importe íntegro satisfecho"},
    {20, 223, "Arial", 7.8, false, 0, "Premios en metálico"},
    {120, 227, "Small Fonts", 6, false, 1, "Valoración"},
    {155, 227, "Small Fonts", 6, false, 1, "Ingresos a cuenta efectuados"},
    {195, 227, "Small Fonts", 6, false, 1, "Ingresos a cuenta repercutidos"},
    {5, 238, "Arial", 7.8, true, 0, "Fecha y firma"},
    {10, 248, "Small Fonts", 6, false, 0,
     "Y para que conste y sirva de justificante al interesado, en cumplimiento de lo dispuesto en el "
     "artículo 101.3 del Reglamento del I.R.P.F., se expide la presente"},
    {10, 252, "Small Fonts", 6.6, false, 0, "en"},
    {76, 252, "Small Fonts", 6.6, false, 0, ",a"},
    {96, 252, "Small Fonts", 6.6, false, 0, "de"},
    {133, 252, "Small Fonts", 6.6, false, 0, "de"},
    {15, 257, "Small Fonts", 6, false, 0, "Firma y sello de la empresa o entidad pagadora"},
    {15, 285, "Arial", 7.2, false, 0, "Fdo.: D/Dª"},
    {120, 282, "Small Fonts", 6, false, 0, "La presenta certificación deberá ser firmada por el retenedor"},
    {20, 192, "Small Fonts", 6, false, 0,
     "causa, en los términos del Real Decreto 1163/1990, de 21 de septiembre (B.O.E. del 25)"},
    {20, 231, "Arial", 7.8, false, 0, "Premios en especie"},
    {20, 169, "Small Fonts", 6, false, 0, "de intereses de demora ni recargo alguno."},
    {120, 285, "Small Fonts", 6, false, 0, "su apoderado o su representate."},
};
const CajaEsperada cajasAnexoII[] = {
    {1, 15, 51, 12, 0},   {1, 50, 51, 53, 0},   {1, 15, 68, 12, 0},   {1, 50, 68, 53, 0},
    {1, 25, 76, 3, 0},    {1, 35, 76, 32, 0},   {1, 122, 76, 3, 0},   {1, 133, 76, 3, 0},
    {1, 144, 76, 3, 0},   {1, 153, 76, 3, 0},   {1, 165, 76, 10, 0},  {1, 30, 81, 27, 0},
    {1, 110, 81, 17, 0},  {1, 180, 81, 5, 0},   {2, 155, 101, 12, 1}, {2, 195, 101, 12, 1},
    {2, 120, 114, 12, 1}, {2, 155, 114, 12, 1}, {2, 195, 114, 12, 1}, {2, 155, 131, 12, 1},
    {2, 195, 131, 12, 1}, {2, 120, 144, 12, 1}, {2, 155, 144, 12, 1}, {2, 195, 144, 12, 1},
    {2, 155, 160, 12, 1}, {2, 195, 160, 12, 1}, {2, 120, 173, 12, 1}, {2, 155, 173, 12, 1},
    {2, 195, 173, 12, 1}, {2, 155, 190, 12, 1}, {2, 195, 190, 12, 1}, {2, 120, 202, 12, 1},
    {2, 155, 202, 12, 1}, {2, 195, 202, 12, 1}, {3, 20, 224, 20, 0},  {3, 80, 224, 2, 0},
    {3, 100, 224, 11, 0}, {3, 142, 224, 4, 0},  {3, 40, 261, 27, 0},
};
// The 63 labels follow the page down to Label1(55), the last line of the signature note at y 265,
// and then go back up. Labels 56 to 63 are the heading, captions and row names of the fourth kind
// of income, between y 182 and 202, in the gap left between 173 and the date heading at 216. They
// go with boxes 30 to 34. Their place at the end of the table is their index, so they cannot be
// moved next to the other three groups.
const RotuloEsperado rotulosAnexoII[] = {
    {15, 15, "Arial", 9, true, 0,
     "Certificado de Retenciones e Ingresos a Cuenta del Impuesto sobre la Renta de las Personas Físicas"},
    {15, 18, "Small Fonts", 6.6, true, 0, "(artículo 101.3 del Reglamento del I.R.P.F.)"},
    {15, 33, "Arial", 9, true, 0, "Rendimientos de actividades económicas"},
    {125, 33, "Arial", 7.8, true, 0, "Datos correspondientes al ejercicio "},
    {5, 43, "Arial", 7.8, true, 0, "Datos del perceptor"},
    {15, 47, "Small Fonts", 6.6, false, 0, "N.I.F."},
    {50, 47, "Small Fonts", 6.6, false, 0, "Apellidos y Nombre o Razon Social"},
    {5, 60, "Arial", 7.8, true, 0, "Datos del pagador"},
    {15, 64, "Small Fonts", 6.6, false, 0, "N.I.F."},
    {50, 64, "Small Fonts", 6.6, false, 0, "Apellidos y Nombre o Razon Social"},
    {15, 72, "Small Fonts", 6.6, false, 0, "Calle/ Plaza/ Avda."},
    {35, 72, "Small Fonts", 6.6, false, 0, "Nombre de la vía pública"},
    {122, 72, "Small Fonts", 6.6, false, 0, "Núm."},
    {133, 72, "Small Fonts", 6.6, false, 0, "Esc."},
    {144, 72, "Small Fonts", 6.6, false, 0, "Piso"},
    {153, 72, "Small Fonts", 6.6, false, 0, "Pta."},
    {165, 72, "Small Fonts", 6.6, false, 0, "Teléfono"},
    {15, 80, "Small Fonts", 6.6, false, 0, "Municipio"},
    {95, 80, "Small Fonts", 6.6, false, 0, "Provincia"},
    {160, 80, "Small Fonts", 6.6, false, 0, "C. Postal"},
    {5, 89, "Arial", 7.8, true, 0, "Detalle de los rendimientos y de las retenciones e ingresos a cuenta"},
    {5, 93, "Arial", 7.8, true, 0, "Rendimientos de actividades profesionales"},
    {155, 97, "Small Fonts", 6, false, 1, "Retenciones"},
    {195, 97, "Small Fonts", 6, false, 1, "Importe íntegro satisfecho"},
    {15, 101, "Arial", 7.8, false, 0, "Contraprestaciones dinerarias "},
    {120, 120, "Small Fonts", 6, false, 1, "Valoración"},
    {155, 110, "Small Fonts", 6, false, 1, "Ingresos a cuenta efectuados"},
    {195, 110, "Small Fonts", 6, false, 1, "Ingresos a cuenta repercutidos"},
    {15, 114, "Arial", 7.8, false, 0, "Contraprestaciones en especie"},
    {5, 123, "Arial", 7.8, true, 0, "Rendimientos de actividades agrícolas y ganaderas"},
    {145, 127, "Small Fonts", 6, false, 1, "Retenciones"},
    {195, 127, "Small Fonts", 6, false, 1, "Importe íntegro satisfecho"},
    {15, 131, "Arial", 7.8, false, 0, "Contraprestaciones dinerarias "},
    {120, 140, "Small Fonts", 6, false, 1, "Valoración"},
    {155, 140, "Small Fonts", 6, false, 1, "Ingresos a cuenta efectuados"},
    {195, 140, "Small Fonts", 6, false, 1, "Ingresos a cuenta repercutidos"},
    {15, 144, "Arial", 7.8, false, 0, "Contraprestaciones en especie"},
    {5, 152, "Arial", 7.8, true, 0, "Rendimientos de actividades forestales"},
    {155, 156, "Small Fonts", 6, false, 1, "Retenciones"},
    {195, 156, "Small Fonts", 6, false, 1, "Importe íntegro satisfecho"},
    {15, 160, "Arial", 7.8, false, 0, "Contraprestaciones dinerarias "},
    {120, 169, "Small Fonts", 6, false, 1, "Valoración"},
    {155, 169, "Small Fonts", 6, false, 1, "Ingresos a cuenta efectuados"},
    {195, 169, "Small Fonts", 6, false, 1, "Ingresos a cuenta repercutidos"},
    {15, 173, "Arial", 7.8, false, 0, "Contraprestaciones en especie"},
    {5, 216, "Arial", 7.8, true, 0, "Fecha y firma"},
    {15, 220, "Small Fonts", 6, false, 0,
     "Y para que conste y sirva de justificante al interesado, en cumplimiento de lo dispuesto en el "
     "artículo 101.3. del Reglamento del I.R.P.F., se expide la presente"},
    {15, 224, "Small Fonts", 6, false, 0, "En"},
    {76, 224, "Small Fonts", 6, false, 0, ",a"},
    {93, 224, "Small Fonts", 6, false, 0, "de"},
    {133, 224, "Small Fonts", 6, false, 0, "de"},
    {15, 230, "Small Fonts", 6, false, 0, "Firma y sello de la persona o entidad certificadora"},
    {15, 261, "Small Fonts", 6, false, 0, "Fdo.:D/Dº"},
    {110, 261, "Small Fonts", 6, false, 0, "La presenta certificación deberá ser firmada por el retenedor"},
    {110, 265, "Small Fonts", 6, false, 0, "su apoderado o su representate."},
    {5, 182, "Arial", 7.8, true, 0,
     "Rendimientos a que se refiere el art. 70 2. letra b) del Reglamento del I.R.P.F."},
    {155, 186, "Small Fonts", 6, false, 1, "Retenciones"},
    {195, 186, "Small Fonts", 6, false, 1, "Importe íntegro satisfecho"},
    {15, 190, "Arial", 7.8, false, 0, "Contraprestaciones dinerarias "},
    {120, 198, "Small Fonts", 6, false, 1, "Valoración"},
    {155, 198, "Small Fonts", 6, false, 1, "Ingresos a cuenta efectuados"},
    {195, 198, "Small Fonts", 6, false, 1, "Ingresos a cuenta repercutidos"},
    {15, 202, "Arial", 7.8, false, 0, "Contraprestaciones en especie"},
};
// Has 23 boxes, with the same fourteen for the parties and five for the signature as the other
// annexes. Only four amounts stand between them: 15 and 16 for payments in cash, 17 and 18 for
// payments in kind, each pair with the payment on account at x 169 and the amount or valuation at
// 195. The first amount is therefore 15 in all three annexes, while the last one is 47, 34 or 18.
const CajaEsperada cajasAnexoIII[] = {
    {1, 34, 38, 12, 0},   {1, 82, 38, 53, 0},  {1, 34, 50, 12, 0},  {1, 82, 50, 53, 0},  {1, 34, 59, 3, 0},
    {1, 56, 59, 32, 0},   {1, 140, 59, 3, 0},  {1, 150, 59, 3, 0},  {1, 160, 59, 3, 0},  {1, 167, 59, 3, 0},
    {1, 175, 59, 10, 0},  {1, 34, 67, 27, 0},  {1, 125, 67, 17, 0}, {1, 180, 67, 5, 0},  {2, 169, 84, 12, 1},
    {2, 195, 84, 12, 1},  {2, 169, 97, 12, 1}, {2, 195, 97, 12, 1}, {3, 52, 156, 20, 0}, {3, 124, 156, 2, 0},
    {3, 140, 156, 11, 0}, {3, 190, 156, 4, 0}, {3, 50, 181, 27, 0},
};
// The 38 labels are in reading order but for 36, the signatory line at y 181, which comes before
// the two lines of the note at 174 and 178. Nothing lies lower than 181 mm, which suits the short
// official page of this annex: 11523 twips are about 203 mm. The column captions sit 4 mm above
// their boxes, 80 over 84 and 93 over 97. The dots that lead from a row name to its amount are
// part of the caption, so their number counts in the comparison.
const RotuloEsperado rotulosAnexoIII[] = {
    {33, 15, "Arial", 9, true, 0,
     "Certificado de Retenciones e Ingresos a Cuenta del Impuesto sobre la Renta de las Personas Físicas"},
    {33, 18, "Small Fonts", 6.6, true, 0, "(artículo 101.3 del Reglamento del I.R.P.F.)"},
    {33, 22, "Arial", 9, true, 0, "Imputación de rentas por la cesión de derechos de imagen"},
    {33, 26, "Arial", 7.8, true, 0, "(Contraprestaciones a que se refiere el art. 76.9 de la ley 40/1998)"},
    {137, 26, "Arial", 7.8, true, 0, "Datos correspondientes al ejercicio"},
    {5, 29, "Arial", 7.8, true, 0,
     "Datos de la persona fisica que se debe efectuar la imputación de rentas por la cesión de derechos de "
     "imagen"},
    {34, 33, "Small Fonts", 6.6, false, 0, "N.I.F."},
    {82, 33, "Small Fonts", 6.6, false, 0, "Apellidos y Nombre"},
    {5, 42, "Arial", 7.8, true, 0,
     "Datos de la persona o entidad que satisface las contraprestaciones sometidas a ingreso a cuenta"},
    {34, 46, "Small Fonts", 6.6, false, 0, "N.I.F."},
    {82, 46, "Small Fonts", 6.6, false, 0, "Apellidos y Nombre o Razon Social"},
    {34, 55, "Small Fonts", 6.6, false, 0, "Calle/ Plaza/ Avda."},
    {56, 55, "Small Fonts", 6.6, false, 0, "Domicilio"},
    {140, 55, "Small Fonts", 6.6, false, 0, "Núm."},
    {150, 55, "Small Fonts", 6.6, false, 0, "Esc."},
    {160, 55, "Small Fonts", 6.6, false, 0, "Piso"},
    {167, 55, "Small Fonts", 6.6, false, 0, "Pta."},
    {175, 55, "Small Fonts", 6.6, false, 0, "Teléfono"},
    {34, 63, "Small Fonts", 6.6, false, 0, "Municipio"},
    {125, 63, "Small Fonts", 6.6, false, 0, "Provincia"},
    {180, 63, "Small Fonts", 6.6, false, 0, "Código Postal"},
    {5, 76, "Arial", 7.8, true, 0, "Contraprestaciones satisfechas e ingresos a cuenta efectuados"},
    {169, 80, "Small Fonts", 6, false, 1, "Ingresos a cuenta efectuados"},
    {195, 80, "Small Fonts", 6, false, 1, "Importe íntegro satisfecho"},
    {20, 84, "Arial", 7.8, false, 0,
     "Contraprestaciones dinerarias ............................................................."},
    {169, 93, "Small Fonts", 6, false, 1, "Ingresos a cuenta efectuados"},
    {195, 93, "Small Fonts", 6, false, 1, "Valoración"},
    {20, 97, "Arial", 7.8, false, 0,
     "Contraprestaciones en especie ..........................................................."},
    {5, 136, "Arial", 7.8, true, 0, "Fecha y firma"},
    {20, 152, "Small Fonts", 6, false, 0,
     "Y para que conste y sirva de justificante al interesado, en cumplimiento de lo dispuesto en el "
     "artículo 101.3. del Reglamento del I.R.P.F., se expide la presente"},
    {20, 156, "Small Fonts", 6, false, 0, "En"},
    {116, 156, "Small Fonts", 6, false, 0, ",a"},
    {130, 156, "Small Fonts", 6, false, 0, "de"},
    {184, 156, "Small Fonts", 6, false, 0, "de"},
    {60, 168, "Small Fonts", 6, false, 0, "Firma y sello de la persona o entidad certificadora"},
    {20, 181, "Small Fonts", 6, false, 0, "Fdo.:D/Dº"},
    {120, 174, "Small Fonts", 6, false, 0,
     "La presenta certificación deberá ser firmada por el obligado a ingresar a cuenta"},
    {120, 178, "Small Fonts", 6, false, 0, "su apoderado o su representate."},
};

// The position on single sheets and on continuous paper, the same in both.
QString etiqueta(int panel, int x, int y, QChar segundo = u'C') {
    // Padding with zeros to three digits keeps the tag at fixed columns: 15,46 becomes 1[015,046].
    // The page printer finds the letter by its column, so a coordinate without padding would move
    // it.
    const QString posicion = QStringLiteral("1[%1,%2]").arg(x, 3, 10, QChar(u'0')).arg(y, 3, 10, QChar(u'0'));
    // Box 15 of Annex I, panel 2 at 155,100, gives 2,N1[155,100] C1[155,100]. The second letter
    // falls in column 15, where the page printer looks for it on continuous paper.
    return QString::number(panel) + QStringLiteral(",N") + posicion + u' ' + segundo + posicion;
}

// Taking the tables by reference to array lets the compiler deduce their lengths, so a row added
// to a table changes the expected count without a number to keep in step.
template <std::size_t Cajas, std::size_t Rotulos>
void compruebaAnexo(Anexo anexo, const CajaEsperada (&cajas)[Cajas],
                    const RotuloEsperado (&rotulos)[Rotulos]) {
    ModeloCertificado modelo(anexo);
    const DisenoAnexo& d = modelo.diseno();
    // Adds the window name to each failure below, since the index alone would not tell which annex
    // it belongs to.
    SCOPED_TRACE(d.ventana.toStdString());
    EXPECT_EQ(modelo.Name(), d.ventana);
    // The counts are asserted before the loops, which ask for each index up to the size of the
    // table. A failed ASSERT leaves only this function, so the remaining annexes are still
    // compared.
    ASSERT_EQ(modelo.indexes("Text1").size(), qsizetype(Cajas));
    ASSERT_EQ(modelo.indexes("Label1").size(), qsizetype(Rotulos));
    // The design keeps its own counts beside the controls; both are held to the table so that they
    // cannot drift apart.
    EXPECT_EQ(d.cajas, int(Cajas));
    EXPECT_EQ(d.rotulos, int(Rotulos));
    for (int i = 1; i <= int(Cajas); ++i) {
        // Controls count from 1 and the table from 0.
        const CajaEsperada& e = cajas[i - 1];
        const auto& caja = modelo.get<forms::TextBox>("Text1", i);
        EXPECT_EQ(caja.Tag(), etiqueta(e.panel, e.x, e.y)) << "Text1(" << i << ")";
        EXPECT_EQ(caja.MaxLength(), e.maxLength) << "Text1(" << i << ")";
        EXPECT_EQ(caja.Alignment(), e.alineacion) << "Text1(" << i << ")";
        // In these layouts the right-aligned boxes, which are the amounts, are the multi-line
        // ones, and the left-aligned ones have a single line.
        EXPECT_EQ(caja.MultiLine(), e.alineacion == 1) << "Text1(" << i << ")";
    }
    // As the page printer reads them.
    for (int i = 1; i <= int(Rotulos); ++i) {
        const RotuloEsperado& e = rotulos[i - 1];
        // Labels are read through the interface that ImprimePagina takes, so this checks the text,
        // font and alignment handed over for printing and not just the control on the window.
        const auto rotulo = modelo.modelo().Control(mudral::Matriz::Label1, i);
        // Control returns an empty optional for an unknown index, and the lines below dereference
        // it, so the test has to stop here.
        ASSERT_TRUE(rotulo) << "Label1(" << i << ")";
        const bool minuscula = anexo == Anexo::I && i == 67;
        // The panel is 1 for every label, even for those beside the boxes of panels 2 and 3.
        EXPECT_EQ(rotulo->tag, etiqueta(1, e.x, e.y, minuscula ? u'c' : u'C')) << "Label1(" << i << ")";
        EXPECT_EQ(rotulo->texto, QString::fromUtf8(e.caption)) << "Label1(" << i << ")";
        EXPECT_EQ(rotulo->fuente.name, e.fuente) << "Label1(" << i << ")";
        // The tolerance absorbs the rounding of sizes like 6.6 and is still far below the smallest
        // step between the sizes used, 0.6.
        EXPECT_NEAR(rotulo->fuente.size, e.tamano, 1e-4) << "Label1(" << i << ")";
        EXPECT_EQ(rotulo->fuente.bold, e.negrita) << "Label1(" << i << ")";
        EXPECT_EQ(rotulo->alineacion, e.alineacion) << "Label1(" << i << ")";
    }
}

// The annex and its two tables must be passed together: with the tables of another annex the
// counts already differ, 52, 39 and 23 boxes and 86, 63 and 38 labels.
TEST(LayoutsCertificado, EachLayoutHoldsThePrintedFormsBoxesAndTexts) {
    compruebaAnexo(Anexo::I, cajasAnexoI, rotulosAnexoI);
    compruebaAnexo(Anexo::II, cajasAnexoII, rotulosAnexoII);
    compruebaAnexo(Anexo::III, cajasAnexoIII, rotulosAnexoIII);
}

// An amount is read with the decimal comma: a pension contribution typed as 0,50 counts.
TEST(LayoutsCertificado, DatoExisteLooksForAnAmountAboveZero) {
    // Each annex is tried on both sides of its last amount. In Annex II box 34 counts and 35, the
    // place of signature, does not; in Annex III 18 counts and 19 does not, nor does the postcode
    // in 14, though 31001 is a number above zero. In Annex I, 48 lies past the amounts. A year
    // alone in box 23 is enough, while 0 and -1.000 are not. In 1.234,56 the point separates
    // thousands.
    const struct {
        Anexo anexo;
        int caja;
        const char* texto;
        bool existe;
    } casos[] = {
        {Anexo::I, 20, "0,50", true}, {Anexo::I, 20, "1.234,56", true}, {Anexo::I, 47, "-1.000", false},
        {Anexo::I, 23, "2000", true}, {Anexo::I, 15, "0", false},       {Anexo::I, 48, "5", false},
        {Anexo::II, 34, "1", true},   {Anexo::II, 35, "1", false},      {Anexo::III, 18, "0,01", true},
        {Anexo::III, 19, "1", false}, {Anexo::III, 14, "31001", false},
    };
    for (const auto& c : casos) {
        // A new layout for each case, so that the one box written below decides the answer and no
        // text remains from the case before.
        ModeloCertificado modelo(c.anexo);
        modelo.cajas().SetText1(c.caja, QString::fromUtf8(c.texto));
        EXPECT_EQ(DatoExiste(modelo.cajas(), modelo.diseno()), c.existe)
            << modelo.Name().toStdString() << " Text1(" << c.caja << ") " << c.texto;
    }
}

TEST_F(EntornoCertificados, AsignaEmpresaFillsThePayerBlockAndBorraModeloEmptiesEveryBox) {
    // The annex with the fewest boxes is enough here, because the payer has the same indexes 3 to
    // 14 in all three.
    ModeloCertificado modelo(Anexo::III);
    // This is a reference to the recordset held by the session, not a copy, so the Seek below
    // moves the position that other users of the session see.
    dao::Recordset& tabla = *modulo().sesion.MiT[ranuras::EmpresasModelos];
    // Has to come before AsignaEmpresa, which is given the recordset and no company code. The key
    // is text, so its leading zeros are part of it.
    tabla.Seek("=", QStringLiteral("00001"));
    AsignaEmpresa(modelo.cajas(), tabla);
    QStringList pagador;
    // Collected in index order and compared as one list, so a field put in the wrong box shows
    // beside its neighbours. The order is tax number, name, street type, street, number,
    // staircase, floor, door, telephone, town, province and postcode, as in the labels above the
    // boxes.
    for (int i = 3; i <= 14; ++i) pagador << modelo.cajas().Text1(i);
    EXPECT_EQ(pagador, (QStringList{"B12345674", "Zapatería Bernal, S.L.", "C/", "Mayor", "12", "A", "3º",
                                    "B", "948123456", "Pamplona", "Navarra", "31001"}));
    // Fills all 23 boxes first. AsignaEmpresa is checked on 3 to 14 alone, and a box that was
    // empty from the start would pass the last check even if BorraModelo skipped it.
    for (int i = 1; i <= 23; ++i) modelo.cajas().SetText1(i, QStringLiteral("1"));
    // Receives the design along with the boxes, whose count differs by annex; the layout
    // comparison above ties the design's count to the 23 used here.
    BorraModelo(modelo.cajas(), modelo.diseno());
    for (int i = 1; i <= 23; ++i) EXPECT_EQ(modelo.cajas().Text1(i), "") << "Text1(" << i << ")";
}

} // namespace
} // namespace fiscarn::prueba
