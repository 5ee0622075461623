// Form 347 on the diskette window: its two files written, the main one printed, the collective file's
// counters written on the way out.
#include "taxforms/mod_disco.h"
#include "taxforms/mod_disco_impreso.h"

#include "taxforms/modelo347/disco_347.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/ranuras.h"

#include <QDate>

namespace fiscarn {
namespace {

// Positions count from 1 and include both ends: the name at 18 to 47 is thirty characters, which
// imprimeDisco reads as offset 17, length 30. The horizontal places are millimetres, the scale
// imprimeDisco sets on the printer.
const Columna Presentador[] = {
    {1, "N.I.F.", 1, 9, 17},          {20, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 20, 18, 47},
    {73, "SG", 73, 58, 59},           {78, "NOMBRE VIA PUBLICA", 78, 60, 79},
    {118, "NUM", 118, 80, 84},        {125, "POSTAL", 125, 91, 95},
    {136, "MUNICIPIO", 136, 96, 107}, {160, "TELEFONO", 160, 125, 133},
    {175, "DECLAR.", 175, 110, 114},  {187, "DECLARAD.", 187, 115, 123},
};

// Used twice by PasosDeclarante, for the titles and for the values under them. No column is marked
// as a number, so amounts print exactly as the file holds them, leading zeros included.
const Columna Declarante[] = {
    {1, "N.I.F.", 1, 9, 17},
    {20, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 20, 18, 57},
    {70, "Nº ENTIDADES", 70, 136, 144},
    {90, "IMP. OPERACIONES", 90, 145, 159},
    {125, "Nº INMUEBLES", 125, 160, 168},
    {165, "IMP. INMUEBLES", 165, 169, 183},
};

// PasosDeclarante prints the titles of these columns once, and each "D" record then prints its
// values in them. The order on paper is not that of the file: the key at position 82 comes first.
const Columna Relacionado[] = {
    {1, "CLAVE", 1, 82, 82},         {20, "N.I.F.", 20, 18, 26},
    {50, "N.I.F. REP.", 50, 27, 35}, {80, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 80, 36, 75},
    {145, "POSTAL", 145, 77, 81},    {160, "IMP.  OPERACION", 160, 83, 97},
    {190, "O", 190, 98, 98},         {195, "A", 195, 99, 99},
};

// First of the two printed lines of a property record; Situacion takes the second from the same
// record.
const Columna Inmueble[] = {
    {1, "N.I.F.", 1, 18, 26},
    {20, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 20, 36, 75},
    {100, "IMP.  OPERACION", 100, 100, 114},
    {125, "MUNICIPIO", 125, 142, 165},
};

// Starts at 20 instead of 1, so that the second line of a property stands indented under the first
// and the pairs can be told apart.
const Columna Situacion[] = {
    {20, "REFERENCIA CATASTRAL", 20, 115, 139},
    {75, "SG", 75, 166, 167},
    {85, "NOMBRE DE LA VIA PULICA", 85, 168, 187},
    {145, "NUMERO", 145, 188, 192},
    {165, "ESC", 165, 193, 194},
    {175, "PISO", 175, 195, 196},
    {185, "PTA", 185, 197, 198},
};

// Seven line advances for each declarant. The titles of Relacionado come last because the related
// persons' lines follow directly under them.
const Paso PasosDeclarante[] = {
    {Paso::Vacia},
    {Paso::Seccion, "DATOS DEL RETENEDOR - CARATULA"},
    {Paso::Titulos, nullptr, Declarante},
    {Paso::Datos, nullptr, Declarante},
    {Paso::Vacia},
    {Paso::Seccion, "DATOS DEL PERCEPTOR - RELACIONADOS"},
    {Paso::Titulos, nullptr, Relacionado},
};

// Both title lines come before the first property, and the value lines then alternate beneath them
// in the same order.
const Paso CabeceraInmueble[] = {
    {Paso::Vacia},
    {Paso::Seccion, "DATOS DEL INMUEBLE"},
    {Paso::Titulos, nullptr, Inmueble},
    {Paso::Titulos, nullptr, Situacion},
};

// The order has to match the two title lines of CabeceraInmueble, or the values would stand under
// the wrong titles.
const Paso PasosInmueble[] = {
    {Paso::Datos, nullptr, Inmueble},
    {Paso::Datos, nullptr, Situacion},
};

// Records of 250 characters and their line end, read whole; a type-2 record is a related person by its "D"
// at position 76, a property otherwise.
const ImpresoDisco Impreso347{"IMPRESION DEL CONTENIDO DEL DISCO DEL 347",
                              252,
                              252,
                              1,
                              '0',
                              '1',
                              '2',
                              Presentador,
                              PasosDeclarante,
                              Relacionado,
                              76,
                              'D',
                              CabeceraInmueble,
                              PasosInmueble};

} // namespace

// Form 415 writes its file under the same name: generaDisco asks before it replaces one.
void ModDisco::Generadisco347(RunDisco& run) {
    generaDisco(QStringLiteral("347"), run,
                [&](const modelo190::PeticionDisco& peticion, const TributosEjercicio& tributos) {
                    store::Sesion& s = modulo_.sesion;
                    const Tablas relacionados = tablas(tributos, ranuras::C347, ranuras::Man347Rel);
                    // The local pointer keeps the recordset alive while Generadisco347 works on
                    // the reference taken from it below.
                    const std::shared_ptr<dao::Recordset> inmuebles = tributos.tabla(ranuras::Man347Inm);
                    // Both paths go in together, the main file's first and CART347's second. The
                    // date is the day of the run, not one from the return's data.
                    modelo347::Generadisco347(
                        {relacionados.disco.empresas, relacionados.disco.resumenes,
                         relacionados.disco.perceptores, *inmuebles, tributos.ruta},
                        {s.RegPresentador,
                         records::datos_generales::CodigoDelegacion.lee(s.RegDatosGenerales),
                         QDate::currentDate()},
                        {rutaFichero(), rutaDisco(QStringLiteral("CART347"))}, peticion, run);
                });
}

void ModDisco::Imprime347(RunDisco& run) {
    // A collective file carries the numbers reached so far.
    DSalir347(run);
    // The printout reads the file back from its path, which is why the exit step has to come
    // first: counters written afterwards would be missing on paper. The answer of DSalir347 is not
    // looked at, so printing goes ahead whether or not it wrote them.
    imprimeDisco(Impreso347, rutaFichero());
}

bool ModDisco::DSalir347(RunDisco& run) {
    // The qualified name picks the free function of modelo347; without it the name would mean this
    // member.
    return terminaDisco(modelo347::DSalir347, run);
}

} // namespace fiscarn
