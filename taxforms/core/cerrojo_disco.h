#pragma once

#include <QString>
#include <memory>

// The lock of a diskette file's name: a user's run holds the names of its files, so that another user (a
// program of another program folder, on this machine or on another that shares the drive) who would write
// a file of the same name on the same drive is told it is in use instead of replacing it.
namespace fiscarn {

class CerrojoDisco {
public:
    // Takes the name of `ruta`: the system's file lock on a hidden file beside it, taken without waiting.
    // Raises 70 with a Spanish text naming the file when another program holds it. Holders of one name in
    // one program nest.
    explicit CerrojoDisco(const QString& ruta);
    // The last holder in the program removes the lock's file, then lets the lock go.
    ~CerrojoDisco();
    CerrojoDisco(const CerrojoDisco&) = delete;
    CerrojoDisco& operator=(const CerrojoDisco&) = delete;

    // The name of `ruta` taken as the constructor takes it, or none when another program holds it.
    static std::unique_ptr<CerrojoDisco> intenta(const QString& ruta);
    // Removes the lock files of the folder that nobody holds, left by a program that stopped.
    static void quitaAbandonados(const QString& carpeta);

private:
    struct Intento {};
    CerrojoDisco(const QString& ruta, Intento);
    // Whether the name is now held by this program.
    bool tomado() const { return !fichero_.isEmpty(); }

    QString fichero_;
};

} // namespace fiscarn
