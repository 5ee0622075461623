#pragma once

#include "taxforms/cajas_ventana.h"
#include "taxforms/declaraciones/diseno_declaracion.h"

#include "taxforms/ventana_empresa_modelo.h"

#include <QStringList>

namespace dao {
class Recordset;
}

namespace fiscarn {

struct ModuloFiscarn;

// The window of a withholding return (M110Pa01 for return 110, M111pa01 for return 111, and their later
// layouts N110Pa01, N111Pa01 and E110Pa01 in euros): one return per company and period of a year in the
// layout's table of that year's tax-forms database, shown as the official form. Leaving the company box shows
// the company's data, leaving the period box (or the year box with another year) its stored return, or a new
// one extracted from the form-190 payees in automatic mode with the signature of the working date; in
// automatic mode the total and the payment part follow the boxes. Grabar writes the company row and the
// return row together and empties the window; Borrar removes the return at once; Cancela empties the window
// and keeps the mode.
// A save refuses a company or a return that another terminal created since this one took it for new.
class VentanaDeclaracion : public VentanaEmpresaModelo {
    Q_OBJECT
public:
    VentanaDeclaracion(ModuloFiscarn& modulo, const DisenoDeclaracion& diseno);
    ~VentanaDeclaracion() override;

    const DisenoDeclaracion& diseno() const { return diseno_; }

    // The current row of the return table into the return's boxes and the year box; the calculation mode
    // from its last field, the return's own payment data for the payment part. The argument is not used.
    void AsignaModelo(const QString& = {}) override;
    // The current row of the companies table into the declarant's boxes and the company box, a field without
    // value as empty; the company's payment data. The argument is not used.
    void AsignaEmpresas(const QString& = {}) override;
    // The company and the return, with its year and period as the print dialog puts them.
    void AsignaGuardado() override;
    // Writes the company row and the return row in one transaction. False, and every box kept, when another
    // terminal has meanwhile stored the company under this new code, or the save failed (the error shown);
    // true when both were written, or the company was and the return was found stored by another terminal
    // meanwhile (said): the window's return is then given up.
    bool grabarEmpresaModelo();
    // The sections' boxes from the form-190 payees of the company, year and period on screen, in the year's
    // own tax-forms database. A year without one, and a company on file whose payees give the period
    // nothing, are told so, with the step that brings them; a layout whose boxes are typed says so when the
    // user asked for the extraction (`pedida`).
    void AlEntrar(bool pedida);
    void CALCULOS();
    // True, after saying which and with the focus on its box, when the company, the year or the period is
    // missing, or the check itself failed (the error shown). FaltaClave of the later layouts.
    bool CompruebaSeleccion(int empresa, int ejercicio, int periodo);
    // Empties boxes `primera` to `ultima`, their text black, forgetting the company and period last entered
    // as it passes their boxes. LimpiaCampos of the later layouts.
    void LimpiaCasillas(int primera, int ultima);
    // The tax office of the general settings into three boxes, as stored.
    void AsignaDelegacionGeneral(int delegacion, int administracion, int codigo);
    // The printed mark on the current row of the return table in `tabla`: false when the user gave up on a
    // row another user holds, or the mark failed (the error shown).
    bool MarcaImpreso(int tabla);

    // The bar.
    bool Grabar() override;
    void Borrar_Click();
    void Cancela_Click();
    void Automatico_Click() override;
    void Mantenimiento_Click() override;
    void Pendientes_Click();
    void Impresora_Click();
    void Laser_Click();
    void VerErrorLaser_Click();
    // The lookup pictures, and F2 in their boxes: 1 the tax offices, 2 their administrations, 4 the
    // companies, 9 the street types, the first debit-account box the company's bank accounts.
    void Image1_Click(int indice) override;

protected:
    void onLoad() override;
    void teclaEnCaja(forms::EventArgs& args) override;
    void teclaEscape() override;
    bool puedeBajarPagina() override;
    void escribe() override;
    // In automatic mode the total and the payment part summed from the boxes; refused, said, while the
    // sections hold figures extracted for another year than the year box's.
    bool antesDeGrabar() override;
    QString formaGrabada() const override;
    int ranuraModelo() const override { return diseno_.tabla; }
    // The input of the laser print made from the boxes, for a layout the agency's program prints.
    bool ficheroAdmitido(Paso paso) override;

private:
    // ventana_declaracion_cajas.cpp: the field table and the boxes' events.
    std::vector<forms::FieldRow> filas();
    void entra(forms::Control& caja);
    void deja(forms::Control& caja);
    void dejaEmpresa();
    void dejaEjercicio();
    void dejaPeriodo();
    double numeroDePeriodo() const;
    void teclaPulsada(forms::EventArgs& args);

    // ventana_declaracion_registro.cpp
    // The return of the company and period on screen in the year the year box names, current in its table.
    bool buscaModelo();
    // The box of the amount the payment part follows: the result of a complementary return, else the total.
    int cajaImporte() const;

    // ventana_declaracion_impresion.cpp
    void avisaSinImpresion(const char* aviso);
    void muestraErrores();
    QString ficheroErrores() const;

    void consultaTabla(int indice);
    void consultaCuentas();

    const DisenoDeclaracion& diseno_;
    CajasVentana cajas_;
    // The return and the company as texts by field, as the field table shows and saves them.
    QStringList filaModelo_;
    QStringList filaEmpresa_;
    QString EmpresaAnterior;
    QString PeriodoAnterior;
    // The total as the last calculation wrote it, or as the return was loaded: what the payment marks
    // assign again.
    QString ImporteFormateado;
};

} // namespace fiscarn
