#include "actualiz.h"

#include "main/settings/ranuras.h"

#include "store/records/reg_empresa_activa.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/files/path_lookup.h"
#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/forms/small_controls.h"
#include "platform/runtime/format.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace settings {
namespace {

using forms::ControlSpec;
using forms::Tipo;
namespace empresa = records::empresa_activa;

const general::MarcoEstandar marco{"Traspaso años anteriores", {{"Salir", " Salir "}}};

const ControlSpec controles[] = {
    {Tipo::Frame, "Frame1", 0, 864, 1000, 8580, 1500, "Ficheros a Traspasar Anuales", {}, "Picture1"},
    {Tipo::CheckBox, "ChkTraspa", 0, 300, 400, 2500, 300, "Contratos", {}, "Frame1(0)"},
    {Tipo::CheckBox, "ChkTraspa", 1, 300, 800, 2500, 300, "I.R.P.F. Pesetas", {}, "Frame1(0)"},
    {Tipo::CheckBox, "ChkTraspa", 2, 3000, 800, 2500, 300, "I.R.P.F. Euros", {}, "Frame1(0)"},
    {Tipo::CheckBox, "ChkTraspa", 3, 300, 1150, 2500, 300, "Cotización Pesetas", {}, "Frame1(0)"},
    {Tipo::CheckBox, "ChkTraspa", 4, 3000, 1150, 2500, 300, "Cotización Euros", {}, "Frame1(0)"},
    {Tipo::Frame,
     "Frame1",
     1,
     864,
     2600,
     8580,
     1700,
     "Selección de Empresas a Traspasar el centro del año anterior",
     {},
     "Picture1"},
    {Tipo::Label, "Label1", 1, 300, 460, 1500, 240, "Desde Empresa:", {}, "Frame1(1)"},
    {Tipo::TextBox, "Text1", 1, 1900, 400, 700, 300, {}, {}, "Frame1(1)", {{"MaxLength", 5}}},
    {Tipo::Image, "Image1", 1, 2660, 400, 300, 300, {}, {}, "Frame1(1)"},
    {Tipo::TextBox,
     "Text2",
     1,
     3040,
     400,
     4400,
     300,
     {},
     {},
     "Frame1(1)",
     {{"MaxLength", 35}, {"Locked", true}, {"TabStop", false}}},
    {Tipo::Label, "Label1", 2, 300, 860, 1500, 240, "Hasta Empresa.:", {}, "Frame1(1)"},
    {Tipo::TextBox, "Text1", 2, 1900, 800, 700, 300, {}, {}, "Frame1(1)", {{"MaxLength", 5}}},
    {Tipo::Image, "Image1", 2, 2660, 800, 300, 300, {}, {}, "Frame1(1)"},
    {Tipo::TextBox,
     "Text2",
     2,
     3040,
     800,
     4400,
     300,
     {},
     {},
     "Frame1(1)",
     {{"MaxLength", 35}, {"Locked", true}, {"TabStop", false}}},
    {Tipo::CheckBox, "ChkTraspa", 5, 300, 1250, 2500, 300, "Centros", {}, "Frame1(1)"},
    {Tipo::ProgressBar, "Bar1", -1, 864, 4450, 8580, 300, {}, {}, "Picture1", {{"Visible", false}}},
    {Tipo::Label, "Label2", -1, 864, 4850, 8580, 300, {}, {}, "Picture1"},
    {Tipo::CommandButton, "Traspasar", -1, 180, 6140, 516, 516},
};

constexpr TablaTraspaso casillas[] = {TablaTraspaso::Contratos,       TablaTraspaso::Irpf,
                                      TablaTraspaso::IrpfEuros,       TablaTraspaso::Cotizacion,
                                      TablaTraspaso::CotizacionEuros, TablaTraspaso::Centros};

const QString Inexistente = QStringLiteral("Empresa Inexistente");

} // namespace

Actualiz::Actualiz(SesionAjustes& sesion) : VentanaAjustes("Actualiz", marco, sesion) {
    build(controles);
    conectaCampos();
    on("Traspasar", forms::Evento::MouseMove, [this](forms::EventArgs& a) {
        float y = 0;
        general::AsignaToolTip(QStringLiteral(" Generar Traspaso "), y, *a.control, *this);
    });
    on("Traspasar", forms::Evento::Click, [this](forms::EventArgs&) { Traspasar(); });
    on("Text1", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        if (a.keyCode == forms::vbKeyF2) LEEEMPRESAS(a.index);
    });
    on("Image1", forms::Evento::MouseDown, [this](forms::EventArgs& a) { ponOrdenLista(a.button); });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) { LEEEMPRESAS(a.index); });
}

void Actualiz::onLoad() {
    VentanaAjustes::onLoad();
    SetHelpContextID(10008);
    const files::Record& registro = sesion_.estado().RegEmpresaActiva;
    MuestraEmpresa(empresa::Codigo.lee(registro), empresa::Nombre.lee(registro), empresa::Anio.lee(registro));
}

void Actualiz::entraCampo(int indice) {
    campo(indice).setProp("SelStart", texto(indice).size());
}

