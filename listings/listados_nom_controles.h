#pragma once

// The payroll listing window's boxes Text1(i), labels Label1(i) and options Option1(i) by what they hold.
namespace relavo::listados_nom {

// Company, centres, sections and workers from and to, each code with its name in the box after it; the
// months from and to (the month and year "mm/yy" of the end-of-contract listing in the first).
enum Caja {
    Empresa = 7,
    NombreEmpresa = 8,
    CentroDesde = 9,
    CentroHasta = 11,
    SeccionDesde = 13,
    SeccionHasta = 15,
    MesDesde = 17,
    MesHasta = 18,
    TrabajadorDesde = 19,
    TrabajadorHasta = 21,
    UltimaCaja = 22,
};

enum Etiqueta {
    EtiquetaMesDesde = 12,
    EtiquetaMesHasta = 13,
    EtiquetaTrabajadorDesde = 14,
    EtiquetaTrabajadorHasta = 15,
};

// Subtype Normal, Atrasos or Conjunta; order by centres or sections; grouping by worker or month; type Normal
// or Paga.
enum Opcion {
    SubtipoNormal,
    SubtipoAtrasos,
    SubtipoConjunta,
    OrdenCentros,
    OrdenSecciones,
    PorTrabajador,
    PorMes,
    TipoNormal,
    TipoPaga,
};

} // namespace relavo::listados_nom
