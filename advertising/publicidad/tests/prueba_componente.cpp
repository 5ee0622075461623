/*
 * Builds the surroundings the tests run in: a temporary program folder with settings, pictures and
 * scrambled banner data, a clock the test moves, and the component started with the code 05. A
 * test first writes its data, then calls inicia, and from there advances through timer ticks and
 * events. The component is a single instance shared by the tests, so the destructor stops it and
 * blanks its state for the next one.
 */
#include "advertising/publicidad/tests/prueba_componente.h"

#include "advertising/core/encriptacion.h"
#include "platform/files/text_file.h"
#include "platform/forms/animated_picture.h"
#include "platform/forms/browser_view.h"
#include "platform/runtime/dates.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

namespace publicidad {

LineaPublicidad Banner(const QString& imagen, const QString& identificador, const QString& direccion,
                       const QString& modo, const QString& duracion) {
    LineaPublicidad l;
    // Clase tells the two kinds of line apart: 02 here, 01 in Enlace.
    l.Clase = "02";
    l.Imagen = imagen;
    l.Direccion = direccion;
    l.Duracion = duracion;
    l.Pausa = "0";
    l.Modo = modo;
    l.FechaDesde = "01012001";
    l.FechaHasta = "31122001";
    l.HoraDesde = "0000";
    l.HoraHasta = "2359";
    l.Identificador = identificador;
    l.Texto = "Banner " + identificador;
    return l;
}

LineaPublicidad Enlace(const QString& imagen, const QString& identificador, const QString& direccion,
                       const QString& modo) {
    // Duracion, Pausa and the hours stay empty in a link line.
    LineaPublicidad l;
    l.Clase = "01";
    l.Imagen = imagen;
    l.Direccion = direccion;
    l.Modo = modo;
    l.FechaDesde = "01012001";
    l.FechaHasta = "31122001";
    l.Identificador = identificador;
    l.Texto = "Enlace " + identificador;
    return l;
}

Anfitriona::Anfitriona(const QString& nombre, const PosicionPublicidad& posicion)
    : Ventana(nombre), posicion(posicion) {
    // Holds the default rectangle, which ends at 300 + 5616 = 5916 across and 600 + 732 = 1332
    // down.
    Move(0, 0, 9000, 2000);
}

void Anfitriona::activa() {
    Show();
    activateWindow();
    // A tick fired before the activation arrives would still find another window in front.
    EXPECT_TRUE(QTest::qWaitForWindowActive(this));
}

PruebaComponente::PruebaComponente() {
    carpeta.writeFile("Publicidad.ini", "Clave=" + kClavePrueba.toLatin1() + "\r\n");
    QDir().mkpath(carpeta.path("banner"));
    imagen("blanco.gif");
    // Reads `ahora` at each call, so assigning it moves the time. The lambda holds this fixture,
    // and the destructor must take it out again.
    rt::setClock([this] { return ahora; });
    // The browser window without its engine: these tests look at the window, not at pages.
    forms::BrowserView::setEngineLibrary(carpeta.path("sin_motor.so"));
}

PruebaComponente::~PruebaComponente() {
    // Stopped first, while the clock and the folder still stand, because the stop writes the run's
    // log.
    publicidad.FinalizaPublicidad();
    // deleteLater waits for an event loop; the pending deletions are forced here, before the state
    // is wiped.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    componente.estado = {};
    componente.UltimaVentanaColocada = 0;
    rt::setClock({});
    forms::BrowserView::setEngineLibrary({});
}

void PruebaComponente::imagen(const QString& nombre) const {
    QImage dibujo(40, 10, QImage::Format_RGB32);
    dibujo.fill(Qt::darkBlue);
    // PNG data whatever the name ends in, blanco.gif included. A failed assertion leaves only this
    // method, and the caller goes on.
    ASSERT_TRUE(dibujo.save(ruta(nombre), "PNG"));
}

void PruebaComponente::datos(const QList<LineaPublicidad>& lineas) const {
    QStringList planas;
    for (const LineaPublicidad& l : lineas) planas << ComponeLinea(l);
    // The parameter hides the method of the same name, hence this->.
    this->lineas(planas);
}

void PruebaComponente::lineas(const QStringList& planas) const {
    QStringList cifradas;
    // The key must be the one written in Publicidad.ini, or the component could not read the lines
    // back.
    for (const QString& l : planas) cifradas << Encripta(l, kClavePrueba);
    carpeta.writeFile("banner/public05.dat", files::encodeLines(cifradas, files::CodePage::Cp1252));
}

void PruebaComponente::datosDeTres() const {
    for (const char* nombre : {"uno.png", "dos.png", "tres.png"}) imagen(nombre);
    carpeta.writeFile("banner/uno.htm", "<html><head><title>Uno</title></head></html>");
    // Of the two pages named, only uno.htm is written; the third banner leads to the web.
    datos({Banner("uno.png", "BAN01", "uno.htm"), Banner("dos.png", "BAN02", "dos.htm"),
           Banner("tres.png", "BAN03", "www.vantrel.es/tres")});
}

void PruebaComponente::inicia(std::int32_t espera) {
    publicidad.IniciaPublicidad("05", carpeta.programFolder(), espera);
}

FrmPublicidadOculta& PruebaComponente::oculta() const {
    FrmPublicidadOculta* ventana = componente.Oculta();
    // A reference cannot be null, so a test that forgot inicia, or whose start failed, ends here
    // with a clear message.
    if (!ventana) throw std::runtime_error("the hidden window is not open");
    return *ventana;
}

void PruebaComponente::tic(const char* temporizador) const {
    oculta().control(QString::fromLatin1(temporizador)).fire(forms::Evento::Timer);
}

QWidget* PruebaComponente::dondeBanner() const {
    return oculta().Banner().parentWidget();
}

} // namespace publicidad
