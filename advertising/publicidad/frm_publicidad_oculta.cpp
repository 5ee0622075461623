/*
 * Keeps the banner, the link bar, the favourites bar and the distributor text in one window and
 * lends them to others. Loading fills the component's shared state, shows a first banner and
 * starts the rotation and position timers, whose ticks work on that same state. A click stops the
 * rotation, records the visit, opens the page and resumes only if this window is still the open
 * one. Unloading stops the timers, writes the closing data and takes the pieces home.
 */
#include "advertising/publicidad/frm_publicidad_oculta.h"

#include "advertising/core/carga_publicidad.h"
#include "advertising/core/cierre_publicidad.h"
#include "advertising/core/favoritos.h"
#include "advertising/core/primera_linea.h"
#include "advertising/core/registro_sucesos.h"
#include "advertising/instalador/c_logo.h"
#include "platform/forms/animated_picture.h"
#include "platform/forms/buttons.h"
#include "platform/forms/message_box.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/text.h"

#include <QFrame>
#include <QPointer>
#include <QPlainTextEdit>
#include <QStyle>

namespace publicidad {

// The banner as the rotation drives it.
class FrmPublicidadOculta::Pantalla final : public PantallaBanner {
public:
    explicit Pantalla(FrmPublicidadOculta& ventana) : ventana_(ventana) {}

