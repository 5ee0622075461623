#pragma once

#include <QString>

// The syntax check of the formulas typed in the formula editors. It only warns: each check answers the text
// of the one warning to show, or the empty text when the formula passes, and the editors store the formula
// whatever it says.
namespace pactor {

// The warning for a formula, checked upper-cased and without the blanks around it, stage by stage: its
// characters and the count of its parentheses, an operation inside every parenthesis, its first and last
// character, each character beside the one before it, and its words (ValidaPalabras). The first stage that
// fails gives the warning. A formula of nothing but blanks passes.
QString ValidaFormula(const QString& formula);

// The warning for the first word of a formula that is not one of the allowed words. A word is what stands
// between two of the separators ( ) * + - . / with its digits left out, so C001, ANT2 and 1ANT are the words
// C, ANT and ANT.
QString ValidaPalabras(const QString& formula);

// The word being typed into the company editor's formula box: the letters and blanks typed since the last
// blank, kept from one key to the next (a formula shown or saved leaves it as it is).
class PalabraTecleada {
public:
    // A key that reaches the formula box; the warning it gives, or the empty text. A blank ends the word,
    // which must then be one of the allowed words as typed (a word in lower case is not); the operators and
    // parentheses are passed over, and the digits and the point leave the word as it is.
    QString tecla(int keyAscii);

private:
    QString palabra_;
};

} // namespace pactor
