// Builds the shipped banner data file from its readable source: one banner or link a line, its fields
// separated by "|" in the order of LineaPublicidad (class, picture, address, duration, pause, daily and
// total limits, mode, dates, hours, identifier, text); lines starting with "#" and blank lines are comments.
// Each line is scrambled with the key of the shipped settings file.
//
//   banner_builder <folder of Publicidad.ini> <source> <data file>
#include "advertising/core/encriptacion.h"
#include "advertising/core/linea_publicidad.h"
#include "platform/files/code_page.h"
#include "platform/files/folders.h"
#include "platform/files/text_file.h"
#include "platform/runtime/error.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    const QStringList argumentos = aplicacion.arguments();
    if (argumentos.size() != 4) {
        std::fprintf(stderr, "usage: banner_builder <folder of Publicidad.ini> <source> <data file>\n");
        return 2;
    }
    try {
        files::setProgramFolder(argumentos[1]);
        const QString clave = publicidad::ClavePublicidad();
        QStringList cifradas;
        QFile origen(argumentos[2]);
        if (!origen.open(QIODevice::ReadOnly)) throw rt::Error(53, argumentos[2]);
        for (QString fuente : QString::fromUtf8(origen.readAll()).split('\n')) {
            if (fuente.endsWith('\r')) fuente.chop(1);
            if (fuente.trimmed().isEmpty() || fuente.startsWith('#')) continue;
            const QStringList c = fuente.split('|');
            if (c.size() != 14)
                throw rt::Error(13, QStringLiteral("línea con %1 campos: %2").arg(c.size()).arg(fuente));
            const publicidad::LineaPublicidad linea{c[0], c[1], c[2], c[3],  c[4],  c[5],  c[6],
                                                    c[7], c[8], c[9], c[10], c[11], c[12], c[13]};
            cifradas << publicidad::Encripta(publicidad::ComponeLinea(linea), clave);
        }
        files::writeLines(argumentos[3], cifradas, files::CodePage::Cp1252);
    } catch (const rt::Error& error) {
        std::fprintf(stderr, "banner_builder: %d %s\n", error.number(), qPrintable(error.description()));
        return 1;
    }
    return 0;
}
