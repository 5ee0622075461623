#include "contracts/impresion/modelos_impresos.h"

namespace mudral {
namespace {

using enum Firmas;
using enum Marco;

// Name; page 1; the back's first label and value; the basic copy's group and sheet.
// Page 1 ends just before the back begins but for MCON09, whose value 63 no side prints. MCON01's page 1
// stops at value 45: value 46 is the first clause line and goes to the back with the others. MCON02's page 1
// takes value 47, the mark at the foot of the sheet.
const ModeloImpreso Modelos[] = {
    {"MCON21b", Hoja{85, 51, 0, 0, TrasValores, Recuadros21b}, 86, 52, 2,
     Hoja{85, 22, 29, 51, TrasValores, Recuadros21b}},
    {"MCON11b", Hoja{95, 66}, 96, 67, 1, Hoja{95, 22, 29, 66}},
    {"MCON04", Hoja{96, 67}, 97, 68, 1, Hoja{96, 27, 34, 67}},
    {"MCON03", Hoja{92, 56}, 93, 57, 1, Hoja{92, 22, 29, 56}},
    {"MCON01", Hoja{70, 45}, 71, 46, 1, Hoja{69, 22, 29, 43, TrasRotulos}},
    {"MCON02", Hoja{82, 47}, 83, 48, 1, Hoja{82, 22, 29, 47}},
    {"MCON11c", Hoja{94, 60}, 95, 61, 2, Hoja{94, 22, 29, 60}},
    {"MCONANEXO", Hoja{HastaElUltimo, HastaElUltimo, 0, 0, Ninguna, std::nullopt}},
    {"MCON09", Hoja{92, 62, 0, 0, TrasMarco}, 93, 64, 1, Hoja{92, 22, 29, 62, TrasMarco}, true},
    {"MCON05", Hoja{101, 70, 0, 0, TrasRotulos}, 102, 71, 1, Hoja{101, 22, 29, 70, TrasRotulos}},
    {"MCON11aa", Hoja{94, 66}, 95, 67, 1, Hoja{94, 22, 29, 66}},
    {"MCON14", Hoja{94, 54}, 95, 55, 2, Hoja{94, 22, 29, 54}},
    {"MCON16", Hoja{96, 62}, 97, 63, 2, Hoja{96, 24, 31, 62}},
    {"MCON18", Hoja{84, 57}, 85, 58, 2, Hoja{84, 26, 29, 57}},
    {"MCON11", Hoja{92, 64}, 93, 65, 1, Hoja{92, 22, 29, 64, Ninguna}},
    {"MCON21", Hoja{77, 49}, 78, 50, 2, Hoja{77, 26, 33, 49}},
    {"MCON21a", Hoja{106, 76, 0, 0, TrasValores, Recuadros21a}, 107, 77, 2,
     Hoja{106, 25, 32, 76, TrasValores, Recuadros21a}},
    {"MCON36", Hoja{102, 68}, 103, 69, 2, Hoja{102, 25, 31, 68, TrasRotulos}},
    {"MCON39", Hoja{97, 65, 0, 0, TrasValores, Recuadros39}, 98, 66, 2, Hoja{97, 23, 28, 65}},
    {"MCON85", Hoja{91, 57}, 92, 58, 2, Hoja{91, 22, 33, 57}},
    {"MCON95", Hoja{110, 75, 0, 0, TrasValores, Recuadros95}, 111, 76, 2,
     Hoja{110, 25, 32, 75, TrasValores, Recuadros95}, false, true},
    // The application for hiring incentives: its second page is printed as a back.
    {"MINCENTI", std::nullopt, 78, 43},
};

} // namespace

const ModeloImpreso* modeloImpreso(const QString& nombre) {
    for (const ModeloImpreso& modelo : Modelos)
        if (nombre == QLatin1String(modelo.nombre)) return &modelo;
    return nullptr;
}

} // namespace mudral