    bool CargaImagen(const QString& ruta) override { return ventana_.Banner().LoadFile(ruta); }
    void Arranca() override { ventana_.Banner().Play(); }
    QString Tag() const override { return ventana_.Banner().Tag(); }
    void PonTag(const QString& tag) override { ventana_.Banner().SetTag(tag); }
    void PonToolTip(const QString& texto) override { ventana_.Banner().SetToolTipText(texto); }
    void ActivaTemporizador(bool activo) override { ventana_.ActivaRotacion(activo); }
    void DejaPasarEventos() override { forms::DoEvents(); }
    void OperacionNoValida() override {
        forms::MsgBox(QStringLiteral("El programa ha efectuado una operación no válida y será interrumpido"),
                      forms::vbCritical);
        // This closes the very window whose code may be running, since the rotation calls in from
        // onLoad, from timer ticks and from clicks. Code that continues after such a call has to
        // compare componente_.Oculta() with this first, as onLoad does.
        ventana_.componente_.CierraConsultas();
        ventana_.componente_.CierraOculta();
    }

private:
    FrmPublicidadOculta& ventana_;
};

FrmPublicidadOculta::FrmPublicidadOculta(Componente& componente)
    : Ventana(QStringLiteral("frmPublicidadOculta")), componente_(componente),
      pantalla_(std::make_unique<Pantalla>(*this)) {
    SetCaption(QStringLiteral("Form1"));
    build(QStringLiteral("frmpublicidadoculta"));
    enlaces_ = std::make_unique<ImagenesVentana>(*this, QStringLiteral("ImagenWeb"), true);
    favoritos_ = std::make_unique<ImagenesVentana>(*this, QStringLiteral("ImagenFavoritos"), false);
    Banner().setCursor(Qt::PointingHandCursor);
    get<forms::CommandButton>(QStringLiteral("Ascender")).setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    get<forms::CommandButton>(QStringLiteral("Descender"))
        .setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // The casts give null when the editor is of another widget class, and the setting is then
    // skipped.
    if (auto* marco = qobject_cast<QFrame*>(Texto().editor())) marco->setFrameShape(QFrame::NoFrame);
    // Without focus the text cannot take the keyboard from the window it is lent to.
    Texto().editor()->setFocusPolicy(Qt::NoFocus);
    if (auto* area = qobject_cast<QPlainTextEdit*>(Texto().editor()))
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The handlers capture this reference, which stays bound to the component's own state after
    // the constructor returns; the component must therefore outlive the window.
    EstadoPublicidad& estado = componente_.estado;
    on("tmrActualizar", forms::Evento::Timer,
       [this, &estado](forms::EventArgs&) { RotaPublicidad(estado, *pantalla_); });
    on("tmrPosicion", forms::Evento::Timer, [this](forms::EventArgs&) { TicPosicion(); });
    on("tmrCambiarBarra", forms::Evento::Timer,
       [this, &estado](forms::EventArgs&) { CambiaBarra(estado, *enlaces_, paginacion_); });
    on("Ascender", forms::Evento::Click, [this, &estado](forms::EventArgs&) { Ascender(estado, *enlaces_); });
    on("Descender", forms::Evento::Click,
       [this, &estado](forms::EventArgs&) { Descender(estado, *enlaces_); });
    on("ControlPublicidadVantrel", forms::Evento::Click, [this](forms::EventArgs&) { PulsaBanner(); });
    on("ImagenWeb", forms::Evento::Click, [this](forms::EventArgs& a) { PulsaEnlace(a.index); });
    on("ImagenFavoritos", forms::Evento::Click, [this](forms::EventArgs& a) { PulsaFavorito(a.index); });
}

// Defined here because Pantalla is complete only in this source file, and destroying its
// unique_ptr needs the complete type.
FrmPublicidadOculta::~FrmPublicidadOculta() = default;

forms::AnimatedPicture& FrmPublicidadOculta::Banner() const {
    return get<forms::AnimatedPicture>(QStringLiteral("ControlPublicidadVantrel"));
}

forms::PictureBox& FrmPublicidadOculta::Barra() const {
    return get<forms::PictureBox>(QStringLiteral("ControlBarraVantrel"));
}

forms::PictureBox& FrmPublicidadOculta::BarraFavoritos() const {
    return get<forms::PictureBox>(QStringLiteral("ControlFavoritos"));
}

forms::TextBox& FrmPublicidadOculta::Texto() const {
    return get<forms::TextBox>(QStringLiteral("ControlTexto"));
}

void FrmPublicidadOculta::AvisaErrorCarga(const QString& resultado) {
    forms::MsgBox(QStringLiteral("\t\t\t\r\nError cargando datos. ( ") + resultado +
                      QStringLiteral(" )\r\nEjecute de nuevo el programa, conectándose a Internet para "
                                     "solucionar el problema, gracias"),
                  forms::vbCritical, QStringLiteral("error"));
}

void FrmPublicidadOculta::onLoad() {
    EstadoPublicidad& estado = componente_.estado;
    // The rotation starts afresh on the tables read now.
    estado.rotacion = {};
    const QString resultado = CargaPublicidad(estado, *enlaces_);
    // Any result but "1" is a failure: cargada_ stays false and the timers are not started, though
    // the window itself is not unloaded here.
    if (resultado != QLatin1String("1")) {
        AvisaErrorCarga(resultado);
        return;
    }
    // Set before the first banner is chosen, as it tells that the data was read and not that a
    // banner could be shown.
    cargada_ = true;
    SiguienteBanner(estado, *pantalla_);
    if (componente_.Oculta() != this) return; // the selection failed and closed the window
    ActivaRotacion(true);
    control(QStringLiteral("tmrPosicion")).SetEnabled(true);
}

void FrmPublicidadOculta::onUnload(int&) {
    // The timers stop first, so that no tick can change the banner's tag or lend the banner again
    // while the closing steps run.
    for (const char* timer : {"tmrActualizar", "tmrPosicion", "tmrCambiarBarra"})
        control(QString::fromLatin1(timer)).SetEnabled(false);
    GrabaCierre(componente_.estado, Banner().Tag());
    // The pieces lent to other windows go with this one.
    for (QWidget* pieza : {static_cast<QWidget*>(&Banner()), static_cast<QWidget*>(&Barra()),
                           static_cast<QWidget*>(&BarraFavoritos()), static_cast<QWidget*>(&Texto())})
        Recoge(*pieza);
}

void FrmPublicidadOculta::ActivaRotacion(bool activa) {
    control(QStringLiteral("tmrActualizar")).SetEnabled(activa);
}

void FrmPublicidadOculta::AvisoCierre(Manejador ventana) {
    // A banner at home has this window as its parent and is left alone, as is one held by a window
    // other than the one closing.
    if (Banner().parentWidget() != this && ManejadorDe(Banner().parentWidget()) == ventana) BannerACasa();
}

void FrmPublicidadOculta::MostrarBarra(Manejador ventana, int PosX, int PosY) {
    // A handle that names no window of this program gives null, and the bar then stays where it
    // is.
    if (QWidget* anfitriona = VentanaDe(ventana)) {
        const forms::Control& barra = Barra();
        Presta(Barra(), *anfitriona, PosX, PosY, barra.Width(), barra.Height());
    }
}

void FrmPublicidadOculta::OcultarBarra() {
    Recoge(Barra());
}

void FrmPublicidadOculta::MostrarFavoritos(Manejador ventana, int PosX, int PosY) {
    forms::PictureBox& barra = BarraFavoritos();
    // Taken home before the load, so that a failed load leaves the bar hidden here instead of on
    // its former host with old contents.
    Recoge(barra);
    barra.Move(PosX, PosY, barra.Width(), barra.Height());
    if (CargarFavoritos(componente_.estado, *favoritos_) != QLatin1String("1")) return;
    if (QWidget* anfitriona = VentanaDe(ventana))
        Presta(barra, *anfitriona, PosX, PosY, barra.Width(), barra.Height());
}

void FrmPublicidadOculta::OcultarFavoritos() {
    Recoge(BarraFavoritos());
}

void FrmPublicidadOculta::MostrarDistribuidor(Manejador ventana, int PosX, int PosY, int Ancho, int Alto,
                                              std::uint32_t ColorLetra, std::uint32_t ColorFondo) {
    try {
        const QString texto = TextoDistribuidor(componente_.estado);
        QWidget* anfitriona = VentanaDe(ventana);
        // Both tests come before the box is touched, so an empty text or an unknown window changes
        // nothing.
        if (texto.isEmpty() || !anfitriona) return;
        forms::TextBox& caja = Texto();
        caja.SetText(texto);
        caja.SetBackColor(ColorFondo);
        caja.SetForeColor(ColorLetra);
        Presta(caja, *anfitriona, PosX, PosY, Ancho, Alto);
    } catch (const rt::Error&) {
        // the distributor's text is shown when it can be, and nothing is said otherwise
    }
}

void FrmPublicidadOculta::Gradiente(std::uint32_t color_inicio, std::uint32_t color_final) {
    cLogo logo;
    // The cast keeps the colour's 32 bits and only changes their type to the signed one passed to
    // cLogo. Both colours and the target must be set before Draw.
    logo.SetStartColor(static_cast<std::int32_t>(color_inicio));
    logo.SetEndColor(static_cast<std::int32_t>(color_final));
    logo.SetDrawingObject(Barra());
    logo.Draw();
}

void FrmPublicidadOculta::PulsaBanner() {
    EstadoPublicidad& estado = componente_.estado;
    const auto& tabla = estado.datos.TablaBanners;
    // No banner to refer to: nothing is read outside the table.
    if (!estado.datos.HayBanners || tabla.empty()) return;
    // The page may open in a modal window, whose event loop would still deliver rotation ticks and
    // turn the banner behind it.
    ActivaRotacion(false);
    const int ultimo = static_cast<int>(tabla.size()) - 1;
    // IndiceBanner is one past the banner being referred to. With 5 entries, 3 gives entry 2, and
    // 0 has wrapped round and gives the last, 4. An index beyond the table, such as 9, is capped
    // to 4 as well.
    const int k =
        estado.rotacion.IndiceBanner == 0 ? ultimo : std::min(estado.rotacion.IndiceBanner - 1, ultimo);
    // A copy, so the record stays valid if the table changes while the page is open.
    const RegistroBanner banner = tabla[static_cast<std::size_t>(k)];
    RegistraPulsacion(estado, banner.Identificador);
    RegistraImpresion(estado, banner.Imagen, banner.Identificador);
    // The window can be closed or destroyed before AbrirNavegador returns. The pointer turns null
    // on destruction, and the comparison with Oculta catches a window that still exists but is no
    // longer the open one. No member may be used before both tests pass.
    const QPointer<FrmPublicidadOculta> sigue(this);
    componente_.AbrirNavegador(rt::Trim(banner.Direccion));
    if (!sigue || componente_.Oculta() != this) return;
    // Cleared before the timer restarts, so that time counted before the click does not shorten
    // the next turn.
    estado.rotacion.ContadorSegundos = 0;
    BannerEnBlanco(estado, *pantalla_);
    ActivaRotacion(true);
}

void FrmPublicidadOculta::PulsaEnlace(int indice) {
    const QString identificador = rt::Trim(enlaces_->imagen(indice).Tag());
    // An image without an identifier is ignored before the rotation is stopped; returning after
    // that would leave it off.
    if (identificador.isEmpty()) return;
    ActivaRotacion(false);
    RegistraEnlace(componente_.estado, identificador);
    SumarVisita(componente_.estado, identificador);
    const QPointer<FrmPublicidadOculta> sigue(this);
    // For links the tag holds the identifier and the second text the address; PulsaFavorito reads
    // the two the other way round.
    componente_.AbrirNavegador(enlaces_->SegundoTexto(indice));
    if (sigue && componente_.Oculta() == this) ActivaRotacion(true);
}

void FrmPublicidadOculta::PulsaFavorito(int indice) {
    const QString direccion = favoritos_->imagen(indice).Tag();
    if (rt::Trim(direccion).isEmpty()) return;
    ActivaRotacion(false);
    const QString identificador = favoritos_->SegundoTexto(indice);
    RegistraEnlace(componente_.estado, identificador);
    SumarVisita(componente_.estado, identificador);
    const QPointer<FrmPublicidadOculta> sigue(this);
    componente_.AbrirNavegador(direccion);
    // Unlike after a banner click, the seconds counter is kept, so the rotation resumes from where
    // it stopped.
    if (sigue && componente_.Oculta() == this) ActivaRotacion(true);
}

} // namespace publicidad
