#pragma once

#include "listings/listados/seleccion_listado.h"
#include "listings/ventana_relavo.h"

namespace relavo {

// ListadosNom: the payroll listing of the kind the main program chose (contribution bases, sick leave,
// income tax, end of contract or costs). The user picks a company (the active one at first), the ranges of
// centres, sections, months and workers, and the listing's options; the print button lists them in the
// listing grid, which can print them. The end-of-contract listing takes one month and year instead of the
// months and options. The window stays open for further listings.
class ListadosNom : public VentanaRelavo, private AvisosTransferencia {
    Q_OBJECT
public:
    ListadosNom(ModuloRelavo& modulo, general::SesionLibreria& ventanas, TipoListado tipo);

    // CargaRangosEmpresa: the company's defaults in the blank boxes: the ranges of centres, sections and
    // workers from the lowest to the highest code (centres and sections "001" to "999" when there are none),
    // the months "01" to "12", or this month for the end of contract. A company without data of the year is
    // told.
    void CargaRangosEmpresa();
    // LimpiaCampos: empties the boxes from one index to another.
    void LimpiaCampos(int primera, int ultima);
    // BuscaNombre: the name of the code in a box: the company, centre, section or worker; empty when there is
    // none.
    QString BuscaNombre(int indice, const QString& codigo);
    // ValidaRangos: false, with its message and the focus on the first box, when a range starts above its
    // end; otherwise true, with the company's defaults in any blank box.
    bool ValidaRangos();
    // The print button: the checks, the filter and the listing of the kind, shown in the listing grid.
    void Imprime();

    TipoListado tipo() const { return tipo_; }
    SeleccionListado seleccion() const;

protected:
    void onLoad() override;

private:
    std::vector<forms::FieldRow> filas();
    bool finContrato() const { return tipo_ == TipoListado::FinContrato; }
    void disposicionFinContrato();
    void entra(forms::Control& caja);
    bool compruebaMes(forms::Control& caja);
    void deja(forms::Control& caja);
    void consulta(int caja);
    bool tieneDatos(const QString& empresa) const;
    // The listing of the kind into the work table: true when it holds rows to show.
    bool generaListado(const SeleccionListado& s);
    void muestraRejilla(const std::vector<rt::Variant>& columnas);

    void Aviso(const QString& texto) override;
    void MuestraError(const rt::Error& error) override;

    TipoListado tipo_;
    EstadoListado estado_;
    QString empresaRangos_; // the company whose defaults the ranges took
};

} // namespace relavo
