#include "utilities/copiant/tests/programa_copiant.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// The key of the VNC protocol's keyboard for Enter.
constexpr quint32 Intro = 0xff0d;

} // namespace

ProgramaCopiant::ProgramaCopiant(const QString& carpetaPrograma) {
    const QString construido = QCoreApplication::applicationDirPath();
    const QString programa = carpetaPrograma + QStringLiteral("Copiant");
    EXPECT_TRUE(QFile::copy(construido + QStringLiteral("/Copiant"), programa));
    // A port free a moment ago for the platform's screen.
    {
        QTcpServer libre;
        EXPECT_TRUE(libre.listen(QHostAddress::LocalHost));
        puerto_ = libre.serverPort();
    }
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("vnc:size=1024x768:port=%1").arg(puerto_));
    // Its libraries stay in the build's program folder.
    entorno.insert(QStringLiteral("LD_LIBRARY_PATH"), construido);
    // The VNC platform keeps its screen until the process ends, which the leak check would count against the
    // program.
    entorno.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    proceso_.setProcessEnvironment(entorno);
    proceso_.setProcessChannelMode(QProcess::MergedChannels);
    proceso_.start(programa, {});
    EXPECT_TRUE(proceso_.waitForStarted());
}

ProgramaCopiant::~ProgramaCopiant() {
    if (proceso_.state() == QProcess::NotRunning) return;
    proceso_.kill();
    proceso_.waitForFinished(10000);
}

bool ProgramaCopiant::conecta(int milisegundos) {
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < milisegundos && proceso_.state() == QProcess::Running) {
        pantalla_.connectToHost(QHostAddress::LocalHost, puerto_);
        if (pantalla_.waitForConnected(500)) break;
        pantalla_.abort();
        QThread::msleep(100);
    }
    if (pantalla_.state() != QAbstractSocket::ConnectedState) return false;
    // The handshake of protocol 3.3: the version echoed, no security, a shared screen; the screen's
    // description that follows is not read.
    const auto lee = [&](int bytes) {
        while (pantalla_.bytesAvailable() < bytes)
            if (!pantalla_.waitForReadyRead(5000)) return QByteArray();
        return pantalla_.read(bytes);
    };
    const QByteArray version = lee(12);
    if (!version.startsWith("RFB ")) return false;
    pantalla_.write(version);
    if (lee(4) != QByteArray("\0\0\0\1", 4)) return false;
    pantalla_.write(QByteArray(1, '\1'));
    return pantalla_.waitForBytesWritten(5000);
}

void ProgramaCopiant::tecla(quint32 simbolo, bool pulsada) {
    QByteArray mensaje(8, '\0');
    mensaje[0] = 4;
    mensaje[1] = pulsada ? 1 : 0;
    qToBigEndian(simbolo, mensaje.data() + 4);
    pantalla_.write(mensaje);
    pantalla_.waitForBytesWritten(1000);
}

bool ProgramaCopiant::terminaConIntro(int milisegundos) {
    QElapsedTimer reloj;
    reloj.start();
    if (!conecta(milisegundos)) return proceso_.state() == QProcess::NotRunning;
    while (reloj.elapsed() < milisegundos) {
        if (pantalla_.state() == QAbstractSocket::ConnectedState) {
            tecla(Intro, true);
            tecla(Intro, false);
        }
        if (proceso_.waitForFinished(300)) return true;
    }
    return false;
}
