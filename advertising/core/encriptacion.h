#pragma once

#include <QString>

namespace publicidad {

// The component's settings file in the program folder: a line "Clave=" followed by the key exactly as it
// stands, with which the component scrambles its own files and the banner files it receives were made.
inline constexpr const char* kFicheroAjustes = "Publicidad.ini";

// The key of the settings file; error 53 when the file is missing, 5 when it holds no key.
QString ClavePublicidad();

// The component's lines are scrambled character by character over their codes in Windows ANSI: each code is
// shifted by the code of the key character at the same place, modulo 255, the key repeated along the line
// and starting again at each call, so that a line keeps its length and lines are restored in any order.
// An empty `clave` is the component's key (ClavePublicidad).
QString Encripta(const QString& texto, const QString& clave);
QString Desencripta(const QString& texto, const QString& clave);

} // namespace publicidad
