/*
 * Gives the advertising tests a temporary banner folder, a clock they set themselves and pictures
 * held in memory. The fixture fills estado before each test body, and its file helpers take bare
 * names that they place under banner/. The code under test reaches the same folder through
 * estado.CarpetaBanner, so a test prepares input with one helper and checks the result with
 * another.
 */
#include "advertising/core/tests/prueba_publicidad.h"

#include "advertising/core/encriptacion.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace publicidad {

QByteArray Esperado(const QString& nombre) {
    QFile fichero(QStringLiteral(FICHEROS_ESPERADOS "/") + nombre);
    // ADD_FAILURE marks the test failed but does not return, so the caller goes on with empty
    // bytes.
    if (!fichero.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no expected file " << nombre.toStdString();
    return fichero.readAll();
}

PruebaPublicidad::PruebaPublicidad() {
    QDir().mkpath(carpeta.path("banner"));
    estado.CodigoProgramaPublicidad = "05";
    estado.CarpetaBanner = carpeta.path("banner/");
    estado.CarpetaAplicacion = carpeta.programFolder();
    estado.TiempoEspera = "13:00:00";
    estado.UltimaActividad = ahora;
    estado.Clave = kClavePrueba;
    // The lambda reads ahora at each call, so a test moves time by assigning the member. It
    // captures this and must not outlive the fixture.
    estado.reloj = [this] { return ahora; };
}

QString PruebaPublicidad::ruta(const QString& nombre) const {
    return carpeta.path("banner/" + nombre);
}

void PruebaPublicidad::escribe(const QString& nombre, const QByteArray& bytes) const {
    carpeta.writeFile("banner/" + nombre, bytes);
}

QByteArray PruebaPublicidad::lee(const QString& nombre) const {
    return carpeta.readFile("banner/" + nombre);
}

bool PruebaPublicidad::existe(const QString& nombre) const {
    return carpeta.exists("banner/" + nombre);
}

void PruebaPublicidad::escribeCifrado(const QString& nombre, const QStringList& lineas) const {
    QStringList cifradas;
    for (const QString& linea : lineas) cifradas << Encripta(linea, kClavePrueba);
    escribe(nombre, files::encodeLines(cifradas, files::CodePage::Cp1252));
}

void PruebaPublicidad::ponImagen(const QString& nombre) const {
    escribe(nombre, "GIF89a");
}

void PruebaPublicidad::ponNoImagen(const QString& nombre) const {
    escribe(nombre, "no es una imagen");
}

void PruebaPublicidad::fechaDeEscritura(const QString& nombre, const QDate& dia) const {
    QFile fichero(ruta(nombre));
    // ReadWrite keeps the contents, which WriteOnly would truncate. A failed ASSERT leaves only
    // this helper, not the test that called it.
    ASSERT_TRUE(fichero.open(QIODevice::ReadWrite));
    ASSERT_TRUE(fichero.setFileTime(QDateTime(dia, QTime(12, 0)), QFileDevice::FileModificationTime));
}

bool ImagenesPrueba::CargaImagen(int indice, const QString& ruta) {
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly) || fichero.readAll().startsWith("no es una imagen")) return false;
    // Only a file that loads changes the slot, which operator[] creates at first use.
    imagenes[indice].imagen = QFileInfo(ruta).fileName();
    return true;
}

void ImagenesPrueba::PonTextos(int indice, const QString& tag, const QString& toolTip,
                               const QString& segundoTexto) {
    ImagenPrueba& imagen = imagenes[indice];
    imagen.tag = tag;
    imagen.toolTip = toolTip;
    imagen.segundoTexto = segundoTexto;
}

} // namespace publicidad
