#pragma once

#include "advertising/core/linea_publicidad.h"
#include "advertising/publicidad/cls_publicidad_object.h"
#include "advertising/publicidad/componente_publicidad.h"
#include "advertising/publicidad/frm_publicidad_oculta.h"
#include "platform/forms/scripted_messages.h"
#include "platform/forms/ventana.h"
#include "testkit/temp_program_folder.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace publicidad {

// The key of the tests' settings file.
inline const QString kClavePrueba = QStringLiteral("Prueba*Clave*Banner");

// A banner line and a link line of the banner data file, valid all of 2001 at any hour.
LineaPublicidad Banner(const QString& imagen, const QString& identificador, const QString& direccion,
                       const QString& modo = QStringLiteral("r"), const QString& duracion = QStringLiteral("10"));
LineaPublicidad Enlace(const QString& imagen, const QString& identificador, const QString& direccion,
                       const QString& modo = QStringLiteral("f"));

// A window of the program that shows the banner at its rectangle once it registers.
class Anfitriona : public forms::Ventana {
public:
    explicit Anfitriona(const QString& nombre, const PosicionPublicidad& posicion = {300, 600, 5616, 732});
    // Shown and in front.
    void activa();

    PosicionPublicidad posicion;
};

// The component over a program folder of its own with the settings file, a banner folder holding the
// pictures named, at a clock the test sets; messages scripted. The component is stopped and forgotten after
// each test.
class PruebaComponente : public ::testing::Test {
protected:
    PruebaComponente();
    ~PruebaComponente() override;

    QString ruta(const QString& nombre) const { return carpeta.path("banner/" + nombre); }
    void imagen(const QString& nombre) const;
    // The banner data file of the code 05, each line scrambled.
    void datos(const QList<LineaPublicidad>& lineas) const;
    void lineas(const QStringList& planas) const;
    // Three rotating banners with pages of the banner folder, and their pictures.
    void datosDeTres() const;
    void inicia(std::int32_t espera = 300);
    FrmPublicidadOculta& oculta() const;
    // A tick of one of the hidden window's timers.
    void tic(const char* temporizador) const;
    // Where the banner stands: the window that holds it (the hidden window when home).
    QWidget* dondeBanner() const;

    testkit::TempProgramFolder carpeta;
    forms::ScriptedMessages mensajes;
    QDateTime ahora{QDate(2001, 3, 5), QTime(9, 7)};
    Componente& componente = Componente::instancia();
    ClsPublicidadObject publicidad;
};

} // namespace publicidad
