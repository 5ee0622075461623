#pragma once

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace records {

// The cipher library's routines the records use, loaded at their first use rather than with the program:
// the library is large and most starts never need it. Each member has the type of the routine it names.
struct Cripto {
    decltype(&RAND_bytes) randBytes;
    decltype(&EVP_CIPHER_CTX_new) ctxNew;
    decltype(&EVP_CIPHER_CTX_free) ctxFree;
    decltype(&EVP_CIPHER_CTX_ctrl) ctxCtrl;
    decltype(&EVP_aes_256_gcm) aes256Gcm;
    decltype(&EVP_EncryptInit_ex) encryptInit;
    decltype(&EVP_EncryptUpdate) encryptUpdate;
    decltype(&EVP_EncryptFinal_ex) encryptFinal;
    decltype(&EVP_DecryptInit_ex) decryptInit;
    decltype(&EVP_DecryptUpdate) decryptUpdate;
    decltype(&EVP_DecryptFinal_ex) decryptFinal;
    // The check of a signature: the update files' digest list is signed with the maker's key.
    decltype(&EVP_PKEY_new_raw_public_key) publicKeyNew;
    decltype(&EVP_PKEY_free) keyFree;
    decltype(&EVP_MD_CTX_new) mdCtxNew;
    decltype(&EVP_MD_CTX_free) mdCtxFree;
    decltype(&EVP_DigestVerifyInit) verifyInit;
    decltype(&EVP_DigestVerify) verify;
};

// The routines, loaded once; error 48 when the library or one of them cannot be loaded.
const Cripto& cripto();

} // namespace records
