#pragma once

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace testkit {

// Another process that holds a database file's lock while this object lives: the sqlite3 shell, left inside
// the transaction that `begin` opens ("BEGIN IMMEDIATE" for a writer, "BEGIN; SELECT ..." for a reader).
class LockingProcess {
public:
    LockingProcess(const QString& database, const QString& begin) {
        shell_.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), database});
        shell_.write((begin + QStringLiteral(";\nSELECT 'held';\n")).toUtf8());
        while (!output_.contains("held") && shell_.waitForReadyRead(10000)) output_ += shell_.readAll();
        EXPECT_TRUE(output_.contains("held")) << shell_.readAllStandardError().toStdString();
    }
    ~LockingProcess() {
        shell_.closeWriteChannel();
        shell_.waitForFinished();
    }
    LockingProcess(const LockingProcess&) = delete;
    LockingProcess& operator=(const LockingProcess&) = delete;

private:
    QProcess shell_;
    QByteArray output_;
};

} // namespace testkit
