#pragma once

#include "general/ui/banner.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer.h"
#include "taxforms/listados/hojas_interiores.h"

#include <memory>
#include <utility>

namespace fiscarn {

struct ModuloFiscarn;

// ImprInte: the interior sheets of a record window's tax form on paper (FormularioListado, whose table
// RsListado clones). The user gives the company range, the paper, the printer, the font and its size; the
// print button sets the printer up and runs the calling window's listing, which lays the sheets out through
// the calling window's Formato1 and prints them through the page printer here. The calling window stays
// disabled while this one is open.
class ImprInte : public forms::Ventana {
public:
    explicit ImprInte(ModuloFiscarn& modulo);

    // The print button: the boxes checked, the printer set up, the calling window's listing run and sent.
    void Impresora_Click();
    void Salir();
    // -1 after telling a visible blank box ("Es preciso especificar " and its label) and giving it the focus;
    // 0 otherwise.
    int CompruebaCampo(int indice);

    // The form-190 listing: each company's payees with amounts, four to a sheet, the sheets numbered from
    // "01" for each company.
    void Genera190();

    // The page printer over the layout tables: the header (without its last row), the header with its
    // footer and the sheet's end, and block `linea` of the sheet, `desplazamiento` millimetres apart.
    void ImprimeCab(const QString& formato);
    void ImprimeCabPie(const QString& formato);
    void ImprimeCuerpo(int linea, double desplazamiento, const QString& formato);
    // The interior sheets of the current payee's company: its payees that the run prints, four to a sheet.
    QString CuentaHojas190();

protected:
    void onLoad() override;
    void onActivate() override;
    void onKeyDown(int& keyCode, int shift) override;
    void onKeyPress(int& keyAscii) override;
    void onUnload(int& cancel) override;

private:
    bool hayImportes();
    void entra(int indice);
    void deja(int indice);
    void consulta(int indice);
    QString texto(int indice) const;
    bool continuo() const;
    // The font of the font list at the size of its box ("9" when that holds no size), on the printer.
    void fuente();
    template <class Tabla> void imprime(const Tabla& tabla, int hasta, double bajada, const listados::Margen& m);
    // The header of a sheet of the current payee's company: its NIF, the year, the sheet, the sheets.
    void cabecera190(const QString& hoja);

    ModuloFiscarn& modulo_;
    general::Banner banner_;
    int CampoActual = 0;
    // The header rows of a sheet: without its last row (the header alone) or all of them.
    void imprimeCabecera(listados::Pieza pieza, const QString& formato);

    // The current payee's annual sums (social security takes no part).
    listados::Sumas190 sumas_{};
    // The company of the sheet being printed (its code) and its name and NIF, empty when the companies
    // table lacks it.
    QString claveHoja_;
    std::pair<QString, QString> empresaHoja_;
    // The listing ended on an error, already told.
    bool fallo_ = false;
    std::unique_ptr<printer::Printer> impresora_;
};

} // namespace fiscarn
