// The common run of the interior-sheet listings: a model's records over the company range, a block each on
// sheets of the model's size, each company on its own sheets with their header and totals.
#include "taxforms/impr_inte.h"

#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/cifra_caja.h"
#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/numbers.h"

namespace fiscarn {
namespace {

// The next sheet number: one more, as two digits.
QString siguienteHoja(const QString& hoja) {
    return QString::number(int(rt::Val(hoja)) + 1).rightJustified(2, u'0');
}

int ultimaFila(const TablaHoja& tabla) {
    return tabla.size() - 1;
}

} // namespace

QString ImprInte::campo(int numero) const {
    return listados::CampoListado(*modulo_.RsListado, numero);
}

// One counter for every model that numbers its sheets (CuentaHojas190, CuentaHojas180, CuentaHojas349,
// CuentaHojas415, CuentaHojas347Rel, CuentaHojas347Inm): the blocks the run prints, a record each (these
// models join no records), so that "01 of 02" never names a sheet the run does not print. The company the run
// starts on counts from its first block, which the first steps' tests chose; every other from its first
// record.
QString ImprInte::hojasEmpresa(const ModeloHojas& modelo) {
    const QString empresa = campo(0);
    const auto copia = modulo_.RsListado->Clone();
    int bloques = 0;
    bool hallada = true;
    if (empresa == inicio_.empresa) {
        copia->setBookmark(inicio_.marca);
        bloques = 1;
        copia->MoveNext();
    } else {
        copia->Seek(">=", empresa);
        hallada = !copia->NoMatch();
    }
    if (hallada)
        for (; !copia->Eof() && listados::CampoListado(*copia, 0) == empresa; copia->MoveNext())
            if (modelo.imprime(*copia, Fase::Bucle)) ++bloques;
    dao::DBEngine::Idle();
    return listados::CuentaHojas(bloques, modelo.bloque.porHoja);
}

// The sheet follows the record's company; a company the table lacks leaves its items empty.
void ImprInte::cabeceraHoja(const ModeloHojas& modelo, const QString& hoja) {
    const QString empresa = campo(0);
    dao::Recordset& empresas = modulo_.sesion.tablaAbierta(ranuras::EmpresasModelos);
    empresas.Seek("=", empresa);
    dao::DBEngine::Idle();
    empresaHoja_ = {};
    claveHoja_ = empresa;
    if (!empresas.NoMatch()) {
        namespace E = campos::Empresas;
        claveHoja_ = general::TextoCampo(empresas, E::campo0);
        empresaHoja_ = {general::TextoCampo(empresas, E::campo5), general::TextoCampo(empresas, E::campo4),
                        general::TextoCampo(empresas, E::campo2), general::TextoCampo(empresas, E::campo3)};
    }
    const QString& anio = modulo_.sesion.AnioTrabajo;
    int item = 1;
    for (const DatoCabecera dato : modelo.cabecera) {
        QString& celda = modulo_.TablaCabecera[item++][3];
        switch (dato) {
        case DatoCabecera::Nif:
            celda = empresaHoja_.nif;
            break;
        case DatoCabecera::Anio:
            celda = EjercicioEnUso(modulo_.sesion);
            break;
        case DatoCabecera::AnioCorto:
            celda = anio;
            break;
        case DatoCabecera::Periodo:
            celda = texto(6);
            break;
        case DatoCabecera::Hoja:
            celda = hoja;
            break;
        case DatoCabecera::Hojas:
            celda = hojasEmpresa(modelo);
            break;
        case DatoCabecera::EmpresaCampo2:
            celda = empresaHoja_.campo2;
            break;
        case DatoCabecera::EmpresaCampo3:
            celda = empresaHoja_.campo3;
            break;
        }
    }
    if (modelo.llenaCabecera) modelo.llenaCabecera();
}

void ImprInte::generaHojas(const ModeloHojas& modelo) {
    try {
        if (!modulo_.RsListado) rt::raise(91);
        dao::Recordset& filas = *modulo_.RsListado;
        if (filas.RecordCount() == 0) return;
        // At or after the keys: a record whose key fields after them are empty is the first of its run.
        filas.Seek(">=", modelo.claves);
        dao::DBEngine::Idle();
        if (filas.NoMatch()) return;
        // Past the last company of the range, the record the seek lands on included.
        const double ultima = general::CifraCaja(*this, 3);
        const auto pasada = [&] {
            return modelo.paradaTexto ? texto(3) < campo(0) : rt::Val(campo(0)) > ultima;
        };
        if (pasada()) return;
        if (!modelo.imprime(filas, Fase::Primero))
            for (;;) {
                filas.MoveNext();
                dao::DBEngine::Idle();
                if (filas.Eof() || pasada()) return;
                if (modelo.imprime(filas, Fase::Buscando)) break;
            }
        inicio_ = {filas.Bookmark(), campo(0)};
        if (modelo.conArgumento)
            modulo_.FormularioListado->callByName(QStringLiteral("Formato1"), {rt::Variant(modelo.formato)});
        else
            modulo_.FormularioListado->callByName(QStringLiteral("Formato1"));
        auto& cabecera = modulo_.TablaCabecera;
        auto& cuerpo = modulo_.TablaCuerpo;
        int celdaHoja = 1;
        while (modelo.cabecera.at(celdaHoja - 1) != DatoCabecera::Hoja) ++celdaHoja;
        int lineas = 0;
        QString hoja;
        cabeceraHoja(modelo, hoja);
        modelo.llena();
        const auto imprimeBloque = [&] {
            modelo.acumula();
            ImprimeCuerpo(lineas, modelo.bloque.alto, modelo.formato);
            ++lineas;
            listados::BorraTabla(cuerpo, 1, ultimaFila(cuerpo));
        };
        const auto cierraHoja = [&] {
            hoja = siguienteHoja(hoja);
            cabecera[celdaHoja][3] = hoja;
            ImprimeCabPie(modelo.formato);
        };
        for (filas.MoveNext(), dao::DBEngine::Idle(); !filas.Eof(); filas.MoveNext(), dao::DBEngine::Idle()) {
            const QString empresa = campo(0);
            if (empresa < texto(1) || empresa > texto(3)) break;
            if (!modelo.imprime(filas, Fase::Bucle)) continue;
            if (modelo.agrupa && listados::ComparaCabecera(modelo.formato, filas, cuerpo)) {
                modelo.llena();
                continue;
            }
            imprimeBloque();
            modelo.llena();
            if (listados::NecesitaSaltoPagina(lineas, modelo.bloque.porHoja, modelo.formato, claveHoja_,
                                              filas, cabecera)) {
                cierraHoja();
                if (empresa != claveHoja_) hoja = QStringLiteral("0");
                listados::BorraTabla(cabecera, 1, ultimaFila(cabecera));
                lineas = 0;
                cabeceraHoja(modelo, hoja);
            }
        }
        if (listados::HayDatosFilas(cuerpo, 1, ultimaFila(cuerpo))) imprimeBloque();
        if (lineas >= 1) {
            cierraHoja();
            listados::BorraTabla(cabecera, 1, ultimaFila(cabecera));
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        fallo_ = true;
    }
}

} // namespace fiscarn
