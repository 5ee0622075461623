#pragma once

#include "main/app/arranque.h"
#include "main/app/llamada_libreria.h"
#include "main/settings/sesion_ajustes.h"
#include "store/schema/ranuras.h"

#include "platform/forms/scripted_messages.h"
#include "testkit/registry.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace app::prueba {

// The main window as the start-up and the menu calls see it: messages and errors are noted.
class PantallaAnotada : public VentanaArranque {
public:
    int mensaje(const QString& texto, int) override {
        avisos << texto;
        return 1;
    }
    void muestraError(const rt::Error& error) override { avisos << QString::number(error.number()); }
    void enviaTeclas(const QString&) override {}
    void punteroReloj(bool) override {}
    void habilitaVentana(bool) override {}
    std::uintptr_t manejador() const override { return 1; }
    std::array<std::int32_t, 4>& rectanguloBanner() override { return rectangulo; }
    QPoint posicionBarra() const override { return {}; }
    void muestra() override {}
    void cargaTerminada(const QString&) override {}

    std::array<std::int32_t, 4> rectangulo{};
    QStringList avisos;
};

// The settings windows' view of the main program, over its session and its database opening.
class AjustesPrograma : public settings::SesionAjustes {
public:
    AjustesPrograma(SesionPrograma& sesion, PantallaAnotada& pantalla)
        : sesion_(sesion), pantalla_(pantalla) {}
    store::Sesion& estado() override { return sesion_; }
    void abreBasesEmpresa() override { abreDatos(sesion_, pantalla_); }
    QString consultaEmpresas(short) override { return {}; }
    void ventanaAbierta(general::VentanaEstandar&) override {}
    void ventanaCerrada(general::VentanaEstandar&) override {}

private:
    SesionPrograma& sesion_;
    PantallaAnotada& pantalla_;
};

// The main program of an installation on 5 March 2002, its program folder with the shipped templates and the
// class libraries given registered, started over an empty data folder.
class ProgramaInstalado : public ::testing::Test {
protected:
    explicit ProgramaInstalado(const QStringList& librerias);
    ~ProgramaInstalado() override;

    // The program started, and company 7, "Talleres Zubiri, S.L." in euros, created in the company window
    // reached from the menu.
    void creaEmpresa();
    // A company of the code and name given, in euros, created in the company window reached from the menu.
    void altaEmpresa(const QString& codigo, const QString& nombre);
    // The company chosen in the settings window, for the working year: that makes its databases of the year.
    void eligeEmpresa(const QString& codigo = QStringLiteral("7"));
    // A row with the values given by field into the session's table of the slot.
    void anade(ranuras::Ranura ranura, const std::map<int, rt::Variant>& campos);
    // What a save of a return or of the summary sheet says it stored: `forma` ("el Modelo 110 de la
    // empresa ...") in the tax-forms database of 2002, and the company's data in the companies database.
    QString grabada(const QString& forma) const;

    testkit::TempRegistry programa;
    forms::ScriptedMessages mensajes;
    SesionPrograma sesion;
    PantallaAnotada pantalla;
    LlamadaLibreria llamada{sesion, pantalla};
};

} // namespace app::prueba
