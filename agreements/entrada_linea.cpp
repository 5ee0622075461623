#include "agreements/entrada_linea.h"

#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"
#include "platform/forms/ventana.h"

namespace pactor {
namespace {

// The entry's text boxes and the line's texts they show.
constexpr std::pair<int, int> textos[] = {{1, LineaNumero}, {2, LineaTexto}, {3, LineaImporte}};

forms::Control& caja(const forms::Ventana& v, int indice) {
    return v.control(QStringLiteral("Text2"), indice);
}

forms::ComboBox& lista(const forms::Ventana& v, int indice) {
    return v.get<forms::ComboBox>(QStringLiteral("Combo1"), indice);
}

forms::CheckBox& marca(const forms::Ventana& v, int indice) {
    return v.get<forms::CheckBox>(QStringLiteral("Check1"), indice);
}

} // namespace

void MuestraLinea(forms::Ventana& ventana, const LineaConcepto& linea) {
    for (const auto& [indice, campo] : textos) caja(ventana, indice).setProp("Text", linea.value(campo));
    lista(ventana, 1).SetText(linea.value(LineaTipo).trimmed());
    lista(ventana, 2).SetText(linea.value(LineaAbono).trimmed());
    for (int m = 0; m < NumeroMarcas; ++m)
        marca(ventana, m + 1).SetValue(linea.value(LineaPrimeraMarca + m) == QLatin1String("X") ? 1 : 0);
}

LineaConcepto LeeLinea(const forms::Ventana& ventana) {
    LineaConcepto linea(CamposLinea);
    for (const auto& [indice, campo] : textos) linea[campo] = caja(ventana, indice).prop("Text").toString();
    linea[LineaTipo] = lista(ventana, 1).Text().trimmed();
    linea[LineaAbono] = lista(ventana, 2).Text().trimmed();
    for (int m = 0; m < NumeroMarcas; ++m)
        linea[LineaPrimeraMarca + m] = marca(ventana, m + 1).Value() == 1 ? QStringLiteral("X") : QString();
    return linea;
}

void LimpiaEntrada(forms::Ventana& ventana, int desde) {
    for (int indice = desde; indice <= 3; ++indice) caja(ventana, indice).setProp("Text", QString());
    lista(ventana, 1).SetText(QString());
    lista(ventana, 2).SetText(QStringLiteral("A"));
    for (int m = 1; m <= NumeroMarcas; ++m) marca(ventana, m).SetValue(0);
}

} // namespace pactor
