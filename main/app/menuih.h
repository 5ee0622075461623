#pragma once

#include "main/app/arranque.h"
#include "main/app/destino_pdf.h"
#include "main/app/llamada_libreria.h"
#include "main/app/sesion_ajustes_programa.h"
#include "main/app/sesion_programa.h"
#include "platform/forms/ventana.h"

#include <QStringList>
#include <memory>

class QMenuBar;
class QAction;
class QMouseEvent;
class QShortcutEvent;

namespace app {

// The main window: the program's start-up when it loads, its menu bar as the only dispatcher, the hidden
// keys, the logo labels and the shutdown when it unloads. The seven library windows that no menu entry
// opens are its public procedures ("AbreCalculoNomina", ...), called by name.
class MENUIH : public forms::Ventana, public VentanaArranque, public store::Avisos {
    Q_OBJECT
public:
    explicit MENUIH(SesionPrograma& sesion);

    SesionPrograma& sesion() { return sesion_; }
    QMenuBar& barraMenus() const { return *barra_; }
    // The menu action of a control name of the menu table.
    QAction* accion(const QString& control) const;
    // Runs a menu entry's click as the user's choice does.
    void pulsa(const QString& control);

    // Pantalla
    int mensaje(const QString& texto, int estilo) override;
    void muestraError(const rt::Error& error) override;
    void enviaTeclas(const QString& teclas) override;
    void punteroReloj(bool reloj) override;
    void habilitaVentana(bool habilitada) override;
    // VentanaArranque
    std::uintptr_t manejador() const override;
    std::array<std::int32_t, 4>& rectanguloBanner() override { return RectanguloBanner_; }
    QPoint posicionBarra() const override;
    void muestra() override;
    void cargaTerminada(const QString& caption) override;
    // store::Avisos
    void MuestraError(const rt::Error& error) override { muestraError(error); }
    bool ventanaHabilitada() const override { return Enabled(); }
    void muestraTabla(const QString& fichero, const QString& tabla) override;
    void DoEvents() override;

protected:
    void onLoad() override;
    void onUnload(int& cancel) override;
    // The menu bar across the top, the client area under it.
    void onResize() override;
    void onKeyDown(int& keyCode, int shift) override;
    // The menu bar's letters and clicks.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construyeMenus();
    // An access letter that several menus of the bar share opens the first of them each time it is typed,
    // as the menu return expects, rather than taking turns among them.
    bool atajoDeBarra(const QShortcutEvent& atajo);
    // A click on a title opens its menu. Only a click on the title of the menu asked for, by a click on it or
    // by its letter (as the menu return drops it), closes it; the menus that open as the pointer passes over
    // the other titles stay open at a click on theirs.
    bool pulsacionEnBarra(const QMouseEvent& pulsacion);
    void ejecutaEntrada(const EntradaMenu& entrada, const PosicionMenu& posicion);
    void cambiaFechaTrabajo();
    void abrePaginaPublicidad(const QString& ruta);
    // The program's help; a message when it is not installed.
    void muestraAyuda();
    void alternaMarcaFuentes(const QString& marca);
    void abreVentanaAjustes(const EntradaMenu& entrada);

    SesionPrograma& sesion_;
    DestinoPdfInstalado destinoPdf_; // every print to the PDF printer asks where it goes
    LlamadaLibreria llamada_;
    SesionAjustesPrograma ajustes_{*this};
    // The settings window shown without waiting, over the disabled main window.
    std::unique_ptr<forms::Ventana> ventanaSinEspera_;
    QMenuBar* barra_ = nullptr;
    QAction* tituloPedido_ = nullptr; // the title last clicked or opened by its letter
    bool cargando_ = false;           // the start-up is running: the menu waits for it
    std::array<std::int32_t, 4> RectanguloBanner_{};
    int largoLinea_ = 0; // where the line under the menu bar ends, in twips, as laid out
};

// A window's handle as the advertising component is given it.
inline std::uintptr_t manejadorDe(const QWidget& ventana) {
    return reinterpret_cast<std::uintptr_t>(&ventana);
}

// The title of the main program's message boxes.
inline const QString kTituloPrograma = QStringLiteral("Pellindo Orvik");

} // namespace app
