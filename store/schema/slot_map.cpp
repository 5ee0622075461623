/*
 * Holds the fixed lists that tie slots to tables, database kinds and indexes, and the orders in
 * which those tables are opened, reopened, created and filled. slotMap is the base: withMapIndexes
 * looks up each slot of a list in it through slotMapEntry, so the opening orders take their names
 * and indexes from one place. creationOrder names slots only, and creationTables turns them into
 * schemas, while the two reference lists spell out their own names and indexes. Nothing here opens
 * a database.
 */
#include "store/schema/slot_map.h"

#include <map>

namespace schema {

using K = DatabaseKind;
namespace R = ranuras;

// The sequence of the entries sets no opening order, but each slot used in an opening order below
// needs its entry here. EmpresasModelos and Empresas name the same table, so the slot identifies
// an entry and the table name does not. The vector is a local static, built at the first call and
// never changed, so pointers to its entries stay good while the program runs.
const std::vector<SlotMapEntry>& slotMap() {
    static const std::vector<SlotMapEntry> map = {
        {R::Delegaciones, "Delegaciones", K::General, "Icampo0"},
        {R::Calles, "Calles", K::General, "Icampo0"},
        {R::EmpresasModelos, "Empresas", K::General, "Icampo0"},
        {R::M110, "M110", K::TaxForms, "Icampo1_3"},
        {R::C190, "C190", K::TaxForms, "Icampo1"},
        {R::Man190, "Man190", K::TaxForms, "Icampo0_1_2_3_4_5"},
        {R::NIFS, "NIFS", K::General, "Icampo0"},
        {R::M111, "M111", K::TaxForms, "Icampo1_3"},
        {R::PendientesMensual, "PendientesMensual", K::TaxForms, "Icampo1"},
        {R::N110, "N110", K::TaxForms, "Icampo1_3"},
        {R::N111, "N111", K::TaxForms, "Icampo1_3"},
        {R::E110, "E110", K::TaxForms, "Icampo1_3"},
        {R::C415, "C415", K::TaxForms, "Icampo0"},
        {R::Man415, "Man415", K::TaxForms, "Icampo0_1_2"},
        {R::Man347Rel, "Man347Rel", K::TaxForms, "Icampo0_1_2_4"},
        {R::Man347Inm, "Man347Inm", K::TaxForms, "Icampo0_1_2"},
        {R::Man180, "Man180", K::TaxForms, "Icampo0_1_2_3"},
        {R::C180, "C180", K::TaxForms, "Icampo0"},
        {R::C347, "C347", K::TaxForms, "Icampo0"},
        {R::ListadosTRA, "ListadosTRA", K::CompanyYear, "Icampo0_1"},
        {R::Empresas, "Empresas", K::General, "Icampo0"},
        {R::EmpresasNom, "EmpresasNom", K::General, "Icampo0"},
        {R::TrabajadoresFijo, "TrabajadoresFijo", K::Company, "Icampo0"},
        {R::Cotizacion, "Cotizacion", K::YearReference, "Icampo0"},
        {R::IRPF, "IRPF", K::YearReference, "Icampo0"},
        {R::Contratos, "Contratos", K::YearReference, "Icampo0_1"},
        {R::Clausulas, "Clausulas", K::General, "Icampo0"},
        {R::ConceptosNOM, "ConceptosNOM", K::General, "Icampo0"},
        {R::CotizacionEuros, "CotizacionEuros", K::YearReference, "Icampo0"},
        {R::IRPFE, "IRPFE", K::YearReference, "Icampo0"},
        {R::HistoricoTc, "HistoricoTc", K::CompanyYear, "ICampo0_1_2_3_7"},
        {R::ConTrabajadorPagas, "ConTrabajadorPagas", K::CompanyYear, "Icampo0_1_2"},
        {R::ConTrabajadorConceptos, "ConTrabajadorConceptos", K::CompanyYear, "Icampo0_1_2"},
        {R::TincidenciasIT, "TincidenciasIT", K::Company, "Icampo0_3"},
        {R::TincidenciasESP, "TincidenciasESP", K::Company, "Icampo0_3"},
        {R::TIncidenciasVar, "TIncidenciasVar", K::CompanyYear, "Icampo0_1_3_4"},
        {R::Epigrafes, "Epigrafes", K::General, "Icampo0"},
        {R::EntidadesACC, "EntidadesACC", K::General, "Icampo0"},
        {R::FPago, "FPago", K::Company, "Icampo0"},
        {R::Historico, "Historico", K::CompanyYear, "Icampo0_1_2_3"},
        {R::Secciones, "Secciones", K::Company, "Icampo0"},
        {R::FormulasEmp, "FormulasEmp", K::Company, "Icampo0"},
        {R::Centros, "Centros", K::CompanyYear, "Icampo0"},
        {R::ConGeneralConceptos, "ConGeneralConceptos", K::General, "Icampo0_2_4"},
        {R::ConGeneralPagas, "ConGeneralPagas", K::General, "Icampo0"},
        {R::FormulasGen, "FormulasGen", K::General, "Icampo0_1"},
        {R::ConEmpresaConceptos, "ConEmpresaConceptos", K::Company, "Icampo0_2_4"},
        {R::ConEmpresaPagas, "ConEmpresaPagas", K::Company, "Icampo0"},
        {R::HistoricoCon, "HistoricoCon", K::CompanyYear, "Icampo0_1_2_3_4"},
        {R::TrabajadoresVar, "TrabajadoresVar", K::Company, "Icampo0_1"},
        {R::Nomina, "Nomina", K::CompanyYear, "Icampo0_1_2_3"},
        {R::Mta2, "Mta2", K::Company, "Icampo0_1_2_3_4"},
        {R::CON010200, "CON010200", K::Documents, "Icampo0_1_2"},
        {R::CON020200, "CON020200", K::Documents, "Icampo0_1_2"},
        {R::CON030200, "CON030200", K::Documents, "Icampo0_1_2"},
        {R::CON040200, "CON040200", K::Documents, "Icampo0_1_2"},
        {R::CON050300, "CON050300", K::Documents, "Icampo0_1_2"},
        {R::CON110200, "CON110200", K::Documents, "Icampo0_1_2"},
        {R::CON11aa0200, "CON11aa0200", K::Documents, "Icampo0_1_2"},
        {R::CON11b0200, "CON11b0200", K::Documents, "Icampo0_1_2"},
        {R::CON140200, "CON140200", K::Documents, "Icampo0_1_2"},
        {R::CON090200, "CON090200", K::Documents, "Icampo0_1_2"},
        {R::CON180200, "CON180200", K::Documents, "Icampo0_1_2"},
        {R::CON160200, "CON160200", K::Documents, "Icampo0_1_2"},
        {R::CON210200, "CON210200", K::Documents, "Icampo0_1_2"},
        {R::CON21a0200, "CON21a0200", K::Documents, "Icampo0_1_2"},
        {R::CON21b0200, "CON21b0200", K::Documents, "Icampo0_1_2"},
        {R::CON360200, "CON360200", K::Documents, "Icampo0_1_2"},
        {R::CON390200, "CON390200", K::Documents, "Icampo0_1_2"},
        {R::CON850200, "CON850200", K::Documents, "Icampo0_1_2"},
        {R::CON950200, "CON950200", K::Documents, "Icampo0_1_2"},
        {R::CONANEXO, "CONANEXO", K::Documents, "Icampo0_1_2"},
        {R::CON11c0200, "CON11c0200", K::Documents, "Icampo0_1_2"},
        {R::MSOL0499, "MSOL0499", K::Documents, "Icampo0_1_2"},
        {R::MPRO1098, "MPRO1098", K::Documents, "Icampo0_1_2"},
        {R::MNOTFINCON, "MNOTFINCON", K::Documents, "Icampo0_1"},
        {R::MFINIQUITO, "MFINIQUITO", K::Documents, "Icampo0_1"},
        {R::ListadosNOM, "ListadosNOM", K::Company, "Icampo1"},
        {R::Listados, "Listados", K::General, "Icampo1"},
        {R::ListadosCON, "ListadosCON", K::YearReference, "Icampo0"},
        {R::Temp3, "Temp3", K::Company, "Icampo0"},
        {R::Temp, "Temp", K::Company, "Icampo1_2_3_23"},
    };
    return map;
}

// Walks the map from the start and returns the first entry for the slot, or null when there is
// none, which a caller must check. The pointer leads into the static map and is not the caller's
// to delete.
const SlotMapEntry* slotMapEntry(int slot) {
    for (const SlotMapEntry& e : slotMap())
        if (e.slot == slot) return &e;
    return nullptr;
}

namespace {

// The opening as the slot map gives it, for a list of slotList in order.
std::vector<SlotOpening> withMapIndexes(std::initializer_list<R::Ranura> slotList, bool setIndex = true) {
    std::vector<SlotOpening> order;
    for (R::Ranura slot : slotList) {
        // The slots come from the lists written below, so the entry is used without a null check:
        // a slot added to a list must have its entry in slotMap.
        const SlotMapEntry* e = slotMapEntry(slot);
        // An empty index tells abreEnRanura to set none: for Calles the opening carries "Icampo0"
        // when setIndex is true and an empty text when it is false.
        order.push_back({slot, e->table, setIndex ? e->index : QString()});
    }
    return order;
}

// One lasting empty list for the kinds without an order, since the functions below return
// references and a temporary would be gone on return.
const std::vector<SlotOpening> kNone;

} // namespace

// Answers for General and TaxForms; another kind gets the empty list, so a loop over the result
// does nothing. General gives 13 openings although the slot map has 14 entries of that kind:
// EmpresasModelos, the second slot on Empresas, is left out.
const std::vector<SlotOpening>& generalOpeningOrder(DatabaseKind kind) {
    static const std::vector<SlotOpening> general =
        withMapIndexes({R::Delegaciones, R::Calles, R::Empresas, R::Clausulas, R::ConceptosNOM, R::Epigrafes,
                        R::ConGeneralConceptos, R::ConGeneralPagas, R::FormulasGen, R::Listados,
                        R::EntidadesACC, R::EmpresasNom, R::NIFS});
    static const std::vector<SlotOpening> taxForms = [] {
        auto order = withMapIndexes({R::C190, R::Man190, R::M110, R::M111, R::PendientesMensual, R::N110,
                                     R::N111, R::C347, R::Man347Rel, R::Man347Inm, R::C180, R::Man180,
                                     R::C415, R::Man415, R::E110});
        // Position 1 is the second slot listed above, Man190; putting a slot before it or
        // reordering the list would rename another table.
        order[1].table = QStringLiteral("MAN190"); // the opener's spelling; names ignore case
        return order;
    }();
    if (kind == K::General) return general;
    if (kind == K::TaxForms) return taxForms;
    return kNone;
}

// The counterpart of generalOpeningOrder for the four other kinds: 13 tables for Company, 9 for
// CompanyYear, 25 for Documents and 6 for YearReference, each with its index from the slot map.
// All four lists are built together at the first call, whatever kind it asks for; General and
// TaxForms get the empty list.
const std::vector<SlotOpening>& companyOpeningOrder(DatabaseKind kind) {
    static const std::map<K, std::vector<SlotOpening>> orders = {
        {K::Company, withMapIndexes({R::TrabajadoresFijo, R::TincidenciasIT, R::TincidenciasESP, R::FPago,
                                     R::Secciones, R::FormulasEmp, R::ConEmpresaConceptos, R::ConEmpresaPagas,
                                     R::TrabajadoresVar, R::Mta2, R::ListadosNOM, R::Temp, R::Temp3})},
        {K::CompanyYear,
         withMapIndexes({R::ConTrabajadorPagas, R::ListadosTRA, R::ConTrabajadorConceptos, R::TIncidenciasVar,
                         R::Historico, R::HistoricoTc, R::HistoricoCon, R::Centros, R::Nomina})},
        {K::Documents,
         withMapIndexes({R::CON010200,  R::CON020200, R::CON030200,   R::CON040200,  R::CON050300,
                         R::CON090200,  R::CON110200, R::CON11aa0200, R::CON11b0200, R::CON140200,
                         R::CON180200,  R::CON160200, R::CON210200,   R::CON21a0200, R::CON21b0200,
                         R::CON360200,  R::CON390200, R::CON850200,   R::CON950200,  R::CONANEXO,
                         R::CON11c0200, R::MSOL0499,  R::MPRO1098,    R::MNOTFINCON, R::MFINIQUITO})},
        {K::YearReference, withMapIndexes({R::Cotizacion, R::CotizacionEuros, R::IRPF, R::Contratos, R::IRPFE,
                                           R::ListadosCON})},
    };
    const auto found = orders.find(kind);
    return found == orders.end() ? kNone : found->second;
}

// Covers the same slots as companyOpeningOrder, kind by kind, in a sequence of its own for all but
// Documents. Company, CompanyYear and Documents are built with setIndex false, so abreEnRanura
// sets no index on their tables; only YearReference keeps the indexes of the map. Code that relies
// on an index in the first three must set it itself.
const std::vector<SlotOpening>& yearUpgradeOrder(DatabaseKind kind) {
    static const std::map<K, std::vector<SlotOpening>> orders = {
        {K::Company, withMapIndexes({R::TrabajadoresFijo, R::TincidenciasIT, R::TincidenciasESP, R::FPago,
                                     R::Secciones, R::FormulasEmp, R::Temp, R::Temp3, R::ConEmpresaConceptos,
                                     R::ConEmpresaPagas, R::TrabajadoresVar, R::ListadosNOM, R::Mta2},
                                    false)},
        {K::CompanyYear,
         withMapIndexes({R::ListadosTRA, R::ConTrabajadorPagas, R::ConTrabajadorConceptos, R::TIncidenciasVar,
                         R::Historico, R::HistoricoTc, R::HistoricoCon, R::Centros, R::Nomina},
                        false)},
        {K::Documents,
         withMapIndexes({R::CON010200,  R::CON020200, R::CON030200,   R::CON040200,  R::CON050300,
                         R::CON090200,  R::CON110200, R::CON11aa0200, R::CON11b0200, R::CON140200,
                         R::CON180200,  R::CON160200, R::CON210200,   R::CON21a0200, R::CON21b0200,
                         R::CON360200,  R::CON390200, R::CON850200,   R::CON950200,  R::CONANEXO,
                         R::CON11c0200, R::MSOL0499,  R::MPRO1098,    R::MNOTFINCON, R::MFINIQUITO},
                        false)},
        {K::YearReference, withMapIndexes({R::Contratos, R::Cotizacion, R::CotizacionEuros, R::IRPFE, R::IRPF,
                                           R::ListadosCON})},
    };
    const auto found = orders.find(kind);
    return found == orders.end() ? kNone : found->second;
}

// Holds, for each kind, the same slots as its opening order but in another sequence. A slot added
// to an opening order needs adding here too, or a new database would lack a table that its opening
// asks for. EmpresasModelos is absent because Empresas already brings in the table they share.
const std::vector<R::Ranura>& creationOrder(DatabaseKind kind) {
    static const std::map<K, std::vector<R::Ranura>> orders = {
        {K::General,
         {R::ConceptosNOM, R::Delegaciones, R::Calles, R::EmpresasNom, R::Empresas, R::NIFS, R::Epigrafes,
          R::EntidadesACC, R::Listados, R::ConGeneralConceptos, R::ConGeneralPagas, R::FormulasGen,
          R::Clausulas}},
        {K::TaxForms,
         {R::Man190, R::M110, R::M111, R::C190, R::PendientesMensual, R::N110, R::N111, R::C347, R::Man347Rel,
          R::Man347Inm, R::C180, R::Man180, R::C415, R::Man415, R::E110}},
        {K::YearReference,
         {R::Contratos, R::Cotizacion, R::CotizacionEuros, R::ListadosCON, R::IRPF, R::IRPFE}},
        {K::Company,
         {R::TrabajadoresFijo, R::TincidenciasIT, R::TincidenciasESP, R::FPago, R::Secciones, R::FormulasEmp,
          R::Temp, R::ConEmpresaConceptos, R::ConEmpresaPagas, R::TrabajadoresVar, R::Mta2, R::Temp3,
          R::ListadosNOM}},
        {K::CompanyYear,
         {R::ListadosTRA, R::ConTrabajadorPagas, R::ConTrabajadorConceptos, R::TIncidenciasVar, R::Historico,
          R::HistoricoTc, R::HistoricoCon, R::Centros, R::Nomina}},
        {K::Documents, {R::CON010200,  R::CON020200,   R::CON030200,  R::CON040200,  R::CON050300,
                        R::CON110200,  R::CON11aa0200, R::CON11b0200, R::CON140200,  R::CON090200,
                        R::CON180200,  R::CON160200,   R::CON210200,  R::CON21a0200, R::CON21b0200,
                        R::CON360200,  R::CON390200,   R::CON850200,  R::CON950200,  R::CONANEXO,
                        R::CON11c0200, R::MSOL0499,    R::MPRO1098,   R::MNOTFINCON, R::MFINIQUITO}},
    };
    // at() throws std::out_of_range for a kind without a list, where the opening orders answer
    // with an empty one; a new kind therefore needs its list here before it is asked for.
    return orders.at(kind);
}

// The vector is made anew at each call, but it points at the schemas instead of copying them.
std::vector<const TableSchema*> creationTables(DatabaseKind kind) {
    std::vector<const TableSchema*> tables;
    for (R::Ranura slot : creationOrder(kind)) tables.push_back(tableForSlot(slot));
    // Tables with a slot are skipped because the slot list is what brings them in; without the
    // test they would appear twice.
    for (const TableSchema& t : tablesOf(kind))
        if (!t.hasSlot()) tables.push_back(&t);
    return tables;
}

// These names and indexes are written out, not looked up, so a change in slotMap has to be
// repeated here. ConceptosNom and EntidadesAcc differ from the map in case, so compare names
// without regard to it. Of the 13 tables in the general opening order 8 are listed; Empresas,
// EmpresasNom, NIFS, Clausulas and Listados are not.
const std::vector<SlotOpening>& generalReferenceTables() {
    static const std::vector<SlotOpening> tables = {
        {R::Delegaciones, "Delegaciones", "Icampo0"},
        {R::Calles, "Calles", "Icampo0"},
        {R::ConceptosNOM, "ConceptosNom", "Icampo0"},
        {R::ConGeneralConceptos, "ConGeneralConceptos", "Icampo0_2_4"},
        {R::ConGeneralPagas, "ConGeneralPagas", "Icampo0"},
        {R::EntidadesACC, "EntidadesAcc", "Icampo0"},
        {R::Epigrafes, "Epigrafes", "Icampo0"},
        {R::FormulasGen, "FormulasGen", "Icampo0_1"},
    };
    return tables;
}

// Lists five of the six tables in the year reference opening order; ListadosCON is left out. The
// indexes are written out here as well and must be kept equal to those of slotMap.
const std::vector<SlotOpening>& yearReferenceTables() {
    // The euro twins are filled like the peseta tables, so that a euro company finds its rates.
    static const std::vector<SlotOpening> tables = {
        {R::Contratos, "Contratos", "Icampo0_1"},
        {R::Cotizacion, "Cotizacion", "Icampo0"},
        {R::IRPF, "IRPF", "Icampo0"},
        {R::CotizacionEuros, "CotizacionEuros", "Icampo0"},
        {R::IRPFE, "IRPFE", "Icampo0"},
    };
    return tables;
}

} // namespace schema
