#pragma once

#include "company/modulo_firmex.h"
#include "company/registro_empresa.h"

#include "general/ui/navega_registro.h"
#include "general/ui/ventana_registro.h"

namespace firmex {

// The types of identification document of a company, in the order the type list offers them.
struct TipoIdentificacion {
    QString codigo;
    QString nombre;
};
const std::vector<TipoIdentificacion>& tiposIdentificacion();

// The company window: one company at a time as its row of Empresas, its payroll row of EmpresasNom and its
// NIF registry row, saved together. A code on file loads the company, any other code starts a new one. The
// bar browses the companies in code order, clears, deletes a company with its data files, lists the
// companies and opens the change of the company's code.
class EmpMa01 : public general::VentanaRegistro {
    Q_OBJECT
public:
    explicit EmpMa01(SesionFirmex& sesion);

    // The company row on which the companies table stands, and then its payroll row.
    void AsignaRegistro();
    void AsignaRegistro_Nom();
    // The save button: the code and the NIF must be there, and a new company's code must still be free; then
    // the three rows in one transaction, and the window is cleared for the next company.
    bool Grabar() override;
    // Empties every box and puts the options back to a new company's.
    void Cancela_Click();
    // Deletes the company of the code box with its data files of the active year, after the user agrees
    // (without asking while another window of the library covers this one). The active company is refused.
    void Borrar_Click();
    // The companies listing in the listing grid.
    void GeneraPendientes();

    // The company as the window shows it now, for the change of its code.
    RegistroEmpresa registroActual();
    // The code box; the code change window reads and clears it.
    QString codigo() const { return texto(1); }

protected:
    void onLoad() override;
    void onResize() override;
    void onKeyDown(int& keyCode, int shift) override;
    // The three rows, in one transaction.
    void escribe() override;
    // Escape saves while the code box holds a code, and closes the window otherwise.
    void teclaEscape() override;

private:
    // emp_ma01_campos.cpp: the field table and what entering and leaving the boxes does.
    std::vector<forms::FieldRow> filas();
    std::vector<general::NumeroIdentificacion> numeros();
    void entra(forms::Control& caja);
    bool dejaCodigo();
    void dejaNif();
    void dejaCuenta(int indice);
    void teclaEnCaja(forms::EventArgs& a);
    bool CompruebaCodigo();
    void AsignaNif();
    void AsignaTipoIdentificacion(const QString& tipo);
    void LimpiaCampos(int primero, int ultimo);
    void ponTipo(const QString& tipo);
    void pasaFocoDePestana();
    void muestraOpciones();
    void guardaOpciones();
    // Runs `cambia` on the record between the boxes' texts going in and coming out again, so that the
    // boxes it does not touch keep what they showed.
    template <class Cambia> void cambiaRegistro(Cambia&& cambia);

    // emp_ma01_consultas.cpp: the lookups behind the pictures and the function keys.
    void consultaEmpresas();
    void consultaDelegaciones(int indice);
    void consultaNif();
    void consultaCalles();
    void consultaTipos();
    void consultaConvenios();
    // The line chosen in a lookup into the boxes: a tax office's name into box `indice` and its code into box
    // 4; a street type's code into box 7; an agreement's code and name into boxes 40 and 41.
    void AsignaDelegaciones(int indice, const QString& linea);
    void AsignaCalles(const QString& linea);
    void AsignaCongeneralConceptos(const QString& linea);
    QString consulta(const std::vector<rt::Variant>& columnas, const QString& sql, const QString& titulo,
                     const std::vector<rt::Variant>& parametros = {});

    // emp_ma01.cpp: the bar.
    void navega(general::Movimiento movimiento);
    void cambioDeCodigo();
    void pendientes();

    store::Sesion& estado() const { return sesion_.modulo.sesion; }
    bool& RegistroNuevo() const { return sesion_.modulo.RegistroNuevo; }
    TablasEmpresa tablas() const { return TablasEmpresa::de(estado()); }
    void aTab(int pestana);
    // The tab in front.
    int pestana() const;

    SesionFirmex& sesion_;
    RegistroEmpresa registro_;
    int campoActual_ = 1;
    QString codigoEntrada_;
};

template <class Cambia> void EmpMa01::cambiaRegistro(Cambia&& cambia) {
    campos().save();
    cambia(registro_);
    campos().show();
}

} // namespace firmex
