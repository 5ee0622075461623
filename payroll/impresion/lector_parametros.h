#pragma once

#include <QString>
#include <optional>

namespace rendak {

// The widths of a layout's entries: a position, and a concept's text with its position.
inline constexpr int AnchoPosicion = 7;
inline constexpr int AnchoConcepto = 22;

// A place on the sheet, millimetres from the left and from the top.
struct Punto {
    double x = 0;
    double y = 0;
};

// Reads the entries of a layout text as the payslip printers walk it. A blank position means the item is not
// printed, and characters past the end of a short text read as blanks. A position that does not read as a
// number (no layout editor writes one) ends the print with 13 and a text that names the file and the
// characters, so that the layout can be put right.
class LectorParametros {
public:
    LectorParametros(QString texto, QString fichero)
        : texto_(std::move(texto)), fichero_(std::move(fichero)) {}

    // `n` characters from the 0-based `p`, as stored.
    QString trozo(int p, int n) const { return texto_.mid(p, n); }
    bool blanco(int p, int n) const { return trozo(p, n).trimmed().isEmpty(); }

    // The position entry of 7 characters at `p`: nothing when blank; the column in the first three and the
    // line in the last three characters of the trimmed entry.
    std::optional<Punto> posicion(int p) const;
    // The position of a concept entry's text at `p`: nothing when its characters 16 to 22 are blank; the
    // column in its characters 16 to 18, the line in 20 to 22.
    std::optional<Punto> posicionConcepto(int p) const;
    // A part of the entry of `n` characters at `p` read as a number; blanks read as 0.
    double numero(const QString& parte, int p, int n) const;

private:
    double lee(const QString& parte, int p, int n) const;

    QString texto_;
    QString fichero_;
};

} // namespace rendak
