#pragma once

#include "taxforms/cajas_ventana.h"
#include "taxforms/totales_hoja_190.h"

#include "taxforms/ventana_empresa_modelo.h"

#include "platform/forms/long_run.h"

#include <QStringList>
#include <optional>

namespace dao {
class Recordset;
}

namespace fiscarn {

struct ModuloFiscarn;

// M190PA01: the summary sheet of form 190, one per company in the tax-forms database of the year its year box
// names (C190, slot 5 for the year in use), shown as the official form with the company's identification from
// the companies table (slot 3). Leaving the company box shows the company and its sheet, or a new sheet with
// the signature of the working date; in automatic mode its totals are the payee records' sums wherever the
// sheet is shown, stored or printed. Grabar writes the company row and the sheet and empties the window;
// Borrar removes the sheet shown at once; Cancela empties the window and keeps the mode. A save refuses a company or a sheet that another terminal created since this one
// took it for new. The bar also prints the sheet on the official form, prints the whole form 190 through the
// tax agency's printing program, has the diskette file checked by its validation program, shows either
// program's error report, builds a presenter's sheet from a collective diskette file and opens the diskette
// window.
class M190Pa01 : public VentanaEmpresaModelo {
    Q_OBJECT
public:
    explicit M190Pa01(ModuloFiscarn& modulo);
    ~M190Pa01() override;

    static constexpr int Cajas = 37;
    // Boxes 27 to 29: the count of payees, their perceptions and their withholdings.
    static constexpr int PrimerTotal = 27;

    // The current row of the companies table into boxes 1 to 4 and 7 to 18, a field without value as
    // empty; the company's payment data. The argument is not used.
    void AsignaEmpresas(const QString& = {}) override;
    // The current row of the summary sheets into box 5 and boxes 19 to 37; the calculation mode from its last
    // field. The argument is not used.
    void AsignaModelo(const QString& = {}) override;
    // A sheet the print dialog prints carries what its file carries: brought to it, or, when kept in manual
    // mode with other totals, as the user chooses; the totals chosen are stored with it.
    void AsignaModeloImpreso() override;
    // The sheet of the company in box 4, or a new one: the totals from the payee records in automatic mode
    // and the working date as the signature date.
    void BuscaModelo();
    // Boxes 27 to 29 from the payee records of the company in box 4, of the year box 5 names: emptied, and
    // said, for a year without a tax-forms database.
    void AlEntrar();

    // The printed mark on the current row of the table in slot `tabla`; false when the user gave up on a row
    // another user holds, or the mark failed (the error shown).
    bool MarcaImpreso(int tabla);

    // False, after saying which and with the focus on its box, when the company or the year is missing.
    bool CompruebaEmpresaAnio();
    // Empties boxes `primera` to `ultima`, their text black, forgetting the company last entered as it passes
    // box 4.
    void LimpiaCasillas(int primera, int ultima);
    // The tax office of the general settings into boxes 1 to 3.
    void AsignaDatosGenerales();

    // The bar.
    bool Grabar() override;
    void Borrar_Click();
    void Cancela_Click();
    void Pendientes_Click();
    void Impresora_Click();
    void Disco_Click();
    void Mantenimiento_Click() override;
    void Automatico_Click() override;
    void Importa_Click();
    void Laser_Click();
    void ValidacionDisco_Click();
    void VerErrorDisco_Click();
    void VerErrorLaser_Click();
    // The lookup pictures, and F2 in their boxes: 1 the tax offices, 2 their administrations, 4 the
    // companies, 9 the street types.
    void Image1_Click(int indice) override;

protected:
    void onLoad() override;
    void teclaEnCaja(forms::EventArgs& args) override;
    void teclaEscape() override;
    bool puedeBajarPagina() override;
    void escribe() override;
    QString formaGrabada() const override;
    // The totals squared (cuadraTotales); refused, said, while they are of another year than the year box's
    // (typed in manual mode); a sheet without its signer (Fdo., which the file's declarant record carries) is
    // saved only when the user says so.
    bool antesDeGrabar() override;
    // The records of the files the sheet and its year's payees go into, made from the company and the sheet
    // as stored.
    bool ficheroAdmitido(Paso paso) override;
    int ranuraModelo() const override;

private:
    // m190_pa01_cajas.cpp: the field table and the boxes' events.
    std::vector<forms::FieldRow> filas();
    void entra(forms::Control& caja);
    void teclaPulsada(forms::EventArgs& args);
    void dejaEmpresa();
    void dejaEjercicio();

    // m190_pa01_registro.cpp: the rows.
    // The company and its sheet of the year `anio` shown again from the tables after a print or a save that
    // stands.
    void recarga(const QString& codigo, const QString& anio);
    bool busca(dao::Recordset& tabla, const QString& codigo) const;
    // The sheet of the company on screen in the year the year box names, current in its table.
    bool buscaHoja();
    // Where boxes 27 to 29 are squared with what the payees of the sheet's year give (CuadraTotalesHoja).
    enum class Cuadre {
        Mostrada,  // a sheet shown, a total left, the mode or the stored sheet changed
        Grabacion, // before a save
        Fichero,   // before a file or a print
    };
    // In automatic mode the payees' sums, wherever the sheet is shown, stored or printed, told when they
    // replace other figures than the window's own; in manual mode the totals typed, but before a file or a
    // print the user's choice when they are not the payees' sums. Nothing for a sheet of a year without its
    // database, nor for one stored under another year.
    void cuadraTotales(Cuadre cuadre);
    TotalesHoja totales() const;
    void ponTotales(const TotalesHoja& totales);
    // The totals stored with the sheet on screen; none for a sheet not stored (a new one, or no company and
    // year).
    std::optional<TotalesHoja> totalesGuardados();

    // m190_pa01_programas.cpp
    void muestraInforme(const QString& ruta);
    forms::LongRun programaEnMarcha();

    CajasVentana cajas_;
    // The sheet and the company as texts by field, as the field table shows and saves them.
    QStringList filaModelo_;
    QStringList filaEmpresa_;
    QString EmpresaAnterior;
    // Boxes 27 to 29 as the window last filled them from the payees; none while they show a stored sheet's.
    std::optional<TotalesHoja> totalesPuestos_;
};

} // namespace fiscarn
