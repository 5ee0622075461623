#pragma once

#include "agreements/modulo_pactor.h"
#include "store/schema/campo.h"

#include "general/ui/navega_registro.h"
#include "general/ui/ventana_registro.h"

#include <vector>

namespace pactor {

// What tells one keyed window of the library from another in the frame they share.
struct FormaClave {
    QString nombre;                    // the window's name
    general::MarcoEstandar marco;      // caption bar and bar buttons with their tooltips
    int contextoAyuda;                 // help context of F1
    ranuras::Ranura tabla;             // the slot of the window's table
    QString indice;                    // the table's key index, on which the window seeks and browses
    std::vector<schema::Campo> campos; // the table's first fields: Text1(i) shows field i - 1; the first
                                       // `claves` make the key
    int claves;
    bool recorta;                // the boxes are stored without the blanks around them
    bool avisaBorrarInexistente; // a delete of a key not on file is told; otherwise nothing is said
    bool cierraTrasEscape;       // Escape that saves closes the window once the save has gone through
};

// A window over one table of the recordset array, one row at a time: its boxes Text1(i) show the row's
// fields in order, the first of them its key. The bar saves (the box being edited is left first, then the
// window's checks, then the row is changed or added by its key, and the window cleared; a refused or failed
// save keeps what the boxes hold), deletes the row of the key without a question, clears, browses the table
// in key order, lists it and starts the calculator. Escape saves while the key boxes hold a key and closes
// the window otherwise.
class VentanaClave : public general::VentanaRegistro {
    Q_OBJECT
public:
    bool Grabar() override;
    void Borrar_Click();
    void Cancela_Click();

    // The row on which the table stands, into the boxes (a Null as the empty text).
    virtual void CargaCampos();
    // The boxes into the row on which the table stands, opened by the caller for adding or editing.
    void VuelcaCampos();
    // Empties the boxes from Text1(primero) to Text1(ultimo); the key kept is then the first box's text.
    virtual void LimpiaCampos(int primero, int ultimo);

protected:
    VentanaClave(FormaClave forma, SesionPactor& sesion, const QString& disposicion);

    store::Sesion& estado() const { return sesion_.modulo.sesion; }
    SesionPactor& sesionPactor() const { return sesion_; }
    dao::Recordset& tabla() const { return TablaPactor(estado(), forma_.tabla); }
    int numeroCampos() const { return int(forma_.campos.size()); }

    // One row per box, showing its field; the window adds what its boxes do and hands them to defineCampos.
    std::vector<forms::FieldRow> filasCampos();
    // The texts of the key boxes.
    std::vector<rt::Variant> clave() const;
    // The table on its key index, and sought on the key given; true when it holds that row.
    void ponIndice(dao::Recordset& t) const;
    bool buscaClave(const std::vector<rt::Variant>& valores);
    // What leaving a key box that changed shows: the row of the key given, or, for a new one, the boxes from
    // Text1(desde) on emptied (and the first box too when its value is zero). An empty table seeks nothing
    // and the boxes keep what they hold.
    void muestraClave(const std::vector<rt::Variant>& valores, int desde);

    // The checks before a save; false after telling the user what is missing, the focus on its box.
    virtual bool compruebaAntesDeGrabar() = 0;
    // Whether the key may be deleted at all; false after telling the user why not.
    virtual bool puedeBorrar() { return true; }
    // Whether the boxes hold a key that Escape saves.
    virtual bool hayClave() const = 0;
    // The listing of the bar's button Pendientes.
    virtual void GeneraPendientes() = 0;
    // A key typed into a box; the boxes' figures judge it, and a window may add its own rule.
    virtual void teclaEnCaja(forms::EventArgs&) {}

    void escribe() override;
    void teclaEscape() override;
    void onLoad() override;
    void onResize() override { CenterOnScreen(); }

    // The box that had the focus last, and the focus back to it.
    void enfocaCampoActivo();
    int CampoActivo = 1;
    // The first box's text as it got the focus, or as the window last emptied or showed it: leaving the box
    // with the same key seeks nothing.
    QString ClaveAnterior;

private:
    void entra(forms::Control& caja);
    void navega(general::Movimiento movimiento);
    void pendientes();

    FormaClave forma_;
    SesionPactor& sesion_;
    QStringList fila_;
};

} // namespace pactor
