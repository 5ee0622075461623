#include "store/schema/company_change.h"

#include "store/schema/database_files.h"
#include "store/schema/template_files.h"
#include "store/session/sesion.h"

#include "platform/dao/dao.h"
#include "platform/files/file_steps.h"
#include "platform/files/folder_lock.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"
#include "platform/files/safe_names.h"

#include <QFileInfo>

namespace schema {
namespace {

// The note, one line each: its heading, the two codes, each move ("mueve" or "aparta", then both names
// percent-encoded), and an end line, without which it is no note of ours.
const QByteArray kCabecera = "cambio de empresa";
const QByteArray kFin = "fin";

[[noreturn]] void raiseNombre(int numero, const QString& nombre) {
    throw rt::Error(numero, rt::errorText(numero) + QStringLiteral(": ") + nombre);
}

QByteArray codifica(const QString& nombre) {
    return nombre.toUtf8().toPercentEncoding();
}

QString decodifica(const QByteArray& texto) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(texto));
}

void escribeNota(const QString& rutaDatos, const CambioEmpresa& cambio) {
    QByteArray texto = kCabecera + '\n';
    texto += "viejo " + codifica(cambio.viejo) + '\n';
    texto += "nuevo " + codifica(cambio.nuevo) + '\n';
    for (const Movimiento& m : cambio.movimientos)
        texto += (m.aparte ? "aparta " : "mueve ") + codifica(m.desde) + ' ' + codifica(m.hasta) + '\n';
    texto += kFin + '\n';
    files::PosixFile nota = files::PosixFile::createBeside(rutaDatos + kNotaCambio);
    nota.append(texto);
    nota.replace(rutaDatos + kNotaCambio);
    nota.close();
}

// The note read back; its names are taken only as plain names of the data folder.
CambioEmpresa leeNota(const QString& rutaDatos) {
    const std::optional<files::PosixFile> fichero = files::PosixFile::openIfPresent(rutaDatos + kNotaCambio);
    const QList<QByteArray> lineas =
        fichero ? fichero->readAt(0, fichero->size()).split('\n') : QList<QByteArray>();
    const auto ilegible = [] { raiseNombre(75, kNotaCambio); };
    if (lineas.size() < 4 || lineas.first() != kCabecera || lineas.at(lineas.size() - 2) != kFin ||
        !lineas.last().isEmpty())
        ilegible();
    CambioEmpresa cambio;
    for (qsizetype i = 1; i < lineas.size() - 2; ++i) {
        const QList<QByteArray> partes = lineas[i].split(' ');
        if (i == 1 && partes.size() == 2 && partes[0] == "viejo")
            cambio.viejo = decodifica(partes[1]);
        else if (i == 2 && partes.size() == 2 && partes[0] == "nuevo")
            cambio.nuevo = decodifica(partes[1]);
        else if (i > 2 && partes.size() == 3 && (partes[0] == "mueve" || partes[0] == "aparta"))
            cambio.movimientos.push_back(
                {decodifica(partes[1]), decodifica(partes[2]), partes[0] == "aparta"});
        else
            ilegible();
    }
    for (const Movimiento& m : cambio.movimientos) {
        files::plainNameIn(rutaDatos, m.desde);
        files::plainNameIn(rutaDatos, m.hasta);
    }
    return cambio;
}

void quitaNota(const QString& rutaDatos) {
    files::removeFile(rutaDatos + kNotaCambio);
}

bool existe(const QString& rutaDatos, const QString& nombre) {
    const QFileInfo info(rutaDatos + nombre);
    return info.exists() || info.isSymLink();
}

// Gives the file its other name; false when it was moved already.
bool mueve(const QString& rutaDatos, const QString& desde, const QString& hasta) {
    if (!existe(rutaDatos, desde)) return false;
    if (!files::renameIfFree(rutaDatos + desde, rutaDatos + hasta)) raiseNombre(58, hasta);
    return true;
}

// Puts back the moves done, the last first; the names of the files that could not go back.
QStringList deshaz(const QString& rutaDatos, const std::vector<const Movimiento*>& hechos) {
    QStringList quedan;
    for (auto it = hechos.rbegin(); it != hechos.rend(); ++it) {
        try {
            mueve(rutaDatos, (*it)->hasta, (*it)->desde);
        } catch (const rt::Error&) {
            quedan << (*it)->hasta;
        }
    }
    return quedan;
}

