/*
 * Holds the payslip form in memory: each box has its text, a tag with its place on paper, a length
 * limit and an alignment. The constructor lays out the boxes and captions from the tables below;
 * PonTexto then fills the boxes one by one, and Text1, Label1 and lista read them back. Boxes that
 * offer a list of values live apart from the text boxes, so Text1 gives null for them. Writing the
 * net pay of a payslip in pesetas also updates the box with its value in euros.
 */
#include "payroll/impresion/hoja_nomina.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "store/schema/table_schema.h"

#include "platform/runtime/numbers.h"

#include <QStringList>

namespace rendak {
namespace {

namespace N = campos::Nomina;

// The alignment travels with each box to the printing code, which passes it on with the text.
constexpr int Izquierda = 0;
constexpr int Derecha = 1;

// The lists of the window and the values each offers.
const std::map<int, QStringList>& valoresListas() {
    // A box listed here gets no text box in the constructor, and PonTexto accepts only these
    // values for it. A new list box therefore needs no more than an entry here, and must stay out
    // of cajasEtiquetadas.
    static const std::map<int, QStringList> listas{{N::campo1, {"N", "P", "A", "AP"}},
                                                   {N::campo157, {"1", "2", "3"}},
                                                   {N::campo163, {"1", "2", "3"}},
                                                   {N::campo169, {"1", "2", "3"}}};
    return listas;
}

struct Etiquetada {
    int indice;
    int x;
    int y;
    int maxLength;
    int alineacion;
};

// The boxes the window prints, at their blank-paper positions (millimetres).
std::vector<Etiquetada> cajasEtiquetadas() {
    // campo141 and campo179 share one position on purpose of the layout: the blank-paper printing
    // skips 141 and prints 179 there.
    std::vector<Etiquetada> cajas{
        {N::campo4, 15, 19, 35, Izquierda},   {N::campo5, 33, 23, 35, Izquierda},
        {N::campo6, 35, 27, 14, Izquierda},   {N::campo7, 62, 35, 13, Izquierda},
        {N::campo8, 103, 19, 35, Izquierda},  {N::campo9, 113, 23, 14, Izquierda},
        {N::campo10, 190, 23, 4, Derecha},    {N::campo11, 178, 27, 14, Izquierda},
        {N::campo12, 154, 31, 15, Izquierda}, {N::campo13, 143, 35, 2, Derecha},
        {N::campo14, 187, 35, 8, Izquierda},  {N::campo15, 52, 43, 2, Derecha},
        {N::campo16, 66, 43, 2, Derecha},     {N::campo17, 95, 43, 4, Derecha},
        {N::campo18, 113, 43, 2, Derecha},    {N::campo19, 128, 43, 2, Derecha},
        {N::campo20, 166, 43, 4, Derecha},    {N::campo21, 193, 43, 2, Derecha},
        {N::campo118, 196, 159, 9, Derecha},  {N::campo119, 74, 271, 9, Izquierda},
        {N::campo120, 74, 276, 9, Izquierda}, {N::campo136, 96, 215, 9, Derecha},
        {N::campo137, 141, 175, 9, Derecha},  {N::campo138, 159, 175, 5, Derecha},
        {N::campo139, 187, 175, 9, Derecha},  {N::campo140, 187, 183, 9, Derecha},
        {N::campo141, 187, 188, 9, Derecha},  {N::campo154, 187, 225, 9, Derecha},
        {N::campo155, 187, 230, 9, Derecha},  {N::campo176, 124, 251, 2, Derecha},
        {N::campo177, 160, 251, 2, Derecha},  {N::campo178, 195, 251, 4, Derecha},
        {N::campo179, 187, 188, 9, Derecha},
    };
    // The 32 accrual lines: text and amount (their concept numbers carry no tag).
    for (int k = 0; k < 16; ++k) {
        cajas.push_back({N::campo23 + 3 * k, 19, 65 + 5 * k, 8, Izquierda});
        cajas.push_back({N::campo24 + 3 * k, 94, 65 + 5 * k, 9, Derecha});
        cajas.push_back({N::campo71 + 3 * k, 104, 65 + 5 * k, 8, Izquierda});
        cajas.push_back({N::campo72 + 3 * k, 196, 65 + 5 * k, 9, Derecha});
    }
    // The contributions: base, rate and amount of each kind.
    const int lineas[] = {183, 188, 193, 203, 208};
    // The step from 193 to 203 leaves y = 198 to the caption "Horas extraordinarias:", which has
    // no figures of its own. The last kind, c = 4, takes campo133 to campo135 at y = 208.
    for (int c = 0; c < 5; ++c) {
        cajas.push_back({N::campo121 + 3 * c, 67, lineas[c], 9, Derecha});
        cajas.push_back({N::campo122 + 3 * c, 77, lineas[c], 5, Derecha});
        cajas.push_back({N::campo123 + 3 * c, 96, lineas[c], 9, Derecha});
    }
    // The four other deductions.
    for (int k = 0; k < 4; ++k) {
        // These lines stand 4 mm apart, not 5: k = 3 puts campo152 and campo153 at y = 209. The
        // concept number before each text, campo142 for the first, has no tag.
        cajas.push_back({N::campo143 + 3 * k, 108, 197 + 4 * k, 8, Izquierda});
        cajas.push_back({N::campo144 + 3 * k, 187, 197 + 4 * k, 9, Derecha});
    }
    return cajas;
}

// A caption's index is its Label1 number, and its text is UTF-8, so it has to go through fromUtf8
// to keep the accents.
struct Rotulo {
    int indice;
    const char* texto;
    int x;
    int y;
};

// The captions, each at its blank-paper position; Label1(32) has no tag and is not printed.
const Rotulo Rotulos[] = {
    {4, "EMPRESA", 15, 15},
    {5, "Domicilio:", 15, 23},
    {6, "C.I.F:", 15, 27},
    {7, "C.C.C  a la Seguridad Social:", 15, 35},
    {8, "TRABAJADOR", 103, 15},
    {9, "N.I.F:", 103, 23},
    {10, "Nº de Libro de Matrícula:", 142, 23},
    {11, "Nº de afiliación a la Seg. Social:", 103, 27},
    {12, "Categoría o grupo profesional:", 103, 31},
    {13, "Grupo de cotización:", 103, 35},
    {14, "Fecha de Antiguedad:", 146, 35},
    {15, "Periodo de liquidación:", 15, 43},
    {16, "del", 54, 43},
    {17, "de", 83, 43},
    {18, "al", 103, 43},
    {19, "de", 117, 43},
    {20, "de", 154, 43},
    {21, "Total dias", 172, 43},
    {22, "I.DEVENGOS", 15, 51},
    {23, "I. Percepciones salariales", 17, 57},
    {24, "TOTALES", 186, 51},
    {25, "2. Percepciones no salariales", 102, 57},
    {26, "A.  TOTAL DEVENGADO:", 122, 159},
    {27, "II. DEDUCCIONES", 15, 166},
    {28, "I. Aportación del trabajador a cotizaciones de la", 17, 171},
    {29, "Seg. Social y conceptos de recaudación conjunta", 17, 175},
    {30, "Contingencias comunes:", 17, 183},
    {31, "%", 74, 179},
    {33, "Desempleo:", 17, 188},
    {34, "Form. Profesional:", 17, 193},
    {35, "Horas extraordinarias:", 17, 198},
    {36, "Estructurales:", 17, 203},
    {37, "No estructurales:", 17, 208},
    {38, "I. TOTAL APORTACIONES", 19, 215},
    {39, "%", 157, 171},
    {40, "2.    I.R.P.F.", 103, 175},
    {41, "3. Anticipos:", 103, 183},
    {42, "4. Valor productos recibidos en especie:", 103, 188},
    {43, "5. Otras deducciones::", 103, 193},
    {44, "B.  TOTAL A DEDUCIR:", 114, 225},
    {45, "LIQUIDO TOTAL A PERCIBIR (A-B):", 112, 230},
    {46, "de", 134, 251},
    {47, "de", 175, 251},
    {48, "Remuneración Mensual:", 19, 271},
    {49, "Prorrata pagas extraordinarias:", 19, 276},
};

// The width of field i of table Nomina, which its box takes as its length limit.
int anchoCampo(int indice) {
    // The schema gives a field's code as text: one that reads as a number is the width itself, and
    // any other falls to the date width. The table is looked up once and kept for later calls.
    static const schema::TableSchema* const nomina = schema::tableForSlot(ranuras::Nomina);
    bool esNumero = false;
    const int ancho = nomina->codes.value(indice).toInt(&esNumero);
    return esNumero ? ancho : 8; // a date box shows "dd/mm/yy"
}

} // namespace

// Both numbers are padded to three digits because the printing code cuts them out by position: x =
// 19 and y = 65 give "1,1N[019,065]", with x in characters 6 to 8 and y in 10 to 12. A wider
// number or a different prefix would shift what it reads.
QString HojaNomina::etiqueta(int x, int y) {
    return QStringLiteral("1,1N[%1,%2]").arg(x, 3, 10, QChar(u'0')).arg(y, 3, 10, QChar(u'0'));
}

HojaNomina::HojaNomina(QString moneda, QString cambioEuro)
    : moneda_(std::move(moneda)), cambioEuro_(std::move(cambioEuro)) {
    for (int i = 0; i <= UltimaCaja; ++i) {
        // Leaves the slot without a value, which is what makes Text1 return null for a list box.
        if (valoresListas().count(i)) continue;
        // Concept numbers are right-aligned, as are the unprinted withholding rate in kind and sick-leave
        // figures; only the printed boxes' alignment matters to the printers.
        text1_[i] = CajaNomina{QString(), QString(), anchoCampo(i), Derecha};
    }
    // Has to follow the loop above, since it replaces the whole box: a printed box takes its limit
    // and alignment from the table and not from the schema. Boxes left out keep an empty tag, and
    // the blank-paper printing skips those.
    for (const Etiquetada& c : cajasEtiquetadas())
        text1_[c.indice] = CajaNomina{QString(), etiqueta(c.x, c.y), c.maxLength, c.alineacion};
    for (const Rotulo& r : Rotulos)
        label1_[r.indice] = CajaNomina{QString::fromUtf8(r.texto), etiqueta(r.x, r.y), 0, Izquierda};
    // The empty tag keeps this caption off blank paper.
    label1_[32] = CajaNomina{QStringLiteral("Total C. Comunes"), QString(), 0, Izquierda};
    // Stands at y = 234, just under the net pay at 230; the blank-paper printing uses it and the
    // euro box beside it only for a payslip in pesetas.
    label3_ =
        CajaNomina{QStringLiteral("LIQUIDO TOTAL A PERCIBIR (EUROS):"), etiqueta(107, 234), 0, Izquierda};
    text2_ = CajaNomina{QString(), etiqueta(187, 234), 9, Derecha};
}

// The pointer leads into this object, so it is valid only while the object lives, and a later
// PonTexto shows through it. A number out of range gives null as well.
const CajaNomina* HojaNomina::Text1(int indice) const {
    if (indice < 0 || indice > UltimaCaja || !text1_[indice]) return nullptr;
    return &*text1_[indice];
}

const CajaNomina* HojaNomina::Label1(int indice) const {
    const auto rotulo = label1_.find(indice);
    return rotulo == label1_.end() ? nullptr : &rotulo->second;
}

// Gives the empty text both for a list with no value chosen yet and for a number that is no list.
QString HojaNomina::lista(int indice) const {
    const auto valor = listas_.find(indice);
    return valor == listas_.end() ? QString() : valor->second;
}

// Takes every box by number, list or text. Numbers outside the form are ignored without notice, so
// a caller can't tell from the call whether the text was stored.
void HojaNomina::PonTexto(int indice, const QString& texto) {
    const auto lista = valoresListas().find(indice);
    if (lista != valoresListas().end()) {
        // A value that is not offered changes nothing: after "P", writing "X" to campo1 leaves
        // "P".
        if (lista->second.contains(texto)) listas_[indice] = texto;
        return;
    }
    if (indice < 0 || indice > UltimaCaja) return;
    // The slot is sure to hold a box here: the constructor fills every one but the lists, and
    // those have returned above. The text is stored whole, whatever the box's limit.
    text1_[indice]->texto = texto;
    if (indice != N::campo155 || moneda_ != QLatin1String("P")) return;
    // The net pay in euros, rounded to cents and shown as a plain number; it only goes to paper.
    const double cambio = general::ConvierteNumero(cambioEuro_);
    // With a rate of 166.386, a net pay of 100000 pesetas becomes 601.01. A rate of zero or less
    // would make the division meaningless, so the box is emptied, which also clears the figure of
    // an earlier call.
    text2_.texto = cambio > 0 ? rt::CStr(general::ConvierteNumero(general::ImporteImpreso(
                                    general::ConvierteNumero(texto) / cambio, QStringLiteral("112 S"))))
                              : QString();
}

} // namespace rendak
