#pragma once

#include <QProcess>
#include <QString>
#include <QTcpSocket>

// The backup program itself, copied into a test's program folder and run there on Qt's VNC platform, so that
// keys reach its windows as a user types them: through the platform's own keyboard.
class ProgramaCopiant {
public:
    explicit ProgramaCopiant(const QString& carpetaPrograma);
    // A program still running is killed.
    ~ProgramaCopiant();
    ProgramaCopiant(const ProgramaCopiant&) = delete;
    ProgramaCopiant& operator=(const ProgramaCopiant&) = delete;

    // Enter typed every few tenths of a second, as a user answers what the program shows, until it ends or
    // `milisegundos` pass: whether it ended.
    bool terminaConIntro(int milisegundos);
    QProcess& proceso() { return proceso_; }

private:
    bool conecta(int milisegundos);
    void tecla(quint32 simbolo, bool pulsada);

    QProcess proceso_;
    QTcpSocket pantalla_;
    quint16 puerto_ = 0;
};
