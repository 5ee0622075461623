#pragma once

#include "store/records/campo.h"
#include "store/records/fichero_registro.h"

#include <array>

// IMPM1600.DAT: the filer of the tax returns and magnetic media, 13 fields in 256 bytes. All free text.
namespace records::presentador {

inline constexpr FicheroRegistro Fichero{"IMPM1600.DAT", 256};

inline constexpr Campo Nif{0, 13}; // the entry box takes 12, so a saved record has a blank at offset 12
inline constexpr Campo Nombre{13, 32};
inline constexpr Campo Telefono{45, 10};
inline constexpr Campo CodigoPostal{55, 5};
inline constexpr Campo Via{60, 20};
inline constexpr Campo Numero{80, 3};
inline constexpr Campo Escalera{83, 3};
inline constexpr Campo Piso{86, 3};
inline constexpr Campo Puerta{89, 3};
inline constexpr Campo Municipio{92, 19};
inline constexpr Campo Provincia{111, 15};
inline constexpr Campo PersonaContacto{126, 40};
inline constexpr Campo Reservado{166, 90};

// Fields 1 to 12 in order, as the filer window numbers its boxes (index 0 is field 1).
inline constexpr std::array<Campo, 12> Datos{Nif,    Nombre,    Telefono,  CodigoPostal,
                                             Via,    Numero,    Escalera,  Piso,
                                             Puerta, Municipio, Provincia, PersonaContacto};

} // namespace records::presentador