// Removes the files set aside; the names of those that stay.
QStringList quitaApartados(const QString& rutaDatos, const CambioEmpresa& cambio) {
    QStringList quedan;
    for (const Movimiento& m : cambio.movimientos) {
        if (!m.aparte) continue;
        try {
            files::removeFile(rutaDatos + m.hasta);
        } catch (const rt::Error&) {
            quedan << m.desde;
        }
    }
    return quedan;
}

// Whether the rows of the change were committed: the new code is on file, or the deleted one no longer is.
// Without a general database no company is on file.
bool filasCambiadas(const QString& rutaDatos, const CambioEmpresa& cambio) {
    const QString general = ficheroEnDatos(rutaDatos, kGeneralFile);
    bool viejo = false, nuevo = false;
    if (!general.isEmpty()) {
        const auto base = dao::DBEngine::OpenDatabase(general);
        const auto empresas = base->OpenRecordset(QStringLiteral("Empresas"), dao::dbOpenTable);
        empresas->setIndex(QStringLiteral("Icampo0"));
        viejo = store::hayEmpresa(*empresas, cambio.viejo);
        nuevo = !cambio.nuevo.isEmpty() && store::hayEmpresa(*empresas, cambio.nuevo);
    }
    return cambio.nuevo.isEmpty() ? !viejo : nuevo;
}

} // namespace

void EjecutaCambioEmpresa(const QString& rutaDatos, const CambioEmpresa& cambio,
                          const std::function<void()>& filas) {
    const files::FolderLock cerrojo(rutaDatos);
    for (const Movimiento& m : cambio.movimientos)
        if (!ficheroEnDatos(rutaDatos, m.hasta).isEmpty() || QFileInfo(rutaDatos + m.hasta).isSymLink())
            raiseNombre(58, m.hasta);
    escribeNota(rutaDatos, cambio);
    std::vector<const Movimiento*> hechos;
    try {
        for (const Movimiento& m : cambio.movimientos)
            if (mueve(rutaDatos, m.desde, m.hasta)) hechos.push_back(&m);
        if (!hechos.empty()) files::syncFolderOf(rutaDatos + kNotaCambio);
        filas();
    } catch (const rt::Error& error) {
        const QStringList quedan = deshaz(rutaDatos, hechos);
        if (!quedan.isEmpty())
            throw rt::Error(error.number(), error.description() +
                                                QStringLiteral(" (quedan con otro nombre: ") +
                                                quedan.join(QStringLiteral(", ")) + u')');
        try {
            quitaNota(rutaDatos);
        } catch (const rt::Error&) {
            // The next opening finds every file in place and removes it.
        }
        throw;
    }
    const QStringList quedan = quitaApartados(rutaDatos, cambio);
    if (!quedan.isEmpty()) raiseNombre(75, quedan.join(QStringLiteral(", ")));
    quitaNota(rutaDatos);
}

void CompletaCambioPendiente(const QString& rutaDatos) {
    if (!existe(rutaDatos, kNotaCambio)) return;
    const files::FolderLock cerrojo(rutaDatos);
    if (!existe(rutaDatos, kNotaCambio)) return;
    const CambioEmpresa cambio = leeNota(rutaDatos);
    if (filasCambiadas(rutaDatos, cambio)) {
        for (const Movimiento& m : cambio.movimientos)
            if (existe(rutaDatos, m.desde) && existe(rutaDatos, m.hasta))
                raiseNombre(58, m.hasta);
            else
                mueve(rutaDatos, m.desde, m.hasta);
        files::syncFolderOf(rutaDatos + kNotaCambio);
        const QStringList quedan = quitaApartados(rutaDatos, cambio);
        if (!quedan.isEmpty()) raiseNombre(75, quedan.join(QStringLiteral(", ")));
    } else {
        for (auto it = cambio.movimientos.rbegin(); it != cambio.movimientos.rend(); ++it)
            if (existe(rutaDatos, it->hasta) && existe(rutaDatos, it->desde))
                raiseNombre(58, it->desde);
            else
                mueve(rutaDatos, it->hasta, it->desde);
        files::syncFolderOf(rutaDatos + kNotaCambio);
    }
    quitaNota(rutaDatos);
}

} // namespace schema
