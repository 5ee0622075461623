// The printouts of the form-180 and form-415 files on the diskette: each model's blocks on the frame of the
// diskette printout.
#include "taxforms/mod_disco.h"
#include "taxforms/mod_disco_impreso.h"

namespace fiscarn {
namespace {

const Columna Presentador180[] = {
    {1, "N.I.F.", 1, 9, 17},          {20, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 20, 18, 47},
    {70, "SG", 70, 58, 59},           {75, "NOMBRE VIA PUBLICA", 75, 60, 79},
    {114, "NUM", 114, 80, 84},        {122, "POSTAL", 122, 91, 95},
    {133, "MUNICIPIO", 133, 96, 107}, {157, "TELEFONO", 157, 125, 133},
    {177, "RETEN.", 177, 110, 114},   {189, "ARRENDA.", 189, 115, 123},
};

// These positions are those RegistroDeclarante180 writes: the count of lessors at 136 to 144, the
// base with its sign at 145 to 160, the withholdings at 161 to 175. A change in that record has to
// be made here as well.
const Columna Declarante180[] = {
    {1, "N.I.F.", 1, 9, 17},
    {20, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 20, 18, 57},
    {80, "ARRENDA.", 80, 136, 144},
    {100, "S BASE RET. E ING. CTA.", 100, 145, 160},
    {140, "RET. E ING. CTA.", 140, 161, 175},
};

// Follows RegistroArrendador180. The percentage there is four digits, split here into whole part
// and hundredths: 19.5 is written "1950" and prints as 19 and 50. A lessor marked with a
// representative has blanks at 18 to 26, so its N.I.F. column prints empty.
const Columna Arrendador180[] = {
    {1, "CLAVE", 1, 78, 78},
    {10, "N.I.F.", 10, 18, 26},
    {30, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 30, 36, 75},
    {100, "S BASE RET. E ING. CTA.", 100, 79, 92},
    {140, "RET. E ING. CTA.", 140, 97, 109},
    {170, "ENT.", 170, 93, 94},
    {180, "DEC.", 180, 95, 96},
    {190, "DEV.", 190, 110, 113},
};

const Paso PasosDeclarante180[] = {
    {Paso::Vacia},
    {Paso::Seccion, "DATOS DEL RETENEDOR - CARATULA"},
    {Paso::Titulos, nullptr, Declarante180},
    {Paso::Datos, nullptr, Declarante180},
    {Paso::Vacia},
    {Paso::Seccion, "DATOS DEL ARRENDADOR - RELACIONADOS"},
    {Paso::Titulos, nullptr, Arrendador180},
};

// The 187 characters read cover the last column, which ends at 175. No class position is given, so
// each type-2 record is a lessor.
const ImpresoDisco Impreso180{"IMPRESION DEL CONTENIDO DEL DISCO DEL 180",
                              252,
                              187,
                              1,
                              '0',
                              '1',
                              '2',
                              Presentador180,
                              PasosDeclarante180,
                              Arrendador180};

// The identifier starts at position 10 in this file, one further than in the form-180 file, so the
// column tables of the two cannot be exchanged.
const Columna Presentador415[] = {
    {1, "N.I.F.", 1, 10, 18},         {20, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 20, 19, 48},
    {73, "SG", 73, 59, 60},           {78, "NOMBRE VIA PUBLICA", 78, 61, 80},
    {118, "NUM", 118, 86, 90},        {125, "POSTAL", 125, 91, 95},
    {136, "MUNICIPIO", 136, 96, 107},
};

const Columna Declarante415[] = {
    {1, "N.I.F.", 1, 10, 18},
    {20, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 20, 109, 142},
};

// A second pair of title and value lines taken from the same declarant record, since its boxes do
// not fit beside the name.
const Columna Casillas415[] = {
    {1, "CASIL. 05", 1, 19, 31},     {20, "CASIL. 06", 20, 32, 44},   {40, "ENTIDAD C", 40, 45, 49},
    {56, "IMPORTE C", 56, 50, 62},   {80, "ENTIDAD V", 80, 63, 67},   {96, "IMPORTE V", 96, 68, 80},
    {120, "ENTIDAD P", 120, 81, 85}, {136, "IMPORTE P", 136, 86, 98},
};

// The amount ends at 142, the last character read of each record; a column further on would need a
// larger `leidos` in Impreso415.
const Columna Declarado415[] = {
    {1, "CLAVE", 1, 129, 129},
    {20, "N.I.F.", 20, 19, 27},
    {40, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 40, 28, 67},
    {125, "POSTAL", 125, 100, 104},
    {140, "IMP.  OPERACION", 140, 130, 142},
};

// The declarant's identifier and name are printed underlined like their titles.
const Paso PasosDeclarante415[] = {
    {Paso::Vacia},
    {Paso::Seccion, "DATOS DEL RETENEDOR - CARATULA"},
    {Paso::Titulos, nullptr, Declarante415},
    {Paso::Datos, nullptr, Declarante415, true},
    {Paso::Titulos, nullptr, Casillas415},
    {Paso::Datos, nullptr, Casillas415},
    {Paso::Vacia},
    {Paso::Seccion, "DATOS DEL PERCEPTOR - RELACIONADOS"},
    {Paso::Titulos, nullptr, Declarado415},
};

// The type stands at position 4 here and runs from '1' to '3', where the form-180 file has it at
// position 1, from '0' to '2'.
const ImpresoDisco Impreso415{"IMPRESION DEL CONTENIDO DEL DISCO DEL 415",
                              144,
                              142,
                              4,
                              '1',
                              '2',
                              '3',
                              Presentador415,
                              PasosDeclarante415,
                              Declarado415};

} // namespace

// The exit step goes before the printing because imprimeDisco reads the file itself, not the run.
void ModDisco::Imprime180(modelo190::RunDisco& run) {
    // A collective file carries the numbers reached so far.
    DSalir180(run);
    imprimeDisco(Impreso180, rutaFichero());
}

// The run is left unnamed because nothing is written before printing: this form has no exit step
// here, and the file prints as it stands.
void ModDisco::Imprime415(modelo190::RunDisco&) {
    imprimeDisco(Impreso415, rutaFichero());
}

} // namespace fiscarn
