#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace records {

// The secret that seals the electronic-filing keys: 32 random bytes in a file of the user's private
// configuration folder, outside the data folder that other machines may share. The folder is made
// owner-only (0700) and the file owner-only (0600); a file found with wider permissions is narrowed.
class ClaveLocal {
public:
    // The key file in the user's configuration folder ($XDG_CONFIG_HOME or ~/.config, then "tovel").
    ClaveLocal();
    // The key file in another folder.
    explicit ClaveLocal(QString carpeta);

    QString rutaFichero() const;

    // The key; nothing when the file does not exist or holds less than a key, as a write cut short left it.
    // A file that is not a key raises 75.
    std::optional<QByteArray> obten() const;
    // The key, made first when there is none; the file is written whole under another name and then renamed.
    QByteArray obtenOCrea() const;

    static constexpr int Longitud = 32;

private:
    QString carpeta_;
};

} // namespace records
