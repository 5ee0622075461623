#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

// The fields of the payslip layout texts: each right-aligned in a fixed width, blanks when empty.
namespace rendak {

enum class TipoCampo {
    Coordenada,  // "CCC,LLL": millimetres from the left and from the top; blanks = not printed
    Concepto,    // a concept number of three digits with leading zeros
    Descripcion, // the concept's reduced text, or any text of up to 8 characters
    Ajuste,      // paper length or an offset in millimetres
};

constexpr int anchoCampo(TipoCampo tipo) {
    switch (tipo) {
    case TipoCampo::Descripcion:
        return 8;
    case TipoCampo::Ajuste:
        return 6;
    default:
        return 7;
    }
}

// The kinds and 0-based character positions of a layout's fields in order.
class TablaCampos {
public:
    // `filas`: the first field of each concept row, its code, followed by its description; `bloque`: the
    // characters that follow each description; `ajustes`: the print settings.
    TablaCampos(int numeroCampos, const std::vector<int>& filas, std::initializer_list<int> ajustes,
                int bloque);

    TipoCampo tipo(int campo) const { return tipos_.at(campo); }
    int posicion(int campo) const { return posiciones_.at(campo); }

private:
    std::vector<TipoCampo> tipos_;
    std::vector<int> posiciones_;
};

// Field `campo` of a layout text: the value trimmed and right-aligned in the width of its kind. A value
// wider than its field raises 5 with a text naming the field.
QString campoAlineado(const QString& valor, TipoCampo tipo, int campo);

// The value of the field at the 0-based `posicion`, trimmed; empty past the end of a short text.
QString valorCampo(const QString& texto, int posicion, TipoCampo tipo);

} // namespace rendak
