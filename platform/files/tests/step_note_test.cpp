// A step's note: read back with its fields and this installation's mark; a note changed, written without the
// mark or by another installation is not marked; one set aside keeps its bytes under a name nothing reads.
#include "platform/files/step_note.h"

#include "testkit/temp_program_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kHeading = "prueba";

TEST(StepNote, ANoteReadsBackMarkedOnlyAsThisInstallationWroteIt) {
    testkit::TempProgramFolder program;
    const QString note = program.path("A/.NOTA");
    QDir().mkpath(program.path("A"));
    const std::vector<QStringList> lines{{"graba", "OP 2001"}, {"borra", "CART%347"}};
    files::writeStepNote(note, kHeading, lines);
    const QByteArray written = program.readFile("A/.NOTA");
    std::optional<files::StepNote> read = files::readStepNote(note, kHeading);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->whole && read->marked);
    EXPECT_EQ(read->lines, lines);

    QByteArray changed = written;
    changed.replace("borra", "graba");
    const QByteArray unmarked = kHeading + "\ngraba OP2001\nfin\n";
    const struct {
        const char* what;
        QByteArray bytes;
        bool whole;
    } cases[] = {
        {"a name changed", changed, true},
        {"no mark", unmarked, true},
        {"no end", written.chopped(4), false},
        {"another heading", "otra" + written.mid(kHeading.size()), false},
    };
    for (const auto& c : cases) {
        program.writeFile("A/.NOTA", c.bytes);
        read = files::readStepNote(note, kHeading);
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read->whole, c.whole) << c.what;
        EXPECT_FALSE(read->marked) << c.what;
    }

    // Another installation: its own key in its own data folder.
    program.writeFile("A/.NOTA", written);
    testkit::TempProgramFolder other;
    read = files::readStepNote(note, kHeading);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->marked) << "another installation's key";
    EXPECT_FALSE(files::readStepNote(program.path("A/.OTRA"), kHeading)) << "no note";
}

TEST(StepNote, ANoteSetAsideKeepsItsBytesUnderANameOfItsOwn) {
    testkit::TempProgramFolder program;
    const QString note = program.writeFile("A/.NOTA", "primera");
    EXPECT_EQ(files::setNoteAside(note),
              "La nota " + QDir::toNativeSeparators(note) +
                  " no la ha dejado un paso de este programa sobre sus propios ficheros: no se ha hecho nada "
                  "de lo que indica y se ha apartado como .NOTA.apartada.");
    program.writeFile("A/.NOTA", "segunda");
    EXPECT_TRUE(files::setNoteAside(note).endsWith("como .NOTA.apartada-2."));
    EXPECT_EQ(QDir(program.path("A")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".NOTA.apartada", ".NOTA.apartada-2"}));
    EXPECT_EQ(program.readFile("A/.NOTA.apartada"), "primera");
    EXPECT_EQ(program.readFile("A/.NOTA.apartada-2"), "segunda");
}

TEST(StepNote, OwnNamesArePlainNamesOfTheMasks) {
    const QStringList masks{"OP[0-9][0-9][0-9][0-9]", "CART347", "*.ARJ"};
    const struct {
        const char* name;
        bool own;
    } cases[] = {
        {"OP2001", true}, {"op2001", true},   {"CART347", true},          {"NOMINBAK.ARJ", true},
        {"OP01", false},  {"MIS.DOC", false}, {"../NOMINBAK.ARJ", false}, {"A/B.ARJ", false},
        {"", false},      {"X.ARJ.", false},
    };
    for (const auto& c : cases) EXPECT_EQ(files::isOwnName(c.name, masks), c.own) << c.name;
}

} // namespace
