/*
 * Checks files of fixed-length records, read and written by a record number that starts at 1. A
 * test usually lays raw bytes in the data folder, works on them through RecordFile and Record,
 * then compares the whole file byte by byte, so that a change outside the intended field shows. A
 * save puts a new file in place of the old one, and the later tests rest on that: links,
 * permissions, open readers, writers at the same time and folders that refuse new files. Failures
 * are checked by their error number and, where it matters, by their text.
 */
#include "platform/files/posix_file.h"
#include "platform/files/record_file.h"
#include "testkit/printers.h"
#include "testkit/raised_error.h"
#include "testkit/read_only_folder.h"
#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using files::CodePage;
using files::PosixFile;
using files::Record;
using files::RecordFile;

// The test framework builds a new fixture for each test, so no test sees the files of another.
class RecordFileTest : public testing::Test {
protected:
    testkit::TempProgramFolder folder;
};

// An active-company record: code (0, 5), name (5, 53), year (58, 2), date (60, 8), flag (68, 1),
// rate (69, 7) and 179 reserved bytes that another program filled.
QByteArray reservedBytes() {
    QByteArray bytes;
    // As 7 and 256 share no factor, the 179 values are all different (i = 37 gives 259 % 256 = 3),
    // and a byte moved, lost or converted as text shows up. They include zero and values above
    // 127.
    for (int i = 0; i < 179; ++i) bytes.append(static_cast<char>(i * 7 % 256));
    return bytes;
}

TEST_F(RecordFileTest, RecordChangedAndWrittenBackKeepsItsReservedBytes) {
    const QByteArray before = QByteArray("00003") + QByteArray("OLD NAME").leftJustified(53, ' ') + "24" +
                              "01/01/24" + " " + "166,386" + reservedBytes();
    // 5 + 53 + 2 + 8 + 1 + 7 + 179 = 255. A wrong sum here would shift the fields and make the
    // later comparison meaningless.
    ASSERT_EQ(before.size(), 255);
    folder.writeFile("DATOS/NOMM0999.DAT", before);

    RecordFile file(folder.dataFolder() + "NOMM0999.DAT", 255);
    Record record = file.read(1);
    EXPECT_EQ(record.field(5, 53).trimmed(), QStringLiteral("OLD NAME"));
    record.setField(0, 5, "00012");
    // One byte for each character: these 21 take 21 bytes, and blanks fill the field up to 53. The
    // year, flag and rate are not set, so they must come back from the bytes that were read.
    record.setField(5, 53, QStringLiteral("Panadería Muñoz, S.L."));
    record.setField(60, 8, "15/03/25");
    file.write(1, record);

    const QByteArray expected = QByteArray("00012") +
                                QByteArray("Panader\xED"
                                           "a Mu\xF1"
                                           "oz, S.L.")
                                    .leftJustified(53, ' ') +
                                "24" + "15/03/25" + " " + "166,386" + reservedBytes();
    EXPECT_EQ(folder.readFile("DATOS/NOMM0999.DAT"), expected);
}

TEST_F(RecordFileTest, DosCodePagesStoreSpanishCharacters) {
    // The two DOS pages agree on these five characters; 1252 gives each of them another byte.
    const std::pair<CodePage, QByteArray> pages[] = {{CodePage::Cp850, "\xA4\xA5\xA7\xA6\x82"},
                                                     {CodePage::Cp437, "\xA4\xA5\xA7\xA6\x82"},
                                                     {CodePage::Cp1252, "\xF1\xD1\xBA\xAA\xE9"}};
    for (const auto& [page, bytes] : pages) {
        RecordFile file(folder.dataFolder() + "DOS.DAT", 8, page);
        Record record(8, page);
        record.setField(1, 6, QStringLiteral("ñÑºªé"));
        file.write(1, record);
        // The field starts at 1 and is 6 long: an untouched blank, five bytes of text, one blank
        // of filling and the untouched last byte make 8. The same file serves all the pages, each
        // write covering the whole record.
        EXPECT_EQ(folder.readFile("DATOS/DOS.DAT"), " " + bytes + "  ");
        EXPECT_EQ(file.read(1).field(1, 5), QStringLiteral("ñÑºªé"));
    }
}

TEST_F(RecordFileTest, MissingFileReadsBlankAndIsCreatedOnFirstWrite) {
    RecordFile file(folder.dataFolder() + "IMPM1600.DAT", 256);
    // A file that does not exist is no error when read, and reading must not make it.
    EXPECT_EQ(file.read(1).bytes(), QByteArray(256, ' '));
    EXPECT_EQ(file.recordCount(), 0);
    EXPECT_FALSE(folder.exists("DATOS/IMPM1600.DAT"));

    Record record(256);
    record.setField(0, 13, "12345678Z");
    file.write(1, record);
    EXPECT_EQ(folder.readFile("DATOS/IMPM1600.DAT"), QByteArray("12345678Z").leftJustified(256, ' '));
}

