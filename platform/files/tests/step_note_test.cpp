// A step's note: read back whole with its fields, whoever reads it; a note changed, cut, or larger than its
// step writes is not whole; what a name holds is told by its bytes' digest; one set aside keeps its bytes
// under a name nothing reads.
#include "platform/files/step_note.h"

#include "testkit/raised_error.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const files::StepNoteKind kKind{"prueba", 2};

TEST(StepNote, ANoteReadsBackWholeOnlyAsItsStepWroteIt) {
    testkit::TempProgramFolder program;
    const QString note = program.path("A/.NOTA");
    QDir().mkpath(program.path("A"));
    const std::vector<QStringList> lines{{"graba", "OP 2001"}, {"borra", "CART%347"}};
    files::writeStepNote(note, kKind, lines);
    const QByteArray written = program.readFile("A/.NOTA");
    // Another program folder, as a second data folder on the same drive: the note reads the same.
    testkit::TempProgramFolder other;
    std::optional<files::StepNote> read = files::readStepNote(note, kKind);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->whole);
    EXPECT_FALSE(read->tooLong);
    EXPECT_EQ(read->lines, lines);

    QByteArray changed = written;
    changed.replace("borra", "graba");
    const struct {
        const char* what;
        QByteArray bytes;
        bool tooLong;
    } cases[] = {
        {"a name changed", changed, false},
        {"no mark", kKind.heading + "\ngraba OP2001\nfin\n", false},
        {"no end", written.chopped(4), false},
        {"another heading", "otra" + written.mid(kKind.heading.size()), false},
        {"larger than its step writes", written + QByteArray(3 * 3064, ' '), true},
    };
    for (const auto& c : cases) {
        program.writeFile("A/.NOTA", c.bytes);
        read = files::readStepNote(note, kKind);
        ASSERT_TRUE(read) << c.what;
        EXPECT_FALSE(read->whole) << c.what;
        EXPECT_EQ(read->tooLong, c.tooLong) << c.what;
    }
    EXPECT_FALSE(files::readStepNote(program.path("A/.OTRA"), kKind)) << "no note";
    EXPECT_RAISES(files::writeStepNote(note, kKind, {{"a"}, {"b"}, {"c"}}), 5);
}

// A name holds nothing, a file told by its bytes, or a link told by where it points, never by what it points
// to; a folder holds nothing a note records.
TEST(StepNote, WhatANameHoldsIsItsBytesDigest) {
    testkit::TempProgramFolder program;
    const QString file = program.writeFile("A/F", "uno");
    EXPECT_EQ(files::digestAt(file), files::contentDigest("uno"));
    EXPECT_TRUE(files::holds(file, files::contentDigest("uno")));
    EXPECT_FALSE(files::holds(file, files::contentDigest("dos")));
    EXPECT_TRUE(files::holds(program.path("A/G"), files::kNothing));
    EXPECT_FALSE(files::holds(file, files::kNothing));

    ASSERT_TRUE(QFile::link(file, program.path("A/L")));
    const QString link = files::digestAt(program.path("A/L"));
    EXPECT_TRUE(files::isRecordedState(link));
    EXPECT_NE(link, files::contentDigest("uno"));
    EXPECT_FALSE(files::isRecordedState(files::digestAt(program.path("A"))));
    for (const char* field : {"", "otro", "enlace-"}) EXPECT_FALSE(files::isRecordedState(field)) << field;
}

TEST(StepNote, ANoteSetAsideKeepsItsBytesUnderANameOfItsOwnAndSaysWhy) {
    testkit::TempProgramFolder program;
    const QString note = program.writeFile("A/.NOTA", "primera");
    const QString native = QDir::toNativeSeparators(note);
    EXPECT_EQ(files::setNoteAside(note),
              "La nota " + native +
                  " no la ha dejado un paso de este programa sobre sus propios ficheros: no se ha hecho nada "
                  "de lo que indica y se ha apartado como .NOTA.apartada.");
    program.writeFile("A/.NOTA", "segunda");
    EXPECT_EQ(files::setNoteAside(note, files::AsideReason::TooLong),
              "La nota " + native +
                  " es mayor que las que deja ningún paso de este programa: no se ha leído, no se ha hecho "
                  "nada de lo que indica y se ha apartado como .NOTA.apartada-2.");
    program.writeFile("A/.NOTA", "tercera");
    EXPECT_TRUE(files::setNoteAside(note, files::AsideReason::Changed)
                    .contains("no corresponde a los ficheros que hay junto a ella"));
    EXPECT_EQ(QDir(program.path("A")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".NOTA.apartada", ".NOTA.apartada-2", ".NOTA.apartada-3"}));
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
