#pragma once

#include "taxforms/core/ejercicio_fiscal.h"

#include "general/ui/ventana_formulario.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace dao {
class Recordset;
}

namespace fiscarn {

struct ModuloFiscarn;
struct ResultadoGrabacion;

// A company as a message names it: "la empresa 00001 (Zapatería Bernal, S.L.)", the code alone without a
// name.
QString EmpresaNombrada(const QString& codigo, const QString& nombre);
// A sentence that begins with a form or a company so named, its first letter a capital.
QString FraseEnMayuscula(QString frase);
// What every step says first of a stored form that names another year than the database it lies in (as
// builds before each year's forms lay in their own year's database saved it), `forma` as a save names it with
// the year the row names: "La hoja resumen del Modelo 190 de la empresa 00001 (...), ejercicio 2101, se
// había grabado en .../TRIBEL01.MDB, la base de datos de Hacienda del ejercicio 2001."
QString GrabadaEnOtroEjercicio(const QString& forma, const QString& ruta, const QString& ejercicioBase);
// What a step that meets such a form elsewhere than in its window says after it, `ventana` naming where the
// form is opened ("la hoja resumen del Modelo 190"): the ways out that window offers.
QString SalidasDeOtroEjercicio(const QString& ventana, const QString& ejercicioBase);

// What the return windows and the form-190 summary window share, each a form kept with its company in box 4
// and the declarant's data: the focus starts in the company box; leaving asks nothing, as Grabar alone
// saves; F5 and F8 press Mantenimiento and Automatico, and the key still reaches the box; the Automatico
// button's caption is the calculation mode; a save of company and form says what it met of another
// terminal. The lookup pictures Image1 run Image1_Click, list in the order of the mouse button that
// pressed them and show their tooltips (1 tax offices, 2 administrations, 4 companies, 9 street types); the
// label Label2 repeats box 8; the window is centred on the screen; the print dialog and the diskette window
// call AsignaEmpresas and AsignaModelo by name, and the print dialog ImpresionAdmitida before it prints
// anything of a range.
//
// Every step that stores, prints or starts a program with a form runs one check first (pasoAdmitido), the
// strictest any of them makes: the save's, the form stored under another year, what the files' fields can
// carry; a refusal names the box or the payee, and nothing is stored, printed, marked or started.
//
// A form is of the year its year box names, and lies in that year's tax-forms database: it is looked up,
// saved, deleted and printed there, so that two years' forms of one key never meet and a form whose year is
// typed over never replaces the stored one of another year. The figures on screen keep the year they came
// from (the payees they were extracted from, or the stored form's database), and a form is never saved under
// another year than theirs.
class VentanaEmpresaModelo : public general::VentanaFormulario {
    Q_OBJECT
public:
    static constexpr int CajaEmpresa = 4;
    static constexpr int CajaEjercicio = 5;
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
    // What the print dialog calls AsignaModelo for: the stored form it is about to print into the boxes.
    virtual void AsignaModeloImpreso() { AsignaModelo(); }
    // The current rows of the companies table and of the form's table into the boxes, the form's key with
    // them, as the print dialog loads a form it prints: what its check of a range asks about.
    virtual void AsignaGuardado() {
        AsignaEmpresas();
        AsignaModelo();
    }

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
    // Whose form a step's check is for.
    enum class Paso {
        Grabacion, // the form on screen, which the step stores: asked as the save asks (antesDeGrabar)
        Impresion, // a stored form the print dialog loaded into the boxes, which nothing stores
    };
    // The one check of every step that stores, prints or starts a program with the form in the boxes, before
    // anything of it, and said when it refuses: a form stored under another year is refused with its ways
    // out (on screen, offered again: taken, the check goes on); then what the save asks (Grabacion), the
    // boxes' figures, and the fields of the files the form goes into (ficheroAdmitido; a window may make
    // them inside its save, from the rows as stored, before they are committed).
    bool pasoAdmitido(Paso paso);
    // The fields of the files the form goes into, made from what the step stores or prints: false once the
    // field one of them cannot carry is told, naming the payee or the box.
    virtual bool ficheroAdmitido(Paso) { return true; }
    // The form a save stores, as the message after it names it: "el Modelo 110 de la empresa ...".
    virtual QString formaGrabada() const = 0;

