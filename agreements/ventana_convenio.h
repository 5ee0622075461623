#pragma once

#include "agreements/escrituras_convenio.h"
#include "agreements/modulo_pactor.h"
#include "agreements/nivel_convenio.h"
#include "agreements/paginas_extras.h"
#include "agreements/rejilla_conceptos.h"

#include "general/ui/navega_registro.h"
#include "general/ui/ventana_registro.h"

#include <array>
#include <memory>
#include <optional>

namespace forms {
class FlexGrid;
class TabControl;
} // namespace forms

namespace pactor {

// The agreement window of a level ("MConGeneral", "MConEmpresa"): an agreement and a category in the header
// Text1(1) to Text1(4); on page 0 of SSTab1 the category's concept lines in the grid Grid1, one row a line in
// concept-number order, and the line editor (Text2(1) number, Text2(2) reduced text, Combo1(1) type,
// Combo1(2) credit or deduction, Check1(1) to Check1(12) the flags, Text2(3) amount) with its buttons
// "Guardar Linea" (Command1) and "Borrar Linea" (Command2); on pages 1 and 2 the agreement's extras.
// Grabar stores the line being edited on page 0 and closes the category, or the agreement's extras on the
// other pages; Borrar deletes the category with its lines (the extras too when it was the agreement's
// last), or the extras on the other pages; the moves page through agreement and category pairs on page 0
// and through the extras records on the others. Escape saves while agreement, category, concept number and
// type are given, and closes the window otherwise.
class VentanaConvenio : public general::VentanaRegistro {
    Q_OBJECT
public:
    VentanaConvenio(SesionPactor& sesion, const NivelConvenio& nivel);
    ~VentanaConvenio() override;

    bool Grabar() override;

protected:
    void escribe() override;
    void teclaEscape() override;
    void onLoad() override;
    void onUnload(int& cancel) override;
    void onResize() override { CenterOnScreen(); }
    void onKeyDown(int& keyCode, int shift) override;

private:
    // --- The frame (ventana_convenio.cpp) -------------------------------------------------------------
    store::Sesion& estado() const { return sesion_.modulo.sesion; }
    dao::Recordset& lineas() const { return TablaPactor(estado(), nivel_.lineas); }
    dao::Recordset& extrasTabla() const { return TablaPactor(estado(), nivel_.extras); }
    // The general agreement lines, which tell the agreements a company may keep.
    dao::Recordset& lineasGenerales() const { return TablaPactor(estado(), ranuras::ConGeneralConceptos); }
    TablasConvenio tablas() const;
    QString fichero() const;
    forms::FlexGrid& rejilla() const;
    forms::TabControl& paginas() const;
    int pagina() const;
    forms::Control& caja2(int indice) const { return control(QStringLiteral("Text2"), indice); }
    QString texto2(int indice) const;
    void ponTexto2(int indice, const QString& texto);
    QString tipo() const;
    void ponTipo(const QString& texto);
    void cambiaPagina();
    void pendientes();
    void consultaFormula();
    void consultaNomina();
    // The focus back to the header box IndiceActivo names, when it names one that can take it.
    void enfocaCabeceraActiva();

    // --- The header (ventana_convenio_cabecera.cpp) ---------------------------------------------------
    std::vector<forms::FieldRow> filasCabecera();
    void entraCabecera(forms::Control& caja);
    void dejaCabecera(forms::Control& caja);
    void dejaConvenio();
    void dejaCategoria();
    void consultaConvenio();
    void consultaCategoria();
    // The agreement's extras record on show, or the pages emptied when it has none; an empty table leaves
    // them as they are. True when the record was shown.
    bool muestraExtrasDe(const QString& convenio);

    // --- The grid (ventana_convenio_rejilla.cpp) ------------------------------------------------------
    void CargaRejilla();
    void CargaLinea();
    void LimpiaLinea(int n);
    void LimpiaCabecera(int primero, int ultimo);
    void BorraLineasMarcadas();
    void clickRejilla();
    void teclaRejilla(forms::EventArgs& a);
    void ResaltaLineaActual();
    // Writes the lines of the agreement and category on show from concept number `desde` up into their
    // rows, the rows after a new line moving down one.
    void ActualizaRejilla(const QString& desde);

