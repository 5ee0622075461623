#pragma once

#include "platform/printer/font.h"
#include "platform/runtime/error.h"

#include <QString>
#include <optional>

namespace mudral {

// The control arrays of a contract, document or TA.2 window that the contract printers read: the captions,
// the boxes, the signature captions (the marks of the TA.2 window), and the TA.2 window's hidden boxes,
// option buttons and check boxes; and the header captions of an official form's later pages, which the
// official-form printers read.
enum class Matriz { Label1, Text1, Label2, Text4, option2, Check1, Cabe };

// One element of those arrays as the printers read it.
struct ControlContrato {
    QString tag;          // tag print position
    QString texto;        // Caption of a label, Text of a box, untrimmed
    printer::Font fuente; // the font of a Label1 caption
    int alineacion = 0;   // 0 left, 1 right, 2 centred
    int maxLength = 0;    // of a box; 0 for no limit
    int valor = 0;        // Value of an option button (1 on) or a check box (1 ticked, 2 greyed)
};

// The calling window of the contract print dialog, or a page of an official form, as the printers read it:
// its name and its control arrays by index. The model windows implement it over their controls; the printers
// never change them.
class ModeloContrato {
public:
    virtual ~ModeloContrato() = default;

    virtual QString Name() const = 0;
    // The number of elements of the array; 0 when the window has no such array.
    virtual int Count(Matriz matriz) const = 0;
    // Element `indice`, or nothing when the array has no element of that index.
    virtual std::optional<ControlContrato> Control(Matriz matriz, int indice) const = 0;
};

// "Text1", "option2": the array's name on the window.
QString nombreMatriz(Matriz matriz);
// "Text1(5)": how an error names the control it arose on.
QString nombreControl(Matriz matriz, int indice);
// The error with the control named after its text, for the dialog's error box.
rt::Error errorEnControl(const rt::Error& error, Matriz matriz, int indice);

// Element `indice` of the array; a missing element raises 340 naming it.
ControlContrato elemento(const ModeloContrato& modelo, Matriz matriz, int indice);

// Hands elements `desde` to `hasta` of the array to `paso` in index order. A missing element raises 340; an
// error raised on an element names it.
template <typename Paso>
void recorre(const ModeloContrato& modelo, Matriz matriz, int desde, int hasta, Paso&& paso) {
    for (int i = desde; i <= hasta; ++i) {
        const ControlContrato control = elemento(modelo, matriz, i);
        try {
            paso(control);
        } catch (const rt::Error& error) {
            throw errorEnControl(error, matriz, i);
        }
    }
}

} // namespace mudral
