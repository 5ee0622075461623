/*
 * Steps shared by the documents' fill-ins, which read company and worker rows and turn them into
 * box text. Access by slot goes through tablaAbierta, so an empty slot raises an error instead of
 * being dereferenced.
 */
#include "documents/escrivo/relleno_documentos.h"

#include "contracts/modelo/cajas_modelo.h"

#include "general/core/bas_general.h"
#include "general/core/compone_nombre.h"

#include "platform/dao/dao.h"

namespace escrivo {

dao::Recordset& tablaAbierta(store::Sesion& s, ranuras::Ranura ranura) {
    const store::Tabla& t = s.tabla(ranura);
    if (!t) rt::raise(91);
    return *t;
}

bool buscaEmpresaActiva(store::Sesion& s) {
    dao::Recordset& empresas = tablaAbierta(s, ranuras::Empresas);
    // Seek searches the current index, so the index is set first. The seek moves the shared
    // recordset itself, and callers then read the company from the row it stands on.
    empresas.setIndex(QStringLiteral("ICampo0"));
    if (empresas.RecordCount() == 0) return false;
    empresas.Seek(QStringLiteral("="), s.empresa().codigo);
    dao::DBEngine::Idle();
    return !empresas.NoMatch();
}

void proponSituacion(mudral::CajasModelo& cajas, dao::Database& empresa) {
    const QString trabajador = cajas.texto(1);
    if (tablaAbierta(cajas.sesion(), ranuras::TrabajadoresVar).RecordCount() == 0) return;
    if (trabajador.isEmpty() || general::ConvierteNumero(trabajador) == 0) return;
    // Newest campo3 first: starts of 01/01/99, 01/06/00 and 10/05/98 give the second row's campo1.
    // Without rows box 2 keeps its text.
    const auto situaciones = empresa.OpenRecordset(
        QStringLiteral("select campo1 from TrabajadoresVar where campo0 = ? order by campo3 desc"),
        dao::dbOpenSnapshot, {rt::Variant(trabajador)});
    if (!situaciones->Eof()) cajas.ponTexto(2, general::QuitaNulo(situaciones->value(0)));
}

QString nombreDocumento(dao::Recordset& fijo) {
    QString apellido1 = general::QuitaNulo(fijo.value(QStringLiteral("campo1")));
    QString apellido2 = general::QuitaNulo(fijo.value(QStringLiteral("campo2")));
    QString nombre = general::QuitaNulo(fijo.value(QStringLiteral("campo3")));
    return general::ComponeNombre(apellido1, apellido2, nombre);
}

} // namespace escrivo
