#include "store/schema/general_opening.h"
#include "store/schema/opening_read_ahead.h"
#include "store/schema/tests/data_folder.h"

#include <QDir>
#include <QFile>
#include <map>

namespace schema::testing {
namespace {

class ReadAhead : public DataFolder {
protected:
    // Every file of the folder with its bytes.
    std::map<QString, QByteArray> contents() const {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(path(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files[name] = file.readAll();
        }
        return files;
    }
    // A reading ahead of the whole opening, over and handed to the engine.
    void readAhead() { const LecturaAnticipada lectura(s, true); }
};

// Whatever state the folder is in, reading ahead makes and writes nothing, and the opening that follows finds
// what it finds without it: it makes the missing files, and says what cannot be read.
TEST_F(ReadAhead, MakesNothingAndLeavesTheOpeningAsItWas) {
    readAhead();
    EXPECT_TRUE(contents().empty()) << "a first start";
    openAll();
    EXPECT_TRUE(avisos.errores.empty());
    EXPECT_TRUE(s.MiT[ranuras::Nomina]);
    releaseAll();

    // A complete folder, one of its files no database.
    QFile junk(path("DOC00001.MDB"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write(QByteArray(8192, 'x'));
    junk.close();
    const auto before = contents();
    readAhead();
    EXPECT_EQ(contents(), before);
    openAll();
    EXPECT_FALSE(avisos.errores.empty());
    EXPECT_TRUE(s.MiT[ranuras::Empresas]);
    EXPECT_TRUE(s.MiT[ranuras::TrabajadoresFijo]);
    EXPECT_FALSE(s.MiT[ranuras::MFINIQUITO]);
}

} // namespace
} // namespace schema::testing
