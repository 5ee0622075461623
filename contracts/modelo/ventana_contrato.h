#pragma once

#include "contracts/modelo/model_spec.h"
#include "store/schema/campo.h"

#include "general/ui/sesion_libreria.h"
#include "general/ui/ventana_formulario.h"

#include "platform/dao/types.h"
#include "platform/runtime/dates.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace dao {
class Recordset;
}

namespace mudral {

class LibreriaImprContrato;

// The window every contract and document model is: a facsimile of the official form, its pages one below the
// other on a document that a scroll bar moves under the button bar, filled from the payroll records and kept
// as one row per worker, situation and contract start date in the model's table. The model (ModelSpec and its
// layout) says what tells one form from another.
//
// Leaving the worker box with a worker on file fills the window for his latest situation; leaving the
// situation box fills it for that situation, the start date kept; leaving the start date shows the contract
// kept under the three, when there is one. Grabar keeps the window's contract (the key complete first) and
// leaves the window as it opened: empty, at its top, the focus in the worker box; Borrar removes the kept
// contract at once; Cancela empties the window; Salir closes it without a question. The mouse wheel moves
// the document as the scroll bar does.
class VentanaContrato : public general::VentanaFormulario {
    Q_OBJECT
public:
    // `impresion`: the contract print dialog's state of the library that opens the window.
    VentanaContrato(const ModelSpec& modelo, general::SesionLibreria& sesion,
                    LibreriaImprContrato& impresion);
    ~VentanaContrato() override = default;

    const ModelSpec& modelo() const { return modelo_; }

    // Clears boxes 3 on and fills the boxes the payroll records give: the worker's, for the latest situation
    // when `Indice` is 1 (the worker box was left) or the situation in box 2 when it is 2, its work centre
    // and contribution account, the company's representative and the company; a model without payroll data
    // only proposes the situation, and a model with its own fill-in runs that instead. Raises what the tables
    // raise.
    void Poneregistro(int Indice);
    // Empties boxes `Desde` to `Hasta`, their text black.
    virtual void LimpiaCampos(int Desde, int Hasta);
    // The kept contract the table stands on into boxes 4 on; the key boxes stay as typed.
    virtual void AsignaRegistro();
    // Writes the window's contract over the one kept under its key, or adds it, once confirmaGrabacion() lets
    // it; false after the error box or the refusal.
    bool GrabarRegistro();
    // The save button: the box being edited is left, the key checked, the contract written and the window
    // emptied; false when any of it did not happen.
    bool Grabar() override;
    virtual void Borrar_Click();
    virtual void Cancela_Click();
    // True, after saying which and with the focus on its box, when a part of the key is missing (ValidaClave
    // of the contract models that check the key before a save, CompruebaClave of the document windows).
    virtual bool FaltaClave();
    // The lookup pictures beside the key boxes, and F2 in those boxes: 1 the workers' list, 2 the worker's
    // situations; any other number opens nothing.
    virtual void Image1_Click(int Index);
    // The clause button: a clause picked from the stored ones into the free clause lines, or the warning that
    // the last one is taken; the focus then on the last clause line.
    void cmdClausulas_Click();
    // The clause picked into the blank lines `primera` to `ultima` that follow the last line holding text.
    void InsertaClausula(int primera, int ultima);
    // The print button: the contract print dialog over the window as it stands.
    void Impresora_Click();

protected:
    // A window of its own kind on the frame: it binds its boxes itself, with defineCampos.
    struct CamposPropios {};
    VentanaContrato(const ModelSpec& modelo, general::SesionLibreria& sesion, LibreriaImprContrato& impresion,
                    CamposPropios);

    void onLoad() override;
    void onActivate() override;
    void onResize() override { CenterOnScreen(); }
    void teclaEnCaja(forms::EventArgs& args) override;
    void escribe() override;
    void teclaEscape() override;
    void onUnload(int& cancel) override;

