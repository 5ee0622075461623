/*
 * Describes the two levels of agreement, general and company, as constant records with the same
 * fields: tables, database, formula window, lookup query and texts. Each is built on the first
 * call and returned by reference, so callers share one copy. Initialisers must stay in the order
 * in which the struct declares its members.
 */
#include "agreements/nivel_convenio.h"

namespace pactor {

// FormulasGen keeps the agreement in campo0, so the formula number is campo1 here; the grouping
// merges equal pairs of number and formula from different agreements.
const NivelConvenio& NivelGeneral() {
    static const NivelConvenio nivel{
        .nombre = "MConGeneral",
        .titulo = "Convenio General",
        .contextoAyuda = 70002,
        .lineas = ranuras::ConGeneralConceptos,
        .extras = ranuras::ConGeneralPagas,
        .base = schema::DatabaseKind::General,
        .tablaLineas = "ConGeneralConceptos",
        .formulas = ranuras::FormulasGen,
        .ventanaFormulas = "MFormulasGEN",
        .consultaFormulas = {{"010", "031"},
                             "SELECT campo1, campo3 FROM FormulasGen GROUP BY campo1, campo3",
                             "Formulas Generales",
                             0},
        .preguntaFormulas = " ¿ Quiere darla de alta en el menu Fórmulas Generales ?",
        .tipoIncorrecto = "                 Tipo Incorrecto",
        .ayudaBorrar = " Borra TODO el Convenio ",
        .columnaNumeroConcepto = '1',
        .reglasExtras = {},
        .empresa = false,
    };
    return nivel;
}

// FormulasEmp has no agreement field, so its number is campo0. The three rules for extras are
// switched on here, while the general level keeps their defaults.
const NivelConvenio& NivelEmpresa() {
    static const NivelConvenio nivel{
        .nombre = "MConEmpresa",
        .titulo = "            Convenio Empresa",
        .contextoAyuda = 20002,
        .lineas = ranuras::ConEmpresaConceptos,
        .extras = ranuras::ConEmpresaPagas,
        .base = schema::DatabaseKind::Company,
        .tablaLineas = "ConEmpresaConceptos",
        .formulas = ranuras::FormulasEmp,
        .ventanaFormulas = "MFormulasEmp",
        .consultaFormulas = {{"010", "001"},
                             "SELECT campo0, campo1 FROM FormulasEmp",
                             "Formulas Empresa",
                             27},
        .preguntaFormulas = " ¿ Quiere darla de alta en el menu Fórmulas Empresa ?",
        .tipoIncorrecto = "  Tipo Incorrecto",
        .ayudaBorrar = " Borra TODO el convenio ",
        .columnaNumeroConcepto = '0',
        .reglasExtras = {.diaVacioLibre = true, .primeraFilaIgual = true, .anioRepone = true},
        .empresa = true,
    };
    return nivel;
}

} // namespace pactor