TEST_F(RecordFileTest, WritingBeyondTheEndExtendsTheFileWithBlankRecords) {
    folder.writeFile("DATOS/R.DAT", "AAAA");
    RecordFile file(folder.dataFolder() + "R.DAT", 4);
    file.write(4, Record(QByteArray("DDDD"), 4));

    // Record 4 starts at byte (4 - 1) * 4 = 12 and the file ended at 4, so the 8 bytes between are
    // filled with blanks, not with the zeros a bare seek past the end would leave.
    EXPECT_EQ(folder.readFile("DATOS/R.DAT"), QByteArray("AAAA"
                                                         "    "
                                                         "    "
                                                         "DDDD"));
    EXPECT_EQ(file.recordCount(), 4);
    EXPECT_EQ(file.read(2).bytes(), QByteArray("    "));
    EXPECT_EQ(file.read(4).bytes(), QByteArray("DDDD"));
    // Past the last record a read gives blanks, as for a missing file; recordCount is what tells
    // the two apart from real blank records.
    EXPECT_EQ(file.read(9).bytes(), QByteArray("    "));
}

TEST_F(RecordFileTest, ShortRecordLeavesTheRestOfItsPlaceAsItIs) {
    folder.writeFile("DATOS/R.DAT", "AAAABBBB");
    RecordFile file(folder.dataFolder() + "R.DAT", 4);
    // The place comes from the file's record length, 4, and not from the record's own 2 bytes, so
    // only the first two bytes change.
    file.write(1, Record(QByteArray("xy"), 2));
    EXPECT_EQ(folder.readFile("DATOS/R.DAT"), QByteArray("xyAABBBB"));
}

TEST_F(RecordFileTest, ShortFileReadsWhatItHoldsAndBlanksForTheRest) {
    // A 38-byte keys file, and a 255-byte record read with a record length of 300.
    folder.writeFile("DATOS/NOM00997.DAT", "01/02/0300001234SILCON  000007PERSONAL");
    const Record keys = RecordFile(folder.dataFolder() + "NOM00997.DAT", 256).read(1);
    EXPECT_EQ(keys.field(24, 6), QStringLiteral("000007"));
    EXPECT_EQ(keys.field(30, 8), QStringLiteral("PERSONAL"));
    // The file has 38 bytes of the 256 asked for, which leaves 218 blanks.
    EXPECT_EQ(keys.bytes().mid(38), QByteArray(218, ' '));

    folder.writeFile("DATOS/IMPM0999.DAT", QByteArray(255, 'g'));
    const RecordFile longer(folder.dataFolder() + "IMPM0999.DAT", 300);
    EXPECT_EQ(longer.read(1).bytes(), QByteArray(255, 'g') + QByteArray(45, ' '));
    // A last record that is cut short still counts: 255 bytes at 300 a record make 1, not 0.
    EXPECT_EQ(longer.recordCount(), 1);
}

TEST_F(RecordFileTest, FileIsFoundWithoutRegardToCase) {
    QDir(folder.programFolder()).rename("DATOS", "Datos");
    folder.writeFile("Datos/impm0999.dat", "old ");
    RecordFile file(folder.programFolder() + "DATOS\\IMPM0999.DAT", 4);
    EXPECT_EQ(file.read(1).bytes(), QByteArray("old "));
    // The write must go to the spelling found on disk; using the name as asked would leave two
    // files differing only in case.
    file.write(1, Record(QByteArray("new "), 4));
    EXPECT_EQ(folder.readFile("Datos/impm0999.dat"), QByteArray("new "));
    EXPECT_EQ(QDir(folder.programFolder() + "Datos").entryList(QDir::Files).size(), 1);
}

TEST_F(RecordFileTest, FailuresRaiseTheOriginalsErrors) {
    RecordFile file(folder.dataFolder() + "R.DAT", 4);
    EXPECT_RAISES(file.read(0), 63);
    EXPECT_RAISES(file.write(-1, Record(4)), 63);
    // A longer record would run into the next one, so it is refused, while a shorter one is
    // accepted.
    EXPECT_RAISES(file.write(1, Record(5)), 59);
    EXPECT_RAISES(RecordFile(folder.dataFolder() + "R.DAT", 0), 5);

    // Building the object raises nothing for a missing folder; the error comes with the first read
    // or write. A missing file reads blank, but a missing folder is 76.
    RecordFile noFolder(folder.programFolder() + "NOWHERE/R.DAT", 4);
    EXPECT_RAISES(noFolder.read(1), 76);
    EXPECT_RAISES(noFolder.write(1, Record(4)), 76);

    QDir(folder.dataFolder()).mkdir("FOLDER.DAT");
    RecordFile aFolder(folder.dataFolder() + "FOLDER.DAT", 4);
    EXPECT_RAISES(aFolder.read(1), 75);
    EXPECT_RAISES(aFolder.write(1, Record(4)), 75);
    // None of the refused calls may have made the file on its way to failing.
    EXPECT_FALSE(folder.exists("DATOS/R.DAT"));
}

