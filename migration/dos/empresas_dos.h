#pragma once

#include "migration/dos/fichero_dos.h"

#include <optional>

// The DOS company file "Empresas.asc": one company a record, records of 1202 bytes of which 1200 are read.
// It is not sorted and may hold a code twice: a search takes the first record of the code.
namespace traspaso::empresas_dos {

inline const FicheroDos Fichero{QStringLiteral("Empresas.asc"), 1202, 1200, 1030};

inline constexpr Posicion Codigo{1, 3};
// The contribution account codes, each of three pieces joined (province, number, control digits); the third
// skips position 1020.
inline constexpr Posicion Cuenta1[] = {{6, 7}, {8, 14}, {15, 16}};
inline constexpr Posicion Cuenta2[] = {{28, 29}, {30, 36}, {37, 38}};
inline constexpr Posicion Cuenta3[] = {{1011, 1012}, {1013, 1019}, {1021, 1022}};
inline constexpr Posicion Nombre{39, 73};
inline constexpr Posicion TipoVia{74, 76};
inline constexpr Posicion Via{77, 106};
inline constexpr Posicion Numero{107, 109};
inline constexpr Posicion Escalera{111, 113};
inline constexpr Posicion Piso{114, 116};
inline constexpr Posicion Puerta{117, 119};
inline constexpr Posicion Municipio{120, 146};
inline constexpr Posicion Provincia{155, 171};
inline constexpr Posicion CodigoPostal{180, 184};
inline constexpr Posicion Telefono{185, 194};
inline constexpr Posicion Nif{195, 203};
inline constexpr Posicion Actividad{232, 251};
inline constexpr Posicion Delegacion{259, 283};
inline constexpr Posicion Administracion{284, 303};
inline constexpr Posicion CodigoAdministracion{309, 313};
inline constexpr Posicion RepresentanteLaboral{314, 348};
inline constexpr Posicion NacimientoLaboral{349, 354};
inline constexpr Posicion DniLaboral{355, 368};
inline constexpr Posicion CargoLaboral{370, 384};
inline constexpr Posicion RepresentanteFiscal{385, 419};
inline constexpr Posicion CargoFiscal{420, 434};
inline constexpr Posicion CodigoConvenio{437, 439};
inline constexpr Posicion NombreConvenio{440, 469};
// The extra-pay block of the company's agreement (pagas_dos.h).
inline constexpr int InicioPagas = 470;
inline constexpr Posicion ColaboraVoluntaria{987, 987};
inline constexpr Posicion DescuentaIt{988, 988};
inline constexpr Posicion SistemaRed{1023, 1023};
inline constexpr Posicion NumeroConvenio{1024, 1030};

// The first record whose code is `codigo`, compared exactly (blanks count, "1  " is not "001").
std::optional<RegistroDos> Busca(const std::vector<RegistroDos>& registros, const QString& codigo);

// The DOS company of the code, read from the folder's company file; none when the file lacks it or is
// missing.
std::optional<RegistroDos> Lee(const CarpetaDos& carpeta, const QString& codigo);
// Whether the folder's company file holds the DOS company of the code.
bool LeeEmpresasDos(const CarpetaDos& carpeta, const QString& codigo);

// The lines of the lookup of DOS companies, one for every record of the file: its code, three blanks and its
// name.
QStringList LineasConsulta(const CarpetaDos& carpeta);

} // namespace traspaso::empresas_dos
