#pragma once

#include <QString>
#include <QStringList>

// What the extras boxes Text3(1) to Text3(124) take as they are typed into and left (the boxes are told in
// extras_convenio.h), with the few points in which the levels differ.
namespace pactor::extras {

struct ReglasCajas {
    // The first key typed into an empty day box of a date passes unfiltered (company level).
    bool diaVacioLibre = false;
    // The first row of the seniority years and of the complement days may equal the second (company and
    // employee levels); otherwise it must be lower.
    bool primeraFilaIgual = false;
    // A key refused in a year-letter box puts back the letter the box held (general and company levels);
    // otherwise it is dropped.
    bool anioRepone = true;
};

// A key typed into box `caja`, judged on the text the box holds once a selection has been emptied.
struct TeclaCaja {
    int tecla;         // the key typed; on return the key to type, 0 when it is refused
    QString texto;     // the box's text; on return what the box holds before the key is typed
    bool pita = false; // on return: the refusal beeps ten times
};

// Months take 01 to 12 and days 01 to 31 as two digits (a digit that cannot start two stands alone), year
// letters "A" or "C" in capitals (anything else beeps and empties the box), percentages two digits, a
// comma the box puts in itself and three decimals, or "100", never a letter or a sign. Enter and Backspace
// always pass; no box takes more than its length.
void FiltraTecla(const ReglasCajas& reglas, int caja, TeclaCaja& tecla);

// Whether a box left with its value keeps its column in order: the extra pays' months never go down, the
// seniority years and the complement days rise strictly from row to row; a value of 0 takes part in no
// order. A percentage is at most 100 and has no sign (no key makes either, a paste may make the first and a
// field stored by another program the second). `cajas` holds the texts of the 124 boxes.
bool EnOrden(const ReglasCajas& reglas, int caja, const QStringList& cajas);

} // namespace pactor::extras
