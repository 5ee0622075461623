/*
 * Checks the criteria fields of the incident and agreement listings. CompruebaCriterio picks the
 * check by mode; each one pads the typed code, seeks it in a session table and writes the name
 * found beside it. If nothing is found, an empty field is generally completed with the first or
 * last value and a typed one refused through the Aviso. The seek and the completion share the
 * table's current row and order, so their sequence matters. The variable incidents take their
 * first or last worker from a query on the company-year database instead.
 */
#include "employees/listados/comprueba_criterios.h"

#include "employees/incidencias/busquedas_trabajador.h"
#include "employees/incidencias/filas_clave.h"
#include "employees/listados/listado.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "store/schema/campos.h"

#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace obrant::listados {
namespace {

using general::TextoCampo;

namespace It = campos::TincidenciasIT;
namespace Var = campos::TIncidenciasVar;
namespace Con = campos::ConGeneralConceptos;
namespace Fijo = campos::TrabajadoresFijo;

// Every mode but MIncidencias gets the special-situations table, so a new incident mode needs its
// own case here.
ranuras::Ranura tablaIncidencias(Modo modo) {
    return modo == Modo::MIncidencias ? ranuras::TincidenciasIT : ranuras::TincidenciasESP;
}

// Sick leaves and special situations: a worker with incidents of the window's kind.
Aviso incidencia(store::Sesion& sesion, Modo modo, int indice, Criterios& c) {
    dao::Recordset& tabla = sesion.tablaAbierta(tablaIncidencias(modo));
    if (tabla.RecordCount() == 0) return {};
    if (BuscaClaveLibre(tabla, QStringLiteral("ICampo0"), {rt::Format(c[indice], QStringLiteral("00000"))})) {
        // The field names of TincidenciasIT serve for both tables, which must therefore keep the
        // worker's code and name in the same columns.
        c[indice] = TextoCampo(tabla, It::campo0);
        c[indice + 1] = TextoCampo(tabla, It::campo1);
        return {};
    }
    // The seek comes first, and only its failure leads to the test for an empty field, which is
    // completed rather than refused.
    if (c.vacio(indice)) {
        CompletaTrabajadorIncidencia(sesion, modo, indice, c);
        return {};
    }
    c.limpia(indice);
    return {modo == Modo::MIncidencias
                ? QStringLiteral("No existe ese trabajador o no tiene incidencias registradas")
                : QStringLiteral("No hay incidencias registradas o no existe este Trabajador"),
            indice};
}

// Variable incidents: a month that has some, and workers with incidents in it.
Aviso incidenciaVariable(const store::Sesion& sesion, dao::Database& ejercicio, int indice, Criterios& c) {
    dao::Recordset& tabla = sesion.tablaAbierta(ranuras::TIncidenciasVar);
    const bool hay = tabla.RecordCount() > 0;
    // The month comes first because the worker fields are sought within it: fields 3 and 5 use the
    // text that this branch leaves in field 1.
    if (indice == 1) {
        if (!hay) return {};
        if (c.vacio(1)) {
            // Every index of the table begins with the month: the last row is of the latest month.
            tabla.MoveLast();
            c[1] = tabla.value(Var::campo0).toString();
        } else {
            // Months are sought as two digits, so "3" becomes "03".
            c[1] = rt::Format(c[1], QStringLiteral("00"));
            if (!BuscaClaveLibre(tabla, QStringLiteral("ICampo0"), {c[1]})) {
                // The workers belong to the month, so a refused month empties their rows too.
                for (int i : {1, 3, 5}) c.limpia(i);
                return {QStringLiteral("No hay Incidencias en ese mes"), 1};
            }
        }
        // Both paths above leave the table on a row of the chosen month, and the name is taken
        // from that row: "03" gives 3 and then its name.
        c[2] = general::NombreMes(int(rt::Val(TextoCampo(tabla, Var::campo0))));
        return {};
    }
    if (indice != 3 && indice != 5) return {};
    c[indice] = rt::Format(c[indice], QStringLiteral("00000"));
    if (!c.vacio(indice)) {
        if (!hay) return {};
        if (BuscaClaveLibre(tabla, QStringLiteral("Icampo0_1"), {c[1], c[indice]})) {
            c[indice + 1] = TextoCampo(tabla, Var::campo2);
            return {};
        }
        // No field is given for the focus, so the user moves on and the typed code stays, padded
        // to five digits.
        return {QStringLiteral(" No existe ese trabajador o no tiene incidencias ")};
    }
    if (!hay) return {};
    // The first or last worker of the month, with the name stored with that worker's incidents.
    const auto trabajador = ejercicio.OpenRecordset(
        QStringLiteral(
            "SELECT campo1, campo2 FROM TIncidenciasVar WHERE campo0 = ? ORDER BY campo1 %1, campo2")
            .arg(indice == 3 ? QLatin1String("ASC") : QLatin1String("DESC")),
        dao::dbOpenSnapshot, {c[1]});
    // Emptied before the result is looked at, so that a month without incidents leaves the row
    // blank.
    c.limpia(indice);
    if (trabajador->Eof()) return {};
    c[indice] = general::QuitaNulo(trabajador->value(QStringLiteral("campo1")));
    c[indice + 1] = general::QuitaNulo(trabajador->value(QStringLiteral("campo2")));
    return {};
}

// The month names of the employee-agreement listings, October spelt as they spell it.
QString mesConvenio(const QString& mes) {
    static const char* const nombres[] = {"Enero",      "Febrero", "Marzo",     "Abril",
                                          "Mayo",       "Junio",   "Julio",     "Agosto",
                                          "Septiembre", "Optubre", "Noviembre", "Diciembre"};
    // Only two-digit texts count: "03" gives "Marzo", while "3", "00" and "13" give an empty name.
    // The array starts at zero, hence the month less one.
    const int n = mes.size() == 2 && mes[0].isDigit() && mes[1].isDigit() ? mes.toInt() : 0;
    return n >= 1 && n <= 12 ? QString::fromLatin1(nombres[n - 1]) : QString();
}

// Employee agreements: a month, and workers of the employee file.
Aviso convenioTrabajador(store::Sesion& sesion, int indice, Criterios& c) {
    // Without any employee agreement there is nothing to list, so not even the month is checked.
    if (sesion.tablaAbierta(ranuras::ConTrabajadorConceptos).RecordCount() == 0) return {};
    if (indice == 1) {
        if (c[1].isEmpty()) return {};
        c[1] = rt::Format(c[1], QStringLiteral("00"));
        // Month zero is refused without a message: the row is emptied and the focus returns.
        if (c[1] == QLatin1String("00")) {
            c.limpia(1);
            return {QString(), 1};
        }
        const QString nombre = mesConvenio(c[1]);
        if (!nombre.isEmpty()) c[2] = nombre;
        return {};
    }
    if (indice != 3 && indice != 5) return {};
    // An empty text or a zero becomes a blank, which vacio still takes as empty further down; "12"
    // becomes "00012".
    c[indice] = rt::Format(rt::Val(c[indice]), QStringLiteral("00000;; "));
    dao::Recordset& fijos = sesion.tablaAbierta(ranuras::TrabajadoresFijo);
    // The index also sets the order in which MoveFirst and MoveLast below find the first and last
    // worker.
    fijos.setIndex(QStringLiteral("Icampo0"));
    dao::DBEngine::Idle();
    if (fijos.RecordCount() == 0) return {};
    if (const std::optional<QString> nombre = NombreTrabajador(fijos, c[indice])) {
        c[indice + 1] = *nombre;
        return {};
    }
    // The message keeps the typed code and does not call the focus back.
    if (!c.vacio(indice)) return {QStringLiteral(" No existe ese Trabajador ")};
    // The first or last worker of the whole employee file.
    if (indice == 3)
        fijos.MoveFirst();
    else
        fijos.MoveLast();
    c[indice] = TextoCampo(fijos, Fijo::campo0);
    // The name is looked up by the code just written, so the two lines cannot be swapped.
    c[indice + 1] = NombreTrabajador(fijos, c[indice]).value_or(QString());
    return {};
}

} // namespace

