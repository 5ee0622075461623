#pragma once

#include "platform/forms/ventana.h"

#include <QStringList>

namespace forms {
class ListBox;
}

namespace settings {

// The main program's pop-up pick list: the caller's lines in List1(0) in the order given, or in List1(1)
// sorted, shown modally under the caller's caption. Enter or a click picks the highlighted line and Escape
// picks nothing, each hiding the window, which keeps its size and caption for the next use; the close box
// picks nothing and discards it. The program has one, listaEmergente().
class Form1 : public forms::Ventana {
    Q_OBJECT
public:
    Form1();

    // Shows `lineas` in the list of `orden` (0 as given, 1 sorted) with the first one highlighted, and
    // returns the line picked, or the empty text when nothing was. Both lists are empty afterwards.
    QString Elige(const QString& titulo, short orden, const QStringList& lineas);
    // Closed by its close box: the next use takes a new one.
    bool descartada() const { return descartada_; }

protected:
    void onResize() override;
    void onActivate() override;
    void onUnload(int&) override { descartada_ = true; }

private:
    void elige(bool conLinea);
    forms::ListBox& lista(int indice) const;

    short orden_ = 0;
    bool elegido_ = false;
    bool descartada_ = false;
};

// The program's one pop-up list: made when first used, and made anew for the use after its close box
// discarded it.
Form1& listaEmergente();

} // namespace settings