    // --- The line editor (ventana_convenio_linea.cpp) -------------------------------------------------
    std::vector<forms::FieldRow> filasLinea();
    void dejaNumero();
    int ValidaTipos(int tecla);
    void teclaTipo(forms::EventArgs& a);
    void teclaAbonoDescuento(forms::EventArgs& a);
    void bajaTeclaCombo(forms::EventArgs& a);
    void clickCombo(forms::EventArgs& a);
    void EligeFormula();
    void consultaConcepto();
    void listaTipos();
    void AsignaLinea();
    // The line check before a store; true when it refused the line (after telling the user, the focus on
    // the box that lacks it, `indice` naming the header box for a missing agreement).
    bool ValidaLinea(int indice);
    // The line the window shows, as it is stored.
    QStringList lineaMostrada() const;
    void preguntaConcepto(const QString& primera);

    // --- The extras (ventana_convenio.cpp) --------------------------------------------------------------
    // The record on which `tabla` stands into the header's agreement code and the extras pages, and the
    // agreement's name from its concept lines.
    void AsignaPagas(dao::Recordset& tabla);

    // --- Moves and cancel (ventana_convenio_navega.cpp) ------------------------------------------------
    void navega(general::Movimiento movimiento);
    void navegaLineas(general::Movimiento movimiento);
    void navegaExtras(general::Movimiento movimiento);
    void RecargaRejilla();
    void Cancela_Click();

    // --- The company's transfer of a general agreement (ventana_convenio_traslada.cpp) -----------------
    void TrasladarDatos_Click();
    bool traeConvenioGeneral();
    // GrabarRegistro2: the general agreement's lines of every category over the company's, with the extras.
    void copiaConvenioGeneral();
    // The grid no longer shows the lines brought: a save stores what it shows, and leaving asks nothing.
    void olvidaTraspaso();
    // The lines brought of the agreement's category in the header into the grid; false when it has none.
    bool muestraCategoriaTraida();
    std::shared_ptr<dao::Database> baseGeneral() const;

    // --- Saving and deleting (ventana_convenio_graba.cpp) ----------------------------------------------
    bool compruebaGrabar();
    void despuesDeGrabar(bool grabado);
    bool GrabarRegistro();
    void GuardarLinea_Click();
    void BorrarLinea_Click();
    void Borrar_Click();
    void borraCategoria();
    void BorrarTodo();

    SesionPactor& sesion_;
    const NivelConvenio& nivel_;
    std::unique_ptr<PaginasExtras> extras_;
    std::unique_ptr<RejillaConceptos> rejilla_;

    // The agreement code and the category last taken as current, and the company window's last concept
    // number sought (or its agreement's name as it got the focus).
    QString clavefich, ClaveFich2, ClaveTipo;
    // The index of the box (of the header, the line editor or the extras) that got the focus last.
    int IndiceActivo = 0;
    // The next click on the grid marks one row alone; false after Ctrl in the grid, when it toggles one.
    bool presion = true;
    // Up and Down move between the boxes (3), or step through the list of Combo1(1) or Combo1(2) once after
    // a key pressed with Ctrl in it.
    int Presion2 = 3;
    // The line that the last move on page 0 reached: agreement, category and concept number.
    std::optional<std::array<QString, 3>> Marca2;
    // The company window: a general agreement brought and not yet saved; leaving then asks whether to save
    // it.
    bool Pre = false;
    // False while the grid shows the general agreement's lines brought: the next save, from any page, copies
    // them.
    bool Gsn = true;
    // Set while the window fills the type box itself, so that its list's click is no choice of the user's.
    bool llenandoTipo_ = false;
    // What Grabar is doing: the page it saves, and whether its checks passed.
    int paginaGrabada_ = 0;
    bool comprobado_ = false;
};

// The general and the company agreement windows.
std::unique_ptr<VentanaConvenio> MConGeneral(SesionPactor& sesion);
std::unique_ptr<VentanaConvenio> MConEmpresa(SesionPactor& sesion);

} // namespace pactor
