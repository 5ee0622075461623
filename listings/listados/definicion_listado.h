#pragma once

#include "listings/transferencias/conversion_moneda.h"
#include "lookup/listing_table.h"

#include "platform/dao/dao.h"

#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace relavo {

// A record of a listing query: its columns' texts by position, Null as the empty text.
using Registro = QStringList;

// The detail row of one record (new, or the row of the same worker and month it joins) with the record's
// currency, as a listing puts its amounts into it: each amount lands in its cell and in the running total
// of the cell's column.
class ImportesFila {
public:
    virtual ~ImportesFila() = default;

    // A text of the record, an amount in the record's own currency, in the company's currency, rounded.
    virtual double convertido(const QString& texto) const = 0;
    virtual const ConversionMoneda& conversion() const = 0;
    // The company database, where the saved history queries stand.
    virtual dao::Database& base() const = 0;

    // The cell read as a number (empty counts 0).
    virtual double numero(int columna) const = 0;
    // Adds an amount to the cell, written as the rounded amount's text, and to the column's total.
    virtual void sumaImporte(int columna, double importe) = 0;
    // Writes an amount, as the rounded amount's text or as a plain number, and adds it to the column's total.
    virtual void ponImporte(int columna, double importe) = 0;
    virtual void ponNumero(int columna, double importe) = 0;
    // Adds days to the cell, a whole number; days have no total.
    virtual void sumaDias(int columna, double dias) = 0;
};

// How a payroll-kind code reads in the type column: "1" "Normal"; "2" "Paga", or "Normal" too for the payslip
// listings; the arrears "Atrasos" (for the contribution-line listings every code above 4, for the payslip
// listings from 30 on); any other code nothing.
enum class TextoTipo { LineasCotizacion, Nominas };

// What one history listing gives the listing build.
struct DefinicionListado {
    QStringList historicos; // the history tables whose saved queries it reads, in the order made
    QString origen;         // the saved query the listing query reads
    QStringList campos;     // the listing query's columns, by position
    int moneda = 0;         // positions of the record's currency, centre name and section name
    int nombreCentro = 0;
    int nombreSeccion = 0;
    // Positions of the three parts of the worker's name, in the order shown, by worker and by month.
    std::array<int, 3> nombrePorTrabajador{};
    std::array<int, 3> nombrePorMes{};
    bool uneLineas = false; // one row per worker and month, whatever the lines and payroll kinds
    TextoTipo tipo = TextoTipo::LineasCotizacion;
    int primeraTotal = 0; // the columns with totals
    int ultimaTotal = 0;
    std::function<void(const Registro&, ImportesFila&)> importes;
    std::vector<lookup::GridColumn> columnas; // by worker: number, name, month, type, then the amounts
    QString tituloTrabajador;
    QString tituloMes;
};

// The four payroll listings of the history, each what it puts into the one build GeneraListadoHistorico:
// GeneraListadoBasesSS, GeneraListadoIT, GeneraListadoIRPF and GeneraListadoCostes.
const DefinicionListado& ListadoBasesSS();
const DefinicionListado& ListadoIT();
const DefinicionListado& ListadoIRPF();
const DefinicionListado& ListadoCostes();

} // namespace relavo
