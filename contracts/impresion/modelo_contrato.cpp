/*
 * Builds the names by which errors point at a window's controls, and fetches single elements for
 * the printers, turning an absent one into an error.
 */
#include "contracts/impresion/modelo_contrato.h"

namespace mudral {

QString nombreMatriz(Matriz matriz) {
    switch (matriz) {
    case Matriz::Label1:
        return QStringLiteral("Label1");
    case Matriz::Text1:
        return QStringLiteral("Text1");
    case Matriz::Label2:
        return QStringLiteral("Label2");
    case Matriz::Text4:
        return QStringLiteral("Text4");
    case Matriz::option2:
        return QStringLiteral("option2");
    case Matriz::Check1:
        return QStringLiteral("Check1");
    case Matriz::Cabe:
        break;
    }
    return QStringLiteral("Cabe");
}

QString nombreControl(Matriz matriz, int indice) {
    return QStringLiteral("%1(%2)").arg(nombreMatriz(matriz)).arg(indice);
}

// Keeps the error number, so a handler that tests it still works, and only lengthens the text, as
// in "...: Text1(5)".
rt::Error errorEnControl(const rt::Error& error, Matriz matriz, int indice) {
    return rt::Error(error.number(),
                     error.description() + QStringLiteral(": ") + nombreControl(matriz, indice));
}

ControlContrato elemento(const ModeloContrato& modelo, Matriz matriz, int indice) {
    constexpr int ControlArrayElementMissing = 340;
    std::optional<ControlContrato> control = modelo.Control(matriz, indice);
    // The control is named here because recorre calls this outside its try block, so the name is
    // added once.
    if (!control) throw errorEnControl(rt::Error(ControlArrayElementMissing), matriz, indice);
    return std::move(*control);
}

} // namespace mudral
