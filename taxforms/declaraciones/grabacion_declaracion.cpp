#include "taxforms/declaraciones/grabacion_declaracion.h"

#include "employees/incidencias/filas_clave.h"
#include "general/core/bas_general.h"
#include "store/schema/campos.h"

#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"
#include "platform/runtime/numbers.h"

namespace fiscarn {

namespace {

bool busca(dao::Recordset& modelos, const QStringList& clave) {
    if (modelos.RecordCount() == 0) return false;
    modelos.Seek(QStringLiteral("="), std::vector<rt::Variant>(clave.begin(), clave.end()));
    dao::DBEngine::Idle();
    return !modelos.NoMatch();
}

// The company's fields from the window into the current row of the companies table, added or edited; also
// AsignaRegistroEmpresa of the returns and EscribeEmpresa of the form-190 summary: the company's boxes.
void AsignaCamposEmpresa(dao::Recordset& empresas, const QStringList& fila) {
    for (int c = 0; c < fila.size(); ++c) empresas.setValue(c, fila[c]);
}

// The return's fields from the window into the current row of the return table, added or edited; field 0,
// the printed mark, stays as stored. Also GrabaCamposModelo of the returns and EscribeModelo of the form-190
// summary: the form's boxes.
void AsignaCamposModelo(dao::Recordset& modelos, const QStringList& fila) {
    for (int c = 1; c < fila.size(); ++c) modelos.setValue(c, fila[c]);
}

} // namespace

bool BuscaDeclaracion(dao::Recordset& modelos, const QString& empresa, const QString& periodo) {
    return busca(modelos, {empresa, periodo});
}

ResultadoGrabacion GrabaEmpresaModelo(dao::Recordset& empresas, dao::Recordset& modelos,
                                      const FilasDeclaracion& filas) {
    const QString& codigo = filas.empresa.at(campos::Empresas::campo0);
    const bool conCodigo = rt::Val(codigo) > 0;
    const std::shared_ptr<dao::Recordset> junto = empresas.OpenThrough(modelos);
    dao::Recordset& tablaEmpresas = *junto;
    ResultadoGrabacion resultado;
    dao::inTransaction([&] {
        bool nueva = true;
        if (conCodigo && tablaEmpresas.RecordCount() > 0) {
            tablaEmpresas.Seek(QStringLiteral("="), codigo);
            if (!tablaEmpresas.NoMatch()) {
                if (filas.empresaNueva) {
                    resultado.empresaOcupada = true;
                    resultado.nombreOcupado =
                        general::QuitaNulo(tablaEmpresas.value(campos::Empresas::campo5));
                    return;
                }
                nueva = false;
            }
        }
        obrant::EscribeFila(tablaEmpresas, !nueva,
                            [&] { AsignaCamposEmpresa(tablaEmpresas, filas.empresa); });
        const auto buscaModelo = [&] {
            return conCodigo && (filas.claveModelo.isEmpty()
                                     ? BuscaDeclaracion(modelos, filas.modelo.at(1), filas.modelo.at(3))
                                     : busca(modelos, filas.claveModelo));
        };
        const bool guardado = buscaModelo();
        if (guardado && filas.modeloNuevo) {
            resultado.modeloOcupado = true;
            return;
        }
        obrant::EscribeFila(modelos, guardado, [&] { AsignaCamposModelo(modelos, filas.modelo); });
        if (!filas.compruebaGuardadas) return;
        if (!busca(tablaEmpresas, {codigo}) || !buscaModelo()) rt::raise(3021);
        filas.compruebaGuardadas(tablaEmpresas, modelos);
    });
    dao::DBEngine::Idle();
    return resultado;
}

void PasaModelo(dao::Recordset& desde, dao::Recordset& hacia,
                const std::function<bool(dao::Recordset&)>& sustituida) {
    const std::shared_ptr<dao::Recordset> junto = hacia.OpenThrough(desde);
    dao::inTransaction([&] {
        if (sustituida && sustituida(*junto)) junto->Delete();
        junto->AddNew();
        // By name: a table an upgrade gave its later fields may hold them in another order.
        for (int c = 0; c < desde.Fields().Count(); ++c)
            junto->setValue(desde.Fields()(c).Name(), desde.value(c));
        junto->Update();
        desde.Delete();
    });
    dao::DBEngine::Idle();
}

} // namespace fiscarn
