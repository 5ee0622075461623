#pragma once

#include "platform/forms/ventana.h"

#include <QStringList>

namespace forms {
class ListBox;
}

namespace settings {

// The main program's pop-up pick list: the caller's lines in List1(0) in the order given, or in List1(1)
// sorted, shown modally under the caller's caption. Enter or a click picks the highlighted line; Escape or
// the close box picks nothing.
class Form1 : public forms::Ventana {
    Q_OBJECT
public:
    Form1();

    // Shows `lineas` in the list of `orden` (0 as given, 1 sorted) with the first one highlighted, and
    // returns the line picked, or the empty text when nothing was. Both lists are empty afterwards.
    QString Elige(const QString& titulo, short orden, const QStringList& lineas);

protected:
    void onResize() override;
    void onActivate() override;

private:
    void elige(bool conLinea);
    forms::ListBox& lista(int indice) const;

    short orden_ = 0;
    bool elegido_ = false;
};

} // namespace settings
