#pragma once

// What the tests of the diskette files share: the filer of the presenter records, a file's bytes, and a
// write failed at each of its file steps in turn.
#include "store/records/reg_presentador.h"
#include "store/schema/campos.h"
#include "testkit/raised_error.h"
#include "testkit/schema_tables.h"

#include "platform/files/file_steps.h"
#include "platform/files/record.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace modelo190::prueba {

// A filer with a NIF typed with dots and a dash, "Ñ" and accented letters, and "º" and "ª" in its floor and
// door.
inline files::Record Filer() {
    namespace P = records::presentador;
    files::Record filer(P::Fichero.longitud);
    const auto pon = [&](const records::Campo& campo, const QString& texto) { campo.graba(filer, texto); };
    pon(P::Nif, "B-12.345.678");
    pon(P::Nombre, "Asesoría Núñez, S.L.");
    pon(P::Telefono, "93-4567890");
    pon(P::CodigoPostal, "08001");
    pon(P::Via, "Gran Vía");
    pon(P::Numero, "12");
    pon(P::Escalera, "A");
    pon(P::Piso, "3º");
    pon(P::Puerta, "2ª");
    pon(P::Municipio, "Barcelona");
    pon(P::Provincia, "Barcelona");
    pon(P::PersonaContacto, "Núñez Roca, Pilar");
    return filer;
}

// The bytes of a file; none when it is missing.
inline QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file written by hand, in `carpeta`, that is there.
inline QByteArray Esperado(const QString& carpeta, const char* nombre) {
    const QByteArray bytes = Contenido(carpeta + u'/' + QString::fromUtf8(nombre));
    EXPECT_FALSE(bytes.isEmpty()) << nombre;
    return bytes;
}

// A company row with its code, NIF, name and telephone.
inline testkit::Row Empresa(const QString& codigo, const QString& nif, const QString& nombre,
                            const QString& telefono) {
    namespace E = campos::Empresas;
    return testkit::rowWith(
        41, {{E::campo0, codigo}, {E::campo4, nif}, {E::campo5, nombre}, {E::campo15, telefono}});
}

// Runs `escribe` after `vuelve` with its first file step failing, then its second, and so on until it runs
// whole; `comprueba` is told of each failed step. Answers how many failed.
inline int FallaCadaPaso(const std::function<void()>& vuelve, const std::function<void()>& escribe,
                         const std::function<void(int paso)>& comprueba) {
    static int pasos = 0;
    static int falla = 0;
    struct Quita {
        ~Quita() {
            files::setFileStepWatcher(nullptr);
            falla = 0;
        }
    } quita;
    files::setFileStepWatcher([](files::FileStep, const char*) { return ++pasos != falla; });
    int fallos = 0;
    for (int paso = 1;; ++paso) {
        falla = 0;
        vuelve();
        pasos = 0;
        falla = paso;
        if (testkit::raisedError(escribe) == 0) return fallos;
        ++fallos;
        falla = 0;
        comprueba(paso);
    }
}

} // namespace modelo190::prueba
