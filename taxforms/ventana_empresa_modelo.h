#pragma once

#include "general/ui/ventana_formulario.h"

#include <QString>
#include <cstdint>

namespace dao {
class Recordset;
}

namespace fiscarn {

struct ModuloFiscarn;
struct ResultadoGrabacion;

// What the return windows and the form-190 summary window share, each a form kept with its company in box 4
// and the declarant's data: the focus starts in the company box; leaving asks nothing, as Grabar alone
// saves; F5 and F8 press Mantenimiento and Automatico, and the key still reaches the box; the Automatico
// button's caption is the calculation mode; a save of company and form says what it met of another
// terminal. The lookup pictures Image1 run Image1_Click, list in the order of the mouse button that
// pressed them and show their tooltips (1 tax offices, 2 administrations, 4 companies, 9 street types); the
// label Label2 repeats box 8; the window is centred on the screen; the print dialog and the diskette window
// call AsignaEmpresas and AsignaModelo by name.
class VentanaEmpresaModelo : public general::VentanaFormulario {
    Q_OBJECT
public:
    static constexpr int CajaEmpresa = 4;
    // Box 4's text: black, or red while its code is one another terminal took.
    static constexpr std::uint32_t Negro = 0x000000;
    static constexpr std::uint32_t Rojo = 0x0000FF;

    // How a save of company and form ended.
    enum class Grabacion {
        Grabada,        // both written
        EmpresaOcupada, // another terminal stored a company under this new code: nothing written, box 4 red
        ModeloOcupado,  // the company written; another terminal stored the form this window took for new
        Fallida,        // an error or a refusal, shown; what was typed is kept
    };

    virtual void Mantenimiento_Click() = 0;
    virtual void Automatico_Click() = 0;
    virtual void Image1_Click(int indice) = 0;
    // The current row of the companies table, and of the form's table, into their boxes. The argument is not
    // used.
    virtual void AsignaEmpresas(const QString& = {}) = 0;
    virtual void AsignaModelo(const QString& = {}) = 0;

    bool automatico() const;

protected:
    VentanaEmpresaModelo(ModuloFiscarn& modulo, const QString& nombre, general::MarcoEstandar marco,
                         const general::Deslizamiento& deslizamiento);

    // The companies table of the tax-forms database.
    dao::Recordset& empresas() const;
    // The tax number of the company that files the form, in box 7 of every layout.
    static std::vector<general::NumeroIdentificacion> numerosDelDeclarante();
    // The boxes into the rows the field table shows, `cambia` the rows, the boxes from them.
    template <class Cambio> void rellena(Cambio&& cambia) {
        campos().save();
        cambia();
        campos().show();
    }

    // The record window's save (escribe() writes the rows and notes what it met with `anota`) once
    // antesDeGrabar() lets it, then says what it stored and where; when another terminal's company stopped
    // it, says so and puts the focus on box 4 in red; when another terminal's form was found stored, says
    // that the changes are given up.
    Grabacion graba();
    // What the boxes need before a save: false, once said, refuses it with every box kept.
    virtual bool antesDeGrabar() { return true; }
    // The form a save stores, as the message after it names it: "el Modelo 110 de la empresa ...".
    virtual QString formaGrabada() const = 0;
    // The year whose payees the form's figures were last extracted from; forgotten once the boxes hold none
    // (emptied, or a stored form's).
    void anotaExtraccion(const QString& ejercicio) { ejercicioExtraido_ = ejercicio; }
    void olvidaExtraccion() { ejercicioExtraido_.clear(); }
    // False, once `aviso` is said (%1 the year extracted, %2 the year named) with the focus on the year box,
    // when the figures came from another year's payees than the year box names: a form is never saved with
    // another year's figures.
    bool extraidoDelEjercicio(int cajaEjercicio, const QString& aviso);
    // The company on screen as a message names it: "la empresa 00001 (Zapatería Bernal, S.L.)", the code
    // alone without a name.
    QString empresaNombrada() const;
    void anota(const ResultadoGrabacion& resultado);
    void ponModo(bool automatico);

    void onActivate() override;
    void onResize() override { CenterOnScreen(); }
    void onUnload(int& cancel) override;
    void onKeyDown(int& keyCode, int shift) override;

    ModuloFiscarn& modulo_;

private:
    Grabacion grabacion_ = Grabacion::Grabada;
    // The name of the company another terminal stored under the code this window took for new.
    QString nombreOcupado_;
    QString ejercicioExtraido_;
};

} // namespace fiscarn
