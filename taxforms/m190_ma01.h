#pragma once

#include "taxforms/cajas_ventana.h"
#include "taxforms/man190/man190.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/navega_registro.h"
#include "general/ui/ventana_campos.h"

#include <array>

namespace fiscarn {

// M190Ma01: the payee records of form 190 (Man190, slot 6), one at a time. The six key boxes (company, NIF,
// year, key, subkey, type of relation) name a row: leaving the last of them shows the stored row of the key,
// and saving writes the boxes into it, or into a new row for a key not on file. The bar moves through the
// whole table in key order, across companies, clears, deletes without a question, and opens the summary
// sheet, the payee listing, the interior sheets and the calculator. Nothing guards a row against another
// terminal between showing and saving it: the last save wins.
class M190Ma01 : public general::VentanaCampos {
    Q_OBJECT
public:
    explicit M190Ma01(ModuloFiscarn& modulo);

    // The box that last had the focus; the buttons give it back, the listings read it.
    int INDICE = 0;

    // The payee's and the spouse's tax numbers judged, then the boxes into the row of their key, or into a new
    // row (GrabaCampos, the field table's save), refused when a field of its record in the year's files could
    // not carry it; false after the error box.
    bool GrabarRegistro();
    // Box 99, the deductible expenses, as the sum of the twelve months' social security.
    void CALCULOS();
    // The positions of the interior sheets' items into the module's layout tables, emptied first.
    void Formato1();

    // The company on which the companies table stands into box 1 and its name beside it; the NIF register's
    // current row into box 2 and the payee's name.
    void MuestraEmpresa();
    void MuestraPerceptor();
    // Empties boxes desde to hasta, forgetting the remembered company (box 1) and NIF, year and key (boxes 2
    // to 4) as it passes them.
    void VaciaCampos(int desde, int hasta);
    // 0 when company, NIF, year and key are there; otherwise -1, once the first missing one is told and has
    // the focus.
    int CompruebaClaves(int empresa, int nif, int anio, int clave);
    // The key letter a typed character gives: A to M, a to m raised, nothing for any other.
    static QString FiltraClave(int keyAscii);

    // The bar.
    void Grabar_Click();
    void Borrar_Click();
    void Cancela_Click();

protected:
    void onLoad() override;
    void onUnload(int& cancel) override;
    void teclaEscape() override;

private:
    // m190_ma01_campos.cpp: the field table and what typing, entering and leaving the boxes does.
    std::vector<forms::FieldRow> filas();
    void entra(forms::Control& caja);
    void deja(forms::Control& caja);
    void dejaEmpresa();
    void dejaPerceptor();
    void teclaAbajo(forms::EventArgs& a);
    void teclaPulsada(forms::EventArgs& a);
    void AsignaCampos();
    void RefrescaEmpresa();
    man190::Clave clave() const;

    // m190_ma01_consultas.cpp: the lookups behind the pictures, F2 and F3.
    void Image1_Click(int indice);
    void consultaTabla(int indice);
    void consultaLista(int indice);
    bool CompruebaPerceptor();

    // m190_ma01.cpp: the bar and the windows it opens.
    void navega(general::Movimiento movimiento);
    void abreListado(const QString& ventana);
    void abrePendientes();
    void abreHojasInteriores();
    // After a save: the payee, its company and key, and the database written.
    void avisaGrabado();
    void vuelveAlCampo();
    void aTab(int pestana);
    dao::Recordset& perceptores() const;

    ModuloFiscarn& modulo_;
    CajasVentana cajas_{*this};
    // The key as the last look-ups found it: box 1 at the company's, boxes 2 to 6 at the payee's.
    std::array<QString, 7> recordado_;
    int ultimoShift_ = 0;
};

} // namespace fiscarn
