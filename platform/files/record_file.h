#pragma once

#include "code_page.h"
#include "record.h"

#include <QString>
#include <vector>

namespace files {

// A random-access file of fixed-length records, numbered from 1, as the original's `Open ... For Random
// ... Len = n` with `Get` and `Put`. Each read or write opens the file, does its work and closes it again.
// The file is looked up without regard to case.
//
// - A record that is not in the file (the file is missing, or too short) reads as blank: spaces, like the
//   empty boxes the original's windows showed; a record cut short by the end of the file is completed
//   with spaces.
// - Writing creates a missing file, and writing beyond the end extends it; records skipped over by the
//   extension are filled with spaces so that they read as blank too.
// - A write puts a changed copy of the file in its place in one step, with the file's permissions: a reader
//   never sees part of a record, and writers of several processes take their turns. A symbolic link is
//   never written through: it is refused with 75, and what it points to stays as it is.
// - Errors: 63 for a record number below 1, 59 for a record longer than the record length, 76 for a
//   missing folder, and the errors of file_error.h for the rest.
class RecordFile {
public:
    RecordFile(const QString& path, int recordLength, CodePage page = CodePage::Cp1252);

    int recordLength() const { return recordLength_; }
    CodePage codePage() const { return page_; }

    // The number of records the file holds, a last partial record included; 0 for a missing file.
    qint64 recordCount() const;

    Record read(qint64 number) const;
    // The first `characters` bytes of every record, from the first on, as far as the file holds them whole,
    // read in one opening: a last record shorter than that ends the file and is not taken. None for a
    // missing file. For the files another program exported, read once from start to end.
    std::vector<Record> readLeading(int characters) const;
    // Writes the record's bytes at the record's place; a record shorter than the record length leaves the
    // rest of its place as it is.
    void write(qint64 number, const Record& record);

private:
    qint64 offsetOf(qint64 number) const;

    QString path_;
    int recordLength_;
    CodePage page_;
};

// Puts `bytes` at `offset` (0-based) of the file, looked up without regard to case, as RecordFile::write puts
// a record: a changed copy takes the file's place in one step, every other byte kept; a gap before `offset`
// is filled with spaces and a missing file is created.
void putBytes(const QString& path, qint64 offset, const QByteArray& bytes);

} // namespace files
