#pragma once

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <sys/types.h>
#include <utility>

namespace testkit {

// A program of this machine that takes the lock of a file and then hangs holding it, until this object goes:
// flock(1), run by the account and group given (through setpriv) or by this one. The lock is the one the
// program's own files take (flock, whole file), so the program's waits name this process as their holder.
class HungHolder {
public:
    explicit HungHolder(const QString& file, std::optional<std::pair<uid_t, gid_t>> account = std::nullopt) {
        // The shell flock runs does not hold the lock (-o): it goes with the process that took it.
        QStringList command{QStringLiteral("flock"), QStringLiteral("-x"),
                            QStringLiteral("-o"),    file,
                            QStringLiteral("-c"),    QStringLiteral("echo tomado; read fin")};
        if (account)
            command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(account->first),
                                  QStringLiteral("--regid=%1").arg(account->second),
                                  QStringLiteral("--clear-groups")} +
                      command;
        holder_.start(command.takeFirst(), command);
        // setpriv becomes flock: the lock is held by the process started.
        while (!output_.contains("tomado") && holder_.waitForReadyRead(10000)) output_ += holder_.readAll();
        EXPECT_TRUE(output_.contains("tomado")) << holder_.readAllStandardError().toStdString();
    }
    ~HungHolder() {
        holder_.closeWriteChannel();
        if (!holder_.waitForFinished(10000)) holder_.kill();
        holder_.waitForFinished(10000);
    }
    HungHolder(const HungHolder&) = delete;
    HungHolder& operator=(const HungHolder&) = delete;

    qint64 pid() const { return holder_.processId(); }

private:
    QProcess holder_;
    QByteArray output_;
};

} // namespace testkit
