#include "store/schema/message_change.h"

#include "store/records/reg_claves_red.h"

#include "platform/files/file_steps.h"
#include "platform/files/folder_lock.h"

#include <QDir>
#include <QFileInfo>

namespace schema {
namespace {

namespace claves = records::claves_red;

QString numeroGuardado(const QString& rutaDatos) {
    return claves::NumeroFichero.lee(records::leeRegistro(rutaDatos, claves::Fichero));
}

bool numeroGrabado(const QString& rutaDatos, const CambioFicheros& cambio) {
    return numeroGuardado(rutaDatos) == cambio.nuevo;
}

const TipoCambio kMensaje{"mensaje red", kNotaMensaje, numeroGrabado};

const QString kApartado = QStringLiteral(".anterior");

QString nombreMensaje(long long numero) {
    return QStringLiteral("IN%1.AFI").arg(numero, 6, 10, QChar(u'0'));
}

// The messages an earlier version of the write set aside under "<name>.anterior", without a note: it set
// every earlier message aside, put the new one, of the number after the stored one, in its place, stored
// its number, then removed what it had set aside, undoing all of it only while it ran.
QStringList apartadosSinNota(const QString& rutaDatos) {
    return QDir(rutaDatos).entryList({QStringLiteral("IN*.AFI") + kApartado}, QDir::Files | QDir::System);
}

// What such a stopped write left: when the message of the stored number stands under its name, the write
// landed and the messages set aside go; otherwise the new message, whose number was never stored, goes and
// they take their names back. Each step can be taken again after a stop, so the next opening ends it.
void completaApartadosSinNota(const QString& rutaDatos) {
    const QStringList apartados = apartadosSinNota(rutaDatos);
    if (apartados.isEmpty()) return;
    const QString numero = numeroGuardado(rutaDatos);
    const QString actual = nombreMensaje(numero.toLongLong());
    const bool llego =
        QFileInfo::exists(rutaDatos + actual) && !apartados.contains(actual + kApartado, Qt::CaseInsensitive);
    if (!llego && files::removeFile(rutaDatos + nombreMensaje(numero.toLongLong() + 1)))
        files::syncFolderOf(rutaDatos + actual);
    for (const QString& apartado : apartados) {
        const QString ruta = rutaDatos + apartado;
        // A message in place under its name is later than the one set aside.
        if (llego || !files::renameIfFree(ruta, ruta.chopped(kApartado.size()))) files::removeFile(ruta);
    }
    files::syncFolderOf(rutaDatos + actual);
}

} // namespace

void EjecutaCambioMensaje(const QString& rutaDatos, const CambioFicheros& cambio,
                          const std::function<void()>& grabaNumero) {
    EjecutaCambio(kMensaje, rutaDatos, cambio, grabaNumero);
}

QString CompletaMensajePendiente(const QString& rutaDatos) {
    const QString apartada = CompletaCambio(kMensaje, rutaDatos);
    if (apartadosSinNota(rutaDatos).isEmpty()) return apartada;
    const files::FolderLock cerrojo(rutaDatos);
    completaApartadosSinNota(rutaDatos);
    return apartada;
}

} // namespace schema
