/*
 * Reads the waiting folder's digest list and its signature and gives out digests only once the
 * signature has been checked over the list's exact bytes. The key is read first, then the list,
 * and the list is split into lines only after the check, so unverified text is not parsed. A
 * caller gets the same empty map whichever step failed.
 */
#include "advertising/instalador/lista_firmada.h"

#include "store/records/cripto.h"

#include "platform/runtime/error.h"

#include <QFile>
#include <QSettings>
#include <memory>

namespace publicidad {
namespace {

constexpr int LongitudClave = 32;
constexpr int LongitudDigesto = 32;

// A file that cannot be opened and an empty one look the same to the caller: an empty array.
QByteArray lee(const QString& ruta) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) return {};
    return fichero.readAll();
}

// Ed25519 does its own hashing, so verifyInit gets no digest and the list goes to verify in one
// call. Only a result of 1 is a match; comparing with 1 also turns negative error results into a
// refusal.
bool firmaValida(const QByteArray& lista, const QByteArray& firma, const QByteArray& clave) {
    if (clave.size() != LongitudClave || firma.isEmpty()) return false;
    try {
        // The functions come from a table that can fail to load, hence the lookup inside the try.
        // The table's free functions serve as deleters, so every return below releases both
        // objects.
        const records::Cripto& c = records::cripto();
        const std::unique_ptr<EVP_PKEY, decltype(c.keyFree)> publica(
            c.publicKeyNew(EVP_PKEY_ED25519, nullptr,
                           reinterpret_cast<const unsigned char*>(clave.constData()), size_t(clave.size())),
            c.keyFree);
        const std::unique_ptr<EVP_MD_CTX, decltype(c.mdCtxFree)> contexto(c.mdCtxNew(), c.mdCtxFree);
        if (!publica || !contexto) return false;
        if (c.verifyInit(contexto.get(), nullptr, nullptr, nullptr, publica.get()) != 1) return false;
        return c.verify(contexto.get(), reinterpret_cast<const unsigned char*>(firma.constData()),
                        size_t(firma.size()), reinterpret_cast<const unsigned char*>(lista.constData()),
                        size_t(lista.size())) == 1;
    } catch (const rt::Error&) {
        // Without the cipher library nothing can be verified, so nothing is installed.
        return false;
    }
}

} // namespace

QMap<QString, QByteArray> DigestosFirmados(const QString& carpetaEspera, const QString& carpetaAplicacion) {
    const QByteArray clave = QByteArray::fromBase64(
        QSettings(carpetaAplicacion + u'/' + QString::fromLatin1(kFicheroClave), QSettings::IniFormat)
            .value(QString::fromLatin1(kClaveClave))
            .toString()
            .toLatin1());
    const QByteArray lista = lee(carpetaEspera + QString::fromLatin1(kListaDigestos));
    if (!firmaValida(lista, lee(carpetaEspera + QString::fromLatin1(kFirmaLista)), clave)) return {};
    QMap<QString, QByteArray> digestos;
    for (const QByteArray& linea : lista.split('\n')) {
        // Lines with Windows endings lose their '\r' here, or it would become part of the file
        // name. The shortest line accepted has 67 characters: 64 digits, two separators and a name
        // of one.
        const QByteArray limpia = linea.endsWith('\r') ? linea.chopped(1) : linea;
        // "<digest>  <name>" or "<digest> *<name>".
        if (limpia.size() < 2 * LongitudDigesto + 3 || limpia[2 * LongitudDigesto] != ' ') continue;
        const QByteArray digesto = QByteArray::fromHex(limpia.left(2 * LongitudDigesto));
        if (digesto.size() != LongitudDigesto) continue;
        // The name starts at position 66, after the digits, the space and the second space or '*'.
        // If a name is listed twice, the later line wins.
        digestos.insert(QString::fromUtf8(limpia.mid(2 * LongitudDigesto + 2)), digesto);
    }
    return digestos;
}

} // namespace publicidad
