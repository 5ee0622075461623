// Builds the shipped template database TNOMINA<yy>.MDB of a year from its readable sources:
//   tnomina_builder <sources folder> <year, four digits> <output folder>
// The sources are the folder's "common" tables and those of the year's own folder.

#include "platform/runtime/error.h"
#include "store/templates/template_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 || args[2].size() != 4) {
        std::cerr << "usage: tnomina_builder <sources folder> <year yyyy> <output folder>\n";
        return 2;
    }
    const QString sources = args[1];
    const QString year = args[2];
    const QString output = QDir(args[3]).absoluteFilePath("TNOMINA" + year.right(2) + ".MDB");
    try {
        QDir().mkpath(args[3]);
        templates::buildTemplateDatabase(
            templates::readTemplateSources({sources + "/common", sources + "/" + year}), output);
    } catch (const rt::Error& e) {
        std::cerr << "tnomina_builder: " << e.number() << " " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "tnomina_builder: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
