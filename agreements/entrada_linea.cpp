#include "agreements/entrada_linea.h"

#include "agreements/paginas_extras.h"

#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"
#include "platform/forms/ventana.h"

#include <QLineEdit>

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

constexpr int Retroceso = 8;

} // namespace

void PreparaEntrada(forms::Ventana& ventana) {
    auto& tipos = lista(ventana, 1);
    for (const char* codigo : {"TM", "N", "L", "LV", "LS", "FIN", "FI", "D", "VAR", "F"})
        tipos.AddItem(QString::fromLatin1(codigo));
    auto& abono = lista(ventana, 2);
    abono.AddItem(QStringLiteral("A"));
    abono.AddItem(QStringLiteral("D"));
    for (forms::ComboBox* l : {&tipos, &abono}) l->setCompleter(nullptr);
    tipos.lineEdit()->setMaxLength(3);
    abono.lineEdit()->setMaxLength(1);
    abono.SetText(QStringLiteral("A"));
}

bool TeclaEnTipo(forms::Ventana& ventana, int& tecla) {
    QLineEdit* editor = lista(ventana, 1).lineEdit();
    if (editor->hasSelectedText()) editor->del();
    editor->end(false);
    const TeclaTipo resultado = ValidaTipos(editor->text(), tecla);
    tecla = resultado.tecla;
    return resultado.eligeFormula;
}

void TeclaEnAbono(forms::Ventana& ventana, int& tecla) {
    auto& abono = lista(ventana, 2);
    const TeclaAbono resultado = FiltraAbono(abono.Text(), tecla);
    if (resultado.pita) PitaDiezVeces();
    // The box holds one letter: the one typed, or the one it held when the key is refused.
    if (resultado.tecla != Retroceso) abono.SetText(QString());
    tecla = resultado.tecla;
}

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
