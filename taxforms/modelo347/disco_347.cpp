/*
 * Builds the form-347 diskette files for a range of companies and hands them over to be written
 * together. Generadisco347 gives EmpresasDelRango a callback that returns a company's main records
 * and, on the side, gathers its carrier line and its count of related persons. The results go into
 * one Generacion, with the presenter and filer added for a collective file, and GrabaGeneracion
 * does the writing.
 */
#include "taxforms/modelo347/disco_347.h"

#include "taxforms/modelo190/disco_190.h"
#include "taxforms/modelo190/registros_190.h"
#include "taxforms/modelo347/registros_347.h"

#include "store/schema/campos.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/runtime/variant.h"

#include <functional>

namespace modelo347 {
namespace {

namespace E = campos::Empresas;
namespace R = campos::Man347Rel;
namespace I = campos::Man347Inm;

QString lee(dao::Recordset& fila, int campo) {
    return general::QuitaNulo(fila.value(campo));
}

// The rows of a company from `clave` on, in the order of the index: `fila` for each.
void filasDeLaEmpresa(dao::Recordset& tabla, const QString& indice, const std::vector<rt::Variant>& clave,
                      int campoEmpresa, const std::function<void(dao::Recordset&)>& fila) {
    const auto filas = tabla.Clone();
    if (!indice.isEmpty()) filas->setIndex(indice);
    // Lands on the first row at or after the key, so rows of the same company below it are passed
    // over: from "A" on, a row with key "0" is left out.
    filas->Seek(QStringLiteral(">="), clave);
    dao::DBEngine::Idle(dao::dbFreeLocks);
    if (filas->NoMatch()) return;
    // The end is tested before the field is read, as there is no current row past the last one.
    // The walk stops at the first row of another company, which relies on the index beginning with
    // the company.
    for (; !filas->Eof() && lee(*filas, campoEmpresa) == clave.front().toString();
         filas->MoveNext(), dao::DBEngine::Idle(dao::dbFreeLocks))
        fila(*filas);
}

} // namespace

int Generadisco347(const TablasDisco347& tablas, const PresentadorDisco347& presentador,
                   const RutasDisco347& rutas, const modelo190::PeticionDisco& peticion,
                   fiscarn::RunDisco& run) {
    modelo190::CompruebaAnio(peticion.anio);
    const QString ejercicio = modelo190::Ejercicio(peticion.anio);
    QStringList caratulas;
    int relacionados = 0;
    const auto registros = [&](dao::Recordset& empresa, dao::Recordset& resumen) {
        const QString codigo = lee(empresa, E::campo0);
        const QString nif = lee(empresa, E::campo4);
        // Starts from zero for each company, whereas `relacionados` and `caratulas` outside go on
        // growing over the whole range.
        Totales347 totales;
        QStringList suyos;
        filasDeLaEmpresa(
            tablas.relacionados, tablas.relacionados.Index(), {codigo, "A", "", ""}, R::campo0,
            [&](dao::Recordset& fila) { suyos << RegistroRelacionado(fila, nif, ejercicio, totales); });
        filasDeLaEmpresa(
            tablas.inmuebles, QStringLiteral("Icampo0_2_1"), {codigo, "", ""}, I::campo0,
            [&](dao::Recordset& fila) { suyos << RegistroInmueble(fila, nif, ejercicio, totales); });
        relacionados += totales.relacionados;
        caratulas << LineaCaratulaDeclarante(empresa, resumen, peticion.anio);
        // The declarant record comes first in the file but is built last, because the calls above
        // fill in the totals it prints.
        return QStringList{RegistroDeclarante(empresa, resumen, ejercicio, totales)} + suyos;
    };
    modelo190::Generacion generacion{QStringLiteral("347"), QString(),
                                     modelo190::EmpresasDelRango(tablas.empresas, tablas.resumenes,
                                                                 QStringLiteral("Icampo0"), peticion,
                                                                 registros),
                                     DSalir347};
    // Read after EmpresasDelRango has run the callback; taken any earlier it would still be zero.
    generacion.declarados = relacionados;
    generacion.origen = tablas.origen;
    // The filer's records begin a collective file only.
    QByteArray filer;
    if (peticion.colectiva) {
        generacion.presentador = modelo190::RegistroPresentador(
            presentador.registro, ejercicio, QStringLiteral("347"), modelo190::FormaPresentador::Limpia);
        filer = BytesCaratula({LineaCaratulaPresentador(
            presentador.registro, presentador.codigoAdministracion, peticion.anio, presentador.hoy)});
    }
    generacion.anejos.push_back({rutas.caratula, filer, BytesCaratula(caratulas)});
    return modelo190::GrabaGeneracion(rutas.principal, peticion, generacion, run);
}

bool DSalir347(fiscarn::RunDisco& run) {
    return fiscarn::TerminaRunDisco(run);
}

} // namespace modelo347