// Uses lstat, so a link would be reported itself and not what it names. The mask keeps the set-id
// and sticky bits besides the nine of access.
int permissionBits(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return int(info.st_mode & 07777);
}

TEST_F(RecordFileTest, SymbolicLinkInTheDataFolderIsNeverWrittenThrough) {
    const QString outside = folder.writeFile("elsewhere.txt", "precious");
    ::chmod(QFile::encodeName(outside).constData(), 0644);
    // A link to nothing matters as well: an ordinary open that creates would follow it and make
    // the file outside the data folder.
    const QString nowhere = folder.programFolder() + "nowhere.txt";
    // A link to a file out of the data folder, and one to a file that does not exist yet.
    const std::pair<QString, QString> links[] = {{"NOM00997.DAT", outside}, {"IMPM0999.DAT", nowhere}};
    for (const auto& [name, target] : links) {
        const QString link = folder.dataFolder() + name;
        ASSERT_TRUE(QFile::link(target, link));
        try {
            RecordFile(link, 256).write(1, Record(256));
            ADD_FAILURE() << "a write through " << name.toStdString();
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), 75);
            EXPECT_TRUE(e.description().contains(QStringLiteral("enlace simbólico"))) << e.what();
        }
        EXPECT_RAISES(PosixFile(link, PosixFile::Mode::Update), 75) << "making a missing record file";
        // The refusal leaves the link in place, neither removed nor replaced by a regular file.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    EXPECT_EQ(folder.readFile("elsewhere.txt"), QByteArray("precious"));
    EXPECT_EQ(permissionBits(outside), 0644);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST_F(RecordFileTest, WriteReplacesTheFileWholeWithItsPermissions) {
    const QString path = folder.writeFile("DATOS/R.DAT", "AAAABBBB");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    // Opened before the write and read after it. The handle stays on the old file once another
    // takes its name; writing in place would show CCCC here.
    QFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    RecordFile(path, 4).write(2, Record(QByteArray("CCCC"), 4));
    EXPECT_EQ(reader.readAll(), QByteArray("AAAABBBB")) << "a reader keeps the records it opened, whole";
    EXPECT_EQ(folder.readFile("DATOS/R.DAT"), QByteArray("AAAACCCC"));
    // The file now under this name is a new one, so the bits of the old one have to be carried
    // over to it.
    EXPECT_EQ(permissionBits(path), 0640);
    // Hidden names are listed because a save's temporary starts with a dot.
    EXPECT_EQ(QDir(folder.dataFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no copy is left beside it";
}

// Each writer saves its own record of one shared file. As a save rewrites the file whole, two that
// started from the same contents would lose one of the records, so reading and replacing must
// happen in a single turn.
TEST_F(RecordFileTest, WritersTakeTurnsAndReadersNeverSeePartOfARecord) {
    const QString path = folder.dataFolder() + "IMPM0999.DAT";
    constexpr int writers = 3, saves = 60, length = 256;
    std::atomic<bool> writing{true};
    std::atomic<int> torn{0}, failures{0};
    std::thread reader([&] {
        const RecordFile file(path, length);
        while (writing)
            for (int n = 1; n <= writers; ++n) {
                // An exception that left a thread's function would end the whole process, so
                // failures are counted here and checked after the joins.
                try {
                    const QByteArray bytes = file.read(n).bytes();
                    // A save fills its record with one letter, so two different bytes mean a
                    // mixture of saves. A record not yet written is all blanks and passes too.
                    if (bytes != QByteArray(length, bytes.front())) ++torn;
                } catch (const rt::Error&) {
                    ++failures;
                }
            }
    });
    std::vector<std::thread> saving;
    for (int w = 1; w <= writers; ++w)
        saving.emplace_back([&, w] {
            // Each thread has its own object, so the turns are taken through the file and not
            // through shared memory.
            RecordFile file(path, length);
            for (int i = 0; i < saves; ++i) {
                try {
                    file.write(w, Record(QByteArray(length, char('a' + i % 26)), length));
                } catch (const rt::Error&) {
                    ++failures;
                }
            }
        });
    for (auto& t : saving) t.join();
    // Cleared only once the writers are done, so the reader keeps reading during all the saves;
    // joining it first would never return.
    writing = false;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(failures, 0);
    // The last save has i = 59, and 59 % 26 = 7, so each record must be full of 'h'.
    for (int w = 1; w <= writers; ++w)
        EXPECT_EQ(RecordFile(path, length).read(w).bytes(), QByteArray(length, char('a' + (saves - 1) % 26)))
            << "every writer's last save is there, record " << w;
}

// Records of 5 bytes of which 4 are read: a last record that holds those 4 is taken, one shorter ends the
// file.
TEST_F(RecordFileTest, LeadingCharactersOfEveryWholeRecordInOneReading) {
    const RecordFile file(folder.dataFolder() + "E.ASC", 5, CodePage::Cp850);
    EXPECT_TRUE(file.readLeading(4).empty()) << "a missing file holds none";
    EXPECT_FALSE(folder.exists("DATOS/E.ASC")) << "and is not created";

    // Reads again through the same object at each call, so a change of the file between calls has
    // to be seen.
    const auto texts = [&] {
        QStringList leidos;
        for (const Record& r : file.readLeading(4)) leidos << r.field(0, 4);
        return leidos;
    };
    // 14 bytes: two records of 5 and a last one of 4, enough for the 4 asked for. With 13 bytes
    // the last has only 3 and is dropped, not filled with blanks.
    folder.writeFile("DATOS/E.ASC", "A\xa4o1xBBBBxCCCC");
    EXPECT_EQ(texts(), QStringList({QString::fromUtf8("Año1"), "BBBB", "CCCC"}));
    folder.writeFile("DATOS/E.ASC", "A\xa4o1xBBBBxCCC");
    EXPECT_EQ(texts(), QStringList({QString::fromUtf8("Año1"), "BBBB"}));

    EXPECT_RAISES(RecordFile(folder.programFolder() + "NADA/E.ASC", 5).readLeading(4), 76);
    // More characters than the record's 5 cannot be asked for.
    EXPECT_RAISES(file.readLeading(6), 5);
}

// A folder that may be read and not written: its records read, and each refused read or write names the
// file, or the folder where the file would be made, and what was refused.
TEST_F(RecordFileTest, AReadOnlyFolderReadsAndEachRefusalNamesWhatWasRefused) {
    for (const char* name : {"R.DAT", "W.DAT", "U.DAT"}) folder.writeFile(QString("DATOS/") + name, "AAAA");
    const QString datos = QDir::cleanPath(folder.dataFolder());
    // Comes after the files are written, since nothing new can be made in the folder from here on.
    const testkit::ReadOnlyFolder soloLectura(folder);
    // A file left writable in the folder, which holds no copy of it, and one that may not be read.
    QFile::setPermissions(folder.path("DATOS/W.DAT"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(folder.path("DATOS/U.DAT"), {});
    const QString denegado = QString::fromUtf8("Permiso denegado: ");
    // An empty readRefused means the read must succeed. A write names the file when that file may
    // not be written, and the folder when the file is missing or is writable itself: W.DAT is
    // refused because its replacement cannot be made beside it.
    const struct {
        const char* name;
        QByteArray reads;
        QString readRefused, writeRefused;
    } cases[] = {
        {"R.DAT", "AAAA", {}, denegado + "no se puede grabar el fichero " + datos + "/R.DAT"},
        {"N.DAT", "    ", {}, denegado + "no se puede grabar en la carpeta " + datos},
        {"W.DAT", "AAAA", {}, denegado + "no se puede grabar en la carpeta " + datos},
        {"U.DAT",
         {},
         denegado + "no se puede leer el fichero " + datos + "/U.DAT",
         denegado + "no se puede grabar el fichero " + datos + "/U.DAT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordFile file(folder.dataFolder() + c.name, 4);
        try {
            EXPECT_EQ(file.read(1).bytes(), c.reads);
            // Reached only when the read raised nothing, so it fails a case that expected a
            // refusal.
            EXPECT_TRUE(c.readRefused.isEmpty()) << "read";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), 70);
            EXPECT_EQ(error.description(), c.readRefused);
        }
        try {
            file.write(1, Record(QByteArray("BBBB"), 4));
            ADD_FAILURE() << "written";
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.number(), 70);
            EXPECT_EQ(error.description(), c.writeRefused);
        }
    }
    // N.DAT was not made, and no temporary is left by the refused writes.
    EXPECT_EQ(QDir(datos).entryList(QDir::Files | QDir::Hidden).join(","), "R.DAT,U.DAT,W.DAT");
}

} // namespace
