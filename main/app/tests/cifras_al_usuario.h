#pragma once

#include <QStringList>
#include <random>
#include <utility>
#include <vector>

namespace forms {
class Ventana;
} // namespace forms

namespace app::prueba {

// Every box of a window the user may type into, typed into as a user does and left, with a text drawn from
// figures right and wrong (a sign, an exponent, a thousands point, a letter, too many digits, a month or a
// day out of range), so that every road by which the window's handlers read a box as a number runs. Then:
// - every box read as a number has the rule of what it holds (forms::figureFaults, `numericas` as it takes
//   them);
// - in every box with a figure or a code's rule, each key typed goes in or sounds, and what the box holds is
//   what its rule takes; leaving a box of a figure after a refused key tells the user;
// - a box read as a number, left with anything but digits or a whole figure of the box (which the window
//   may take as it will: a code finds its record, a year its century, a total is worked out again), is not
//   made into another text or number without a word or a sound;
// - in every box of a whole number (a number of a fixed width), a digit typed at a drawn place replaces the
//   digit there and no other, or is refused with a sound.
// A window whose other boxes wait for a key (a return's company, year and period) has `clave` typed into its
// boxes Text1(i) first, as a user does, and those boxes walked last. What the window asks meanwhile is
// answered with its default, and a window it opens is closed. One line per fault, naming the box and what
// was typed.
QStringList cifrasAlTeclear(forms::Ventana& ventana, const QStringList& numericas, std::mt19937& azar,
                            const std::vector<std::pair<int, QString>>& clave = {});

} // namespace app::prueba
