#pragma once

#include "payroll/calculo/calcula_nomina.h"
#include "payroll/ventanas_calculo/consulta_guardada.h"

#include "general/ui/sesion_libreria.h"
#include "general/ui/ventana_campos.h"

#include <functional>
#include <memory>

namespace rendak {

class McdNomina;

// The payroll run dialog MCalculoNomina. The user narrows the run from a range of companies to one company,
// then a range of its work centres, one centre and a range of its sections (or, for a centre without
// sections, its workers), and a range of workers; then gives the month (in arrears the first and last
// months and the month of the reference agreement), the receipt date and the payslip and payment kinds.
// Each selection row is a label, a code box, a lookup picture and a name box; what a row holds is told by
// its label's caption, trimmed, and the layout changes as the selection narrows. Leaving a box checks it,
// shows its name, proposes the rows below and rewrites the company's saved worker query. Pantalla runs the
// payroll and pages the payslips in the viewer; Impresora runs it through the print dialog.
class MCalculoNomina : public general::VentanaCampos, public DialogoCalculo {
    Q_OBJECT
public:
    // What the print button opens: the payslip print dialog, given this dialog, whose HazSeleccion and
    // CalculaSeleccion it calls once the user confirms the printing.
    using DialogoImpresion = std::function<void(MCalculoNomina&)>;

    MCalculoNomina(general::SesionLibreria& sesion, DialogoImpresion impresion);
    ~MCalculoNomina() override;

    // DialogoCalculo: the run's view of this dialog.
    bool Imprimir() const override { return imprimir_; }
    bool RangoTrabajadores() const override;
    QString FechaRecibo() const override;
    void Aviso(const QString& texto) override;
    bool Pregunta(const QString& texto, bool noPorDefecto = false) override;
    VisorNomina& Visor() override;
    ImpresionNomina& Impresion() override;

    // The four layouts of the selection rows: the company range; the rows of a single company opened from
    // row n (3 or 5), labels shifted down; the section range of one centre; the month row moved to a top.
    void PonerLabels1();
    void PonerLabels(int n);
    void CambiarText(int n);
    void PonerAltura(int altura);
    // A month typed into a month box as "mm/yy", the year taken from the receipt date when missing; the empty
    // text for a text it cannot complete.
    QString PonerFecha(const QString& dato) const;
    // The name of the code of box `indice` into the next box, from the table of the slot; false when the
    // table is empty or lacks the code (the name box then keeps what it showed).
    bool BuscaDato(ranuras::Ranura ranura, int indice);
    // The saved worker query of the company database opened last becomes `consulta` and its rows are opened;
    // true when it has any. A query that cannot be written or read raises its error: the step that asked
    // ends there, with no word of rows it could not see.
    bool HazSqlde(const ConsultaSql& consulta);

    // The defaults of a pair of range rows from a master table: the first record into row `indice` (modo 1),
    // the last (2), or both, `indice` advancing to the second row (3). Companies count only with data and
    // workers for the active year, the ones a run calculates. 2: the table is empty; 0: no company has them;
    // 3: the pair holds one value; 1 otherwise.
    int PonerRangos(ranuras::Ranura ranura, int& indice, int modo);
    // The same for sections (tipo 1) and workers (2) among the rows of the saved worker query; modo 4 accepts
    // the code typed in box `indice` when the query holds it, and writes its name.
    bool PonerRango2(int& indice, int modo, int tipo);

    // The check of a box that has been left (the window's LostFocus), also run by the routines that fill a
    // box. `indice` may advance as the defaults fill the next row of a pair.
    void LostFocus(int& indice);
    // PonerAño: the year of month box n ("mm/yy") with its century after the month's name in box n + 1.
    void PonerAnio(int caja);

    // The check of the selection before a run: false after telling the first field missing, with the focus
    // on it.
    bool ValidaSeleccion();
    // Fills Listados with the payslips of the selection and sets the run values; the dialog is then emptied
    // back to the company-range layout. False when the selection failed (after telling why): no run starts.
    bool HazSeleccion();
    // The print dialog's run: every payslip of the selection calculated and printed through `impresion`.
    // False after the error box when the run stopped on an error, tables that did not open among them; the
    // payslips before it stay stored.
    bool CalculaSeleccion(ImpresionNomina& impresion);

