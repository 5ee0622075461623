/*
 * Keeps a fixed table that tells, for each calling window name, how the listing dialog is set up:
 * its three criteria rows, its option frames and what it generates. BuscaModo searches it by name
 * and falls back to an unknown mode. The table is built at the first search and kept until the
 * program ends, so the references handed out stay valid.
 */
#include "employees/listados/modos.h"

#include "general/core/bas_general.h"

#include <vector>

namespace obrant::listados {
namespace {

// A row shown with the name to its right, with or without its lookup, and the figure of a row of a code or
// a month: the codes of workers, agreements, concepts and clients, and the months, are whole numbers.
FilaCriterio fila(const char* etiqueta, int longitud, bool conConsulta,
                  std::optional<rt::Figure> cifra = std::nullopt) {
    // The values are given by position, and the flags are all bool, so swapping two of them would
    // still compile. fromUtf8 is needed for labels such as "Nº.Movimiento", which are not plain
    // ASCII.
    return {QString::fromUtf8(etiqueta), true, longitud, true, conConsulta, cifra};
}
// A row shown without a name beside it or a lookup.
FilaCriterio sola(const char* etiqueta) {
    // `cifra` is left out and so stays empty: the row is not read as a number.
    return {QString::fromUtf8(etiqueta), true, 0, false, false};
}
// Fills the place of a row the mode does not use; its defaults leave it invisible and without a
// label.
const FilaCriterio oculta{};

// The frames common to the accounting modes, from MFImMa01 to MIngMa01; some of them add their own
// relation frame with |.
constexpr unsigned Contable = MarcoPapel | MarcoMoneda | MarcoDesglose;

const std::vector<DefinicionModo>& modos() {
    // The lambda runs once, so the shared rows can be local variables that are copied into each
    // entry.
    static const std::vector<DefinicionModo> tabla = [] {
        // The blanks inside the labels are part of the text shown, and 5 is the length limit.
        // Modes that need other blanks or no limit build their own rows, as MIncidenciasVAR and
        // MConTrabajador do.
        const FilaCriterio deTrabajador = fila("De Trabajador", 5, true, general::Entero);
        const FilaCriterio aTrabajador = fila("A  Trabajador", 5, true, general::Entero);
        const FilaCriterio deConvenio = fila("  De Convenio", 0, true, general::Entero);
        const FilaCriterio aConvenio = fila("  A  Convenio", 0, true, general::Entero);
        const unsigned incidencias = MarcoPapel | MarcoDesglose;
        const unsigned convenios = MarcoTipoListados | MarcoPapel | MarcoDesglose;
        // The month of the employee agreements shows only with the listing of one month.
        FilaCriterio mesTrabajador = fila("Mes", 0, true, general::Mes);
        // `fila` always gives a visible row, so it is hidden afterwards; its label, lookup and
        // month figure stay set for when it is shown.
        mesTrabajador.visible = false;
        // Entries are filled in the order of DefinicionModo, and one that stops early takes the
        // defaults for the rest: MIngMa01 and MCalculoNomina end after their frames and so have
        // Generador::Ninguno. Only the Conceptos entries give a level other than 0.
        return std::vector<DefinicionModo>{
            {Modo::MIncidencias,
             "MIncidencias",
             true,
             {deTrabajador, aTrabajador, oculta},
             incidencias,
             Generador::TablaPen},
            {Modo::MIncidenciasESP,
             "MIncidenciasESP",
             true,
             {deTrabajador, aTrabajador, oculta},
             incidencias,
             Generador::TablaPen},
            {Modo::MIncidenciasVAR,
             "MIncidenciasVAR",
             true,
             {fila("Mes", 2, true, general::Mes), deTrabajador,
              fila("A Trabajador", 5, true, general::Entero)},
             incidencias,
             Generador::IncidenciasVar},
            {Modo::MConGeneral,
             "MConGeneral",
             true,
             {deConvenio, aConvenio, oculta},
             convenios,
             Generador::Conceptos,
             1},
            {Modo::MConEmpresa,
             "MConEmpresa",
             true,
             {deConvenio, aConvenio, oculta},
             convenios,
             Generador::Conceptos,
             2},
            {Modo::MConTrabajador,
             "MConTrabajador",
             true,
             {mesTrabajador, fila("De Trabajador", 0, true, general::Entero),
              fila("A  Trabajador", 0, true, general::Entero)},
             MarcoConveniosTrabajador | MarcoPapel | MarcoDesglose,
             Generador::Conceptos,
             3},
            {Modo::MFImMa01,
             "MFImMa01",
             true,
             {fila("Cliente", 0, false, general::Entero), sola("De  Fecha "), sola("A   Fecha ")},
             Contable,
             Generador::RelFacturas},
            {Modo::Mconma01,
             "Mconma01",
             true,
             {fila("De Concepto", 0, true, general::Entero), fila(" A Concepto", 0, true, general::Entero),
              oculta},
             Contable,
             Generador::RelConceptos},
            {Modo::Mclima01,
             "Mclima01",
             true,
             {fila("De Numero", 0, true), fila(" A Numero", 0, true), oculta},
             Contable | MarcoRelClientes,
             Generador::ClientesContables},
            {Modo::MSaldos,
             "MSaldos",
             true,
             {fila("De Numero", 0, true), fila(" A Numero", 0, true), oculta},
             Contable | MarcoRelSaldos,
             Generador::RelSaldos},
            {Modo::MSupMa01,
             "MSupMa01",
             true,
             {fila("Nº.Movimiento", 0, false), fila("Nº.Movimiento", 0, false), oculta},
             Contable | MarcoRelSupuestos,
             Generador::LibroSuplidos},
            {Modo::MIngMa01,
             "MIngMa01",
             true,
             {fila(" De Fecha. ", 0, true), fila(" A  Fecha. ", 0, true), oculta},
             Contable | MarcoRelGastos | MarcoResumen},
            {Modo::MCON09,
             "MCON09",
             true,
             {sola("Numero de Copias :"), sola("Copia Básica S/N :"), oculta},
             MarcoPapel,
             Generador::TablaPen},
            {Modo::MCalculoNomina,
             "MCalculoNomina",
             true,
             {oculta, oculta, oculta},
             MarcoCopias | MarcoImpresion | MarcoTextoConcepto},
            {Modo::MTrabajador, "MTrabajador", false, {}, 0, Generador::Ninguno, 0},
            {Modo::MENUIH, "MENUIH   ", false, {}, 0, Generador::Extractos, 0},
            {Modo::MGasMa01, "MGasMa01", false, {}, 0, Generador::ExtractoGastos, 0},
        };
    }();
    return tabla;
}

} // namespace

const DefinicionModo& BuscaModo(const QString& nombreLlamador) {
    // Static because a reference to it is returned. Its `ajusta` is false, so an unknown name
    // leaves the dialog as designed.
    static const DefinicionModo desconocido{};
    // Case and blanks count: "MENUIH" without its three trailing blanks is not found, nor is
    // "MConma01" for "Mconma01".
    for (const DefinicionModo& m : modos())
        if (m.nombre == nombreLlamador) return m;
    return desconocido;
}

} // namespace obrant::listados
