// The return window's lookups: the tax offices, their administrations, the companies, the street types and
// the company's bank accounts.
#include "taxforms/declaraciones/ventana_declaracion.h"

#include "taxforms/consultas_declarante.h"
#include "taxforms/core/asigna_consultas.h"
#include "taxforms/core/carga_consultas.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"
#include "lookup/cls_consultas.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/com/create_object.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/text.h"

#include <QApplication>

namespace fiscarn {
namespace {

namespace empresa = campos::Empresas;

// A part of an account as its line shows it: its width, then two blanks.
QString parteCuenta(dao::Recordset& empresas, int campo, int ancho) {
    return rt::Left(general::QuitaNulo(empresas.value(campo)) + QString(ancho, u' '), ancho) +
           QStringLiteral("  ");
}

} // namespace

void VentanaDeclaracion::Image1_Click(int indice) {
    SetMousePointer(11);
    try {
        modulo_.DevueltoConsulta.clear();
        // The accounts' picture, and F2 in the debit account's boxes.
        if (indice == diseno_.imagenCuentas || indice == diseno_.indices.CuentaAdeudo)
            consultaCuentas();
        else
            consultaTabla(indice);
        QApplication::processEvents();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaDeclaracion::consultaTabla(int indice) {
    // A company chosen starts its return afresh, unless its code clashed with another terminal's.
    if (!ConsultaDeclarante(modulo_, cajas_, indice) || campo(CajaEmpresa).ForeColor() == Rojo) return;
    AsignaEmpresas();
    ponTexto(CajaEjercicio, QString());
    ponTexto(CajaPeriodo, QString());
    olvidaModelo();
    LimpiaCasillas(PrimeraCajaModelo, diseno_.cajas);
    campo(CajaEjercicio).SetFocus();
}

// The company's five accounts, those that have something in the first lines, into a list of six.
void VentanaDeclaracion::consultaCuentas() {
    dao::Recordset& tabla = empresas();
    if (tabla.RecordCount() == 0) return;
    modulo_.OrdenConsulta = 0;
    std::vector<rt::Variant> lineas(6, rt::Variant(QString()));
    std::size_t libre = 0;
    for (int n = 0; n < 5; ++n) {
        const int primero = empresa::campo16 + 4 * n;
        const QString linea = parteCuenta(tabla, primero, 4) + parteCuenta(tabla, primero + 1, 4) +
                              parteCuenta(tabla, primero + 2, 2) + parteCuenta(tabla, primero + 3, 10);
        if (!linea.trimmed().isEmpty()) lineas[libre++] = linea;
    }
    {
        auto lista = com::CreateObject<lookup::ClsConsultas>(lookup::kClsConsultasClassId);
        lista->Carga_ConsultaMatriz(lineas, QStringLiteral("Cuentas Bancarias"), modulo_.OrdenConsulta,
                                    modulo_.DevueltoConsulta);
    }
    AsignaCuentaBancaria(modulo_, cajas_, diseno_.indices.CuentaAdeudo);
}

} // namespace fiscarn
