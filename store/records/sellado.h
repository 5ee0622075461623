#pragma once

#include <QByteArray>
#include <optional>

namespace records {

// Authenticated encryption (AES-256-GCM) of a few bytes: the result carries its random nonce and its tag,
// so opening it with another key, another context or after any change to a byte fails instead of giving
// wrong data. `contexto` binds the sealed bytes to their use; it is authenticated, not hidden.
QByteArray sella(const QByteArray& clave, const QByteArray& datos, const QByteArray& contexto);
std::optional<QByteArray> abre(const QByteArray& clave, const QByteArray& sellado,
                               const QByteArray& contexto);

} // namespace records
