#pragma once

#include "store/session/sesion.h"
#include "taxforms/core/tabla_hoja.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace dao {
class Recordset;
}

namespace fiscarn {

// A company's or a return's payment data: row 0 the refund account and row 1 the debit account (columns 0
// to 3: bank, branch, check digits, account number); row 2 the marks (columns below).
using DatosPago = std::array<std::array<QString, 5>, 4>;
inline constexpr int FilaDevolucion = 0;
inline constexpr int FilaAdeudo = 1;
inline constexpr int FilaMarcas = 2;
inline constexpr int MarcaAdeudo = 0;       // "X": paid by debit to the account
inline constexpr int MarcaEfectivo = 1;     // "X": paid in cash
inline constexpr int MarcaSinActividad = 2; // the no-activity mark

// What the tax-forms library's windows and shared procedures exchange, apart from the windows themselves:
// one per loaded library, kept from one call of the entry to the next. The session holds the two database
// handles (MiBD the tax-forms database of the year, MiBE the companies database), the tables MiT by slot,
// the working date FechaTrabajo and year AnioTrabajo, the paths and the general-settings record.
struct EstadoFiscarn {
    store::Sesion sesion;

    // Of the open return or summary window.
    QString Periodicidad;         // "Trimestral", "Mensual", "Anual", ...
    std::int16_t TablaModelo = 0; // the slot of its table

    // The line the last lookup chose; empty when it was left without a choice.
    QString DevueltoConsulta;
    // The lookup lists' order: 1 sorted, 0 as read; each lookup picture sets it, F2 uses it as it stands.
    std::int16_t OrdenConsulta = 0;

    DatosPago DatosPagoEmpresa{};
    DatosPago DatosPagoModelo{};

    // The save steps refuse a company or a return that another terminal created meanwhile.
    bool EmpresaNueva = false;
    bool ModeloNuevo = false;
    // The return a print button saved before its dialog moved the shared tables.
    QString EmpresaImpresion;
    QString PeriodoImpresion;

    // The pending-returns work table as the grid shows it, and the payees' cursor of the listings.
    std::shared_ptr<dao::Recordset> RsPendientes;
    std::shared_ptr<dao::Recordset> RsListado;
    // A lookup that moves the focus sets it: the next check of a range box is skipped once.
    bool SaltaValidacion = false;
    QString HastaRango;

    // The running totals of the listings (the paper formats of forms 180, 193 and 194 carry a record's sums in
    // the first two), and the layout tables of the interior sheets, which the calling record window sizes.
    double TotalImportes = 0;
    double TotalRetenciones = 0;
    double TotalValoracion = 0;
    std::int16_t NumPerceptores = 0;
    std::int16_t NumPerceptoresEspecie = 0;
    TablaHoja TablaCabecera;
    TablaHoja TablaCuerpo;
};

} // namespace fiscarn
