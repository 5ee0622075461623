#pragma once

#include <QString>

// A record line of the form-190 files, built field by field from the left.
namespace modelo190 {

// The file a record goes to: the laser-print return of the agency's printing program, or the diskette file,
// whose text fields are cleaned of the character of code 165 too and whose layout differs in a few fields.
enum class Soporte { Laser, Disquete };

class Linea190 {
public:
    // `quien` names the company or payee in a refusal ("Perceptor 12345678Z").
    explicit Linea190(QString quien, Soporte soporte = Soporte::Laser)
        : quien_(std::move(quien)), soporte_(soporte) {}

    // A text as it stands.
    Linea190& fijo(const QString& texto);
    // The text blank-padded on the right and cut to `ancho` bytes, as Ajusta makes it.
    Linea190& texto(const QString& texto, int ancho);
    // `ancho` blanks.
    Linea190& blancos(int ancho);
    // The amount rounded to a whole number (halves away from zero) with zeros on the left. A field without a
    // sign position takes no negative amount and no amount wider than itself: either refuses the line,
    // raising 5 or 6 with a text naming `quien` and the field by `nombre` and its positions.
    Linea190& cifras(double importe, int ancho, const char* nombre);
    // The same for the whole of a text read as an amount (decimal comma, empty as 0): a text wider than the
    // field is refused, never cut to a smaller figure. A field taken from the first characters of its text
    // is given them.
    Linea190& cifras(const QString& texto, int ancho, const char* nombre);
    // A sign position ("N" when negative, else a blank) and the amount's absolute value in `ancho` digits.
    // The sign is the amount's as given, before it is rounded: -0,40 is "N" and zeros.
    Linea190& conSigno(double importe, int ancho, const char* nombre);
    // Identificador.
    Linea190& nif(const QString& texto, int ancho = 12, bool mayusculas = true);
    // A name: upper-cased, blank-padded and cut to `ancho`, every character other than a letter A to Z, a
    // digit, "Ñ" and the blank made a blank.
    Linea190& nombre(const QString& texto, int ancho = 40);
    // The digits of the first `ancho` characters in their order, with zeros on the left up to `ancho`.
    Linea190& digitos(const QString& texto, int ancho);

    // The line so far; raises 5 naming `quien` when its bytes in the file are not `longitud`.
    QString termina(int longitud) const;
    qsizetype size() const { return linea_.size(); }

    // Refuses the line over the field of `ancho` that would come next: raises `numero` with a text naming
    // `quien`, the field and its positions, and `motivo`.
    [[noreturn]] void rechaza(int numero, const char* nombre, int ancho, const QString& motivo) const;

private:
    QString quien_;
    Soporte soporte_;
    QString linea_;
};

// A text as a field of `ancho` bytes of the tax files (files::fixedField): cut to its first `ancho`, blank-
// padded when shorter, a character the Windows page cannot hold (one outside the Basic Multilingual Plane
// too) being one "?".
QString Ajusta(const QString& texto, int ancho);
// An identifier: the text blank-padded and cut to `ancho` (upper-cased unless told), its letters, digits and
// "Ñ" kept in their order with zeros on the left up to `ancho`, then its last nine characters.
QString Identificador(const QString& texto, int ancho, bool mayusculas);
// The digits of a text in their order, every other character dropped.
QString SoloDigitos(const QString& texto);
// An amount in the whole units a field of the tax files carries it in, rounded as `cifras` rounds it (halves
// away from zero). A total of a file's own records adds these, so that it is the sum of what they carry.
double Unidades(double importe);

} // namespace modelo190
