#include "company/listado_empresas.h"

#include "lookup/fun_ad.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "platform/com/create_object.h"
#include "platform/dao/dao.h"

namespace firmex {
namespace {

namespace E = campos::Empresas;
namespace L = campos::Listados;

struct Columna {
    schema::Campo listado;
    schema::Campo empresa;
    const char* titulo;
    int alineacion;    // 0 left, 1 right
    const char* ancho; // twips
};

const Columna columnas[] = {
    {L::campo0, E::campo5, "Apellidos y Nombre o Razón Social", 0, "100"},
    {L::campo1, E::campo0, "NºEmp.", 1, "600"},
    {L::campo2, E::campo4, "Nº Identif.", 0, "1300"},
    {L::campo3, E::campo6, "Cl", 0, "400"},
    {L::campo4, E::campo7, "Domicilio", 0, "1200"},
    {L::campo5, E::campo8, "Num.", 0, "500"},
    {L::campo6, E::campo9, "Esc.", 0, "400"},
    {L::campo7, E::campo10, "Piso", 0, "400"},
    {L::campo8, E::campo11, "Pta.", 0, "400"},
    {L::campo9, E::campo13, "Municipio", 0, "1100"},
};

} // namespace

bool llenaListadoEmpresas(store::Sesion& sesion) {
    const store::Tabla& empresas = sesion.tabla(ranuras::Empresas);
    if (!empresas) rt::raise(91);
    auto base = dao::DBEngine::OpenDatabase(schema::databasePath(sesion, schema::DatabaseKind::General));
    auto listado = base->OpenRecordset(QStringLiteral("Listados"), dao::dbOpenTable);
    listado->setIndex(QStringLiteral("ICampo1"));
    if (listado->RecordCount() > 0) base->Execute(QStringLiteral("DELETE * FROM Listados"));
    if (empresas->RecordCount() == 0) return false;
    for (empresas->MoveFirst(); !empresas->Eof(); empresas->MoveNext()) {
        listado->AddNew();
        for (const Columna& c : columnas) listado->setValue(c.listado, empresas->value(c.empresa));
        listado->Update();
        dao::DBEngine::Idle();
    }
    return true;
}

void listaEmpresas(store::Sesion& sesion, const forms::Ventana& llamador) {
    if (!llenaListadoEmpresas(sesion)) return;
    std::vector<rt::Variant> descripcion{QString::number(std::size(columnas))};
    for (const Columna& c : columnas) {
        descripcion.emplace_back(QString::fromUtf8(c.titulo));
        descripcion.emplace_back(c.alineacion);
        descripcion.emplace_back(QString::fromLatin1(c.ancho));
    }
    descripcion.emplace_back(QStringLiteral("Listados de Empresas"));
    descripcion.emplace_back(true);
    auto grid = com::CreateObject<lookup::FunAd>(QString::fromLatin1(lookup::kFunAdClassId));
    grid->setDba(schema::databasePath(sesion, schema::DatabaseKind::General));
    grid->setTba(QStringLiteral("Listados"));
    grid->setFormulario(&llamador);
    grid->GTabla(descripcion);
}

} // namespace firmex
