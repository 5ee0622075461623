/*
 * Turns the rows of companies, summaries and lessors into the text records of the form-180 file
 * and hands them to the form-190 code to be written. For each company in the range, its lessor
 * rows are read first and totalled, and the declarant record is then built from those totals and
 * put in front. The presenter record and the companies' records travel together in one Generacion,
 * which also carries the exit step. The lessors' recordset is shared by all companies and searched
 * by key for each.
 */
#include "taxforms/modelo180/disco_180.h"

#include "taxforms/modelo180/registros_180.h"
#include "taxforms/modelo190/registros_190.h"

#include "store/schema/campos.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"

namespace modelo180 {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C180;
namespace M = campos::Man180;
using modelo190::LeeCampo;

// The braces fill the structure by position, so the order of the columns read here has to follow
// the order of its members.
Empresa180 empresa(dao::Recordset& fila) {
    return {LeeCampo(fila, E::campo0), LeeCampo(fila, E::campo4), LeeCampo(fila, E::campo5),
            LeeCampo(fila, E::campo15)};
}

Resumen180 resumen(dao::Recordset& fila) {
    return {LeeCampo(fila, C::campo7), LeeCampo(fila, C::campo8), LeeCampo(fila, C::campo9),
            LeeCampo(fila, C::campo10), LeeCampo(fila, C::campo20)};
}

// The twelve months' bases and withholdings in pairs, January's in campo11 and campo12.
Arrendador180 arrendador(dao::Recordset& fila) {
    // The two zeros are the base and the withholding, which the loop below adds up. Only an exact
    // "X" in campo10 marks a representative.
    Arrendador180 a{LeeCampo(fila, M::campo1),
                    LeeCampo(fila, M::campo2),
                    LeeCampo(fila, M::campo3),
                    LeeCampo(fila, M::campo4),
                    LeeCampo(fila, M::campo9),
                    LeeCampo(fila, M::campo10) == u"X",
                    0,
                    0,
                    LeeCampo(fila, M::campo35)};
    // The step of two relies on the campo constants being consecutive: the last turn, with `mes`
    // at 11, reads campo33 and campo34, just before the accrual year in campo35.
    for (int mes = 0; mes < 12; ++mes) {
        a.base += general::ConvierteNumero(LeeCampo(fila, M::campo11 + 2 * mes));
        a.retencion += general::ConvierteNumero(LeeCampo(fila, M::campo12 + 2 * mes));
    }
    return a;
}

QStringList registros(dao::Recordset& fila, dao::Recordset& sumario, dao::Recordset& arrendadores,
                      const QString& cajaAnio) {
    const Empresa180 e = empresa(fila);
    Totales180 totales;
    // The callback runs over the lessors and fills `totales` as it goes, so this has to finish
    // before the declarant record is built.
    const QStringList registros = modelo190::RegistrosDetalle(
        arrendadores, QStringLiteral("Icampo0_1_2_3"), {e.codigo, QStringLiteral("1"), QString(), QString()},
        [&](dao::Recordset& detalle) {
            const Arrendador180 a = arrendador(detalle);
            // The same values go into the totals and into the record, which keeps the declarant's
            // count and sums in step with the lessors listed.
            totales.suma(a);
            return RegistroArrendador180(a, e.nif, cajaAnio);
        });
    return QStringList{RegistroDeclarante180(e, resumen(sumario), totales, cajaAnio)} + registros;
}

} // namespace

int Generadisco180(const modelo190::TablasDisco& tablas, const files::Record& presentador,
                   const QString& ruta, const modelo190::PeticionDisco& peticion, modelo190::RunDisco& run) {
    // The year is checked before any record is built, since it goes into all of them.
    modelo190::CompruebaAnio(peticion.anio);
    // Inside this function the name hides the helper `empresa` that reads a company row; here it
    // means the records of one company.
    const auto empresa = [&](dao::Recordset& fila, dao::Recordset& sumario) {
        return registros(fila, sumario, tablas.perceptores, peticion.anio);
    };
    modelo190::Generacion generacion{
        QStringLiteral("180"),
        modelo190::RegistroPresentador(presentador, modelo190::Ejercicio(peticion.anio),
                                       QStringLiteral("180")),
        modelo190::EmpresasDelRango(tablas.empresas, tablas.resumenes, QStringLiteral("Icampo0"), peticion,
                                    empresa),
        DSalir180};
    generacion.origen = tablas.origen;
    return modelo190::GrabaGeneracion(ruta, peticion, generacion, run);
}

bool DSalir180(modelo190::RunDisco& run) {
    return modelo190::DSalir190(run);
}

} // namespace modelo180
