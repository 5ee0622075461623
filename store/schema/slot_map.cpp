#include "store/schema/slot_map.h"

#include <map>

namespace schema {

using K = DatabaseKind;

const std::vector<SlotMapEntry>& slotMap() {
    static const std::vector<SlotMapEntry> map = {
        {1, "Delegaciones", K::General, "Icampo0"},
        {2, "Calles", K::General, "Icampo0"},
        {3, "Empresas", K::General, "Icampo0"},
        {4, "M110", K::TaxForms, "Icampo1_3"},
        {5, "C190", K::TaxForms, "Icampo1"},
        {6, "Man190", K::TaxForms, "Icampo0_1_2_3_4_5"},
        {7, "NIFS", K::General, "Icampo0"},
        {21, "M111", K::TaxForms, "Icampo1_3"},
        {60, "PendientesMensual", K::TaxForms, "Icampo1"},
        {114, "N110", K::TaxForms, "Icampo1_3"},
        {115, "N111", K::TaxForms, "Icampo1_3"},
        {399, "ListadosTRA", K::CompanyYear, "Icampo0_1"},
        {400, "Empresas", K::General, "Icampo0"},
        {401, "EmpresasNom", K::General, "Icampo0"},
        {402, "TrabajadoresFijo", K::Company, "Icampo0"},
        {403, "Cotizacion", K::YearReference, "Icampo0"},
        {404, "IRPF", K::YearReference, "Icampo0"},
        {406, "Contratos", K::YearReference, "Icampo0_1"},
        {407, "Clausulas", K::General, "Icampo0"},
        {410, "ConceptosNOM", K::General, "Icampo0"},
        {413, "CotizacionEuros", K::YearReference, "Icampo0"},
        {414, "IRPFE", K::YearReference, "Icampo0"},
        {415, "HistoricoTc", K::CompanyYear, "ICampo0_1_2_3_7"},
        {417, "ConTrabajadorPagas", K::CompanyYear, "Icampo0_1_2"},
        {418, "ConTrabajadorConceptos", K::CompanyYear, "Icampo0_1_2"},
        {419, "TincidenciasIT", K::Company, "Icampo0_3"},
        {420, "TincidenciasESP", K::Company, "Icampo0_3"},
        {421, "TIncidenciasVar", K::CompanyYear, "Icampo0_1_3_4"},
        {422, "Epigrafes", K::General, "Icampo0"},
        {423, "EntidadesACC", K::General, "Icampo0"},
        {424, "FPago", K::Company, "Icampo0"},
        {425, "Historico", K::CompanyYear, "Icampo0_1_2_3"},
        {426, "Secciones", K::Company, "Icampo0"},
        {427, "FormulasEmp", K::Company, "Icampo0"},
        {428, "Centros", K::CompanyYear, "Icampo0"},
        {430, "ConGeneralConceptos", K::General, "Icampo0_2_4"},
        {431, "ConGeneralPagas", K::General, "Icampo0"},
        {432, "FormulasGen", K::General, "Icampo0_1"},
        {433, "ConEmpresaConceptos", K::Company, "Icampo0_2_4"},
        {434, "ConEmpresaPagas", K::Company, "Icampo0"},
        {435, "HistoricoCon", K::CompanyYear, "Icampo0_1_2_3_4"},
        {442, "TrabajadoresVar", K::Company, "Icampo0_1"},
        {450, "Nomina", K::CompanyYear, "Icampo0_1_2_3"},
        {451, "Mta2", K::Company, "Icampo0_1_2_3_4"},
        {460, "CON010200", K::Documents, "Icampo0_1_2"},
        {461, "CON020200", K::Documents, "Icampo0_1_2"},
        {462, "CON030200", K::Documents, "Icampo0_1_2"},
        {463, "CON040200", K::Documents, "Icampo0_1_2"},
        {464, "CON050300", K::Documents, "Icampo0_1_2"},
        {465, "CON110200", K::Documents, "Icampo0_1_2"},
        {466, "CON11aa0200", K::Documents, "Icampo0_1_2"},
        {467, "CON11b0200", K::Documents, "Icampo0_1_2"},
        {468, "CON140200", K::Documents, "Icampo0_1_2"},
        {469, "CON090200", K::Documents, "Icampo0_1_2"},
        {470, "CON180200", K::Documents, "Icampo0_1_2"},
        {471, "CON160200", K::Documents, "Icampo0_1_2"},
        {472, "CON210200", K::Documents, "Icampo0_1_2"},
        {473, "CON21a0200", K::Documents, "Icampo0_1_2"},
        {474, "CON21b0200", K::Documents, "Icampo0_1_2"},
        {475, "CON360200", K::Documents, "Icampo0_1_2"},
        {476, "CON390200", K::Documents, "Icampo0_1_2"},
        {477, "CON850200", K::Documents, "Icampo0_1_2"},
        {478, "CON950200", K::Documents, "Icampo0_1_2"},
        {479, "CONANEXO", K::Documents, "Icampo0_1_2"},
        {480, "CON11c0200", K::Documents, "Icampo0_1_2"},
        {481, "MSOL0499", K::Documents, "Icampo0_1_2"},
        {482, "MPRO1098", K::Documents, "Icampo0_1_2"},
        {483, "MNOTFINCON", K::Documents, "Icampo0_1"},
        {484, "MFINIQUITO", K::Documents, "Icampo0_1"},
        {490, "ListadosNOM", K::Company, "Icampo1"},
        {491, "Listados", K::General, "Icampo1"},
        {493, "ListadosCON", K::YearReference, "Icampo0"},
        {499, "Temp3", K::Company, "Icampo0"},
        {500, "Temp", K::Company, "Icampo1_2_3_23"},
    };
    return map;
}

const SlotMapEntry* slotMapEntry(int slot) {
    for (const SlotMapEntry& e : slotMap())
        if (e.slot == slot) return &e;
    return nullptr;
}

namespace {

// The opening as the slot map gives it, for a list of slotList in order.
std::vector<SlotOpening> withMapIndexes(std::initializer_list<int> slotList, bool setIndex = true) {
    std::vector<SlotOpening> order;
    for (int slot : slotList) {
        const SlotMapEntry* e = slotMapEntry(slot);
        order.push_back({slot, e->table, setIndex ? e->index : QString()});
    }
    return order;
}

const std::vector<SlotOpening> kNone;

} // namespace

const std::vector<SlotOpening>& generalOpeningOrder(DatabaseKind kind) {
    static const std::vector<SlotOpening> general =
        withMapIndexes({1, 2, 400, 407, 410, 422, 430, 431, 432, 491, 423, 401, 7});
    static const std::vector<SlotOpening> taxForms = [] {
        auto order = withMapIndexes({5, 6, 4, 21, 60, 114, 115});
        order[1].table = QStringLiteral("MAN190"); // the opener's spelling; names ignore case
        return order;
    }();
    if (kind == K::General) return general;
    if (kind == K::TaxForms) return taxForms;
    return kNone;
}

const std::vector<SlotOpening>& companyOpeningOrder(DatabaseKind kind) {
    static const std::map<K, std::vector<SlotOpening>> orders = {
        {K::Company, withMapIndexes({402, 419, 420, 424, 426, 427, 433, 434, 442, 451, 490, 500, 499})},
        {K::CompanyYear, withMapIndexes({417, 399, 418, 421, 425, 415, 435, 428, 450})},
        {K::Documents, withMapIndexes({460, 461, 462, 463, 464, 469, 465, 466, 467, 468, 470, 471, 472,
                                       473, 474, 475, 476, 477, 478, 479, 480, 481, 482, 483, 484})},
        {K::YearReference, withMapIndexes({403, 413, 404, 406, 414, 493})},
    };
    const auto found = orders.find(kind);
    return found == orders.end() ? kNone : found->second;
}

const std::vector<SlotOpening>& yearUpgradeOrder(DatabaseKind kind) {
    static const std::map<K, std::vector<SlotOpening>> orders = {
        {K::Company,
         withMapIndexes({402, 419, 420, 424, 426, 427, 500, 499, 433, 434, 442, 490, 451}, false)},
        {K::CompanyYear, withMapIndexes({399, 417, 418, 421, 425, 415, 435, 428, 450}, false)},
        {K::Documents, withMapIndexes({460, 461, 462, 463, 464, 469, 465, 466, 467, 468, 470, 471, 472,
                                       473, 474, 475, 476, 477, 478, 479, 480, 481, 482, 483, 484},
                                      false)},
        {K::YearReference, withMapIndexes({406, 403, 413, 414, 404, 493})},
    };
    const auto found = orders.find(kind);
    return found == orders.end() ? kNone : found->second;
}

const std::vector<int>& creationOrder(DatabaseKind kind) {
    static const std::map<K, std::vector<int>> orders = {
        {K::General, {410, 1, 2, 401, 400, 7, 422, 423, 491, 430, 431, 432, 407}},
        {K::TaxForms, {6, 4, 21, 5, 60, 114, 115}},
        {K::YearReference, {406, 403, 413, 493, 404, 414}},
        {K::Company, {402, 419, 420, 424, 426, 427, 500, 433, 434, 442, 451, 499, 490}},
        {K::CompanyYear, {399, 417, 418, 421, 425, 415, 435, 428, 450}},
        {K::Documents, {460, 461, 462, 463, 464, 465, 466, 467, 468, 469, 470, 471, 472,
                        473, 474, 475, 476, 477, 478, 479, 480, 481, 482, 483, 484}},
    };
    return orders.at(kind);
}

const std::vector<SlotOpening>& generalReferenceTables() {
    static const std::vector<SlotOpening> tables = {
        {1, "Delegaciones", "Icampo0"},      {2, "Calles", "Icampo0"},
        {410, "ConceptosNom", "Icampo0"},    {430, "ConGeneralConceptos", "Icampo0_2_4"},
        {431, "ConGeneralPagas", "Icampo0"}, {423, "EntidadesAcc", "Icampo0"},
        {422, "Epigrafes", "Icampo0"},       {432, "FormulasGen", "Icampo0_1"},
    };
    return tables;
}

const std::vector<SlotOpening>& yearReferenceTables() {
    // The euro twins are filled like the peseta tables, so that a euro company finds its rates.
    static const std::vector<SlotOpening> tables = {
        {406, "Contratos", "Icampo0_1"},     {403, "Cotizacion", "Icampo0"}, {404, "IRPF", "Icampo0"},
        {413, "CotizacionEuros", "Icampo0"}, {414, "IRPFE", "Icampo0"},
    };
    return tables;
}

} // namespace schema
