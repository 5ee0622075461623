#include "utilities/copiant/miembros_arj.h"

#include "platform/files/path_lookup.h"
#include "platform/runtime/error.h"

#include <QFile>
#include <QFileInfo>
#include <array>

namespace copiant {
namespace {

// Every header begins with these two bytes and the size of its basic part; a size of 0 ends the archive.
constexpr quint8 Marca0 = 0x60, Marca1 = 0xEA;
constexpr int MaximoCabecera = 2600;
// Within the basic part: where the file's own fields end (its first byte), its flags, its kind, its packed
// size.
constexpr int Flags = 4, Tipo = 6, Tamano = 12, MinimoCabecera = 30;
// The kind of a special file of the system that made the archive (a link, a device, a pipe).
constexpr quint8 Especial = 6;
// The main header's flag of a set whose next volume holds more.
constexpr quint8 SigueEnVolumen = 0x04;

[[noreturn]] void danado(const QString& archivo, const QString& que) {
    throw rt::Error(75, QStringLiteral("La copia %1 no se puede leer: %2. No se ha restaurado nada.")
                            .arg(QFileInfo(archivo).fileName(), que));
}

quint32 entero(const QByteArray& b, qsizetype en, int bytes) {
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | quint8(b[en + i]);
    return v;
}

// One volume read header by header, its packed data passed over: the names of its files, and whether the
// set goes on after it.
class Lector {
public:
    explicit Lector(const QString& ruta) : fichero_(ruta) {
        if (!fichero_.open(QIODevice::ReadOnly))
            throw rt::Error(
                75, QStringLiteral("No se puede leer la copia %1: %2").arg(ruta, fichero_.errorString()));
    }

    bool lee(std::vector<MiembroArchivo>& miembros) {
        const QByteArray principal = cabecera();
        if (principal.isEmpty()) falla(QStringLiteral("no es una copia del archivador"));
        const bool sigue = quint8(principal[Flags]) & SigueEnVolumen;
        for (QByteArray basica = cabecera(); !basica.isEmpty(); basica = cabecera()) {
            const qsizetype primero = quint8(basica[0]);
            const qsizetype fin = basica.indexOf('\0', primero);
            if (primero < MinimoCabecera || fin < 0) falla(QStringLiteral("una cabecera está dañada"));
            miembros.push_back({QString::fromLocal8Bit(basica.mid(primero, fin - primero)),
                                quint8(basica[Tipo]) == Especial});
            salta(entero(basica, Tamano, 4));
        }
        return sigue;
    }

private:
    [[noreturn]] void falla(const QString& que) const { danado(fichero_.fileName(), que); }
    QByteArray lee(qint64 bytes) {
        const QByteArray leido = fichero_.read(bytes);
        if (leido.size() != bytes) falla(QStringLiteral("está cortada o dañada"));
        return leido;
    }
    void salta(qint64 bytes) {
        if (fichero_.pos() + bytes > fichero_.size() || !fichero_.seek(fichero_.pos() + bytes))
            falla(QStringLiteral("está cortada o dañada"));
    }
    // The basic part of the next header, checked, with its extended parts passed over; empty at the end.
    QByteArray cabecera() {
        const bool primera = fichero_.pos() == 0;
        const QByteArray inicio = fichero_.read(4);
        if (inicio.size() != 4 || quint8(inicio[0]) != Marca0 || quint8(inicio[1]) != Marca1)
            falla(primera ? QStringLiteral("no es una copia del archivador")
                          : QStringLiteral("está cortada o dañada"));
        const qint64 tamano = entero(inicio, 2, 2);
        if (tamano == 0) return {};
        if (tamano < MinimoCabecera || tamano > MaximoCabecera)
            falla(QStringLiteral("una cabecera está dañada"));
        const QByteArray basica = lee(tamano);
        if (CrcArj(basica) != entero(lee(4), 0, 4)) falla(QStringLiteral("una cabecera está dañada"));
        for (qint64 extendida = entero(lee(2), 0, 2); extendida != 0; extendida = entero(lee(2), 0, 2))
            salta(extendida + 4);
        return basica;
    }

    QFile fichero_;
};

} // namespace

quint32 CrcArj(const QByteArray& bytes) {
    static const std::array<quint32, 256> tabla = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) crc = tabla[(crc ^ quint8(c)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<MiembroArchivo> MiembrosArchivo(const QString& archivo) {
    std::vector<MiembroArchivo> miembros;
    QString volumen = archivo;
    for (int siguiente = 1;; ++siguiente) {
        if (!Lector(volumen).lee(miembros)) return miembros;
        const QFileInfo info(archivo);
        const QString nombre =
            QStringLiteral("%1.A%2").arg(info.completeBaseName()).arg(siguiente, 2, 10, QLatin1Char('0'));
        volumen = files::findPath(info.path() + u'/' + nombre);
        if (!QFileInfo(volumen).isFile())
            danado(archivo, QStringLiteral("falta el volumen %1 que la sigue").arg(nombre));
    }
}

void CompruebaMiembros(const QString& archivo, const std::vector<MiembroArchivo>& miembros) {
    for (const MiembroArchivo& miembro : miembros) {
        const QString nombre = QString(miembro.nombre).replace(u'\\', u'/');
        bool valido =
            !nombre.isEmpty() && !nombre.startsWith(u'/') && !(nombre.size() > 1 && nombre[1] == u':');
        for (const QString& parte : nombre.split(u'/'))
            if (parte.isEmpty() || parte.startsWith(u'.')) valido = false;
        if (!valido)
            throw rt::Error(75,
                            QStringLiteral("La copia %1 contiene el fichero «%2», cuyo nombre no es el de un "
                                           "fichero de datos. No se ha restaurado nada.")
                                .arg(QFileInfo(archivo).fileName(), miembro.nombre));
        if (miembro.especial)
            throw rt::Error(75,
                            QStringLiteral("La copia %1 contiene «%2», que no es un fichero de datos sino un "
                                           "enlace a otro fichero u otro fichero especial. No se ha "
                                           "restaurado nada.")
                                .arg(QFileInfo(archivo).fileName(), miembro.nombre));
    }
}

} // namespace copiant
