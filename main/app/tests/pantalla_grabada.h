/*
 * Overrides the main window's calls so that each only appends to a public list, which a test can
 * read afterwards.
 */
#pragma once

#include "main/app/pantalla.h"

#include <QStringList>
#include <vector>

namespace app::prueba {

// A main window stand-in that records what the handlers asked of it.
class PantallaGrabada : public Pantalla {
public:
    struct Mensaje {
        QString texto;
        int estilo;
        friend bool operator==(const Mensaje&, const Mensaje&) = default;
    };

    int mensaje(const QString& texto, int estilo) override {
        mensajes.push_back({texto, estilo});
        // The answer is 1 whatever the text or style, so a handler that branches on it follows one
        // path.
        return 1;
    }
    void muestraError(const rt::Error& error) override { errores.push_back(error.number()); }
    void enviaTeclas(const QString& t) override { teclas << t; }
    void punteroReloj(bool reloj) override { sucesos << (reloj ? "reloj" : "flecha"); }
    void habilitaVentana(bool habilitada) override {
        sucesos << (habilitada ? "habilitada" : "deshabilitada");
    }

    std::vector<Mensaje> mensajes;
    std::vector<int> errores;
    QStringList teclas;
    // Pointer and enabling changes share this list, which keeps their order relative to each
    // other.
    QStringList sucesos;
};

} // namespace app::prueba
