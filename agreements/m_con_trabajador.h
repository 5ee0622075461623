#pragma once

#include "agreements/lineas/convenio_trabajador.h"
#include "agreements/modulo_pactor.h"
#include "agreements/paginas_extras.h"
#include "agreements/rejilla_conceptos.h"

#include "general/ui/navega_registro.h"
#include "general/ui/ventana_registro.h"

#include <memory>
#include <optional>

namespace pactor {

// The employee agreement window: one employee month at a time, named by its month, employee and situation
// (Text1(1) to Text1(3)), with the employee's name in Text6. The first tab lists the month's concept lines in
// the grid and edits one in the line entry, whose two buttons store it at once or delete it; the other two
// tabs hold the month's extra pays, seniority steps and complements. The save stores, on the first tab, the
// line in the entry or, with the entry empty, the whole month as the grid shows it, and on the others the
// extras; the month's extras record is made whenever a line is stored without one. The delete takes the
// whole month. Each of these writes lands whole or leaves the tables as they were. The bar browses the
// stored employee months in month, employee and situation order.
class MConTrabajador : public general::VentanaRegistro {
    Q_OBJECT
public:
    explicit MConTrabajador(SesionPactor& sesion);
    ~MConTrabajador() override;

    bool Grabar() override;
    void Cancela_Click();
    // Deletes the month of the key, its lines and its extras record together, and empties the window.
    void Borrar_Click();

    // m_con_trabajador_claves.cpp: the key and what it loads.
    // The employee's situation of the highest number into Text1(3); false, after telling the user and
    // emptying the grid and the extras boxes, when the employee has none.
    bool AsignaUltimaSituacion();
    // The extras record on which its table stands into the key and the extras boxes.
    void MuestraCamposPagas();
    // The concept line on which its table stands into the key and the line entry, with its employee's name.
    void MuestraLineaConceptos();
    // The month's lines of the key into the grid; also CargaLineasMes, the key being that of the record just
    // shown.
    void LlenaRejilla();
    void ResaltaLineaActual();

    // m_con_trabajador_lineas.cpp: the line entry.
    // The key's and the line's checks before a line is stored: false after telling the user what is missing,
    // the focus on its box (the month's is Text1(indice)).
    bool ValidaLinea(int indice);
    // Empties the line entry by code: 0 the whole entry, 1 to 3 with the key from Text1(codigo) on, 98 all
    // but the number and its text, 99 all but the number; marks but row pp go first.
    void LimpiaLinea(int codigo);
    // The formula choice of a line of kind "F": the kind becomes "F" and the company formula's number.
    void SeleccionaFormula();

protected:
    void onLoad() override;
    void onResize() override { CenterOnScreen(); }
    void onKeyDown(int& keyCode, int shift) override;
    void escribe() override;
    // Escape saves while month, employee, situation and concept number hold a value, and closes otherwise.
    void teclaEscape() override;
    void onUnload(int& cancel) override;

    // Lines or extras brought from elsewhere are on show and not stored yet; the exit then asks whether to
    // store them, `PAG` closing its question.
    bool Pre = false;
    QString PAG;

private:
    // What the save writes.
    enum class Escritura { Linea, Mes, MesSinBorrar, PagasQueFalten, Pagas };
    // The employee month the moves step from: none before the first move, the deleted one's place after a
    // delete, or the key of the month shown last.
    enum class Marca { Ninguna, Borrada, Mes };

    std::vector<forms::FieldRow> filas();
    // The save of Grabar; true when it stored what it was asked to.
    bool graba();
    ClaveMes clave() const;
    TablasMes tablas() const;
    dao::Recordset& tabla(ranuras::Ranura ranura) const;
    bool tieneFilas(ranuras::Ranura ranura) const;
    std::shared_ptr<dao::Database> baseAnio() const;
    store::Sesion& estado() const { return sesion_.modulo.sesion; }
    int pestana() const;
    void aPestana(int numero);
    void enfoca(const QString& nombre, int indice);
    void enfocaClave();
    // Empties the key boxes Text1(primera) to Text1(ultima).
    void LimpiaClaves(int primera, int ultima);
    // Month, employee and situation each of its width and with a value: false after telling the first missing
    // (`sinMes` for the month), the focus on its box.
    bool claveCompleta(const QString& sinMes);
    // Reopens the company-year tables, as every save of the first tab does.
    void reabreTablas();
    // GrabarRegistro: runs a write through the save's error path; false after the error box and the warning.
    bool escribeCon(Escritura escritura);
    bool decideEscritura(Escritura& escritura);
    void vaciaTrasGrabar();

    // m_con_trabajador_claves.cpp
    void teclaClave(forms::EventArgs& a);
    void entraMes();
    void dejaMes();
    void dejaTrabajador();
    void dejaSituacion();
    void muestraPagasDeClave();
    void consultaTrabajador();
    void consultaSituacion();
    void ConsultaTrabajador_Click();
    bool preguntaAlta(const QString& aviso);

    // m_con_trabajador_lineas.cpp
    void AsignaLinea();
    void dejaNumero();
    void teclaLista(forms::EventArgs& a);
    void eligeLista(forms::EventArgs& a);
    void dejaTipo();
    void consultaTipos();
    void consultaConcepto();
    void pulsaRejilla();
    void teclaRejilla(forms::EventArgs& a);
    void BorraLineasMarcadas();
    void GuardarLinea();
    void BorrarLinea();
    void ConsultaNomina_Click();
    void ConsultaFormula_Click();

    // m_con_trabajador_traslada.cpp: the month filled from the employee's previous month or from the company
    // agreement of his situation, on show until it is saved.
    void TrasladarDatos_Click();
    bool preguntaSobreescribir();
    bool traeMesAnterior();
    void traeConvenioEmpresa();

    // m_con_trabajador.cpp
    void navega(general::Movimiento movimiento);
    bool posiciona(dao::Recordset& pagas, general::Movimiento movimiento);
    void cambiaPestana();
    void pendientes();

    SesionPactor& sesion_;
    std::unique_ptr<RejillaConceptos> rejilla_;
    std::unique_ptr<PaginasExtras> cajas_;
    Escritura escritura_ = Escritura::Linea;
    Marca marca_ = Marca::Ninguna;
    ClaveMes mesMostrado_;
    // The key remembered to tell a changed month or employee (and the concept number typed last), and a
    // changed situation.
    QString clavefich;
    QString ClaveFich2;
    int INDICE = 1;
    // 3: Up and Down move between the boxes; 1 or 2: the next one steps through that list of the line entry.
    int Presion2 = 3;
    // False after Ctrl in the grid: its next click adds or takes off one mark.
    bool presion = true;
};

} // namespace pactor
