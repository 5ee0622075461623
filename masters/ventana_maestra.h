#pragma once

#include "masters/ficha_maestra.h"

#include "general/ui/navega_registro.h"
#include "general/ui/sesion_libreria.h"
#include "general/ui/ventana_registro.h"

#include "platform/dao/types.h"

#include <QStringList>
#include <optional>

namespace basteo {

// The master-file window: one table of the session, one record at a time, by the code in its key box. Leaving
// the key box on a stored code shows its record, on any other code empties the other boxes for a new one. A
// save writes the record of the key box's code, replacing the stored one or adding it, and empties the
// window; a delete removes it at once; the bar browses the table in code order, lists it in the listing grid
// and starts the calculator; the picture beside the key box (or F2) looks a record up. Escape saves while the
// key and the description are there, and closes the window otherwise.
class VentanaMaestra : public general::VentanaRegistro {
    Q_OBJECT
public:
    VentanaMaestra(const FichaMaestra& ficha, general::SesionLibreria& sesion);

    // The save button: the box being edited is left first, the record checked, saved, and the window
    // emptied; false when any of it did not happen.
    bool Grabar() override;
    // Writes the boxes into the record of the key box's code, added when the table lacks it; true when it
    // was written (an error goes to the error box).
    bool GrabarRegistro();
    // True when the record may NOT be saved, after saying why with the focus on the box concerned: the key
    // box, or `caja` when the key is what is missing.
    virtual bool ValidaRegistro(int caja);
    void Cancela_Click();
    void Borrar_Click();
    // The table of slot Modelo listed in the listing grid; an empty table shows none.
    void GeneraPendientes(ranuras::Ranura Modelo);
    // The boxes from the table's current record (a field without a value shows as an empty box).
    virtual void MuestraRegistro();

protected:
    // For a window that adds its own steps to the boxes' rows (filas()) before it defines its field table.
    struct SinTablaDeCampos {};
    VentanaMaestra(const FichaMaestra& ficha, general::SesionLibreria& sesion, SinTablaDeCampos);

    // One row per box of the ficha: the key box looks its code up as it is left, every box keeps its picture.
    std::vector<forms::FieldRow> filas();
    // The window's field table from its rows (where the ficha asks for it, leaving any box makes the code
    // index current first).
    void defineFilas(std::vector<forms::FieldRow> filas, std::vector<general::NumeroIdentificacion> numeros = {});

    store::Sesion& estado() const { return sesion_.sesion; }
    // The window's table; 91 while its slot is empty.
    dao::Recordset& tabla() const { return estado().tablaAbierta(ficha_.ranura); }
    int numeroCajas() const { return int(ficha_.cajas.size()); }

    // Empties boxes `primera` to `ultima` and forgets the key remembered as the key box was entered.
    void LimpiaCampos(int primera, int ultima);
    // The key that leaving the key box takes as already sought.
    void recuerdaClave(const QString& clave) { claveRecordada_ = clave; }
    // The lookup dialog over a table of the session: the line chosen, or the empty text.
    QString consultaTabla(ranuras::Ranura ranura);
    // The focus back to the box that had it last.
    void enfocaCampoActivo();

    // What a window keeps besides its boxes: emptied as the boxes are (Cancel, a delete, a code not on
    // file), and put into the fields no box shows before a record is written.
    virtual void olvidaLoQueNoEsCaja() {}
    virtual void completaFila(QStringList& fila) { (void)fila; }
    // The record being added or edited takes the window's row: field i-1 from box i, and the fields no box
    // shows as completaFila leaves them.
    virtual void AsignaCampos(dao::Recordset& t);

    void onLoad() override;
    void onResize() override { CenterOnScreen(); }
    void escribe() override;
    void teclaEscape() override;

    int INDICE = 1;

private:
    bool dejaClave();
    void entra(forms::Control& caja);
    void consulta();
    void navega(general::Movimiento movimiento);
    // The table back on the record the buttons reached last (when they have reached one); false when that
    // record has been deleted since.
    bool vuelveAMarca(dao::Recordset& t);
    // One record back, and from before the first record to the last.
    void retrocedeDandoLaVuelta(dao::Recordset& t);
    void pendientes();

    const FichaMaestra& ficha_;
    general::SesionLibreria& sesion_;
    // The window's record as texts, one per field of the table.
    QStringList fila_;
    QString claveRecordada_;
    std::optional<dao::Bookmark> Marca;
};

} // namespace basteo
