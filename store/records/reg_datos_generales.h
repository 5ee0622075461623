#pragma once

#include "store/records/campo.h"
#include "store/records/fichero_registro.h"

#include <QString>
#include <array>
#include <optional>

// IMPM0999.DAT: the installation's general settings, 71 fields in 254 bytes. The main program opens it with
// records of 255 bytes and the libraries with 300; each sees these 254 bytes at the start of record 1.
namespace records::datos_generales {

inline constexpr FicheroRegistro Fichero{"IMPM0999.DAT", 254};

// Every field in order, numbered 0 to 70 as the general-data window numbers them.
inline constexpr int NumeroCampos = 71;
const std::array<Campo, NumeroCampos>& campos();

inline constexpr Campo Delegacion{0, 25};         // tax office's name
inline constexpr Campo Administracion{25, 20};    // tax administration's name
inline constexpr Campo CodigoDelegacion{45, 5};   // code of the office or administration chosen last
inline constexpr Campo LineasPapel{50, 2};        // "66" or "72"
inline constexpr Campo UnidadDisquete{52, 1};     // "A" or "B"
inline constexpr Campo ImprimirNumEmpresa{53, 1}; // "S" or "N"
inline constexpr Campo NombreImpresora{54, 40};   // a device name, or "Predeterminada"
inline constexpr Campo NombreFuente{94, 40};
inline constexpr Campo ModoImpresora{171, 4};     // display marker: "3.10", "3.11" or blank
inline constexpr Campo ReduccionModulos{175, 5};  // "15.00", decimal point
inline constexpr Campo CargaFuentesLaser{202, 1}; // "S" or "N"
inline constexpr Campo CopiaInteresado{203, 1};   // "S" or "N"
inline constexpr Campo PuertoLaser{204, 2};       // "P1", "P2" or "P3"
inline constexpr Campo Reservado{209, 45};

inline constexpr const char* ImpresoraPredeterminada = "Predeterminada";

// The paper kind of an official form model ("N" loose sheets, "C" continuous), kept by the form print
// dialogs; nothing for a model that has none.
std::optional<Campo> TipoPapelModelo(const QString& modelo);
// The list position (two characters) of the tax administration last chosen for a transfer-tax model.
std::optional<Campo> AdministracionModelo(const QString& modelo);

// The values the general-data window puts into a record never set up (its paper lines read as 0), and the
// reduction percentage when it reads as 0.
void aplicaValoresIniciales(files::Record& registro);

} // namespace records::datos_generales
