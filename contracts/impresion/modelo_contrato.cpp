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
        break;
    }
    return QStringLiteral("Check1");
}

QString nombreControl(Matriz matriz, int indice) {
    return QStringLiteral("%1(%2)").arg(nombreMatriz(matriz)).arg(indice);
}

rt::Error errorEnControl(const rt::Error& error, Matriz matriz, int indice) {
    return rt::Error(error.number(),
                     error.description() + QStringLiteral(": ") + nombreControl(matriz, indice));
}

} // namespace mudral
