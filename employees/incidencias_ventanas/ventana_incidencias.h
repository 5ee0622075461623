#pragma once

#include "general/ui/sesion_libreria.h"

#include "general/ui/navega_registro.h"
#include "general/ui/ventana_registro.h"

#include <functional>
#include <optional>

namespace obrant {

// What tells one incident window from another in the frame they share.
struct FormaIncidencias {
    QString nombre;      // the window's name, which the listing of its incidents goes by
    QString titulo;      // the caption bar's text
    QString ayudaGrabar; // the tooltips of the save and delete buttons
    QString ayudaBorrar;
    int contextoAyuda;     // the help context of F1
    ranuras::Ranura tabla; // the slot of the window's table
    QString indice;        // the table's key index
    int cajaTrabajador;    // the index of the worker-number box
    int ultimaCaja;        // the index of the last box
    // Whether the window reads the master-files library's shared number as it loads, so that it cannot load
    // without that library.
    bool leeManFijo;
};

// The frame the incident windows share, over the table of their slot: the bar pages through the whole
// table in the order of its index, saves, deletes, clears, lists and starts the calculator; Escape saves
// when the boxes hold a key, and closes the window otherwise. A save runs the leave checks of the box being
// edited first, then the window's own checks, then writes the incident, all or nothing, and clears the
// boxes; a check that fails tells the user why and keeps what the boxes hold.
class VentanaIncidencias : public general::VentanaRegistro {
    Q_OBJECT
public:
    bool Grabar() override;
    void Borrar_Click();
    void Cancela_Click();
    // Shows the row on which the window's table stands.
    virtual void MuestraRegistro() = 0;

protected:
    VentanaIncidencias(FormaIncidencias forma, general::SesionLibreria& sesion);

    store::Sesion& estado() const { return sesion_.sesion; }
    // The window's table; 91 while its slot is empty.
    dao::Recordset& tabla() const { return estado().tablaAbierta(forma_.tabla); }
    // The active company's database (NOM<c>.MDB).
    std::shared_ptr<dao::Database> baseEmpresa() const;

    // The checks before a save; false after telling the user what is missing, the focus on its box.
    virtual bool compruebaAntesDeGrabar() = 0;
    // Removes the incident of the boxes' key; false when there is none.
    virtual bool borra() = 0;
    // Empties the boxes after a click on Cancela or a delete (`trasGrabar` false) or after a save.
    virtual void limpia(bool trasGrabar) = 0;
    // Whether the boxes hold a key that Escape saves.
    virtual bool hayClave() const = 0;
    // Empties the boxes from index `primero` to `ultimo`, and forgets what they held.
    virtual void LimpiaCampos(int primero, int ultimo) = 0;
    // What the window shows of the worker of a new code in the worker box.
    virtual void muestraTrabajador(const QString& nombre) = 0;

    // The worker box's leave check: the code padded with zeros; a code other than the one the box held as
    // it got the focus is looked up, and a worker on file shown. Any other code empties the window from the
    // worker box on (told when it is not blank) and keeps the focus.
    bool dejaTrabajador();

    // A box's leave check that notes the box when it refuses its text: a click on the bar that the box kept
    // the focus from does not save.
    std::function<bool(forms::Control&)> comprueba(std::function<bool(forms::Control&)> prueba);
    // Records the box that got the focus; the worker box remembers the code it held.
    void entra(forms::Control& caja);
    // The focus back to the box that had it last.
    void enfocaCampoActivo();
    // A key typed clears a refusal.
    void teclaEnCaja(forms::EventArgs& a);

    // The payroll lookup dialog over a query of a database file of the data folder, or over ready-made
    // lines: the line chosen, or the empty text.
    QString consulta(const std::vector<rt::Variant>& columnas, const QString& sql, const QString& fichero,
                     const QString& titulo, const std::vector<rt::Variant>& parametros);
    QString consultaLineas(const std::vector<rt::Variant>& lineas, const QString& titulo);
    // Whether a slot's table has rows, telling the user when a lookup has nothing to show.
    bool hayParaConsulta(ranuras::Ranura ranura, const QString& titulo) const;
    // The worker lookup: the number and the composed name of the worker chosen; nothing when none was.
    struct Trabajador {
        QString codigo;
        QString nombre;
    };
    std::optional<Trabajador> eligeTrabajador();

    // The frame, then the window's own load steps; when the master-files library the window needs cannot be
    // created, its error box, and only the frame (cargada() is then false).
    void onLoad() override;
    bool cargada() const { return cargada_; }
    // Whenever its size changes the window stands in the middle of the screen.
    void onResize() override { CenterOnScreen(); }
    void teclaEscape() override;

    int CampoActivo;
    QString CodigoAnterior;

private:
    void navega(general::Movimiento movimiento);
    void pendientes();

    FormaIncidencias forma_;
    general::SesionLibreria& sesion_;
    forms::Control* rechazada_ = nullptr;
    bool cargada_ = false;
};

} // namespace obrant
