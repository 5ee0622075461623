#include "employees/incidencias/incidencia_variable.h"

#include "employees/incidencias/filas_clave.h"

#include "general/core/bas_general.h"

namespace obrant {
namespace {

constexpr int kCampos = variable::campo7 + 1;

std::vector<rt::Variant> valores(const ClaveVariable& clave) {
    return {clave.mes, clave.trabajador, clave.situacion, clave.concepto};
}

bool buscaYSuelta(dao::Recordset& tabla, const ClaveVariable& clave) {
    return BuscaClaveLibre(tabla, kIndiceVariable, valores(clave));
}

// The boxes into the row being added or edited: an empty box leaves its field empty.
void GrabaCampos(dao::Recordset& tabla, const FilaVariable& fila) {
    for (int campo = 0; campo < kCampos; ++campo)
        tabla.setValue(campo, fila[campo].isEmpty() ? rt::Variant(rt::Null) : rt::Variant(fila[campo]));
}

} // namespace

bool BuscaIncidenciaVariable(dao::Recordset& tabla, const ClaveVariable& clave) {
    return BuscaClave(tabla, kIndiceVariable, valores(clave));
}

FilaVariable FilaVariableVacia() {
    return FilaVariable(kCampos);
}

ClaveVariable ClaveDe(const FilaVariable& fila) {
    return {fila[variable::campo0], fila[variable::campo1], fila[variable::campo3], fila[variable::campo4]};
}

FilaVariable LeeIncidenciaVariable(dao::Recordset& tabla) {
    FilaVariable fila = FilaVariableVacia();
    for (int campo = 0; campo < kCampos; ++campo) fila[campo] = general::QuitaNulo(tabla.value(campo));
    return fila;
}

void GrabaIncidenciaVariable(dao::Recordset& tabla, const FilaVariable& fila) {
    EscribeFila(tabla, buscaYSuelta(tabla, ClaveDe(fila)), [&] { GrabaCampos(tabla, fila); });
}

bool BorraIncidenciaVariable(dao::Recordset& tabla, const ClaveVariable& clave) {
    if (!buscaYSuelta(tabla, clave)) return false;
    tabla.Delete();
    return true;
}

} // namespace obrant
