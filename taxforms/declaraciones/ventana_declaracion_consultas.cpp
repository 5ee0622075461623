// The return window's lookups: the tax offices, their administrations, the companies, the street types and
// the company's bank accounts.
#include "taxforms/declaraciones/ventana_declaracion.h"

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

constexpr std::uint32_t Rojo = 0x0000FF;

struct Consulta {
    int indice;
    ranuras::Ranura tabla;
    const char* nombre;
    const char* sql;
    std::vector<rt::Variant> columnas;
};

// The lookup of each picture; the administrations are those whose code begins as the one in box 3.
const std::vector<Consulta>& consultas() {
    static const std::vector<Consulta> lista = {
        {1,
         ranuras::Delegaciones,
         "Delegaciones",
         "Select * from Delegaciones where Right$(campo0,3) = '600'",
         {QStringLiteral("010"), QStringLiteral("001")}},
        {2,
         ranuras::Delegaciones,
         "Administraciones",
         "Select * from Delegaciones where Left$(campo0,2) = ?",
         {QStringLiteral("010"), QStringLiteral("001")}},
        {CajaEmpresa,
         ranuras::EmpresasModelos,
         "Empresas",
         "Select * from Empresas",
         {QStringLiteral("050"), QStringLiteral("001")}},
        {9,
         ranuras::Calles,
         "Calles",
         "Select * from Calles",
         {QStringLiteral("010"), QStringLiteral("000")}},
    };
    return lista;
}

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
        if (indice == diseno_.indices.CuentaAdeudo)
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
    const auto consulta = std::find_if(consultas().begin(), consultas().end(),
                                       [indice](const Consulta& c) { return c.indice == indice; });
    if (consulta == consultas().end() || modulo_.sesion.tablaAbierta(consulta->tabla).RecordCount() == 0)
        return;
    std::vector<rt::Variant> parametros;
    if (indice == 2) parametros.emplace_back(rt::Left(texto(3), 2));
    {
        std::shared_ptr<dao::Database> ninguna;
        auto lista = com::CreateObject<lookup::ClsConsultas>(lookup::kClsConsultasClassId);
        lista->Carga_Consulta(consulta->columnas, QString::fromLatin1(consulta->sql), ninguna,
                              modulo_.sesion.MiT, modulo_.sesion.RutaDatos + QStringLiteral("Empresas.Mdb"),
                              QString::fromLatin1(consulta->nombre), modulo_.OrdenConsulta,
                              modulo_.DevueltoConsulta, parametros);
    }
    switch (indice) {
    case 1:
        return AsignaDelegacion(modulo_, cajas_, 1);
    case 2:
        return AsignaAdministracion(modulo_, cajas_, 2);
    case 9:
        return AsignaCalle(modulo_, cajas_, 9);
    default:
        break;
    }
    // A company chosen starts its return afresh, unless its code clashed with another terminal's.
    if (!CompruebaEmpresa(modulo_) || campo(CajaEmpresa).ForeColor() == Rojo) return;
    AsignaEmpresas();
    ponTexto(CajaEjercicio, QString());
    ponTexto(CajaPeriodo, QString());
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
