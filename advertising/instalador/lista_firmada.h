#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace publicidad {

// What an update delivers in its waiting folder so that its files can be verified before they replace program
// files: a digest list in the form sha256sum writes ("<64 hexadecimal digits>  <name>" a line, or "
// *<name>"), and the maker's Ed25519 signature of the list's exact bytes (64 bytes, as "openssl pkeyutl -sign
// -rawin" writes it). The maker's public key is a setting of the program folder; without it no update is
// installed.
inline constexpr const char* kListaDigestos = "SHA256SUMS";
inline constexpr const char* kFirmaLista = "SHA256SUMS.sig";
// The settings file and key of the maker's public key: [Actualizaciones] ClavePublica=<the 32 bytes in
// base64>.
inline constexpr const char* kFicheroClave = "Actualizaciones.ini";
inline constexpr const char* kClaveClave = "Actualizaciones/ClavePublica";

// The digests (32 bytes each) of the waiting folder's list by file name, when the list is there and its
// signature is the maker's; empty otherwise (no key, no list, no signature, a list or signature altered).
QMap<QString, QByteArray> DigestosFirmados(const QString& carpetaEspera, const QString& carpetaAplicacion);

} // namespace publicidad
