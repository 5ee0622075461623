#pragma once

#include "general/ui/comprueba_identificacion.h"
#include "general/ui/sesion_ventanas.h"
#include "general/ui/ventana_estandar.h"

#include "platform/forms/field_table.h"

#include <memory>
#include <vector>

namespace store {
struct Sesion;
}

namespace general {

// A window on the standard frame whose boxes come from a field table: a box is white while it has the focus
// and grey otherwise (a locked box, which only shows a value, and a check box keep their colour), Enter and
// the arrows move between the boxes, the bar's calculator and exit buttons work, a press on a lookup's
// picture chooses the lookup's list order (the right button the table's order, any other the sorted list),
// and the session is told when the window opens and closes. Escape closes the window.
class VentanaCampos : public VentanaEstandar {
    Q_OBJECT
public:
    VentanaCampos(const QString& nombre, MarcoEstandar marco, SesionVentanas& sesion);
    ~VentanaCampos() override;

    // Closes the window, as the exit button does.
    void Salir();

    // The tax and social-security numbers its boxes hold.
    const std::vector<NumeroIdentificacion>& numerosIdentificacion() const;

protected:
    // Binds the boxes once the window's controls are built, and the tax and social-security numbers they hold:
    // each is judged as its boxes are left (after a box's check, before its own leave step) and by
    // compruebaNumeros(). Every box of a number must be a box of the table.
    void defineCampos(std::vector<forms::FieldRow> filas, std::vector<NumeroIdentificacion> numeros = {});
    // Every number judged, as before a save.
    void compruebaNumeros();
    // Whether `caja` refused the text it holds as the focus last went from it to the save button (as a click
    // on the button gives the focus before the click itself): the refusal has been told.
    bool rechazadaAlGrabar(const forms::Control& caja) const;
    // Its show() is the AsignaRegistro of a window that shows one record, its save() the copy of the boxes
    // into the record.
    forms::FieldTable& campos() const { return *campos_; }

    virtual void teclaEscape();
    // A press on the picture `imagen` chooses the lookups' list order: the right button the table's order,
    // any other the sorted list.
    void ordenConBoton(const QString& imagen);
    // Right-aligned boxes of the table show in "Small Fonts" 7 when the display marker is "3.10" or "3.11":
    // the session's marker, or the one a window reads elsewhere.
    void aplicaMarcaFuentes();
    void aplicaMarcaFuentes(const QString& marca);
    // Reads the data paths and configuration records into the session; an error goes to the error box and
    // the window loads on without them.
    void cargaConfiguracion(EstadoGeneral& sesion);
    // The session's active company in the title panel: its code, name and year.
    void muestraEmpresaActiva(const store::Sesion& sesion);

    // The box Text1(indice) and its text.
    forms::Control& campo(int indice) const { return control(QStringLiteral("Text1"), indice); }
    QString texto(int indice) const;
    // The number Text1(indice) holds (CifraCaja, ImporteCaja).
    double cifra(int indice) const;
    double importe(int indice) const;
    void ponTexto(int indice, const QString& texto);

    void onLoad() override;
    void onUnload(int& cancel) override;
    void onKeyPress(int& keyAscii) override;

private:
    void calculadora();

    SesionVentanas& sesionVentanas_;
    std::unique_ptr<forms::FieldTable> campos_;
    std::unique_ptr<NumerosIdentificacion> numeros_;
    const forms::Control* rechazada_ = nullptr;
    QString textoRechazado_;
    forms::Control* ultimoCampo_ = nullptr;
};

} // namespace general
