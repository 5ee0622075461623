#pragma once

#include "general/ui/ventana_registro.h"

namespace forms {
struct EventArgs;
}

namespace general {

// How the document of a form window moves under its button bar.
struct Deslizamiento {
    int cajas = 0;      // the boxes Text1(1) to Text1(cajas)
    int topeArriba = 1; // a box up to this one, taking the focus, glides the document to its top
    int topeAbajo = 0;  // a box from this one on glides it to its bottom
    int paso = 250;     // twips a step of the glide
    int minimo = 200;   // the scroll bar's top end
    // A box above the view comes down to 200 twips below the top edge (otherwise to the lowest visible
    // place).
    bool bajaCajaDeArriba = true;
    // Tab in the last box does not carry the focus round to the first box and back (otherwise box 1 takes
    // it).
    bool guardaPrimeraCaja = true;
    int panelBanner = 25; // the member of SSPanel1 that holds the banner AniGIF1
    // The scroll range lifts the document's foot above the button bar (otherwise the bar covers its last
    // twips), for documents whose last boxes stand there.
    bool pieSobreBarra = false;
};

// The frame of the windows that show an official form: its pages one below the other on a document
// (Panel3d1, its pages Panel1 to Panel3) that a scroll bar (VScroll1) moves under the button bar (barra),
// the window as high as the screen. Enter and the arrows move as typed Tab and Shift+Tab, and a Tab never
// carries the focus from one end of the form over to the other; Page Up and Page Down move a screenful and
// the focus; a box taking the focus from the keys comes into view, the first ones and the last ones gliding
// the document to its ends step by step while the keys typed meanwhile are dropped, and a box clicked stays
// where it was; the mouse wheel moves the document as the scroll bar does; a click on the bar or a page gives
// the focus back to the box that had it.
class VentanaFormulario : public VentanaRegistro {
    Q_OBJECT
public:
    VentanaFormulario(const QString& nombre, MarcoEstandar marco, SesionVentanas& sesion, QString aviso,
                      const Deslizamiento& deslizamiento);

    // Where box `indice` stands on the document, in twips from its top: the top of its page (the first
    // character of its tag, "1" to "3") and its own; 0 for a box without a page. PosicionCaja of the returns
    // and PosicionCasilla of their later layouts and of the form-190 summary are this.
    int PosicionCampo(int indice) const;
    QRect RectanguloBanner() const override;

    // The box that had the focus last; 0 until a box has had it.
    int CampoActual() const { return CampoActual_; }
    // Whether the document is gliding to an end: keys typed meanwhile are dropped.
    bool Desplazando() const { return Desplazando_; }

protected:
    // Joins the document, its scroll bar and the keys once the window's controls are all built.
    void preparaDocumento();
    // At load: the window as wide as the form and as high as the screen, the document at its top and the
    // scroll bar beside it, its ends set by the document's height.
    void colocaDocumento();
    // The document where the load left it: the scroll bar at 0, or at the end of its range nearer to 0 where
    // the range leaves 0 out (a document shorter than a tall screen minus the bar).
    void documentoComoAlAbrir();

    // The focus steps of a box: it is remembered, and the Tab guard sends back a Tab that crossed from one
    // end of the form to the other (true: the focus went back, nothing more is to be done).
    bool guardaTabulacion(forms::Control& caja);
    // Then the caret at the end of its text and the document moved to show it, unless a glide is running or
    // the box took the focus from a click on it.
    void muestraEnfocada(forms::Control& caja);
    void enfocaCampoActual();
    // Page Down asks this first: false keeps the document where it stands.
    virtual bool puedeBajarPagina() { return true; }
    // A key pressed in a box, after its shift state is kept.
    virtual void teclaEnCaja(forms::EventArgs& args);

    void onKeyDown(int& keyCode, int shift) override;
    void onKeyPress(int& keyAscii) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    const Deslizamiento& deslizamiento() const { return deslizamiento_; }
    // The shift state of the last key pressed or released in a box: Shift 1, Ctrl 2, Alt 4.
    int EstadoShift = 0;
    int CampoActual_ = 0;

private:
    // The height of document the window shows above the button bar.
    int alturaVisible() const;
    // Where box `indice` stands on the screen: negative above the view, beyond the visible height below it.
    int lugarEnPantalla(int indice) const;
    void muestraCaja(int indice);
    void desliza(int hasta);
    void paginaArriba();
    void paginaAbajo();

    Deslizamiento deslizamiento_;
    int AlturaVisible = 0;
    bool Desplazando_ = false;
};

} // namespace general