    // The run's module values: the company range and the company whose databases are open.
    const QString& EmpresaDesde() const { return empresaDesde_; }
    const QString& EmpresaHasta() const { return empresaHasta_; }
    const QString& EmpresaAbierta() const { return empresaAbierta_; }
    EstadoCalculo& estado() { return estado_; }

protected:
    void onLoad() override;
    void onUnload(int& cancel) override;

private:
    // m_calculo_nomina.cpp: the boxes, their entry and keys, the options, and helpers of the rows.
    std::vector<forms::FieldRow> filas();
    void entra(int indice);
    void entraUltimoTrabajador();
    bool consultaRangoCentros();
    void tecla(forms::EventArgs& a);
    void tipoAbono();
    static QString nombreTrabajador(dao::Recordset& trabajadores);
    QString etiqueta(int fila) const;
    void ponEtiqueta(int fila, const QString& texto);
    void ver(const QString& nombre, int indice, bool visible);
    void verCajas(int desde, int hasta, bool visible);
    void foco(int indice);
    void BorraCampos(int desde, int hasta);
    // Empties the code boxes of the selection rows from `desde` on: the months and the reference agreement's
    // month mean the same in every layout and keep what the user typed.
    void BorraFilas(int desde);
    bool tieneDatos(const QString& empresa) const;
    // The company has data for the year and a worker with a situation: a run of it calculates payslips.
    bool tieneTrabajadores(const QString& empresa) const;
    QString anio() const;
    void abreEmpresa(int modo, const QString& empresa);

    // m_calculo_nomina_rangos.cpp: the defaults from the tables and the query, and the lookups.
    bool ponSeccion(int indice, const QString& codigo);
    void ponTrabajador(int indice, const QString& codigo);
    QString extremoTrabajadores(const QString& funcion);
    void sinSecciones();
    void filasDeUnCentro();
    void consulta(int indice);
    void consultaEmpresas(int indice);
    QString lista(const std::vector<rt::Variant>& columnas, const ConsultaSql& consulta,
                  const QString& fichero, const QString& titulo);

    // m_calculo_nomina_campos.cpp: the steps of leaving each box.
    void deja(int indice);
    void dejaEmpresa();
    void dejaCaja3(int& indice);
    void unaEmpresa(int& indice);
    void rangoEmpresas();
    void dejaCaja5(int& indice);
    void dejaCaja7(int& indice);
    void dejaCaja9();
    void dejaCaja11();
    QString normaliza(int indice, int fila) const;
    void cajaVacia(int& indice);
    void dejaMes(int indice);
    void mesVacio(int indice);
    void entraFecha();
    void dejaFecha();

    // m_calculo_nomina_ejecucion.cpp: the runs. They let events through (their messages, the viewer, the
    // print dialog) and are one run as forms::LongRun knows them: one at a time, the dialog not closed under
    // it.
    static inline const QString Ejecucion = QStringLiteral("Calculo");
    void Pantalla_Click();
    void Impresora_Click();
    void nuevaEjecucion();

    store::Sesion& s_;
    DialogoImpresion dialogoImpresion_;
    schema::AperturaTablas apertura_;
    ConsultaGuardada consulta_;
    QString empresaDesde_;
    QString empresaHasta_;
    QString empresaAbierta_;

    bool imprimir_ = false;
    EstadoCalculo estado_;
    std::unique_ptr<CalculoNominas> calculo_;
    store::BaseDatos bdEmpresas_;
    ImpresionNomina* impresion_ = nullptr;
    general::SesionLibreria sesionVisor_;
    std::unique_ptr<McdNomina> visor_;
};

// Opens the payroll run dialog modally over the library's session; returns when it closes.
void abreMCalculoNomina(store::Sesion& sesion, MCalculoNomina::DialogoImpresion impresion);

} // namespace rendak
