#pragma once

#include "migration/dos/ejecuta_traspaso.h"
#include "migration/dos/fichero_dos.h"
#include "store/schema/campos.h"
#include "testkit/session_fixture.h"

#include "platform/forms/message_box.h"

#include <QByteArray>
#include <QList>
#include <deque>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace traspaso::prueba {

// A DOS record of `longitud` bytes as the DOS programs export it: blanks, but for the texts given at their
// 1-based positions, in the DOS code page, and the line end (CR LF) in its last two bytes.
QByteArray registroDos(int longitud, const std::vector<std::pair<int, QString>>& textos);

// The window as the pass sees it: the messages it was shown, the answers it gives, the last progress text.
class Ventana : public VentanaTraspaso {
public:
    bool faltaCodigo(int) override { return false; }
    // A question takes the next answer.
    int mensaje(const QString& texto, int estilo) override {
        mensajes << texto;
        if (estilo != forms::vbYesNo) return forms::vbOK;
        EXPECT_FALSE(respuestas.empty()) << "unanswered: " << texto.toStdString();
        if (respuestas.empty()) return forms::vbNo;
        const int r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    void muestraError(const rt::Error& error) override { mensajes << error.description(); }
    void olvidaEmpresaDos() override {}
    void muestraEjecucion(const QString&) override {}
    void DoEvents() override {}
    void reloj(bool encendido) override { relojes << encendido; }
    void reinicia() override {}
    void progreso(const QString& texto) override {
        if (!texto.isEmpty()) progresos << texto;
    }

    QStringList mensajes;
    std::deque<int> respuestas;
    QStringList progresos;
    QList<bool> relojes;
};

// A session of year 02 with company 00007 active over a temporary program folder, whose drive C: holds the
// DOS folder \Tolvaran\.
class EntornoDos : public ::testing::Test {
protected:
    EntornoDos();

    // A file of the DOS folder made of the records, and of `cola` after them (a record cut short).
    void escribeDos(const QString& nombre, const QList<QByteArray>& registros, const QByteArray& cola = {});
    // The rows of a slot's table in its current index order, all their fields as text.
    std::vector<QStringList> filas(ranuras::Ranura ranura);

    testkit::SessionFixture<> entorno{"02"};
    store::Sesion& s = entorno.session;
    const QString rutaDos = QStringLiteral("\\Tolvaran\\");
    CarpetaDos carpeta{rutaDos};
};

} // namespace traspaso::prueba