Aviso CompruebaCriterio(store::Sesion& sesion, dao::Database& ejercicio, Modo modo, int indice,
                        Criterios& c) {
    switch (modo) {
    case Modo::MIncidencias:
    case Modo::MIncidenciasESP:
        return incidencia(sesion, modo, indice, c);
    case Modo::MIncidenciasVAR:
        return incidenciaVariable(sesion, ejercicio, indice, c);
    case Modo::MConTrabajador:
        return convenioTrabajador(sesion, indice, c);
    case Modo::MConGeneral:
        // General and company agreements share one check and differ only in the table passed. That
        // check reads both with the field names of ConGeneralConceptos, so their columns must
        // match.
        return ValidaConvenioCategoria(sesion, ranuras::ConGeneralConceptos, indice, c);
    case Modo::MConEmpresa:
        return ValidaConvenioCategoria(sesion, ranuras::ConEmpresaConceptos, indice, c);
    default:
        return {};
    }
}

Aviso ValidaConvenioCategoria(store::Sesion& sesion, ranuras::Ranura ranura, int indice, Criterios& c) {
    dao::Recordset& tabla = sesion.tablaAbierta(ranura);
    if (tabla.RecordCount() == 0) return {};
    const QString convenio = rt::Format(c[1], QStringLiteral("0000000;;"));
    // Field 3 is a category only when listing by concepts; otherwise it falls through to the
    // agreement check below, like field 1.
    if (indice == 3 && c.porConceptos) {
        if (c.vacio(1)) {
            c[3].clear();
            return {QStringLiteral("Debe Introducir un Convenio"), 1};
        }
        // The category is sought together with its agreement, since the same category number may
        // exist in several agreements.
        if (BuscaClaveLibre(tabla, QStringLiteral("ICampo0_2"),
                            {convenio, rt::Format(c[3], QStringLiteral("00;;"))})) {
            c[3] = TextoCampo(tabla, Con::campo2);
            c[4] = TextoCampo(tabla, Con::campo3);
            return {};
        }
        if (!c.vacio(3)) {
            c.limpia(3);
            return {QStringLiteral("No Existe esa Categoría"), 3};
        }
        // The agreement's last category: its lines come together in the index, by category.
        c.limpia(3);
        // The seek by agreement alone stops on its first line, and each line then overwrites the
        // one before until the agreement changes. Categories 01, 02, 02 and 05 leave 05 in the
        // field. An agreement without lines leaves the row empty.
        tabla.Seek(QStringLiteral(">="), convenio);
        dao::DBEngine::Idle();
        for (; !tabla.NoMatch() && !tabla.Eof() && TextoCampo(tabla, Con::campo0) == convenio;
             tabla.MoveNext()) {
            c[3] = TextoCampo(tabla, Con::campo2);
            c[4] = TextoCampo(tabla, Con::campo3);
        }
        return {};
    }
    const QString codigo = rt::Format(c[indice], QStringLiteral("0000000;;"));
    if (BuscaClaveLibre(tabla, QStringLiteral("ICampo0"), {codigo})) {
        c[indice] = TextoCampo(tabla, Con::campo0);
        c[indice + 1] = TextoCampo(tabla, Con::campo1);
        return {};
    }
    // A typed agreement is refused; only an empty field goes on to take the first or last one.
    if (!c.vacio(indice)) {
        c.limpia(indice);
        return {QStringLiteral("No Existe ese Convenio"), indice};
    }
    if (indice == 1)
        tabla.MoveFirst();
    else
        tabla.MoveLast();
    c[indice] = TextoCampo(tabla, Con::campo0);
    c[indice + 1] = TextoCampo(tabla, Con::campo1);
    return {};
}

// Sets no index of its own, so first and last follow the order in force, which after a check is
// the one its seek left. The rows are incidents, and the name is the one stored with the row
// reached.
void CompletaTrabajadorIncidencia(store::Sesion& sesion, Modo modo, int indice, Criterios& c) {
    if (indice != 1 && indice != 3) return;
    dao::Recordset& tabla = sesion.tablaAbierta(tablaIncidencias(modo));
    if (tabla.RecordCount() == 0) return;
    if (indice == 1)
        tabla.MoveFirst();
    else
        tabla.MoveLast();
    c[indice] = TextoCampo(tabla, It::campo0);
    c[indice + 1] = TextoCampo(tabla, It::campo1);
}

} // namespace obrant::listados
