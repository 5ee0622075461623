#include "taxforms/consultas_declarante.h"

#include "taxforms/core/asigna_consultas.h"
#include "taxforms/core/carga_consultas.h"
#include "taxforms/modulo_fiscarn.h"

#include "lookup/cls_consultas.h"
#include "store/schema/ranuras.h"

#include "platform/com/create_object.h"
#include "platform/dao/recordset.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace fiscarn {
namespace {

struct Consulta {
    int indice;
    ranuras::Ranura tabla;
    const char* nombre;
    const char* sql;
    std::vector<rt::Variant> columnas;
};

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
        {4,
         ranuras::EmpresasModelos,
         "Empresas",
         "Select * from Empresas",
         {QStringLiteral("050"), QStringLiteral("001")}},
        {9, ranuras::Calles, "Calles", "Select * from Calles", {QStringLiteral("010"), QStringLiteral("000")}},
    };
    return lista;
}

} // namespace

bool ConsultaDeclarante(ModuloFiscarn& modulo, VentanaModelo& cajas, int indice) {
    const auto consulta = std::find_if(consultas().begin(), consultas().end(),
                                       [indice](const Consulta& c) { return c.indice == indice; });
    if (consulta == consultas().end() || modulo.sesion.tablaAbierta(consulta->tabla).RecordCount() == 0)
        return false;
    // The office's two characters go to the query as a value, whatever they hold.
    std::vector<rt::Variant> parametros;
    if (indice == 2) parametros.emplace_back(rt::Left(cajas.Text1(3), 2));
    {
        std::shared_ptr<dao::Database> ninguna;
        auto lista = com::CreateObject<lookup::ClsConsultas>(lookup::kClsConsultasClassId);
        lista->Carga_Consulta(consulta->columnas, QString::fromLatin1(consulta->sql), ninguna, modulo.sesion.MiT,
                              modulo.sesion.RutaDatos + QStringLiteral("Empresas.Mdb"),
                              QString::fromLatin1(consulta->nombre), modulo.OrdenConsulta, modulo.DevueltoConsulta,
                              parametros);
    }
    switch (indice) {
    case 1:
        AsignaDelegacion(modulo, cajas, 1);
        return false;
    case 2:
        AsignaAdministracion(modulo, cajas, 2);
        return false;
    case 9:
        AsignaCalle(modulo, cajas, 9);
        return false;
    default:
        return CompruebaEmpresa(modulo);
    }
}

} // namespace fiscarn
