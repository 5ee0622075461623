#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace forms {
class Control;
class Ventana;
} // namespace forms

// The tax numbers and social-security numbers a window holds, each declared once with its boxes: a number
// whose check characters are not the ones its digits give is told with the number it would be, and the user
// asked "¿Desea corregirlo?": Sí writes that number into its box, No, the default, keeps the one typed, and
// where the number was judged as its box was left takes the focus back to that box. It is judged when the
// focus leaves its boxes after any of them was left, so that a part changed after the control digits is
// judged too, and again before the window saves; a number the user kept as typed is not asked about again.
namespace general {

enum class ClaseNumero {
    // A N.I.F. or N.I.E. by its letter, a C.I.F. by its control character, whichever of them it is; a text of
    // another form (a passport) is not judged.
    Fiscal,
    // A social-security number or contribution account: in one box (AfiliacionCorregida), or in three,
    // province, number and control digits, judged once the three hold something.
    SeguridadSocial,
};

struct NumeroIdentificacion {
    ClaseNumero clase;
    // The members of the window's Text1 that hold it: one box, or a social-security number's three parts in
    // that order.
    std::vector<int> cajas;
    // Whose number the message says it is: a tax number "del cónyuge" ("El N.I.F. del cónyuge ..."), empty
    // for the window's own one; a social-security number "del número de afiliación".
    QString deQue;
    // A tax number is judged only while this says its document is one (the kind of document chosen); none:
    // always.
    std::function<bool()> seJuzga = {};
};

// The declared numbers of one window, on its boxes.
class NumerosIdentificacion {
public:
    NumerosIdentificacion(forms::Ventana& ventana, std::vector<NumeroIdentificacion> numeros);

    // A box left: the numbers it is a part of are judged when the focus went outside their boxes, but for the
    // save button, whose save judges them.
    void alDejar(const forms::Control& caja);
    // Before a save: every number.
    void alGrabar();

    const std::vector<NumeroIdentificacion>& numeros() const { return numeros_; }
    // Whether box Text1(caja) is a part of a declared number.
    bool esParte(int caja) const;

private:
    forms::Control& caja(int indice) const;
    // False when the user keeps the wrong number as typed.
    bool juzga(std::size_t n);

    forms::Ventana& ventana_;
    std::vector<NumeroIdentificacion> numeros_;
    // The text of each number the user kept as typed, its parts joined.
    QStringList conservados_;
};

} // namespace general
