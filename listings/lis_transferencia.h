#pragma once

#include "listings/pagina_transferencias.h"
#include "listings/transferencias/disco_transferencias.h"
#include "listings/ventana_relavo.h"

namespace relavo {

// LisTransferencia: the transfer of a month's net pay (or of the arrears of a range of months) to the
// workers' banks. The user chooses a company, a range of payment methods, the month of a normal payroll or
// extra pay (or the months of arrears and the month they are paid in) and a printer; the print button prints
// the transfer listing per bank with the summary of every bank, the disk button opens the panel of the
// transfer-order file: its dates, the detail of the charge and who bears the charges.
class LisTransferencia : public VentanaRelavo, private PantallaDisco {
    Q_OBJECT
public:
    // `ventanas`: the library's window session over the module's session.
    LisTransferencia(ModuloRelavo& modulo, general::SesionLibreria& ventanas);

    // ValidaSeleccion: the checks before printing and before the disk panel opens; the first fault is told
    // and its box takes the focus. An empty company becomes the active one.
    bool ValidaSeleccion();
    // The print button (Pendientes): the transfers extracted and printed.
    void Imprime();
    // The disk button (CrearDisco): the disk panel, once the selection is right.
    void AbrePanelDisco();
    // The panel's Aceptar: the dates checked, the transfers extracted and the file written.
    void GeneraDisco();
    // The panel's Cancelar.
    void CierraPanelDisco();

protected:
    void onLoad() override;

private:
    std::vector<forms::FieldRow> filas();
    void llenaImpresoras();
    void entra(forms::Control& caja);
    bool compruebaMes(forms::Control& caja);
    bool compruebaFecha(forms::Control& caja);
    void deja(forms::Control& caja);
    void eligeSubtipo(int opcion);
    void consultaEmpresas();
    void consultaFormasPago(int caja);
    bool falta(int caja, const char* mensaje);

    // ObtenerNombre: the company's name in the companies table, or a payment method's in the chosen company's
    // database; empty when there is none.
    QString nombreEmpresa(const QString& codigo) const;
    QString nombreFormaPago(const QString& codigo) const;

    SeleccionTransferencia seleccion() const;
    // The extraction of the selection (ConstruyeCondicion, then the month's or the arrears'): true when it
    // left transfers to print or write; an arrears selection that finds nothing says so.
    bool extrae();
    PaginaTransferencias pagina() const;

    // What the file writer shows and asks.
    void Aviso(const QString& texto) override;
    void MuestraError(const rt::Error& error) override;
    void MuestraProgreso() override;
    void Progreso(int valor, int maximo) override;
    void OcultaProgreso() override;
    bool DiscoNuevo() override;
    std::optional<QString> OtraCarpeta(const QString& fichero) override;
    bool QuiereComprobacion() override;
    bool Reintenta(const rt::Error& error) override;
    void ImprimeComprobacionDisco(const QString& fichero, int registros) override;

    EstadoTransferencia estado_;
};

} // namespace relavo
