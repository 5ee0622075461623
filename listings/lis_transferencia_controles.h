#pragma once

// The transfer window's boxes Text1(i) and options Option1(i) by what they hold.
namespace relavo::controles {

// Company, payment methods from and to (each with its name in the box after it), month, the arrears' first
// and last months and the month they are paid in, and the disk panel's send and issue dates.
enum Caja {
    Empresa = 0,
    NombreEmpresa = 1,
    FormaPagoDesde = 2,
    FormaPagoHasta = 4,
    Mes = 6,
    MesDesde = 7,
    MesHasta = 8,
    MesPago = 9,
    FechaEnvio = 10,
    FechaEmision = 11,
};

// Type Normal or Paga, subtype Normal or Atrasos, the detail of the charge and who bears the charges.
enum Opcion {
    TipoNormal,
    TipoPaga,
    SubtipoNormal,
    SubtipoAtrasos,
    SinRelacion,
    ConRelacion,
    AlOrdenante,
    AlBeneficiario,
};

} // namespace relavo::controles
