#pragma once

// Free of Qt, so that the generated field names can be included anywhere.
namespace schema {

// Engine field type numbers that the schemas use.
inline constexpr int kTextType = 10;
inline constexpr int kMemoType = 12;
inline constexpr int kDateType = 8;

// One field of a table as its schema defines it. The generated header "store/schema/campos.h" holds one
// per field, by table: campos::Delegaciones::campo1.
struct Campo {
    const char* nombre; // campo<posicion>
    int posicion;
    int tipo;
    int ancho; // characters of a text field; 0 for the other types

    // Rows are read and written by position, so a field stands where a recordset takes a field number.
    constexpr operator int() const { return posicion; }
};

} // namespace schema
