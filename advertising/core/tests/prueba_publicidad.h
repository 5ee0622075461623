#pragma once

#include "advertising/core/estado_publicidad.h"
#include "advertising/core/imagenes_enlace.h"
#include "testkit/temp_program_folder.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace publicidad {

// The key the tests scramble with; the golden files were made with it.
inline const QString kClavePrueba = QStringLiteral("Tovel*Prueba*Clave1");

// A hand-made file of the tests' folder.
QByteArray Esperado(const QString& nombre);

// The component started with the code "05" on a banner folder of its own, at a clock the test sets.
class PruebaPublicidad : public testing::Test {
protected:
    PruebaPublicidad();

    // Files of the banner folder.
    QString ruta(const QString& nombre) const;
    void escribe(const QString& nombre, const QByteArray& bytes) const;
    QByteArray lee(const QString& nombre) const;
    bool existe(const QString& nombre) const;
    // The lines scrambled with the tests' key, each followed by CR LF.
    void escribeCifrado(const QString& nombre, const QStringList& lineas) const;
    // A picture file the fake images load, and a file that is no picture.
    void ponImagen(const QString& nombre) const;
    void ponNoImagen(const QString& nombre) const;
    // The file's last write on that day.
    void fechaDeEscritura(const QString& nombre, const QDate& dia) const;

    testkit::TempProgramFolder carpeta;
    QDateTime ahora{QDate(2001, 2, 1), QTime(9, 30)};
    EstadoPublicidad estado;
};

// What a link image holds, as the fake bars keep it.
struct ImagenPrueba {
    QString imagen; // the picture's file name
    QString tag;
    QString toolTip;
    QString segundoTexto;
    bool oculta = false;
};

// Images that load any file but one starting "no es una imagen"; the buttons as last shown.
class ImagenesPrueba : public BarraEnlaces {
public:
    explicit ImagenesPrueba(int numero = 14) : numero_(numero) {}

    bool CargaImagen(int indice, const QString& ruta) override;
    void PonTextos(int indice, const QString& tag, const QString& toolTip,
                   const QString& segundoTexto) override;
    int NumeroImagenesEnlace() const override { return numero_; }
    void OcultaImagen(int indice) override { imagenes[indice].oculta = true; }
    void MuestraBotones(bool ascender, bool descender) override { botones = {ascender, descender}; }

    std::map<int, ImagenPrueba> imagenes;
    std::pair<bool, bool> botones{true, true};

private:
    int numero_;
};

} // namespace publicidad
