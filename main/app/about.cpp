#include "main/app/about.h"

#include "platform/files/folders.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/system/help.h"

namespace app {
namespace {

using forms::ControlSpec;
using forms::Tipo;

const QString kTelefonoSoporte = QStringLiteral("902 100 200");

const std::vector<ControlSpec>& controles() {
    static const std::vector<ControlSpec> tabla = {
        {Tipo::Shape,
         "Shape1",
         -1,
         1224,
         216,
         5628,
         1164,
         {},
         {},
         {},
         {{"Shape", 2}, {"FillStyle", 0}, {"FillColor", 0x808000}, {"BorderWidth", 0}}},
        {Tipo::Label,
         "Label8",
         -1,
         1224,
         300,
         5628,
         400,
         "Vantrel",
         {},
         {},
         {{"FontName", "Arial"},
          {"FontSize", 13.8},
          {"FontBold", true},
          {"FontItalic", true},
          {"ForeColor", 0xFFFFFF},
          {"BackStyle", 0},
          {"Alignment", 2}}},
        {Tipo::Label,
         "Label1",
         -1,
         1224,
         720,
         5628,
         360,
         "Pellindo Orvik",
         {},
         {},
         {{"FontName", "Arial"},
          {"FontSize", 12},
          {"FontBold", true},
          {"FontItalic", true},
          {"ForeColor", 0xFFFFFF},
          {"BackStyle", 0},
          {"Alignment", 2}}},
        {Tipo::Label,
         "Label5",
         2,
         5100,
         1080,
         1500,
         240,
         "Windows 95/98",
         {},
         {},
         {{"FontName", "Arial"},
          {"FontSize", 7.8},
          {"FontBold", true},
          {"ForeColor", 0x00FFFF},
          {"BackStyle", 0}}},
        {Tipo::Line,
         "Line1",
         1,
         120,
         1560,
         7740,
         30,
         {},
         {},
         {},
         {{"X1", 120}, {"Y1", 1560}, {"X2", 7860}, {"Y2", 1560}, {"BorderColor", 0x808080}}},
        {Tipo::Line,
         "Line1",
         0,
         120,
         1590,
         7740,
         30,
         {},
         {},
         {},
         {{"X1", 120},
          {"Y1", 1590},
          {"X2", 7860},
          {"Y2", 1590},
          {"BorderColor", 0xFFFFFF},
          {"BorderWidth", 2}}},
        {Tipo::Frame,
         "Frame3",
         -1,
         240,
         1800,
         7500,
         1500,
         "Información Adicional",
         {},
         {},
         {{"ForeColor", 0x000080}, {"FontName", "MS Sans Serif"}, {"FontSize", 7.8}, {"FontBold", true}}},
        {Tipo::Label, "Label4", -1, 240, 420, 2200, 300, "Versión Publicidad :", {}, "Frame3"},
        {Tipo::Label, "LabelVerDll", -1, 2460, 420, 2400, 300, {}, {}, "Frame3", {{"ForeColor", 0x0000C0}}},
        {Tipo::Label,
         "Label7",
         -1,
         240,
         900,
         2200,
         300,
         "Consultas Técnicas ",
         {},
         "Frame3",
         {{"FontBold", true}}},
        {Tipo::Label,
         "Label9",
         -1,
         2460,
         900,
         3000,
         300,
         ": " + kTelefonoSoporte,
         {},
         "Frame3",
         {{"FontBold", true}}},
        {Tipo::Label,
         "Label2",
         -1,
         240,
         3500,
         7500,
         1500,
         "Este programa está protegido por las leyes de propiedad intelectual. Su reproducción o "
         "distribución "
         "no autorizadas, total o parcial, pueden dar lugar a responsabilidades civiles y penales.",
         {},
         {},
         {{"WordWrap", true}}},
        {Tipo::CommandButton, "cmdOK", -1, 5880, 5280, 1836, 345, "OK"},
    };
    return tabla;
}

} // namespace

About::About(QString versionPublicidad, QWidget* parent)
    : Ventana(QStringLiteral("About"), parent), versionPublicidad_(std::move(versionPublicidad)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetCaption(QStringLiteral(" Acerca de ..."));
    SetBackColor(0xC0C0C0);
    SetKeyPreview(true);
    build(controles());
    on("cmdOK", forms::Evento::Click, [this](forms::EventArgs&) { Unload(); });
}

void About::onLoad() {
    sys::help().setHelpFile(files::programFolder() + QStringLiteral("Druvel.hlp"));
    constexpr int ancho = 8004;
    constexpr int alto = 6276;
    Move((forms::ScreenWidth() - ancho) / 2, (forms::ScreenHeight() - alto) / 2 - 350, ancho, alto);
    control("LabelVerDll").setProp("Caption", versionPublicidad_);
}

void About::onKeyDown(int& keyCode, int shift) {
    if (keyCode == forms::vbKeyF1 && shift == 0) sys::help().showHelp(kContextoAyudaAbout);
}

} // namespace app
