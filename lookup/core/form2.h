#pragma once

#include "platform/forms/ventana.h"

namespace forms {
class ListBox;
}

namespace lookup {

// The lookup list window: two lists in a fixed-pitch font, List1(0) in the order filled and List1(1)
// sorted; only the chosen one is shown, filling the window. Double click or Enter picks the highlighted
// line; Escape and the close box leave without a choice.
class Form2 : public forms::Ventana {
public:
    // `innerWidth` in twips: the payroll and tax-forms lookups differ only there.
    Form2(int innerWidth, int order);

    forms::ListBox& list() const;
    // The line picked; empty until one is.
    const QString& chosen() const { return chosen_; }
    // Starts from an empty list with the caption "Consulta de " and the title.
    void prepare(const QString& title);
    // Highlights the first line, when there is one.
    void highlightFirst();

protected:
    void onLoad() override { fitList(); }
    void onResize() override { fitList(); }

private:
    // Shows the list in use over the whole window and hides the other.
    void fitList();
    void choose();

    int order_;
    QString chosen_;
};

} // namespace lookup
