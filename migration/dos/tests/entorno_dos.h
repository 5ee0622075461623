#pragma once

#include "migration/dos/fichero_dos.h"
#include "store/schema/campos.h"
#include "testkit/session_fixture.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace traspaso::prueba {

// A DOS record of `longitud` bytes: blanks, but for the texts given at their 1-based positions, in the DOS
// code page.
QByteArray registroDos(int longitud, const std::vector<std::pair<int, QString>>& textos);

// A session of year 02 with company 00007 active over a temporary program folder, whose drive C: holds the
// DOS folder \Tolvaran\.
class EntornoDos : public ::testing::Test {
protected:
    EntornoDos();

    // A file of the DOS folder made of the records, and of `cola` after them (a record cut short).
    void escribeDos(const QString& nombre, const QList<QByteArray>& registros, const QByteArray& cola = {});
    // The rows of a slot's table in its current index order, all their fields as text.
    std::vector<QStringList> filas(ranuras::Ranura ranura);

    testkit::SessionFixture<> entorno{"02"};
    store::Sesion& s = entorno.session;
    const QString rutaDos = QStringLiteral("\\Tolvaran\\");
    CarpetaDos carpeta{rutaDos};
};

} // namespace traspaso::prueba
