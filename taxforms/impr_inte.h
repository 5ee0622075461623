#pragma once

#include "general/ui/banner.h"
#include "platform/dao/types.h"
#include "platform/forms/field_table.h"
#include "platform/forms/ventana.h"
#include "platform/printer/printer.h"
#include "taxforms/listados/hojas_interiores.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

    // The listings of the further tax forms' record windows, over the company range: form 349 by key and
    // period, 415 by key, 347 third parties by key and properties, 193 by key and kind ("D" grouped by payee,
    // "M" a line each), 194 by kind, 180.
    void Genera349();
    void Genera415();
    void Genera347_1();
    void Genera347_2();
    void Genera193();
    void Genera194();
    void Genera180();

    // For the record windows, which fill the listing grid's work table (RsPendientes) from RsListado: form
    // 349's operations of a company and period and their total, each adding its base alone; a company's
    // records of a key with their sums over months `mesI` to `mesF`, two amounts a month (form 180) or three.
    void Suma349(const QString& empresa, const QString& periodo);
    void Suma180(const QString& empresa, const QString& clave, int mesI, int mesF);
    void Suma190para110(const QString& empresa, const QString& clave, int mesI, int mesF);

protected:
    void onLoad() override;
    void onActivate() override;
    void onKeyDown(int& keyCode, int shift) override;
    void onKeyPress(int& keyAscii) override;
    void onUnload(int& cancel) override;

private:
    std::unique_ptr<forms::FieldTable> cajas_;
    // The header items of a model's sheet, in order from item 1.
    enum class DatoCabecera { Nif, Anio, AnioCorto, Periodo, Hoja, Hojas, EmpresaCampo2, EmpresaCampo3 };
    using D = DatoCabecera;
    // Which record test applies: the record the seek lands on, the next ones while the first to print is
    // looked for, the records of the run.
    enum class Fase { Primero, Buscando, Bucle };
    // One model's run over RsListado: the keys of its first seek, whether a record prints at a step of the
    // run (read from the record given, with no other effect: the sheet count asks it too), whether the first
    // company past the range is read as text (else by value), the format code and its block, whether
    // Formato1 is given the code, the header items, whether records of the block's group join the block held
    // (ComparaCabecera) and the header takes the group's items (LLenaCabecera), and the block's filling and
    // its totals.
    struct ModeloHojas {
        std::vector<rt::Variant> claves{};
        std::function<bool(dao::Recordset&, Fase)> imprime{};
        bool paradaTexto = false;
        QString formato{};
        listados::Bloque bloque{};
        bool conArgumento = false;
        std::vector<DatoCabecera> cabecera{};
        bool agrupa = false;
        std::function<void()> llenaCabecera{};
        std::function<void()> llena{};
        std::function<void()> acumula{};
    };
    // The common run of the models: each company's records of the range that print, a block each (or a
    // block each group) at the model's blocks to a sheet, every company on its own sheets numbered from
    // "01", each sheet with its header and the totals of its blocks.
    void generaHojas(const ModeloHojas& modelo);
    // Form 180: a record's twelve month pairs summed (the bases, the withholdings) as TotalImportes and
    // TotalRetenciones, TotalValoracion emptied.
    void HayImportes180(const std::pair<double, double>& sumas);
    // The header of a sheet of the current record's company (its code when the companies table lacks it).
    void cabeceraHoja(const ModeloHojas& modelo, const QString& hoja);
    // A model of format code `formato` with its block on the chosen paper, the keys of its first seek, its
    // header items, and the block filled and totalled by the code.
    ModeloHojas modelo(const QString& formato, std::vector<rt::Variant> claves,
                       std::vector<DatoCabecera> cabecera);
    void grupos(ModeloHojas& modelo);
    // The sheets of the current record's company: the blocks the run prints for it, counted on a copy of the
    // listing's table with the model's own test, from the run's first record on.
    QString hojasEmpresa(const ModeloHojas& modelo);
    // The work table written by `escribe` from the listing's table in one transaction.
    template <class Suma> void suma(Suma&& escribe);
    QString campo(int numero) const;
    void teclaCaja(int indice, int& keyAscii);
    void entra(int indice);
    void deja(int indice);
    void consulta(int indice);
    QString texto(int indice) const;
    bool continuo() const;
    // The font of the font list at the size of its box ("9" when that holds no size), on the printer.
    void fuente();
    template <class Tabla>
    void imprime(const Tabla& tabla, int hasta, double bajada, const listados::Margen& m);

    ModuloFiscarn& modulo_;
    general::Banner banner_;
    int CampoActual = 0;
    // The header rows of a sheet: without its last row (the header alone) or all of them.
    void imprimeCabecera(listados::Pieza pieza, const QString& formato);

    // Where the run printed its first block: the record and its company.
    struct InicioListado {
        dao::Bookmark marca;
        QString empresa;
    };
    InicioListado inicio_;
    // The company of the sheet being printed (its code) and its items, empty when the companies table
    // lacks it.
    struct EmpresaHoja {
        QString nombre, nif, campo2, campo3;
    };
    QString claveHoja_;
    EmpresaHoja empresaHoja_;
    // The listing ended on an error, already told.
    bool fallo_ = false;
    std::unique_ptr<printer::Printer> impresora_;
};

} // namespace fiscarn
