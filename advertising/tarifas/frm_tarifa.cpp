#include "advertising/tarifas/frm_tarifa.h"

#include "advertising/tarifas/tarifa_web.h"
#include "platform/forms/screen.h"
#include "platform/forms/static_controls.h"
#include "session/cls_publicidad.h"

namespace tarifas {
namespace {

constexpr int kAncho = 9576;
constexpr int kAlto = 7176;

} // namespace

FrmTarifa::FrmTarifa(QWidget* parent) : Ventana(QStringLiteral("FrmTarifa"), parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetBorderStyle(1);
    SetBackColor(0xE0E0E0);
    build(QStringLiteral("frmtarifa"));
    setFallbackTitle(QStringLiteral("Productos y Atención Telefónica"));
    get<forms::Label>(QStringLiteral("LblSer")).SetCaption(session::kSitioFabricante);
    get<forms::Label>(QStringLiteral("LblTexto"), 32).SetCaption(session::kTelefonoClientes + u'.');
    for (const char* enlace : {"LblAtencion", "LblSer", "Label1"})
        control(QString::fromLatin1(enlace)).widget()->setCursor(Qt::PointingHandCursor);
    on("LblAtencion", forms::Evento::Click, [](forms::EventArgs&) {
        AbrirEnlace(session::kSitioFabricante + QStringLiteral("/remoto/altas/altacontrato.asp"));
    });
    on("LblSer", forms::Evento::Click, [](forms::EventArgs&) { AbrirEnlace(session::kSitioFabricante); });
    on("Command1", forms::Evento::Click, [this](forms::EventArgs&) {
        Hide();
        Unload();
    });
}

void FrmTarifa::onLoad() {
    Move((forms::ScreenWidth() - kAncho) / 2, (forms::ScreenHeight() - kAlto) / 2, kAncho, kAlto);
}

} // namespace tarifas