    // The focus step of every box: the box remembered, the Tab guard at either end, the caret at the end and
    // the document moved to show it.
    void entra(forms::Control& caja);
    // The number at the front of the box in the picture; zero (and a box without a number) a single blank.
    void normaliza(int caja, const QString& mascara);
    // The focus to the first key box still empty: the worker, else the situation.
    void enfocaClaveVacia();
    double situacionPorNumero() const;
    // After a save: as after the window's opening.
    void empiezaDeNuevo();
    store::Sesion& estado() const { return sesion_.sesion; }
    // The table of a slot; 91 while the slot is empty.
    dao::Recordset& tablaDe(ranuras::Ranura ranura) const;
    dao::Recordset& tabla() const { return tablaDe(modelo_.tabla); }
    // The table on the contract of the window's key; false when it keeps none (or the date is blank).
    virtual bool buscaContrato(dao::Recordset& contratos);
    // What the save needs to be asked of the user before anything is written: false, once told, writes nothing
    // and keeps the window as it is.
    virtual bool confirmaGrabacion() { return true; }
    // The fields of the table and what the save writes into them from the boxes, worked out before the row is
    // touched (so a box that is no date leaves the table as it was): a date box as its date, an empty one as
    // Null. The same copy is Altaregistro of the model window frame, VuelcaCampos of the contract-model
    // window template, CopiaRegistro of the document windows and AsignaCampos of the TA.2 window.
    using CamposRegistro = std::vector<std::pair<int, rt::Variant>>;
    virtual CamposRegistro CopiaCamposRegistro();
    // A field of the model's table as a field table reads and writes it, by its position; 3265 for none.
    schema::Campo campoDeLaTabla(int posicion) const;
    // Box 2 takes the latest situation of the worker in box 1, when he has one on file.
    void proponSituacion();

    // The worker whose data the window holds: leaving his number unchanged fills nothing again.
    QString clavefich;

private:
    // The boxes and the session as a model's own fill-in sees them.
    class Cajas final : public CajasModelo {
    public:
        explicit Cajas(VentanaContrato& ventana) : ventana_(ventana) {}
        QString texto(int caja) const override { return ventana_.texto(caja); }
        void ponTexto(int caja, const QString& texto) override { ventana_.ponTexto(caja, texto); }
        store::Sesion& sesion() const override { return ventana_.estado(); }

    private:
        VentanaContrato& ventana_;
    };

    std::vector<forms::FieldRow> filas();
    // A document's hidden box 3 dates its last edit: today, whenever a box takes the focus.
    void fechaDeEdicion();
    void consultaTrabajador();
    void consultaSituacion();
    bool dejaTrabajador();
    // The worker box left in a model with its own fill-in.
    void dejaTrabajadorConRelleno(const QString& codigo);
    void dejaSituacion();
    bool dejaFecha();
    // The model's own step as box `caja` is left; an error goes to the error box.
    void accionAlDejar(int caja);
    // Whether the model takes box `caja` as a date though no date field keeps it.
    bool otraFecha(int caja) const;
    void ponTrabajador(dao::Recordset& fijos);
    // Whether the table keeps field `campo` as a date.
    bool campoDeFecha(int campo) const;

    const ModelSpec& modelo_;
    general::SesionLibreria& sesion_;
    LibreriaImprContrato& impresion_;
    // The window's contract as texts, one per field of the table, as the field table shows and saves it.
    QStringList fila_;
    Cajas cajas_{*this};
};

// The start date of a contract key as the table keeps it: the box's "dd/mm/yy" (years up to 29 in this
// century, the rest in the last), for the seek and the save alike. Raises 13 for a text that is no date.
rt::Date fechaDeClave(const QString& texto);

// Which of a work centre's three contribution accounts a situation takes, by its contract number and its
// assimilated-regime mark, both read as numbers.
enum class CuentaCotizacion { Formacion, Asimilada, General };
CuentaCotizacion cuentaDeCotizacion(double contrato, double marca);

} // namespace mudral
