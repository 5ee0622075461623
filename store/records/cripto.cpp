/*
 * Loads the cipher library and looks up its routines by name at the first call of cripto(), then
 * hands out the same table. The table is given out complete or not at all, so callers need not
 * test single members for null.
 */
#include "cripto.h"

#include "platform/com/shared_library.h"
#include "platform/runtime/error.h"

#include <optional>

namespace records {
namespace {

std::optional<Cripto> carga() {
    // Kept loaded to the end of the process: the library cannot be unloaded anyway.
    static const com::SharedLibrary biblioteca(QStringLiteral(TOVEL_LIBCRYPTO));
    bool completa = biblioteca.isLoaded();
    // The template parameter takes the member's own pointer type, so the address found is given
    // the right signature. One name not found leaves completa false whatever the later ones give.
    auto rutina = [&]<class Funcion>(Funcion& destino, const char* nombre) {
        destino = biblioteca.resolve<Funcion>(nombre);
        completa = completa && destino;
    };
    Cripto c{};
    rutina(c.randBytes, "RAND_bytes");
    rutina(c.ctxNew, "EVP_CIPHER_CTX_new");
    rutina(c.ctxFree, "EVP_CIPHER_CTX_free");
    rutina(c.ctxCtrl, "EVP_CIPHER_CTX_ctrl");
    rutina(c.aes256Gcm, "EVP_aes_256_gcm");
    rutina(c.encryptInit, "EVP_EncryptInit_ex");
    rutina(c.encryptUpdate, "EVP_EncryptUpdate");
    rutina(c.encryptFinal, "EVP_EncryptFinal_ex");
    rutina(c.decryptInit, "EVP_DecryptInit_ex");
    rutina(c.decryptUpdate, "EVP_DecryptUpdate");
    rutina(c.decryptFinal, "EVP_DecryptFinal_ex");
    rutina(c.publicKeyNew, "EVP_PKEY_new_raw_public_key");
    rutina(c.keyFree, "EVP_PKEY_free");
    rutina(c.mdCtxNew, "EVP_MD_CTX_new");
    rutina(c.mdCtxFree, "EVP_MD_CTX_free");
    rutina(c.verifyInit, "EVP_DigestVerifyInit");
    rutina(c.verify, "EVP_DigestVerify");
    if (!completa) return std::nullopt;
    return c;
}

} // namespace

const Cripto& cripto() {
    // A failed load is remembered too: later calls raise 48 again without another try.
    static const std::optional<Cripto> rutinas = carga();
    if (!rutinas) rt::raise(48);
    return *rutinas;
}

} // namespace records
