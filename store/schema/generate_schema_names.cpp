// Build step: writes "store/schema/ranuras.h" and "store/schema/campos.h" under the output folder from the
// schema files given. A header whose text has not changed is left alone, so nothing rebuilds for nothing.
//   generate_schema_names <output folder> <schema file>...

#include "store/schema/name_headers.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw schema::NotationError("cannot read " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

void writeIfChanged(const QString& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) return;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw schema::NotationError("cannot write " + path.toStdString());
}

} // namespace

int main(int argc, char** argv) {
    QTextStream err(stderr);
    if (argc < 3) {
        err << "usage: generate_schema_names <output folder> <schema file>...\n";
        return 2;
    }
    try {
        std::vector<schema::ParsedSchema> schemas;
        for (int i = 2; i < argc; ++i) {
            const QString path = QString::fromLocal8Bit(argv[i]);
            try {
                schemas.push_back(schema::parseSchema(readText(path)));
            } catch (const schema::NotationError& e) {
                throw schema::NotationError(path.toStdString() + ": " + e.what());
            }
        }
        const schema::NameHeaders headers = schema::nameHeaders(schemas);
        const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/store/schema/");
        if (!QDir().mkpath(folder)) throw schema::NotationError("cannot create " + folder.toStdString());
        writeIfChanged(folder + QStringLiteral("ranuras.h"), headers.ranuras);
        writeIfChanged(folder + QStringLiteral("campos.h"), headers.campos);
    } catch (const schema::NotationError& e) {
        err << "generate_schema_names: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
