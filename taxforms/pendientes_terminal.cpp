/*
 * Gives this terminal its own PendientesMensual table: the first call makes a temporary folder, a
 * database and the table in it, and later calls reuse them. Each call then opens the table afresh
 * and puts it in the session's slot, where the lists find it.
 */
#include "taxforms/pendientes_terminal.h"

#include "taxforms/modulo_fiscarn.h"

#include "store/schema/ranuras.h"
#include "store/schema/table_builder.h"

#include "platform/dao/dao.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QTemporaryDir>

namespace fiscarn {
namespace {

const QString kFichero = QStringLiteral("PENDIENTES.MDB");
const QString kTabla = QStringLiteral("PendientesMensual");

} // namespace

void AbrePendientesTerminal(ModuloFiscarn& modulo) {
    if (!modulo.BasePendientes) {
        auto carpeta = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tovel-XXXXXX"));
        if (!carpeta->isValid()) rt::raise(75);
        // The builder reports through the session: here its failures go to the caller.
        store::AvisosQueLanzan avisos;
        store::Sesion constructor;
        constructor.RutaDatos = carpeta->path() + u'/';
        constructor.avisos = &avisos;
        auto base = dao::DBEngine::CreateDatabase(constructor.RutaDatos + kFichero);
        schema::ConstruyeTabla(constructor, kFichero, *schema::tableForSlot(ranuras::PendientesMensual));
        // The module receives folder and database only once the table is built. If an earlier step
        // raises, both locals are released, database before folder, and the next call starts again
        // from nothing.
        modulo.CarpetaPendientes = std::move(carpeta);
        modulo.BasePendientes = std::move(base);
    }
    auto tabla = modulo.BasePendientes->OpenRecordset(kTabla, dao::dbOpenTable);
    tabla->setIndex(QStringLiteral("Icampo1"));
    modulo.sesion.MiT[ranuras::PendientesMensual] = std::move(tabla);
}

QString RutaPendientesTerminal(const ModuloFiscarn& modulo) {
    if (!modulo.BasePendientes) rt::raise(91);
    return modulo.BasePendientes->Name();
}

} // namespace fiscarn
