#pragma once

#include <QString>
#include <vector>

// The fixed lists of the payee window's lookups: each line begins with the code it stands for.
namespace fiscarn {

// The payment keys A to L.
const std::vector<QString>& ClavesModelo190();
// The subkeys of a key (exact letter): B, F, G and H have two, L sixteen; any other key none.
const std::vector<QString>& SubclavesModelo190(const QString& clave);
// The types of contract or relationship 1 to 3.
const std::vector<QString>& TiposRelacionModelo190();
// The 52 provinces by their official code, in the order of their names.
const std::vector<QString>& ProvinciasModelo190();
// The payee's degree of disability, 0 to 3, and family situation, 1 to 3.
const std::vector<QString>& DiscapacidadesModelo190();
const std::vector<QString>& SituacionesModelo190();

} // namespace fiscarn
