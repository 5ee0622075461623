#pragma once

#include "general/ui/sesion_libreria.h"
#include "payroll/ventanas/pantalla_nomina.h"
#include "payroll/ventanas/registro_nomina.h"

#include "general/ui/navega_registro.h"
#include "general/ui/ventana_registro.h"

#include <functional>

namespace rendak {

// The payslip screen: one stored payslip of the active company and year (a row of table Nomina) laid out like
// the official payslip on a tall picture that scrolls. Giving month, type, worker and situation shows the
// stored payslip of that key or prepares a new one from the worker's situation; the boxes check and total
// themselves as they are left. The save stores the payslip and its payroll history (concept lines, summary
// row, contribution-document lines) together; the delete removes both. The bar browses the stored payslips
// in key order and opens the printing of the payslip on screen or of stored ones.
class Nomina : public general::VentanaRegistro, public PantallaNomina {
    Q_OBJECT
public:
    // What the two print buttons open: the printing dialog of the payslip on the screen, and the choice of
    // stored payslips to print. They belong to the library's printing.
    struct Impresion {
        std::function<void(Nomina&)> pantalla;
        std::function<void(Nomina&)> seleccion;
    };

    Nomina(general::SesionLibreria& sesion, Impresion impresion);

    // PantallaNomina: the value of field i's control as the screen shows it (a box's text, a list's
    // choice), and a message with the exclamation icon. The printing reads and fills the payslip this way.
    QString caja(int indice) const override;
    void ponCaja(int indice, const QString& valor) override;
    void avisa(const QString& mensaje) override;
    // The control of field i: the box Text1(i), or the list Combo1(i).
    forms::Control& controlCampo(int indice) const;

    // The header must hold month, type, worker and situation; the first missing one is told and takes the
    // focus.
    bool ValidaCabecera();
    bool ValidaConceptosDeCasilla();
    // The save: the header check, then the payslip and its history in one transaction; the screen is
    // emptied once they are stored. A failure is told and leaves the stored payslip and its history as they
    // were, and the screen as it is.
    bool Grabar() override;
    // Empties the screen, scrolled to the top, with the focus on the month.
    void Cancela_Click();
    // Deletes the stored payslip of the header's key with its payroll history, after the user agrees.
    void Borrar_Click();
    // The current row of table Nomina on the screen.
    void MuestraNomina();
    // A payslip record on the screen (the printing loads stored payslips this way), and the screen as a
    // record.
    void MuestraRegistro(const RegistroNomina& registro);
    RegistroNomina AsignaNomina();
    // Empties boxes primero to ultimo; the lists lose their choice.
    void LimpiaCampos(int primero, int ultimo);
    // The sum of the amount boxes from primero to ultimo, rounded after each addition as the screen's
    // currency rounds; the empty text for 0.
    QString SumaTotales(int primero, int ultimo);

    // The company's currency flag, read as the window opens: "P" pesetas (the net pay is shown in euros too),
    // "E" euros.
    const QString& moneda() const { return moneda_; }

protected:
    void onLoad() override;
    void escribe() override;
    void teclaEscape() override;

private:
    // nomina_campos.cpp: the field table and what entering, typing into and leaving the boxes does.
    std::vector<forms::FieldRow> filas();
    void entra(forms::Control& caja);
    void deja(forms::Control& caja);
    void cambia(int indice);
    void teclaTipoIT(forms::EventArgs& a);
    void dejaTrabajador();
    void dejaSituacion();
    void dejaPorcentaje(int indice);
    void dejaConcepto(int indice);
    QString formato() const;
    void verCaja(const forms::Control& caja);
    void desplaza(int top);

    // nomina_consultas.cpp: the lookups behind the pictures and F2, and the worker's stored payslips (F3).
    void consultaTipo();
    void consultaTrabajador();
    void consultaSituacion();
    void consultaConcepto(int indice);
    void consultaTipoIT(int indice);
    void consultaNominas();
    QString consulta(const std::vector<rt::Variant>& columnas, const QString& sql, const QString& base,
                     const QString& titulo, const std::vector<rt::Variant>& parametros = {});
    QString consultaLista(const std::vector<rt::Variant>& lineas, const QString& titulo);

    // nomina.cpp: the bar.
    void navega(general::Movimiento movimiento);
    void imprime(const std::function<void(Nomina&)>& dialogo);
    void ponTipo(int indice, const QString& tipo);
    QString tipo(int indice) const;
    // Month, type, worker and situation as the boxes hold them now, trimmed.
    QString claveEnPantalla() const;
    // Whether the screen holds a payslip: a stored one shown, or one being typed in (a concept line or an
    // amount to pay or deduct). What the screen says of a key it holds no stored payslip for, which is not
    // one the payroll run calculated: those are kept in the payroll history, not here.
    bool tieneNomina() const;
    QString sinNominaGuardada() const;
    void imprimePantalla();
    dao::Recordset* tabla() const;

    store::Sesion& sesion_;
    Impresion impresion_;
    RegistroNomina registro_;
    QString moneda_;
    // The key of the payslip the screen holds, so leaving the situation box again keeps what was typed.
    QString claveMostrada_;
    // The screen shows a stored payslip.
    bool guardada_ = false;
};

// Opens the payslip screen modally over the library's session; returns when it closes.
void abreNomina(store::Sesion& sesion, Nomina::Impresion impresion);

} // namespace rendak
