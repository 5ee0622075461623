#pragma once

#include <QString>
#include <optional>

// The check characters of tax numbers and social-security numbers, so that a number that cannot be right is
// told as it is typed rather than refused by the treasury or the tax agency.
namespace general {

// A Spanish tax number whose letter is not the one its digits give: the number as it should read (the NIF
// "12345678A" gives "12345678Z", the NIE "X1234567A" gives "X1234567L"; a number of fewer than eight digits
// takes its zeros in front, a missing letter is added). Blanks, dots, dashes and slashes are left out and the
// letter is read without regard to case. Nothing for a number whose letter is right, or for a text that is
// neither a NIF nor a NIE (a passport, say), which cannot be judged.
std::optional<QString> NifCorregido(const QString& nif);

// The same for a company's tax code (CIF): its letter, seven digits and the control character those give, a
// digit or the letter of the same rank in "JABCDEFGHI". Companies of kinds N, P, Q, R, S and W take the
// letter, those of kinds A, B, E and H the digit, the others either ("B31000007" gives "B31000003",
// "P3100000A" gives "P3100000C"; a missing control character is added). Nothing for a code whose control is
// right, or for a text of another form.
std::optional<QString> CifCorregido(const QString& cif);

// The two control digits of a social-security number, or of a contribution account code: its province and
// number taken as one figure (a number below 10,000,000 is taken without its leading zero), the remainder of
// its division by 97. Empty when either holds anything but digits, or nothing.
QString DigitosControlAfiliacion(const QString& provincia, const QString& numero);

// A social-security number or contribution account kept in one box: its province, number and control digits
// written apart by blanks, dots, dashes or slashes ("28/7654321/76"), or together, the province its first two
// digits and the control digits its last two ("287654321776"). The text with the control digits its province
// and number give in their place ("28/7654321/45"); nothing for a number whose digits are right, or for a
// text that is not one (a letter in it, two parts, fewer than five digits written together), which cannot be
// judged.
std::optional<QString> AfiliacionCorregida(const QString& numero);

} // namespace general
