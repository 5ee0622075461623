#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace testkit {

// Whether the process `pid` is gone within a few seconds: a killed process whose parent is gone too is
// reaped by whoever adopts it, and until then it lingers as a zombie, which has ended all the same.
inline bool processEnds(qint64 pid) {
    const auto lives = [pid] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) return false;
        const QByteArray line = stat.readAll();
        const qsizetype name = line.lastIndexOf(')');
        return name >= 0 && line.mid(name + 2, 1) != "Z";
    };
    QElapsedTimer clock;
    clock.start();
    while (lives()) {
        if (clock.elapsed() > 5000) return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace testkit
