/*
 * Seals and opens byte strings with AES-256-GCM through the library functions that cripto()
 * supplies. Sealed bytes are laid out as nonce, ciphertext and tag, and abre cuts them apart by
 * the same lengths. A key of the wrong length or a failed cipher step raises 5 in sella, while
 * abre returns nothing; both raise 7 when no cipher context can be made.
 */
#include "sellado.h"

#include "cripto.h"
#include "platform/runtime/error.h"

#include <memory>

namespace records {
namespace {

constexpr int LongitudNonce = 12;
constexpr int LongitudEtiqueta = 16;
constexpr int LongitudClave = 32;

using Contexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Contexto nuevoContexto(const Cripto& c) {
    Contexto ctx(c.ctxNew(), c.ctxFree);
    if (!ctx) rt::raise(7);
    return ctx;
}

const unsigned char* bytes(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}
// data() detaches the array, so writing here cannot reach another copy that shares its buffer.
unsigned char* bytes(QByteArray& b) {
    return reinterpret_cast<unsigned char*>(b.data());
}

} // namespace

QByteArray sella(const QByteArray& clave, const QByteArray& datos, const QByteArray& contexto) {
    if (clave.size() != LongitudClave) rt::raise(5);
    const Cripto& c = cripto();
    QByteArray nonce(LongitudNonce, '\0');
    // GCM must not use a nonce twice with the same key, so each seal draws a new one; the same
    // data sealed twice gives different bytes.
    if (c.randBytes(bytes(nonce), LongitudNonce) != 1) rt::raise(5);
    QByteArray cifrado(datos.size(), '\0');
    QByteArray etiqueta(LongitudEtiqueta, '\0');
    const Contexto ctx = nuevoContexto(c);
    int n = 0;
    // The order matters: the nonce length is set before the nonce is given, the context goes in
    // with a null output before the data, and the tag can be fetched only after the final step.
    const bool bien =
        c.encryptInit(ctx.get(), c.aes256Gcm(), nullptr, nullptr, nullptr) == 1 &&
        c.ctxCtrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, LongitudNonce, nullptr) == 1 &&
        c.encryptInit(ctx.get(), nullptr, nullptr, bytes(clave), bytes(nonce)) == 1 &&
        c.encryptUpdate(ctx.get(), nullptr, &n, bytes(contexto), static_cast<int>(contexto.size())) == 1 &&
        c.encryptUpdate(ctx.get(), bytes(cifrado), &n, bytes(datos), static_cast<int>(datos.size())) == 1 &&
        c.encryptFinal(ctx.get(), bytes(cifrado) + n, &n) == 1 &&
        c.ctxCtrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, LongitudEtiqueta, etiqueta.data()) == 1;
    if (!bien) rt::raise(5);
    return nonce + cifrado + etiqueta;
}

std::optional<QByteArray> abre(const QByteArray& clave, const QByteArray& sellado,
                               const QByteArray& contexto) {
    // The least is 12 + 16 = 28 bytes, which is a seal of empty data.
    if (clave.size() != LongitudClave || sellado.size() < LongitudNonce + LongitudEtiqueta)
        return std::nullopt;
    const QByteArray nonce = sellado.first(LongitudNonce);
    const QByteArray cifrado =
        sellado.sliced(LongitudNonce, sellado.size() - LongitudNonce - LongitudEtiqueta);
    QByteArray etiqueta = sellado.last(LongitudEtiqueta);
    QByteArray datos(cifrado.size(), '\0');
    const Cripto& c = cripto();
    const Contexto ctx = nuevoContexto(c);
    int n = 0;
    // decryptUpdate fills datos before anything is verified. decryptFinal compares the tag, so the
    // tag must be set before it, and datos may be returned only if the whole chain succeeds.
    const bool bien =
        c.decryptInit(ctx.get(), c.aes256Gcm(), nullptr, nullptr, nullptr) == 1 &&
        c.ctxCtrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, LongitudNonce, nullptr) == 1 &&
        c.decryptInit(ctx.get(), nullptr, nullptr, bytes(clave), bytes(nonce)) == 1 &&
        c.decryptUpdate(ctx.get(), nullptr, &n, bytes(contexto), static_cast<int>(contexto.size())) == 1 &&
        c.decryptUpdate(ctx.get(), bytes(datos), &n, bytes(cifrado), static_cast<int>(cifrado.size())) == 1 &&
        c.ctxCtrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, LongitudEtiqueta, etiqueta.data()) == 1 &&
        c.decryptFinal(ctx.get(), bytes(datos) + n, &n) == 1;
    if (!bien) return std::nullopt;
    return datos;
}

} // namespace records
