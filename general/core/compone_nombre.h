#pragma once

#include <QString>

namespace general {

// A worker's name as the payslips and documents write it: "Surname1 Surname2, Name". The three texts are
// trimmed in the caller's variables. When the surnames together have 37 characters or more the second is
// cut to three and "."; when the head and the name together still reach 37, the name becomes its initial,
// ". " and, for a compound name, the initial after its first blank and ".". The result is not cut further.
// Three empty texts give the empty text.
QString ComponeNombre(QString& apellido1, QString& apellido2, QString& nombre);

} // namespace general
