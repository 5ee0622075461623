/*
 * Locates the fields of the general settings record and fills in its starting values. campos
 * builds the whole table by adding up widths, while two tables of fixed offsets lead from a form
 * model to its field. Both describe the same bytes, so a change of width has to be carried into
 * the offset tables and the header's constants too.
 */
#include "reg_datos_generales.h"

#include "platform/runtime/numbers.h"

#include <utility>

namespace records::datos_generales {
namespace {

// Holds no width: the caller of busca supplies it, one for each table.
struct PorModelo {
    const char* modelo;
    int posicion;
};

// Paper kind per form model, one byte each; 146, 165, 195 and 196 hold no option.
constexpr PorModelo tiposPapel[] = {
    {"004", 134}, {"036", 135}, {"037", 136}, {"100", 137}, {"101", 138}, {"103", 139}, {"110", 140},
    {"111", 141}, {"123", 142}, {"130", 143}, {"131", 144}, {"190", 145}, {"193", 147}, {"200", 148},
    {"201", 149}, {"202", 150}, {"300", 151}, {"309", 152}, {"310", 153}, {"320", 154}, {"330", 155},
    {"347", 156}, {"349", 157}, {"370", 158}, {"390", 159}, {"415", 160}, {"420", 161}, {"421", 162},
    {"425", 163}, {"600", 164}, {"714", 166}, {"845", 167}, {"846", 168}, {"CAA", 169}, {"CAN", 170},
    {"308", 180}, {"332", 181}, {"005", 184}, {"610", 185}, {"620", 188}, {"651", 191}, {"194", 194},
    {"650", 197}, {"392", 200}, {"115", 201}, {"311", 206}, {"180", 207}, {"371", 208},
};

// Two bytes each. Except for 600, they directly follow the model's paper kind: 610 has that at 185
// and this at 186.
constexpr PorModelo administraciones[] = {
    {"600", 182}, {"610", 186}, {"620", 189}, {"651", 192}, {"650", 198},
};

// The match is exact, so "caa" or "036 " finds nothing.
template <std::size_t N>
std::optional<Campo> busca(const PorModelo (&tabla)[N], const QString& modelo, int ancho) {
    for (const PorModelo& fila : tabla)
        if (modelo == QLatin1String(fila.modelo)) return Campo{fila.posicion, ancho};
    return std::nullopt;
}

std::array<Campo, NumeroCampos> construyeCampos() {
    // Widths in field order; the offsets follow from them.
    std::array<int, NumeroCampos> anchos{25, 20, 5, 2, 1, 1, 40, 40};
    // The first eight widths add up to 134, so fields 8 to 44 take offsets 134 to 170, where
    // tiposPapel has 004 to CAN.
    for (int i = 8; i <= 44; ++i) anchos[i] = 1;
    anchos[45] = 4;
    anchos[46] = 5;
    constexpr int anchos47a63[] = {1, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 1, 2, 1, 1};
    for (int i = 0; i < 17; ++i) anchos[47 + i] = anchos47a63[i];
    anchos[64] = 1;
    anchos[65] = 1;
    anchos[66] = 2;
    anchos[67] = anchos[68] = anchos[69] = 1;
    anchos[70] = 45;
    std::array<Campo, NumeroCampos> resultado{};
    int posicion = 0;
    for (int i = 0; i < NumeroCampos; ++i) {
        // Field 46 lands on 175, as ReduccionModulos says, and field 70 on 209, so its 45 bytes
        // end at 254, the record's length.
        resultado[i] = Campo{posicion, anchos[i]};
        posicion += anchos[i];
    }
    return resultado;
}

} // namespace

const std::array<Campo, NumeroCampos>& campos() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::array<Campo, NumeroCampos> tabla = construyeCampos();
    return tabla;
}

std::optional<Campo> TipoPapelModelo(const QString& modelo) {
    return busca(tiposPapel, modelo, 1);
}

std::optional<Campo> AdministracionModelo(const QString& modelo) {
    return busca(administraciones, modelo, 2);
}

void aplicaValoresIniciales(files::Record& registro) {
    // The line count decides for the whole group: with "66" there, a blank PuertoLaser stays
    // blank.
    if (rt::Val(LineasPapel.lee(registro)) == 0) {
        const std::pair<Campo, const char*> iniciales[] = {
            {LineasPapel, "72"},      {UnidadDisquete, "A"},  {ImprimirNumEmpresa, "N"},
            {CargaFuentesLaser, "N"}, {CopiaInteresado, "S"}, {PuertoLaser, "P1"},
        };
        for (const auto& [campo, valor] : iniciales) campo.graba(registro, QString::fromLatin1(valor));
    }
    if (rt::Val(ReduccionModulos.lee(registro)) == 0)
        ReduccionModulos.graba(registro, QStringLiteral("15.00"));
}

} // namespace records::datos_generales
