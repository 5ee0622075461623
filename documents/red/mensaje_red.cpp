#include "documents/red/mensaje_red.h"

#include "documents/red/texto_red.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_claves_red.h"

#include "store/schema/company_change.h"
#include "store/schema/message_change.h"

#include "platform/files/folder_lock.h"
#include "platform/files/posix_file.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QFileInfo>

namespace red {
namespace {

namespace claves = records::claves_red;

constexpr long long UltimoNumero = 999999;

// The new message is written beside its place; then, in one change of the data folder that lands with the
// number stored, every earlier message is set aside, the new one takes its name, and the number is stored.
void escribe(const QString& rutaDatos, const QString& nombre, const QString& numeroAnterior,
             const QString& numero, const QStringList& registros) {
    files::PosixFile nuevo = files::PosixFile::createBeside(rutaDatos + nombre);
    nuevo.append(files::encodeLines(registros, files::CodePage::Cp1252));
    nuevo.flush();
    schema::CambioFicheros cambio{numeroAnterior, numero, {}};
    const QStringList nombres = QDir(rutaDatos).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& anterior : nombres)
        if (anterior.endsWith(QLatin1String(".AFI"), Qt::CaseInsensitive))
            cambio.movimientos.push_back({anterior, u'.' + anterior + QStringLiteral(".anterior"), true});
    cambio.movimientos.push_back({QFileInfo(nuevo.path()).fileName(), nombre});
    schema::EjecutaCambioMensaje(rutaDatos, cambio, [&] { claves::grabaNumeroFichero(rutaDatos, numero); });
}

} // namespace

bool ClaveSilconValida(const QString& clave) {
    return ValorNumerico(LIMPIA(clave, 8)) != 0;
}

bool ClavePersonalValida(const QString& clave) {
    return ValorNumerico(RELLENA(clave, 8, Relleno::CerosIzquierda)) != 0;
}

ResultadoRed GeneraMensajeRed(const PeticionRed& p) {
    ResultadoRed resultado;
    if (p.movimientos.empty()) return resultado;
    CabeceraRed cabecera{.claveAutorizacion = claves::ClaveAutorizacion.lee(p.claves),
                         .claveSilcon = claves::ClaveSilcon.lee(p.claves),
                         .clavePersonal = claves::ClavePersonal.lee(p.claves),
                         .fechaEnvio = p.fechaEnvio,
                         .numero = {},
                         .normal = p.normal};
    if (ValorNumerico(RELLENA(cabecera.claveAutorizacion, 8, Relleno::CerosIzquierda)) == 0) {
        resultado.avisos << QStringLiteral("Falta Clave de Autorización");
        return resultado;
    }
    if (!ClaveSilconValida(cabecera.claveSilcon)) resultado.avisos << QStringLiteral("Falta Clave Silcon ");
    if (!ClavePersonalValida(cabecera.clavePersonal)) {
        resultado.avisos << QStringLiteral("Falta Clave Personal");
        return resultado;
    }
    // The number is taken and the message put in place under the folder's lock: two writers at once each
    // write a message of its own number, and what a stopped one left half done is completed first.
    const files::FolderLock cerrojo(p.rutaDatos);
    schema::CompletaCambioPendiente(p.rutaDatos);
    const QString almacenado = claves::NumeroFichero.lee(records::leeRegistro(p.rutaDatos, claves::Fichero));
    const long long ultimo = ValorNumerico(almacenado);
    if (ultimo >= UltimoNumero) {
        resultado.avisos << QStringLiteral("El número de fichero del Sistema Red ha llegado a 999999: no se "
                                           "pueden generar más mensajes.");
        return resultado;
    }
    const QStringList sinCabida = MovimientosSinCabida(p.movimientos);
    if (!sinCabida.isEmpty()) {
        resultado.avisos << QStringLiteral(
                                "No se ha generado el mensaje: estos movimientos no caben en él.\n") +
                                sinCabida.join(u'\n');
        return resultado;
    }
    cabecera.numero = QStringLiteral("%1").arg(ultimo + 1, 6, 10, QChar(u'0'));
    const QString nombre = QStringLiteral("IN") + cabecera.numero + QStringLiteral(".AFI");
    escribe(p.rutaDatos, nombre, almacenado, cabecera.numero,
            RegistrosMensaje(cabecera, p.empresa, p.movimientos, p.hora));
    resultado.fichero = nombre;
    return resultado;
}

} // namespace red
