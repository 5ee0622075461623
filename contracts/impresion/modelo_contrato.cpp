#include "contracts/impresion/modelo_contrato.h"

namespace mudral {

QString nombreControl(Matriz matriz, int indice) {
    const char* nombre = matriz == Matriz::Label1 ? "Label1" : matriz == Matriz::Text1 ? "Text1" : "Label2";
    return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(indice);
}

rt::Error errorEnControl(const rt::Error& error, Matriz matriz, int indice) {
    return rt::Error(error.number(),
                     error.description() + QStringLiteral(": ") + nombreControl(matriz, indice));
}

} // namespace mudral
