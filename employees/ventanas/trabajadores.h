#pragma once

#include "employees/datos/datos_retencion.h"
#include "employees/ventanas/comprueba_trabajador.h"
#include "employees/ventanas/registro_trabajador.h"
#include "general/ui/sesion_libreria.h"

#include "general/ui/navega_registro.h"
#include "general/ui/ventana_registro.h"

namespace forms {
class FlexGrid;
class TabControl;
} // namespace forms

namespace obrant {

// The employee window: one worker at a time, the worker's record and one of the worker's situations (the
// latest when a worker is shown), both saved together. A worker number on file loads the worker, any other
// starts a new one; a situation number of the worker loads that situation. The bar saves, clears, deletes,
// browses the workers in number order, lists them and opens the incident windows for the worker shown (and
// the variable incidents for the situation shown), which are handed the numbers when they open.
class Trabajadores : public general::VentanaRegistro {
    Q_OBJECT
public:
    explicit Trabajadores(general::SesionLibreria& sesion);

    // The answer to the copy question of a new situation: 6 copies the previous situation's agreement lines
    // into it when it is saved, 7 does not; 0 while none is pending.
    int ResNo = 0;

    // PonValoresDefecto (InicializaAlta): the defaults of a new worker (first page, first entries of the type
    // lists, entitled
    // to benefits, situation 001, the company's agreement).
    void PonValoresDefecto();
    // CargaTrabajador (MuestraTrabajador): the worker on which the workers' table stands, with the worker's
    // latest situation.
    void CargaTrabajador();
    // CargaSituacion (MuestraSituacion): the situation on which the situations' table stands.
    void CargaSituacion();
    // The checks, the agreement lines of a new situation copied from the previous one when asked, and the
    // worker's record and the situation saved together; then the window is cleared for the next worker.
    bool Grabar() override;
    // Empties the window for a new worker.
    void Cancela_Click();
    // Deletes the worker shown with every situation of the worker, after the user agrees.
    void Borrar_Click();
    // UltimaSituacion of the worker shown.
    QString UltimaSituacion();

protected:
    void onLoad() override;
    void onResize() override;
    void onKeyPress(int& keyAscii) override;
    void onUnload(int& cancel) override;
    void escribe() override;
    // Escape saves when the worker, identification, situation, dates, agreement, heading, contract and centre
    // boxes all hold something, and leaves the window otherwise.
    void teclaEscape() override;

private:
    // trabajadores_campos.cpp: the field table, and what entering, typing into and leaving the boxes does.
    std::vector<forms::FieldRow> filas();
    std::vector<general::NumeroIdentificacion> numeros();
    void entra(int indice);
    bool deja(forms::Control& caja);
    bool dejaCaja(int indice);
    bool dejaTrabajador();
    bool dejaSituacion();
    bool dejaFinSituacion();
    bool dejaBaja();
    bool anterior(int fin, int inicio) const;
    bool dejaDiasParciales();
    bool dejaLimite(int indice, double limite, bool incluido, const QString& mensaje);
    void dejaDescripcion(int indice);
    void dejaGrupo();
    QString ExisteEnTabla(ranuras::Ranura ranura, const QString& codigo, int campo, const QString& indice);
    void BuscaContrato(int indice);
    void pasaDePagina(const forms::Control& dejado, int pagina, int paginaSituacion, int primera);
    void ponDescripcionDocumento();
    // Runs `cambia` on the record between the boxes going into it and coming out again, so that the boxes it
    // does not touch keep what they showed.
    template <class Cambia> void cambiaRegistro(Cambia&& cambia);

    // trabajadores_consultas.cpp: the lookups behind the pictures and F2.
    void consulta(int indice);
    void consultaTabla(int indice);
    void consultaLista(int indice);
    QString pideLinea(const std::vector<rt::Variant>& columnas, const QString& sql, const QString& base,
                      const QString& titulo, const std::vector<rt::Variant>& parametros = {});

    // trabajadores_botones.cpp: the bar, the tabs, the situation, withholding and incident buttons.
    void navega(general::Movimiento movimiento);
    void pendientes();
    void nuevaSituacion();
    void borraSituacion();
    bool ExisteTrabajador();
    void incidencias(const QString& ventana);
    void calculaTipo();
    void regulariza();
    void calculaRegularizacion();
    void cambiaPagina(forms::TabControl& pestanas, bool principal);
    void muestraFallo(const FalloComprobacion& fallo);
    DatosRetencion CargaDatosIRPFFormulario(bool regularizacion);

    store::Sesion& estado() const { return sesion_.sesion; }
    TablasTrabajador tablas() const { return TablasTrabajador::de(estado()); }
    void aPagina(int pagina, int paginaSituacion = -1);
    forms::FlexGrid& rejilla(int indice) const;
    // The children's years of birth typed with two digits, with their century.
    void completaAniosHijos();
    forms::Control& lista(int indice) const { return control(QStringLiteral("Combo1"), indice); }
    // The control of an index: its box, list or check box.
    forms::Control& caja(int indice) const;

    general::SesionLibreria& sesion_;
    RegistroTrabajador registro_;
    // The worker and situation numbers as their boxes held them when they took the focus.
    QString TrabajadorAnterior;
    QString SituacionAnterior;
    // The company's agreement, the default of a new situation.
    QString ConvenioDefecto;
};

template <class Cambia> void Trabajadores::cambiaRegistro(Cambia&& cambia) {
    // Not a save: what the boxes show, a figure stored before its box had its rule too, goes on as it is.
    campos().copyToFields();
    cambia(registro_);
    campos().show();
}

} // namespace obrant
