#pragma once

namespace testkit {

// A disk that fails one write: while an object lives, every SQLite file of the process is written through
// a layer that passes everything on to the real file system, except that the `nth` write from now on fails
// with the SQLite error `code` (SQLITE_FULL for a full disk, SQLITE_IOERR_WRITE for a failing device);
// the writes after it land again.
class FailingDisk {
public:
    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // 0 for none.
    void failWrite(int nth, int code);
    // Every write from now on fails with `code`, as on a disk that has become read-only (SQLITE_READONLY).
    void failEveryWrite(int code);
    // Whether the write meant to fail has come.
    bool failed() const;
    // Writes since the last failWrite.
    int writes() const;
};

} // namespace testkit
