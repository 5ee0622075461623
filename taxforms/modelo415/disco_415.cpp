/*
 * Builds the form-415 lines of each company from three tables and hands them to the form-190
 * generator to be written. Generadisco415 checks the year before it builds a record, then gives
 * EmpresasDelRango a callback that turns a company row and its summary row into lines through
 * registros. The party recordset is captured by that callback, so the companies of a run share it.
 */
#include "taxforms/modelo415/disco_415.h"

#include "taxforms/modelo190/registros_190.h"
#include "taxforms/modelo415/registros_415.h"

#include "store/schema/campos.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"

namespace modelo415 {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C415;
namespace M = campos::Man415;
using modelo190::LeeCampo;

Empresa415 empresa(dao::Recordset& fila) {
    // The values fill the struct by position and are all QString, so a swapped pair would still
    // compile; keep this order in step with the declaration of Empresa415.
    return {LeeCampo(fila, E::campo0), LeeCampo(fila, E::campo3), LeeCampo(fila, E::campo4),
            LeeCampo(fila, E::campo5), LeeCampo(fila, E::campo15)};
}

std::array<QString, 2> casillas(dao::Recordset& fila) {
    return {LeeCampo(fila, C::campo11), LeeCampo(fila, C::campo12)};
}

Parte415 parte(dao::Recordset& fila) {
    return {LeeCampo(fila, M::campo1), LeeCampo(fila, M::campo2), LeeCampo(fila, M::campo3),
            LeeCampo(fila, M::campo4), LeeCampo(fila, M::campo5), LeeCampo(fila, M::campo7),
            LeeCampo(fila, M::campo8), LeeCampo(fila, M::campo9)};
}

QStringList registros(dao::Recordset& fila, dao::Recordset& sumario, dao::Recordset& partes) {
    const Empresa415 e = empresa(fila);
    Totales415 totales;
    // The party records are built before the declarant record, although they follow it in the
    // list: the callback adds each party to totales, and the declarant record needs the finished
    // sums.
    const QStringList registros =
        modelo190::RegistrosDetalle(partes, QStringLiteral("Icampo0_1_2"),
                                    {e.codigo, QStringLiteral("C"), QString()}, [&](dao::Recordset& detalle) {
                                        const Parte415 p = parte(detalle);
                                        totales.suma(p);
                                        return RegistroParte415(p, e);
                                    });
    return QStringList{RegistroDeclarante415(e, casillas(sumario), totales)} + registros;
}

} // namespace

int Generadisco415(const modelo190::TablasDisco& tablas, const files::Record& presentador,
                   const QString& administracion, const QString& ruta,
                   const modelo190::PeticionDisco& peticion, modelo190::RunDisco& run) {
    modelo190::CompruebaAnio(peticion.anio);
    const auto empresa = [&](dao::Recordset& fila, dao::Recordset& sumario) {
        return registros(fila, sumario, tablas.perceptores);
    };
    modelo190::Generacion generacion{
        QStringLiteral("415"), RegistroPresentador415(presentador, administracion, peticion.anio),
        modelo190::EmpresasDelRango(tablas.empresas, tablas.resumenes, QStringLiteral("Icampo0"), peticion,
                                    empresa),
        nullptr};
    generacion.origen = tablas.origen;
    return modelo190::GrabaGeneracion(ruta, peticion, generacion, run);
}

} // namespace modelo415
