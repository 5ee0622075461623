/*
 * Builds a history listing from a definition and describes its grid's columns. The build settles
 * the currency conversion, creates the saved queries that the definition names, reads the joined
 * rows as text records, passes them in query order to the grouping object and writes the result in
 * one step. The listing query selects from those saved queries, so they must exist before it
 * opens. The filter has to run first, because the condition, the group order and the database name
 * are read from the shared state.
 */
#include "listings/listados/genera_listado.h"

#include "listings/listados/agrupa_listado.h"
#include "listings/transferencias/consulta_historico.h"
#include "listings/transferencias/datos_empresa.h"
#include "listings/transferencias/tabla_listados.h"

#include "general/core/bas_general.h"

#include "platform/files/safe_names.h"

#include <memory>

namespace relavo {
namespace {

std::vector<Registro> leeRegistros(dao::Database& base, const DefinicionListado& d,
                                   const CondicionListado& c) {
    const QString& h = d.origen;
    // The joins are inner, so a history row whose worker and situation have no match in
    // TrabajadoresVar is not listed. The filter's text follows a finished WHERE clause and must
    // therefore bring its own AND or ORDER BY; its values are passed apart, as parameters.
    const QString sql = QStringLiteral("SELECT ") + d.campos.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM ") + h +
                        QStringLiteral(", TrabajadoresVar, TrabajadoresFijo WHERE ") + h +
                        QStringLiteral(".Campo2 = TrabajadoresVar.Campo0 AND ") + h +
                        QStringLiteral(".Campo3 = TrabajadoresVar.Campo1 AND TrabajadoresVar.Campo0 = "
                                       "TrabajadoresFijo.Campo0") +
                        c.sql;
    const auto consulta = base.OpenRecordset(sql, dao::dbOpenSnapshot, c.parametros);
    std::vector<Registro> registros;
    for (; !consulta->Eof(); consulta->MoveNext()) {
        Registro& r = registros.emplace_back();
        // Fields go in by the order of d.campos, which is what lets a definition address them by
        // position.
        for (int i = 0; i < d.campos.size(); ++i) r << general::QuitaNulo(consulta->value(i));
    }
    return registros;
}

} // namespace

Extraccion GeneraListadoHistorico(const store::Sesion& sesion, const DefinicionListado& definicion,
                                  const SeleccionListado& seleccion, EstadoListado& estado,
                                  AvisosTransferencia& avisos) {
    try {
        const auto conversion =
            ConversionEmpresa(sesion, seleccion.empresa, estado.MonedaEmpresa, AnchoListadosNom,
                              QStringLiteral("los importes del listado"), avisos);
        if (!conversion) return Extraccion::Fallo;
        const auto base =
            dao::DBEngine::OpenDatabase(files::plainNameIn(sesion.RutaDatos, estado.BaseEmpresa));
        const QString anio = FicheroAnioEmpresa(sesion, seleccion.empresa, sesion.empresa().anio);
        // Declared after the database, so on leaving the block the queries are destroyed before
        // it.
        std::vector<std::unique_ptr<ConsultaHistorico>> consultas;
        for (const QString& tabla : definicion.historicos)
            consultas.push_back(std::make_unique<ConsultaHistorico>(*base, tabla, anio));
        AgrupaListado listado(definicion, estado.OrdenListado, seleccion.porMes, *conversion, *base);
        for (const Registro& r : leeRegistros(*base, definicion, estado.condicion)) listado.anade(r);
        return EscribeListado(*base, listado.termina(), avisos);
    } catch (const rt::Error& error) {
        avisos.MuestraError(error);
        return Extraccion::Fallo;
    }
}

std::vector<rt::Variant> ColumnasRejilla(const DefinicionListado& definicion, bool porMes) {
    std::vector<lookup::GridColumn> columnas = definicion.columnas;
    // Brings the third column to the front: worker, name, month becomes month, worker, name. The
    // rest stay put.
    if (porMes) std::rotate(columnas.begin(), columnas.begin() + 2, columnas.begin() + 3);
    return lookup::gridDescription(columnas, porMes ? definicion.tituloMes : definicion.tituloTrabajador,
                                   false);
}

} // namespace relavo