bool Actualiz::dejaCampo(int indice) {
    try {
        ajustaEmpresa(indice);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    return true;
}

// A typed code becomes five digits and snaps to the nearest company of its side of the range.
void Actualiz::ajustaEmpresa(int lado) {
    QString codigo =
        rt::Format(rt::Variant(general::ConvierteNumero(texto(lado))), QStringLiteral("00000;; "));
    if (general::ConvierteNumero(codigo) == 0)
        codigo = lado == 1 ? QStringLiteral("00000") : QStringLiteral("99999");
    ponTexto(lado, codigo);
    const std::shared_ptr<dao::Recordset> tabla = empresas();
    if (!tabla || tabla->RecordCount() == 0) return;
    tabla->Seek(lado == 1 ? QStringLiteral(">=") : QStringLiteral("<="), codigo);
    dao::DBEngine::Idle();
    forms::Control& nombre = control(QStringLiteral("Text2"), lado);
    if (tabla->NoMatch()) {
        nombre.setProp("Text", Inexistente);
        return;
    }
    ponTexto(lado, general::QuitaNulo(tabla->value(0)));
    nombre.setProp("Text", general::QuitaNulo(tabla->value(5)));
}

bool Actualiz::LEEEMPRESAS(int lado) {
    SetMousePointer(11);
    bool elegida = false;
    try {
        const std::shared_ptr<dao::Recordset> tabla = empresas();
        if (tabla && tabla->RecordCount() > 0) {
            QStringList lineas;
            for (tabla->MoveFirst(); !tabla->Eof(); tabla->MoveNext())
                lineas << general::QuitaNulo(tabla->value(5)).leftJustified(53, ' ', true) +
                              QStringLiteral("  ") + general::QuitaNulo(tabla->value(0));
            const QString linea =
                lista_.Elige(QStringLiteral("Consulta de Empresas"), sesion_.estado().OrdenLista, lineas);
            if (!linea.isEmpty()) {
                tabla->Seek(QStringLiteral("="), linea.mid(55));
                elegida = !tabla->NoMatch();
                if (elegida) {
                    ponTexto(lado, general::QuitaNulo(tabla->value(0)));
                    control(QStringLiteral("Text2"), lado)
                        .setProp("Text", general::QuitaNulo(tabla->value(5)));
                    if (lado == 1) campo(2).SetFocus();
                }
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
    return elegida;
}

void Actualiz::Traspasar() {
    PeticionTraspaso peticion;
    for (int i = 0; i < 6; ++i)
        if (get<forms::CheckBox>(QStringLiteral("ChkTraspa"), i).Value() == 1)
            peticion.tablas.insert(casillas[i]);
    peticion.desde = texto(1);
    peticion.hasta = texto(2);
    forms::Control& boton = control(QStringLiteral("Traspasar"));
    boton.SetEnabled(false); // the window lets events through while it copies
    const ResultadoTraspaso resultado = Traspasa(peticion, *this);
    basesAbiertas_.clear();
    boton.SetEnabled(true);
    control(QStringLiteral("Label2")).setProp("Caption", QString());
    SetMousePointer(0);
    if (resultado.error) {
        general::MuestraError(*resultado.error);
        forms::MsgBox(resumenInterrupcion(resultado));
    }
}

QString Actualiz::rutaDatos() const {
    return sesion_.estado().RutaDatos;
}

QString Actualiz::anioTrabajo() const {
    return empresa::Anio.lee(sesion_.estado().RegEmpresaActiva);
}

std::shared_ptr<dao::Recordset> Actualiz::empresas() {
    return sesion_.tabla(RanuraEmpresas);
}

std::shared_ptr<dao::Recordset> Actualiz::destino(TablaTraspaso tabla, const QString& codigo) {
    const DefinicionTraspaso& def = definicion(tabla);
    const files::Record& activa = sesion_.estado().RegEmpresaActiva;
    if (tabla != TablaTraspaso::Centros ||
        (empresa::hayEmpresa(activa) && codigo == empresa::Codigo.lee(activa)))
        return sesion_.tabla(def.ranura);
    const QString ruta = files::findPath(rutaDatos() + ficheroEmpresaAnio(codigo, anioTrabajo()));
    if (!QFileInfo(ruta).isFile()) return nullptr;
    std::shared_ptr<dao::Database>& base = basesAbiertas_[codigo];
    base = dao::DBEngine::OpenDatabase(ruta);
    std::shared_ptr<dao::Recordset> centros =
        base->OpenRecordset(QString::fromLatin1(def.nombre), dao::dbOpenTable);
    centros->setIndex(QString::fromLatin1(def.indice));
    return centros;
}

void Actualiz::aviso(const QString& texto) {
    forms::MsgBox(texto);
}

void Actualiz::empieza(const QString& rotulo, long filas) {
    auto& barra = get<forms::ProgressBar>(QStringLiteral("Bar1"));
    barra.SetVisible(true);
    barra.SetMin(0);
    if (filas > 0) barra.SetMax(static_cast<int>(filas));
    barra.SetValue(0);
    control(QStringLiteral("Label2")).setProp("Caption", rotulo);
}

void Actualiz::avanza(long filas) {
    get<forms::ProgressBar>(QStringLiteral("Bar1")).SetValue(static_cast<int>(filas));
    QCoreApplication::processEvents();
}

void Actualiz::termina() {
    get<forms::ProgressBar>(QStringLiteral("Bar1")).SetVisible(false);
    SetMousePointer(0);
}

} // namespace settings
