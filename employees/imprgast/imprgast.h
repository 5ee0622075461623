#pragma once

#include "employees/contables/consultas_contables.h"
#include "employees/contables/informe.h"
#include "employees/listados/comprueba_contables.h"
#include "employees/listados/listado.h"
#include "employees/listados/modos.h"

#include "general/ui/sesion_libreria.h"
#include "general/ui/ventana_campos.h"

#include <functional>

namespace obrant {

// Imprgast, the listing-criteria dialog: the range of a listing (workers, a month, agreements) in three
// criteria rows, each checked and completed as it is left, and the print button that builds the listing
// and shows it in the listing grid; the dialog stays open for further listings. Its mode is the name of the
// window that opened it (FormularioLlamador): the mode sets the rows' labels, lengths and lookups, the
// option frames shown and the listing built. It works over the session of the library that opens it.
class Imprgast : public general::VentanaCampos {
    Q_OBJECT
public:
    Imprgast(const forms::Ventana& llamador, general::SesionLibreria& sesion);

    // The work table of the last accounting report and the accounting master cursor (the accounting clients
    // that the criteria checks of the clients mode read), kept while the dialog is open.
    contables::Cursores Cursores;

    // Whether row `fila` is shown and blank: its field then takes the focus and the user is told it is
    // required (ValidaCampo of the print button).
    bool FaltaCriterio(int fila);
    // Empties the criteria field of row `fila` and the name beside it.
    void LimpiaRango(int fila);
    // The incident listings into ListadosNOM; false after the error box.
    bool GeneraTablaPen();
    bool GeneraIncidenciasVar();
    // The concept listing of a level (1 general, 2 company, 3 employee agreements), shown in the grid, or
    // the message that nothing matches.
    void GeneraListadoConceptos(int nivel);

    // The accounting client listings, also called by name: by the management database's trade name (with
    // the bank account) and company name (with the address); by the client table's code, company name and
    // trade name. The print button of the clients mode runs the last three by RelCli.
    void GeneraListadoClientesBanco();
    void GeneraListadoClientesDomicilio();
    void GeneraListadoClientesCodigo();
    void GeneraListadoClientesRazon();
    void GeneraListadoClientesNombre();
    // The lookup lists of the accounting modes over the table of slot `ranura`, also called by name
    // (ConsultaConceptos, ConsultaIngresos, ConsultaClientesCodigo, ...Razon, ...Nombre, ...Clave, ...Fecha):
    // whether the line chosen found its row, the table's current record; false after the error box.
    bool ConsultaContable(contables::Consulta consulta, const rt::Variant& ranura);
    // The accounting relations with amounts, also called by name, those with an argument over the table of
    // slot `ranura`: issued invoices (the print button of "MFImMa01" with slot 205), the register of
    // provisions and disbursements by movement number or invoice date ("MSupMa01" by RelSup), the movements
    // by number, the movements of a client between dates and the balances ("MSaldos" by RelSaldo, slot 303),
    // and the concepts ("Mconma01", slot 302).
    void GeneraRelFacturas(const rt::Variant& ranura);
    void GeneraLibroSuplidosMovimiento();
    void GeneraLibroSuplidosFecha();
    void GeneraRelExtractoGastos();
    void GeneraRelExtractoIngresos();
    void GeneraRelMovimientos(const rt::Variant& ranura);
    void GeneraRelMovCliente(const rt::Variant& ranura);
    void GeneraRelSaldos(const rt::Variant& ranura);
    void GeneraRelConceptos(const rt::Variant& ranura);

protected:
    void onLoad() override;
    void onKeyDown(int& keyCode, int shift) override;

private:
    store::Sesion& estado() const { return sesion_.sesion; }
    listados::Modo modo() const { return modo_.modo; }
    bool esContable() const;
    listados::Criterios criterios() const;
    void ponCriterios(const listados::Criterios& c);
    listados::ContextoContable contextoContable();
    // The relation chosen in the accounting mode's relation frame, 0 where it has none.
    int relacion() const;
    // The index of the option chosen in an option array, -1 for none.
    int opcion(const QString& nombre) const;

    // Accounting reports.
    void defineContables();
    contables::Eleccion eleccion() const;
    using GeneraInforme =
        std::function<contables::Informe(store::Sesion&, const contables::Eleccion&, contables::Cursores&)>;
    using GeneraRelacion = contables::Informe (*)(store::Sesion&, const contables::Eleccion&,
                                                  contables::Cursores&, int);
    // Runs a report and shows what it ends in; an error goes to the error box.
    void informe(const GeneraInforme& genera);
    // Runs a report over the table of slot `ranura`.
    void informe(GeneraRelacion genera, const rt::Variant& ranura);
    // The accounting report of the mode and the relation chosen, from the print button.
    void imprimeContable();
    // The relation options of the accounting modes (RelCli, RelSaldo, RelSup): the captions, widths and
    // lengths of the boxes, and the third row with RelSaldo "Cliente y Fecha", follow the relation chosen;
    // every choice empties the boxes.
    void eligeRelacion(const QString& opcion, int miembro);
    // The extract type (TExtracto) that gains or loses the focus: the captions of the range rows.
    void eligeExtracto(int miembro);
    // The text of the opening window's first box, if it has one.
    QString claveLlamador() const;

    void ajustaModo();
    void llenaImpresoras();
    void llenaFuentes();
    void entra(int fila);
    void deja(int fila);
    void tecla(int fila, int keyCode);
    void teclaMes(forms::EventArgs& a);
    void imprime();
    void muestra(const listados::Listado& listado);
    void eligeTipoListado();
    void eligeMes();
    void cambiaCopias(int paso);

    // Lookups.
    void consulta(int fila);
    void eligeConsulta(int fila);
    // The line chosen from a query's list, or the empty text.
    QString lista(const std::vector<rt::Variant>& columnas, const QString& sql, const QString& fichero,
                  const QString& titulo, const std::vector<rt::Variant>& parametros = {});
    void eligeMesDeLista(const QString& octubre);
    void eligeTrabajador(int fila, const QString& linea, int desde);
    bool tieneFilas(int ranura) const;

    const forms::Ventana& llamador_;
    general::SesionLibreria& sesion_;
    const listados::DefinicionModo& modo_;
    // The row whose field had the focus last; 1 after a print.
    int UltimaFila = 0;
    // "N" loose sheets, "C" continuous paper, once chosen.
    QString TipoPapel;
    // The company-year database, opened anew as each criteria field is left.
    std::shared_ptr<dao::Database> BDEjercicio;
    listados::Listado listado_;
};

} // namespace obrant
