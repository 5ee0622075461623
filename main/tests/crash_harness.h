#pragma once

#include "main/app/arranque.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace crash {

// The main window as the start-up and the steps see it: every message and error is printed, and the errors
// counted, since a step that runs to its end or a start after a stop has none to show. A question is
// answered No.
class VentanaContada : public app::VentanaArranque, public store::Avisos {
public:
    int mensaje(const QString& texto, int estilo) override;
    void muestraError(const rt::Error& error) override;
    void MuestraError(const rt::Error& error) override { muestraError(error); }
    void enviaTeclas(const QString&) override {}
    void punteroReloj(bool) override {}
    void habilitaVentana(bool) override {}
    std::uintptr_t manejador() const override { return 1; }
    std::array<std::int32_t, 4>& rectanguloBanner() override { return rectangulo_; }
    QPoint posicionBarra() const override { return {}; }
    void muestra() override {}
    void cargaTerminada(const QString&) override {}

    int avisos = 0;

private:
    std::array<std::int32_t, 4> rectangulo_{};
};

// A child process: the program's session over its program folder and the window it reports to.
class Hijo {
public:
    Hijo();
    // The program's start-up (app::cargaPrograma).
    void arranca();
    // From here on, the file steps under the program folder are counted, and the process is killed at the
    // one it was asked to stop at.
    void arma();

    app::SesionPrograma sesion;
    VentanaContada ventana;
};

// What a child runs.
using Paso = std::function<void(Hijo&)>;

// A program folder of its own: the class registry of the session libraries, the shipped templates and a data
// folder, or a copy of another program folder.
class Programa {
public:
    Programa();
    Programa(Programa&&) = default;
    // Another program folder holding what this one holds.
    Programa copia() const;

    // The folder given another name, as a folder renamed or a disk mounted elsewhere: from here on the
    // program finds it there.
    void mueve();
    // The folder moved, and reached through a link left at its old path.
    void enlaza();

    // Ends in "/".
    QString carpeta() const { return dir_.path() + '/' + nombre_ + '/'; }
    QString datos() const { return carpeta() + QStringLiteral("DATOS/"); }
    // The folder of the diskette drive A, when a step writes to it.
    QString unidad() const { return carpeta() + QStringLiteral("A/"); }

private:
    struct Vacio {};
    explicit Programa(Vacio);

    QTemporaryDir dir_;
    QString nombre_ = QStringLiteral("programa");
};

// How a child ended.
struct Final {
    bool matado = false; // killed at the file step asked for
    int avisos = -1;     // errors it showed, when it ran to its end; -1 for another end
    int pasos = 0;       // the file steps it took, when it ran to its end
};

// Runs `paso` in a child process over the program folder, killed at its file step `pararEn` (from 1; 0 lets
// it run to its end).
Final ejecuta(const Programa& programa, const Paso& paso, int pararEn = 0);
// Two children at once over one program folder, each running `paso` to its end.
std::pair<Final, Final> ejecutaALaVez(const Programa& programa, const Paso& paso);

// What the data folder holds, read as a user of its data would: one line per file (its bytes) and per table
// of each database (its definition and its rows in key order, whatever their order on disk), each database
// checked for damage first; then one line per file of the drive folder. Equal for folders that hold the same
// data.
QStringList contenido(const Programa& programa);

} // namespace crash