    // The slot of the form's table in the database of the year in use.
    virtual int ranuraModelo() const = 0;
    // The year the year box names: as typed, the year in use when blank.
    QString ejercicio() const;
    // The form's table in the tax-forms database of the year the year box names (TablaDelEjercicio), kept
    // open while the window works on that year; none when that year has no database.
    dao::Recordset* modelos();
    // The form's table last opened, on the stored form a lookup or the print dialog made current: what
    // AsignaModelo shows. Its year.
    dao::Recordset& modeloAbierto() const;
    const QString& ejercicioAbierto() const { return modelos_.ejercicio; }
    // The year box of the stored form shown, whose row holds `guardado`: the row's own year, the year of the
    // database it lies in when it names none; the figures shown are of that year. A row that names another
    // year than its database's (as saves left it before each year's forms lay in their own year's database)
    // is noted, with where it lies, until the form on screen is another.
    QString ejercicioDeLaFila(const QString& guardado);
    // Whether the form on screen is such a row.
    bool deOtroEjercicio() const { return ajena_.has_value(); }
    // The stored form a lookup found, shown by AsignaModelo. A row of another year than its database's is
    // shown as of its own year, and offered each way out that can be taken (ofreceSalidas). Nothing is
    // stored under another year.
    void muestraGuardado();
    // Borrar on such a row: it goes from the database that holds it; false when it is there no more.
    bool borraDeOtroEjercicio();
    // The table of a slot as the procedures given one find it: the form's table of the year for the form's
    // slot, the session's for any other.
    dao::Recordset& tablaDeRanura(int ranura);
    // Looks up the form of the key on screen with `busca` in the table of the year the year box names, which
    // becomes the year of the form on screen; false when that year holds none (or has no database). `busca`
    // is kept, to look the form up again in its own year's table (muestraGuardado): it holds what it reads
    // by value, or the window.
    bool buscaEnElEjercicio(const std::function<bool(dao::Recordset&)>& busca);
    // Leaving the year box: whether it names another year than the one the form on screen was looked up in,
    // whose form the window then looks up as for a key typed anew.
    bool otroEjercicio() const;
    // The form on screen is none of a year any more (its key emptied).
    void olvidaModelo() {
        ejercicioBuscado_.clear();
        ajena_.reset();
    }
    // The year the figures on screen came from: the payees a year's extraction read, or the stored form shown
    // (ejercicioDeLaFila); forgotten once the boxes hold none.
    void anotaCifras(const QString& ejercicio) { ejercicioCifras_ = ejercicio; }
    void olvidaCifras() { ejercicioCifras_.clear(); }
    // False, once said with the focus on the year box, when the year box names a year without a tax-forms
    // database, or another year than the figures' (`aviso`: %1 the figures' year, %2 the year named): a form
    // is stored only in its own year's database, and never with another year's figures.
    bool cifrasDelEjercicio(const QString& aviso);
    // Whether the figures on screen are of another year than the year box names (what refuses the save).
    bool cifrasDeOtroEjercicio() const;
    // The print dialog of the printing library over this window, for the company on screen and `periodo`,
    // on the form's table of the year the year box names.
    void imprimeEnDialogo(const QString& periodo);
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
    TablaEjercicio modelos_;
    QString ejercicioBuscado_;
    // How the last lookup found the form of the key on screen in a year's table.
    std::function<bool(dao::Recordset&)> busqueda_;
    QString ejercicioCifras_;
    // The stored form on screen that names another year than its database's: where it lies, and its year.
    struct FilaAjena {
        TablaEjercicio donde;
        QString ejercicio;
    };
    std::optional<FilaAjena> ajena_;

    // The ways out of a form shown of another year than its database's, as the user chooses among those that
    // can be taken: moved into its own year's database, replacing the row of its key there when one holds
    // it; given the year of the database that holds it; left as it is (and Borrar deletes it). A way taken
    // leaves the boxes as they are, the form now the row where it lies.
    void ofreceSalidas();
    void daleSuEjercicio();
    void pasa(TablaEjercicio destino, bool sustituye);
    // What the check says of such a form in a step that cannot ask.
    QString rechazoDeOtroEjercicio() const;
};

} // namespace fiscarn
