#pragma once

#include "company/modulo_firmex.h"
#include "company/registros_historico.h"

#include "general/ui/navega_registro.h"
#include "general/ui/ventana_registro.h"

namespace forms {
class FlexGrid;
}

namespace firmex {

// The payroll history window: one payslip of the active company-year at a time, named by its kind (the
// options) and its key (month, worker and situation boxes). The first tab holds the payslip's row of
// Historico, the second its contribution lines of HistoricoTc in a grid and one of them in the line boxes.
// Leaving the situation box loads the stored payslip of the key or prepares a new one with the situation's
// defaults. The user corrects and saves the row with the line in the boxes, adds and rewrites lines, deletes
// them one by one or by their selection in the grid, and deletes the payslip with all its rows. Every save
// and delete is one transaction: it lands whole or leaves the tables and the boxes as they were. The bar
// browses the payslips of the kind on show; its first and last buttons reach any kind.
class MHistorico : public general::VentanaRegistro {
    Q_OBJECT
public:
    explicit MHistorico(SesionFirmex& sesion);

    // The kind of the payslip worked on: the code of the option selected last.
    const QString& TipoActual() const { return TipoActual_; }

    // The Historico row on which the table stands into the kind, the key and the payslip's boxes; the line
    // boxes keep what they show.
    void CargaHistorico();
    // The HistoricoTc row on which the table stands into the line boxes.
    void CargaLineaTc();
    // Whether the key misses its kind, month, worker or situation: the first missing one is told, its box
    // (the kind's and the month's: box `caja`) takes the focus, and the save must not run.
    bool CompruebaClave(int caja);
    // The payslip row and, for a kind below 50 with a line number, the line in the boxes, stored together;
    // false when nothing was stored, after telling why, with every box as it was.
    bool GrabarRegistro();
    // The save button: the key check, then GrabarRegistro; once stored, the kind stays and every box and the
    // grid are emptied, the focus on the month.
    bool Grabar() override;
    // Empties the key (a blank each), the other boxes and the grid; nothing is written.
    void Cancela_Click();
    // Deletes the payslip of the kind and key with its contribution and concept lines once the user has said
    // yes to the question that names it; then every box is emptied. Answered no, nothing changes.
    void Borrar_Click();

    // m_historico_rejilla.cpp: the contribution-line grid and the clearing of the boxes.
    // The heading and the twelve columns, and the empty lines.
    void PreparaRejilla();
    // The lines of kind `tipo` of the payslip of the key boxes whose number is not below `desde`: a grid line
    // is written again only where its number or the situation on show changed; with no such line the grid is
    // emptied.
    void CargaRejilla(const QString& tipo, const QString& desde);
    // The line just saved and those after it, merged into the grid in number order; the caller has added a
    // row for it.
    void InsertaLineaRejilla();
    // Unmarks every marked line but line pp.
    void QuitaMarcaLineas();
    void MarcaLinea(int linea);
    void MarcaPrimeraLinea();
    // Empties boxes primero to ultimo.
    void LimpiaCampos(int primero, int ultimo);
    // Unmarks lines and empties boxes: 1 every box, 4 every box from Text1(4), 98 the line boxes but the
    // number, epigraph and contract type, 99 the line boxes but epigraph and contract type.
    void LimpiaEntrada(int modo);
    // A new payslip for the key: when the grid shows lines, they go, the boxes are emptied, the situation's
    // defaults come in and the focus goes to the first box of the payslip.
    void PreparaEntrada();

protected:
    void onLoad() override;
    void onResize() override;
    void escribe() override;
    // Escape saves when month, worker and situation hold numbers, and closes the window otherwise.
    void teclaEscape() override;

private:
    // m_historico_campos.cpp: the field table, the options and what entering and leaving the boxes does.
    std::vector<forms::FieldRow> filas();
    void entra(forms::Control& caja);
    void deja(forms::Control& caja);
    void dejaTrabajador();
    void dejaSituacion();
    void dejaLinea();
    void eligeTipo(int opcion);
    bool buscaSituacion();
    void ponDefectosSituacion();
    void muestraAtrasos();
    void navegaAtrasos(bool atras);
    QString formato(int caja, const QString& mascara) const;

    // m_historico_rejilla.cpp: the grid's mouse and keys, and the two line buttons.
    void pulsaRejilla();
    void teclaRejilla(forms::EventArgs& a);
    void GuardarLinea();
    void BorrarLinea();
    std::vector<QStringList> lineas(const QString& tipo, const QString& desde) const;
    void vaciaRejilla();
    void escribeLinea(int fila, const QStringList& linea);
    bool marcada(int fila) const;
    void pintaLinea(int fila, bool marca);
    bool hayLinea(int fila) const;

    // m_historico_consultas.cpp: the lookups behind the pictures and F2.
    void consulta(int caja);
    void consultaTrabajador();
    void consultaSituacion();
    void consultaEpigrafe();
    void consultaContrato();
    void consultaLista(int caja, const QString& titulo, const std::vector<const char*>& lineas, int ancho);

    // The stored figures of the payslip of the key, and of its line in the boxes, that a save would change:
    // one line a box, its caption, the kept figure and the new one; none for a payslip not kept yet.
    QStringList cifrasCambiadas();
    bool confirmaBorrado();
    // m_historico.cpp: the bar and what the window shares.
    void navega(general::Movimiento movimiento);
    void cargaPago(const QString& tipo);
    // The payslip of the kind and key boxes on Historico; false when there is none.
    bool buscaPago();
    // "SURNAME1 SURNAME2, NAME" of the worker of that code, found on TrabajadoresFijo; nothing for no worker.
    std::optional<QString> nombreTrabajador(const QString& codigo);
    bool buscaLinea(const QString& numero);
    ClavePago clave(const QString& tipo) const;
    void enfoca(int caja);
    void aTab(int pestana);
    int pestana() const;
    forms::FlexGrid& rejilla() const;
    bool tieneFilas(ranuras::Ranura ranura) const;
    store::Sesion& estado() const { return sesion_.modulo.sesion; }

    SesionFirmex& sesion_;
    FilaHistorico pago_ = FilaHistoricoVacia();
    FilaLineaTc linea_ = FilaLineaTcVacia();
    QString TipoActual_;
    QString SituacionRejilla_;
    Grabacion grabacion_ = Grabacion::Grabada;
    int campoActual_ = 1;
    int pp_ = 0;
    bool cambiandoPestana_ = false;
};

// The row a table stands on, to come back to; nothing when it stands on none.
std::optional<dao::Bookmark> marcaActual(dao::Recordset& tabla);

} // namespace firmex
