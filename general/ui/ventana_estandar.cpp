/*
 * Builds the frame that data windows share from a layout plus a description of the buttons wanted,
 * and gives that frame its keyboard handling. The constructor adds the layout's controls and then
 * just the buttons named in `marco_`, wiring icons and tooltips. `onLoad` runs later, once a
 * derived window has added its own controls, and settles tab order, caption and size. Key events
 * either move the focus or end in a click on a bar button, so keyboard and mouse share one path.
 * `marco_` is kept because loading reads its button list and title again.
 */
#include "general/ui/ventana_estandar.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/keys.h"
#include "platform/forms/layout_file.h"
#include "platform/system/font_map.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStyle>
#include <algorithm>

namespace general {
namespace {

using forms::ControlSpec;
using forms::Tipo;

constexpr int AnchoVentana = 9600;
constexpr int AltoVentana = 7200;
constexpr std::uint32_t GrisFondo = 0xC0C0C0;
// The caption bar's gradient, from (128, 128, 255) at the bottom towards (255, 192, 192).
const QString ColorInicial = QStringLiteral("16744576");
// Decimal text of a colour with red in the low byte: 12632319 is 0xC0C0FF, so red 255, green 192,
// blue 192.
const QString ColorFinal = QStringLiteral("12632319");

struct IconoBoton {
    const char* nombre;
    QStyle::StandardPixmap icono;
    const char* dibujo = nullptr; // a picture of our own in place of the style's icon
};

constexpr IconoBoton iconos[] = {
    {"Grabar", QStyle::SP_DialogSaveButton},
    {"Cancela", QStyle::SP_DialogCancelButton},
    {"Borrar", QStyle::SP_TrashIcon},
    {"Pendientes", QStyle::SP_FileDialogDetailedView},
    {"Calculadora", QStyle::SP_ComputerIcon},
    {"Inicio", QStyle::SP_MediaSkipBackward},
    {"Anterior", QStyle::SP_MediaSeekBackward},
    {"Siguiente", QStyle::SP_MediaSeekForward},
    // The style's file icon reads as a button that cannot be pressed: the print button shows a printer.
    {"Fin", QStyle::SP_MediaSkipForward},
    {"Impresora", QStyle::SP_FileIcon, ":/pictures/impresora.png"},
    {"Salir", QStyle::SP_DialogCloseButton},
};

// Exact, case-sensitive match. The result points into the static table, and null means the name
// has no entry, as with cmdClausulas; such a button is still added, just without an icon.
const IconoBoton* iconoDe(const QString& nombre) {
    for (const IconoBoton& icono : iconos)
        if (nombre == QLatin1String(icono.nombre)) return &icono;
    return nullptr;
}

} // namespace

MarcoEstandar MarcoRegistros(const QString& titulo, const QString& ayudaGrabar, const QString& ayudaBorrar,
                             const QString& ayudaPendientes) {
    return {titulo,
            {{"Grabar", ayudaGrabar},
             {"Cancela"},
             {"Borrar", ayudaBorrar},
             {"Pendientes", ayudaPendientes},
             {"Calculadora"},
             {"Inicio", " Registro inicial "},
             {"Anterior", " Registro anterior "},
             {"Siguiente", " Registro siguiente "},
             {"Fin", " Registro Final "},
             {"Salir"}}};
}

// `marco` has been moved from by the time the body runs, so everything below must read `marco_`.
VentanaEstandar::VentanaEstandar(const QString& name, MarcoEstandar marco, QWidget* parent)
    : forms::Ventana(name, parent), marco_(std::move(marco)) {
    SetKeyPreview(true);
    SetBorderStyle(3); // a fixed dialog
    SetBackColor(GrisFondo);
    setFallbackTitle(marco_.titulo);
    setFont(sys::mappedFont("MS Sans Serif", 8.25, true));
    // The frame's layout holds every bar button in its place; the window keeps those its frame names, after
    // the rest and in the frame's order.
    const std::vector<ControlSpec> filas = forms::loadLayout(marco_.plantilla).controls;
    for (const ControlSpec& fila : filas)
        if (fila.tipo != Tipo::CommandButton) add(fila);
    for (const BotonBarra& boton : marco_.botones) {
        const auto fila = std::find_if(filas.cbegin(), filas.cend(), [&](const ControlSpec& f) {
            return f.tipo == Tipo::CommandButton && f.name == boton.nombre;
        });
        // A name the layout has no command button for is skipped silently, which is why later code
        // looks buttons up with `findControl` and tests for null.
        if (fila == filas.cend()) continue;
        auto* pulsador = static_cast<QAbstractButton*>(add(*fila).widget());
        if (const IconoBoton* icono = iconoDe(boton.nombre)) {
            // The own picture needs a `forms::CommandButton`; any other button class falls back to
            // the style's icon even when `dibujo` is set.
            if (auto* dibujado = dynamic_cast<forms::CommandButton*>(pulsador); dibujado && icono->dibujo)
                dibujado->SetPicture(QString::fromLatin1(icono->dibujo));
            else
                pulsador->setIcon(style()->standardIcon(icono->icono));
        }
        if (!boton.ayudaAlPasar) continue;
        const QString texto = boton.toolTip;
        on(boton.nombre, forms::Evento::MouseMove, [this, texto](forms::EventArgs& args) {
            float y = 0;
            AsignaToolTip(texto, y, *args.control, *this);
        });
    }
}

void VentanaEstandar::MuestraEmpresa(const QString& codigo, const QString& nombre, const QString& anio) {
    control("Titulo", 1).setProp("Text", codigo);
    control("Titulo", 2).setProp("Text", nombre.trimmed());
    control("Titulo", 3).setProp("Text", anio);
}

// The banner's position is relative to its panel, so the two offsets are added. The width assumes
// equal margins on both sides and ignores the banner's own width: a panel 3000 wide with the
// banner at 100 gives 2800.
QRect VentanaEstandar::RectanguloBanner() const {
    const forms::Control& panel = control("SSPanel1", marco_.panelBanner);
    const forms::Control& banner = control("AniGIF1");
    return QRect(panel.Left() + banner.Left(), panel.Top() + banner.Top(), panel.Width() - 2 * banner.Left(),
                 banner.Height());
}

void VentanaEstandar::onLoad() {
    // The bar's buttons follow the window's own controls in the tab order, so its first box takes the focus.
    for (const BotonBarra& boton : marco_.botones)
        if (forms::Control* pulsador = findControl(boton.nombre))
            pulsador->SetTabIndex(int(controls().size()));
    if (findControl(QStringLiteral("Picture25")))
        PintaTitulo(get<forms::PictureBox>("Picture25"), marco_.titulo, ColorInicial, ColorFinal);
    // Size first, then centre, since the centred position depends on the final size.
    Move(Left(), Top(), AnchoVentana, AltoVentana);
    CenterOnScreen();
}

void VentanaEstandar::onKeyDown(int& keyCode, int shift) {
    // Tested before the shift state, so the arrows move the focus whatever modifiers are held. The
    // direction is read from `keyCode` before it is zeroed.
    if (keyCode == forms::vbKeyDown || keyCode == forms::vbKeyUp) {
        tabToNext(keyCode == forms::vbKeyUp);
        keyCode = 0;
        return;
    }
    // An exact comparison: Alt together with Shift or Ctrl does not count, and the key passes on
    // unchanged.
    if (shift != forms::vbAltMask) return;
    const char* boton = nullptr;
    switch (keyCode) {
    case forms::vbKeyHome:
        boton = "Inicio";
        break;
    case forms::vbKeyLeft:
        boton = "Anterior";
        break;
    case forms::vbKeyRight:
        boton = "Siguiente";
        break;
    case forms::vbKeyEnd:
        boton = "Fin";
        break;
    default:
        return;
    }
    // The key is consumed even when the button turns out to be absent or disabled.
    keyCode = 0;
    pressButton(boton);
}

void VentanaEstandar::onKeyPress(int& keyAscii) {
    if (keyAscii != forms::vbKeyReturn) return;
    keyAscii = 0;
    tabToNext(false);
}

// Does nothing for a button the frame lacks or one that is disabled, so a shortcut can do no more
// than the mouse could.
void VentanaEstandar::pressButton(const QString& name) {
    forms::Control* boton = findControl(name);
    if (!boton || !boton->Enabled()) return;
    if (auto* button = qobject_cast<QAbstractButton*>(boton->widget())) button->click();
}

} // namespace general
