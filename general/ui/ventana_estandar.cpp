#include "general/ui/ventana_estandar.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/containers.h"
#include "platform/forms/keys.h"
#include "platform/system/font_map.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStyle>

namespace general {
namespace {

using forms::ControlSpec;
using forms::Tipo;

constexpr int AnchoVentana = 9600;
constexpr int AltoVentana = 7200;
constexpr int LadoBoton = 516;
constexpr std::uint32_t AzulOscuro = 0x800000; // &H00800000: red 0, green 0, blue 128
constexpr std::uint32_t Blanco = 0xFFFFFF;
constexpr std::uint32_t GrisFondo = 0xC0C0C0;
// The caption bar's gradient, from (128, 128, 255) at the bottom towards (255, 192, 192).
const QString ColorInicial = QStringLiteral("16744576");
const QString ColorFinal = QStringLiteral("12632319");

struct PlazaBoton {
    const char* nombre;
    int left;
    int top;
    QStyle::StandardPixmap icono;
};

constexpr PlazaBoton plazas[] = {
    {"Grabar", 180, 6140, QStyle::SP_DialogSaveButton},
    {"Cancela", 684, 6140, QStyle::SP_DialogCancelButton},
    {"Borrar", 1188, 6140, QStyle::SP_TrashIcon},
    {"Pendientes", 1692, 6140, QStyle::SP_FileDialogDetailedView},
    {"Calculadora", 2196, 6140, QStyle::SP_ComputerIcon},
    {"Inicio", 180, 6650, QStyle::SP_MediaSkipBackward},
    {"Anterior", 684, 6650, QStyle::SP_MediaSeekBackward},
    {"Siguiente", 1188, 6650, QStyle::SP_MediaSeekForward},
    {"Fin", 1692, 6650, QStyle::SP_MediaSkipForward},
    {"Impresora", 2196, 6650, QStyle::SP_FileIcon},
    {"Salir", 8880, 6400, QStyle::SP_DialogCloseButton},
};

const PlazaBoton* plazaDe(const QString& nombre) {
    for (const PlazaBoton& plaza : plazas)
        if (nombre == QLatin1String(plaza.nombre)) return &plaza;
    return nullptr;
}

std::vector<ControlSpec> controlesMarco(const MarcoEstandar& marco) {
    std::vector<ControlSpec> filas = {
        {Tipo::PictureBox, "Picture1", -1, 144, 0, 9516, 5808},
        {Tipo::PictureBox,
         "Picture25",
         -1,
         108,
         36,
         468,
         5772,
         {},
         {},
         "Picture1",
         {{"FontName", "Arial"}, {"FontSize", 16.5}, {"FontBold", true}, {"ForeColor", qlonglong(Blanco)}}},
        {Tipo::Frame, "Frame6", -1, 720, -36, 8724, 876, {}, {}, "Picture1"},
        {Tipo::Panel, "SSPanel1", 6, 288, 216, 660, 240, "Código", {}, "Frame6"},
        {Tipo::Panel, "SSPanel1", 7, 1224, 216, 6492, 240, "Nombre Empresa", {}, "Frame6"},
        {Tipo::Panel, "SSPanel1", 8, 7920, 216, 444, 240, "Año", {}, "Frame6"},
        {Tipo::TextBox,
         "Titulo",
         1,
         288,
         504,
         660,
         288,
         {},
         {},
         "Frame6",
         {{"Enabled", false}, {"Alignment", 2}}},
        {Tipo::TextBox,
         "Titulo",
         2,
         1224,
         504,
         6492,
         288,
         {},
         {},
         "Frame6",
         {{"Enabled", false}, {"Alignment", 2}}},
        {Tipo::TextBox,
         "Titulo",
         3,
         7992,
         504,
         444,
         288,
         {},
         {},
         "Frame6",
         {{"Enabled", false}, {"Alignment", 2}}},
        {Tipo::Line,
         "Line5",
         -1,
         0,
         0,
         0,
         0,
         {},
         {},
         {},
         {{"X1", 0},
          {"Y1", 6100},
          {"X2", 9516},
          {"Y2", 6100},
          {"BorderColor", qlonglong(AzulOscuro)},
          {"BorderWidth", 3}}},
        {Tipo::Panel, "SSPanel1", 25, 2900, 6240, 5760, 864},
        {Tipo::PictureBox, "AniGIF1", -1, 72, 72, 5628, 732, {}, {}, "SSPanel1(25)"},
    };
    for (const BotonBarra& boton : marco.botones)
        if (const PlazaBoton* plaza = plazaDe(boton.nombre))
            filas.push_back(
                {Tipo::CommandButton, boton.nombre, -1, plaza->left, plaza->top, LadoBoton, LadoBoton});
    return filas;
}

} // namespace

VentanaEstandar::VentanaEstandar(const QString& name, MarcoEstandar marco, QWidget* parent)
    : forms::Ventana(name, parent), marco_(std::move(marco)) {
    SetKeyPreview(true);
    SetBackColor(GrisFondo);
    setFont(sys::mappedFont("MS Sans Serif", 8.25, true));
    const std::vector<ControlSpec> filas = controlesMarco(marco_);
    build(filas);
    for (const BotonBarra& boton : marco_.botones) {
        forms::Control* control = findControl(boton.nombre);
        if (!control) continue;
        if (const PlazaBoton* plaza = plazaDe(boton.nombre);
            plaza && qobject_cast<QAbstractButton*>(control->widget()))
            static_cast<QAbstractButton*>(control->widget())->setIcon(style()->standardIcon(plaza->icono));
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

QRect VentanaEstandar::RectanguloBanner() const {
    const forms::Control& panel = control("SSPanel1", 25);
    const forms::Control& banner = control("AniGIF1");
    return QRect(panel.Left() + banner.Left(), panel.Top() + banner.Top(), panel.Width() - 2 * banner.Left(),
                 banner.Height());
}

void VentanaEstandar::onLoad() {
    PintaTitulo(get<forms::PictureBox>("Picture25"), marco_.titulo, ColorInicial, ColorFinal);
    Move(Left(), Top(), AnchoVentana, AltoVentana);
    CenterOnScreen();
}

void VentanaEstandar::onKeyDown(int& keyCode, int shift) {
    if (keyCode == forms::vbKeyDown || keyCode == forms::vbKeyUp) {
        tabToNext(keyCode == forms::vbKeyUp);
        keyCode = 0;
        return;
    }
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
    keyCode = 0;
    pressButton(boton);
}

void VentanaEstandar::onKeyPress(int& keyAscii) {
    if (keyAscii != forms::vbKeyReturn) return;
    keyAscii = 0;
    tabToNext(false);
}

void VentanaEstandar::pressButton(const QString& name) {
    forms::Control* boton = findControl(name);
    if (!boton || !boton->Enabled()) return;
    if (auto* button = qobject_cast<QAbstractButton*>(boton->widget())) button->click();
}

} // namespace general
