/*
 * Cuts codes and names out of a chosen lookup line at fixed character positions, and either puts
 * them straight into the window's boxes or seeks the code in a table, leaving the caller to show
 * the record found.
 */
#include "masters/copia_consulta.h"

#include "platform/dao/dao.h"
#include "platform/forms/ventana.h"

namespace basteo {
namespace {

bool buscaCodigo(dao::Recordset& tabla, const QString& linea, int posicion) {
    tabla.setIndex(QStringLiteral("Icampo0"));
    // Positions count from 1 and mid from 0: 53 reads indexes 52 to 54.
    tabla.Seek(QStringLiteral("="), linea.mid(posicion - 1, 3));
    return !tabla.NoMatch();
}

} // namespace

void AsignaEntidad(forms::Ventana& ventana, int k, const QString& linea) {
    ventana.control(QStringLiteral("Text1"), k + 1).setProp("Text", linea.mid(0, 30));
    ventana.control(QStringLiteral("Text1"), k).setProp("Text", linea.mid(22, 4));
}

bool CargaEpigrafe(dao::Recordset& tabla, const QString& linea) {
    return buscaCodigo(tabla, linea, 53);
}

bool CargaRegistroConsulta(dao::Recordset& tabla, const QString& linea) {
    return buscaCodigo(tabla, linea, 33);
}

bool CargaClausula(dao::Recordset& tabla, const QString& linea) {
    return buscaCodigo(tabla, linea, 1);
}

} // namespace basteo
