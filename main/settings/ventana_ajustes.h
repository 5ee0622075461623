#pragma once

#include "main/settings/sesion_ajustes.h"

#include "general/ui/ventana_estandar.h"

#include <functional>

namespace settings {

// What every settings window shares on the standard frame: the boxes Text1(i) white while they have the
// focus and grey otherwise, Enter and the arrows moving between them, the calculator and exit buttons, the
// session told when the window opens and closes.
class VentanaAjustes : public general::VentanaEstandar {
    Q_OBJECT
public:
    VentanaAjustes(const QString& nombre, general::MarcoEstandar marco, SesionAjustes& sesion);

    // Closes the window, as Salir does.
    void Salir();

protected:
    // Connects the boxes' focus handlers, the calculator button (when the frame has one) and the exit button.
    void conectaCampos();
    virtual void teclaEscape() = 0;
    // A box got the focus / lost it. `dejaCampo` answers false when it refused the text and gave the
    // focus back to the box.
    virtual void entraCampo(int indice) { (void)indice; }
    virtual bool dejaCampo(int indice) {
        (void)indice;
        return true;
    }
    // Right-aligned boxes show in "Small Fonts" 7 when the display marker is "3.10" or "3.11".
    void aplicaMarcaFuentes();
    // A press on a lookup picture chooses the list order: the right button the table's order, any other
    // the sorted list.
    void ponOrdenLista(int boton);
    forms::Control& campo(int indice) const { return control(QStringLiteral("Text1"), indice); }
    QString texto(int indice) const;
    void ponTexto(int indice, const QString& texto);

    void onLoad() override;
    void onUnload(int& cancel) override;
    void onKeyPress(int& keyAscii) override;

    SesionAjustes& sesion_;

private:
    void calculadora();

    int ultimoCampo_ = 0;
    bool saliendo_ = false;
};

// A settings window that keeps a record: its save button, and Escape saving and then closing.
//
// Escape arrives before the box being edited has been left: the box's leave checks run first (the focus
// goes to the save button), and a box that refuses its text keeps the focus and nothing is saved.
class VentanaRegistro : public VentanaAjustes {
    Q_OBJECT
public:
    VentanaRegistro(const QString& nombre, general::MarcoEstandar marco, SesionAjustes& sesion);

    // The save of the window's button Grabar; false when the record could not be written.
    virtual bool Grabar() = 0;

protected:
    void teclaEscape() override;
    // The save of the windows that only write their record: hourglass pointer, `graba`, and `aviso` (OK
    // button) when it failed.
    bool grabaConAviso(const std::function<bool()>& graba, const QString& aviso);
};

} // namespace settings
