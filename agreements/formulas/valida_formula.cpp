/*
 * Checks a typed formula in stages, each a function that takes the text and answers a warning or
 * an empty text. ValidaFormula upper-cases and trims the text once, then runs the stages until one
 * answers, so a later stage can count on what the earlier ones have ruled out. PalabraTecleada
 * works key by key instead, keeping its word between calls, and shares with the stages the
 * character classes, the list of words and the wording of the warning.
 */
#include "agreements/formulas/valida_formula.h"

#include "platform/runtime/text.h"

#include <QStringList>

namespace pactor {
namespace {

// Plain capitals only: Ñ, accented and lower-case letters do not count, so the stages need text
// that is already upper-cased.
bool esLetra(QChar c) {
    return c >= u'A' && c <= u'Z';
}

bool esDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool esParentesis(QChar c) {
    return c == u'(' || c == u')';
}

// The decimal point counts as an operator sign in every rule.
bool esSigno(QChar c) {
    return c == u'*' || c == u'+' || c == u'-' || c == u'.' || c == u'/';
}

bool esSeparador(QChar c) {
    return esParentesis(c) || esSigno(c);
}

bool esPalabraPermitida(const QString& palabra) {
    // Words arrive without their digits, so C is the entry that lets C001 and C5 through. The
    // comparison is exact, case included.
    static const QStringList permitidas = {"ANT", "BON", "HC", "HTP", "IRP", "PS",  "SC", "N",
                                           "LV",  "LS",  "D",  "FIN", "C",   "DVA", "DIT"};
    return permitidas.contains(palabra);
}

QString entreComillas(const QString& texto) {
    return u'\'' + texto + u'\'';
}

QString avisoPalabra(const QString& palabra) {
    return QStringLiteral("La palabra ") + palabra +
           QStringLiteral(" no puede ser introducida como parte de una formula, solo se ") +
           QStringLiteral(
               " permiten los valores ANT, BON, HC, HTP, IRP, PS, SC, N, LV LS, D, FIN, DVA, DIT  y  "
               "valores númericos.");
}

const QString ParentesisVacios = QStringLiteral(" NO EXISTE NINGUN VALOR ENTRE  PARENTESIS ");

// Every character in its classes, and as many parentheses closed as opened (their order is not compared).
QString caracteres(const QString& s) {
    int balance = 0;
    for (QChar c : s) {
        if (!esLetra(c) && !esDigito(c) && !esParentesis(c) && !esSigno(c))
            return entreComillas(c) + QStringLiteral(" NO ES VALIDO");
        if (c == u'(') ++balance;
        if (c == u')') --balance;
    }
    return balance != 0 ? QStringLiteral(" PARENTESIS INCORRECTOS") : QString();
}

// An operation inside each parenthesis; an operation before an inner parenthesis counts for it too.
QString operaciones(const QString& s) {
    // In (ANT+(BON)) the + sets operacion, the inner ) passes and clears both flags, and the outer
    // ) is then not tested. In ((ANT)+1) the inner ) comes before any sign and gives the warning.
    // The point is a sign, so (1.5) passes.
    bool dentro = false;
    bool operacion = false;
    for (QChar c : s) {
        if (c == u'(') dentro = true;
        if (dentro && esSigno(c)) operacion = true;
        if (dentro && c == u')' && !operacion)
            return QStringLiteral(
                " HA SITUADO UNA EXPRESION ENTRE PARENTESIS, QUE NO REALIZA NINGUNA OPERACION");
        if (c == u')') dentro = operacion = false;
    }
    return {};
}

// Needs a text that is not empty, which ValidaFormula ensures before the first stage. A leading -
// is let through, so -5 passes, but no sign may come last.
QString extremos(const QString& s) {
    const QChar primero = s.front();
    if (primero == u'/' || primero == u'*' || primero == u'+' || primero == u'.')
        return entreComillas(primero) + QStringLiteral(" INCORRECTO EN LA POSICION INICIAL");
    if (esSigno(s.back()))
        return entreComillas(s.back()) + QStringLiteral(" INCORRECTO EN LA POSICION FINAL");
    return {};
}

// At each position every test is made in turn, a later one that holds replacing an earlier one; the first
// position at which one held gives the warning.
QString vecinos(const QString& s) {
    for (qsizetype i = 1; i < s.size(); ++i) {
        const QChar p = s[i - 1];
        const QChar c = s[i];
        QString aviso;
        if (esSigno(c) && esSigno(p))
            aviso = entreComillas(p) + QStringLiteral(" Y ") + entreComillas(c) + QStringLiteral(" JUNTOS");
        if ((esSigno(c) && p == u'(') || (esSigno(p) && c == u')'))
            aviso = entreComillas(QString(p) + c) + QStringLiteral(" NO ES VALIDO ");
        if (c == u'(' && !esSigno(p) && p != u'(')
            aviso = QStringLiteral(" ANTES DE UN PARENTESIS ABIERTO DEBE HABER UN SIGNO DE OPERACION U OTRO "
                                   "PARENTESIS ABIERTO");
        // Has to stay after the test above: in (ANT+1)(BON+1) the pair )( meets both, and this
        // text replaces the other.
        if ((p == u'(' && c == u')') || (p == u')' && c == u'(')) aviso = ParentesisVacios;
        if (!aviso.isEmpty()) return aviso;
    }
    return {};
}

} // namespace

QString ValidaFormula(const QString& formula) {
    const QString s = rt::UCase(formula).trimmed();
    if (s.isEmpty()) return {};
    // The order decides which warning is shown. By the time ValidaPalabras runs, only capitals,
    // digits and separators can be left.
    for (QString (*etapa)(const QString&) : {caracteres, operaciones, extremos, vecinos, ValidaPalabras})
        if (QString aviso = etapa(s); !aviso.isEmpty()) return aviso;
    return {};
}

QString ValidaPalabras(const QString& formula) {
    const QString s = formula.trimmed();
    QString palabra;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const bool ultima = i == s.size() - 1;
        if (!esSeparador(c) && !ultima) {
            if (!esDigito(c)) palabra += c;
            continue;
        }
        // The last character closes the word without having been added to it, so a letter there is
        // added now: for HC, palabra holds only H until this point.
        if (ultima && !esDigito(c) && !esParentesis(c) && c != u'*' && c != u'+' && c != u'.' && c != u'/')
            palabra += c;
        if (!palabra.trimmed().isEmpty() && !esPalabraPermitida(palabra)) return avisoPalabra(palabra);
        palabra.clear();
    }
    return {};
}

QString PalabraTecleada::tecla(int keyAscii) {
    const QChar c(keyAscii);
    if (esParentesis(c) || (esSigno(c) && c != u'.')) return {};
    const bool blanco = c == u' ';
    // The blank is kept in the word, so the warning quotes it too; the check below trims it off.
    // Other keys, such as Backspace, change nothing.
    if (blanco || esLetra(c) || (c >= u'a' && c <= u'z')) palabra_ += c;
    if (!blanco) return {};
    QString aviso;
    if (!palabra_.trimmed().isEmpty() && !esPalabraPermitida(palabra_.trimmed()))
        aviso = avisoPalabra(palabra_);
    palabra_.clear();
    return aviso;
}

} // namespace pactor
