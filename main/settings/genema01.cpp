#include "genema01.h"

#include "main/settings/eleccion_impresora.h"
#include "main/settings/ranuras.h"

#include "store/records/reg_datos_generales.h"
#include "store/records/reg_empresa_activa.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/text.h"

namespace settings {
namespace {

using forms::ControlSpec;
using forms::Tipo;
namespace generales = records::datos_generales;

const general::MarcoEstandar marco{
    "Datos Generales",
    {{"Grabar", " Graba Datos Generales "}, {"Calculadora"}, {"Salir"}},
};

const ControlSpec controles[] = {
    {Tipo::Frame, "Frame1", 0, 864, 960, 5400, 1500, "Datos Administrativos", {}, "Picture1"},
    {Tipo::Label, "Label1", 1, 200, 340, 1700, 240, "Delegación de", {}, "Frame1(0)"},
    {Tipo::TextBox, "Text1", 1, 1950, 300, 3000, 300, {}, {}, "Frame1(0)", {{"MaxLength", 25}}},
    {Tipo::Image, "Image1", 1, 5000, 300, 300, 300, {}, {}, "Frame1(0)"},
    {Tipo::Label, "Label1", 2, 200, 740, 1700, 240, "Administración de", {}, "Frame1(0)"},
    {Tipo::TextBox, "Text1", 2, 1950, 700, 2500, 300, {}, {}, "Frame1(0)", {{"MaxLength", 20}}},
    {Tipo::Image, "Image1", 2, 5000, 700, 300, 300, {}, {}, "Frame1(0)"},
    {Tipo::Label, "Label1", 3, 200, 1140, 1700, 240, "Código", {}, "Frame1(0)"},
    {Tipo::TextBox, "Text1", 3, 1950, 1100, 700, 300, {}, {}, "Frame1(0)", {{"MaxLength", 5}}},
    {Tipo::Frame, "Frame1", 1, 6400, 960, 1000, 700, "Lineas Papel", {}, "Picture1"},
    {Tipo::Label, "Label1", 4, 100, 340, 500, 240, "66/72", {}, "Frame1(1)"},
    {Tipo::TextBox, "Text1", 4, 620, 300, 320, 300, {}, {}, "Frame1(1)", {{"MaxLength", 2}}},
    {Tipo::Frame, "Frame1", 2, 7500, 960, 1100, 700, "Unidad Disquete", {}, "Picture1"},
    {Tipo::Label, "Label1", 5, 100, 340, 500, 240, "A/B", {}, "Frame1(2)"},
    {Tipo::TextBox, "Text1", 5, 700, 300, 240, 300, {}, {}, "Frame1(2)", {{"MaxLength", 1}}},
    {Tipo::Frame, "Frame1", 3, 6400, 1760, 2200, 700, "Imprimir Nº Empresa en Modelos", {}, "Picture1"},
    {Tipo::Label, "Label1", 6, 100, 340, 500, 240, "S/N", {}, "Frame1(3)"},
    {Tipo::TextBox, "Text1", 6, 700, 300, 240, 300, {}, {}, "Frame1(3)", {{"MaxLength", 1}}},
    {Tipo::Frame, "Frame1", 4, 864, 2560, 8580, 1500, "Configuración Impresora", {}, "Picture1"},
    {Tipo::ListBox, "List1", 0, 200, 300, 4000, 1100, {}, {}, "Frame1(4)"},
    {Tipo::ListBox, "List1", 1, 4400, 300, 4000, 1100, {}, {}, "Frame1(4)"},
    {Tipo::Frame, "Frame1", 6, 864, 4120, 8580, 1300, "Configuración Impresión Laser", {}, "Picture1"},
    {Tipo::Label,
     "Label1",
     7,
     200,
     300,
     7000,
     240,
     "Cargar fuentes CG-Times al imprimir ...........................(S/N)",
     {},
     "Frame1(6)"},
    {Tipo::TextBox, "Text1", 7, 7800, 260, 240, 300, {}, {}, "Frame1(6)", {{"MaxLength", 1}}},
    {Tipo::Label,
     "Label1",
     8,
     200,
     640,
     7000,
     240,
     "Generar copia adicional ..(S/N)     (Ejemplar para el interesado) ",
     {},
     "Frame1(6)"},
    {Tipo::TextBox, "Text1", 8, 7800, 600, 240, 300, {}, {}, "Frame1(6)", {{"MaxLength", 1}}},
    {Tipo::Label,
     "Label1",
     9,
     200,
     980,
     7000,
     240,
     "Imprimir en el siguiente puerto       LPT1 (P1) / LPT2 (P2) / LPT3 (P3) ",
     {},
     "Frame1(6)"},
    {Tipo::TextBox, "Text1", 9, 7800, 940, 320, 300, {}, {}, "Frame1(6)", {{"MaxLength", 2}}},
    {Tipo::Frame, "Frame1", 5, 864, 5460, 3600, 560, {}, {}, "Picture1", {{"Visible", false}}},
    {Tipo::Label, "Label1", 0, 100, 220, 2400, 240, "% Reducción para módulos", {}, "Frame1(5)"},
    {Tipo::TextBox, "Text1", 0, 2600, 180, 600, 300, {}, {}, "Frame1(5)", {{"MaxLength", 5}}},
};

// The record's field shown in each box Text1(0) to Text1(9).
const records::Campo campoDeCaja[] = {
    generales::ReduccionModulos,   generales::Delegacion,        generales::Administracion,
    generales::CodigoDelegacion,   generales::LineasPapel,       generales::UnidadDisquete,
    generales::ImprimirNumEmpresa, generales::CargaFuentesLaser, generales::CopiaInteresado,
    generales::PuertoLaser,
};

// What a box left empty becomes.
const char* const vaciaEs[] = {nullptr, nullptr, nullptr, nullptr, "72", "A", "N", "N", "S", "P1"};

constexpr int vbKeyF9 = forms::vbKeyF1 + 8;

QString lineaDelegacion(dao::Recordset& tabla) {
    return general::QuitaNulo(tabla.value(1)).leftJustified(25, ' ', true) + QStringLiteral("  ") +
           general::QuitaNulo(tabla.value(0));
}

QString fuenteEnUso() {
    return printer::Printer(printer::defaultPrinter()).FontName();
}

} // namespace

Genema01::Genema01(SesionAjustes& sesion) : VentanaRegistro("Genema01", marco, sesion) {
    build(controles);
    conectaCampos();
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0 && !llenando_) llenaFuentes();
    });
    on("Text1", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        if (a.keyCode != forms::vbKeyF2) return;
        if (a.index == 1) consultaDelegacion();
        if (a.index == 2) consultaAdministracion();
    });
    on("Image1", forms::Evento::MouseDown, [this](forms::EventArgs& a) { ponOrdenLista(a.button); });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 1) consultaDelegacion();
        if (a.index == 2) consultaAdministracion();
    });
}

void Genema01::onLoad() {
    VentanaRegistro::onLoad();
    SetHelpContextID(3003);
    aplicaMarcaFuentes();
    const files::Record& empresa = sesion_.estado().RegEmpresaActiva;
    MuestraEmpresa(records::empresa_activa::Codigo.lee(empresa), records::empresa_activa::Nombre.lee(empresa),
                   records::empresa_activa::Anio.lee(empresa));
    try {
        AsignaRegistro();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Genema01::AsignaRegistro() {
    files::Record& registro = sesion_.estado().RegDatosGenerales;
    generales::aplicaValoresIniciales(registro);
    for (int i = 0; i <= 9; ++i) ponTexto(i, campoDeCaja[i].lee(registro));
    llenaImpresoras();
}

void Genema01::llenaImpresoras() {
    llenando_ = true;
    auto& impresoras = get<forms::ListBox>(QStringLiteral("List1"), 0);
    impresoras.Clear();
    QStringList nombres;
    for (const printer::DevicePtr& dispositivo : printer::Printers()) nombres << dispositivo->deviceName();
    nombres << QString::fromLatin1(generales::ImpresoraPredeterminada);
    for (const QString& nombre : nombres) impresoras.AddItem(nombre);
    const int elegida = eligeEntrada(nombres, printer::defaultPrinter()->deviceName(),
                                     generales::NombreImpresora.lee(sesion_.estado().RegDatosGenerales));
    impresoras.SetListIndex(elegida);
    llenando_ = false;
    llenaFuentes();
}

void Genema01::llenaFuentes() {
    try {
        auto& impresoras = get<forms::ListBox>(QStringLiteral("List1"), 0);
        auto& fuentes = get<forms::ListBox>(QStringLiteral("List1"), 1);
        fuentes.Clear();
        fuentes.SetEnabled(false);
        const int elegida = impresoras.ListIndex();
        const QList<printer::DevicePtr> dispositivos = printer::Printers();
        const printer::DevicePtr dispositivo =
            elegida < 0 ||
                    rt::Trim(impresoras.List(elegida)) == QLatin1String(generales::ImpresoraPredeterminada) ||
                    elegida >= dispositivos.size()
                ? printer::defaultPrinter()
                : dispositivos[elegida];
        const QStringList nombres = dispositivo->fonts();
        for (const QString& nombre : nombres) fuentes.AddItem(nombre);
        fuentes.SetEnabled(true);
        const int fuente = eligeEntrada(nombres, fuenteEnUso(),
                                        generales::NombreFuente.lee(sesion_.estado().RegDatosGenerales));
        if (fuente >= 0) fuentes.SetListIndex(fuente);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

bool Genema01::GrabarRegistro() {
    try {
        general::EstadoGeneral& estado = sesion_.estado();
        files::Record& registro = estado.RegDatosGenerales;
        for (int i = 0; i <= 9; ++i) campoDeCaja[i].graba(registro, texto(i));
        const auto& impresoras = get<forms::ListBox>(QStringLiteral("List1"), 0);
        const auto& fuentes = get<forms::ListBox>(QStringLiteral("List1"), 1);
        generales::NombreImpresora.graba(registro, impresoras.Text());
        generales::NombreFuente.graba(registro, fuentes.ListCount() > 0 ? fuentes.Text() : QString());
        records::grabaRegistro(estado.RutaDatos, generales::Fichero, registro);
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

bool Genema01::Grabar() {
    return grabaConAviso([this] { return GrabarRegistro(); }, QStringLiteral("Error Grabación"));
}

void Genema01::onKeyDown(int& keyCode, int shift) {
    if (keyCode == vbKeyF9 && shift == forms::vbCtrlMask) {
        keyCode = 0;
        control(QStringLiteral("Frame1"), 5).SetVisible(true);
        campo(0).SetFocus();
        return;
    }
    VentanaRegistro::onKeyDown(keyCode, shift);
}

bool Genema01::dejaCampo(int indice) {
    ponTexto(indice, texto(indice).toUpper());
    if (indice == 0) control(QStringLiteral("Frame1"), 5).SetVisible(false);
    if (indice >= 4 && texto(indice).isEmpty()) ponTexto(indice, QString::fromLatin1(vaciaEs[indice]));
    return true;
}

bool Genema01::eligeDelegacion(const QString& titulo, const QStringList& lineas) {
    const QString linea = lista_.Elige(titulo, sesion_.estado().OrdenLista, lineas);
    if (linea.isEmpty()) return false;
    const std::shared_ptr<dao::Recordset> delegaciones = sesion_.tabla(RanuraDelegaciones);
    delegaciones->Seek(QStringLiteral("="), linea.mid(27, 5));
    dao::DBEngine::Idle();
    return !delegaciones->NoMatch();
}

bool Genema01::ConsultaDelegaciones() {
    try {
        dao::Recordset& delegaciones = *sesion_.tabla(RanuraDelegaciones);
        QStringList lineas;
        for (delegaciones.MoveFirst(); !delegaciones.Eof(); delegaciones.MoveNext())
            if (general::QuitaNulo(delegaciones.value(0)).mid(2, 3) == QLatin1String("600"))
                lineas << lineaDelegacion(delegaciones);
        return eligeDelegacion(QStringLiteral("Consulta de Delegaciones"), lineas);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

bool Genema01::ConsultaAdministraciones(const QString& codigo) {
    try {
        dao::Recordset& delegaciones = *sesion_.tabla(RanuraDelegaciones);
        const QString provincia = codigo.left(2);
        QStringList lineas;
        delegaciones.Seek(QStringLiteral(">="), provincia + QStringLiteral("000"));
        if (!delegaciones.NoMatch()) {
            for (; !delegaciones.Eof(); delegaciones.MoveNext())
                if (general::QuitaNulo(delegaciones.value(0)) < provincia + QStringLiteral("999"))
                    lineas << lineaDelegacion(delegaciones);
        }
        return eligeDelegacion(QStringLiteral("Consulta de Administraciones"), lineas);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

void Genema01::consultaDelegacion() {
    SetMousePointer(11);
    const std::shared_ptr<dao::Recordset> delegaciones = sesion_.tabla(RanuraDelegaciones);
    if (delegaciones && delegaciones->RecordCount() > 0 && ConsultaDelegaciones()) {
        ponTexto(1, general::QuitaNulo(delegaciones->value(1)));
        ponTexto(3, general::QuitaNulo(delegaciones->value(0)));
        ponTexto(2, QString());
    }
    SetMousePointer(0);
}

void Genema01::consultaAdministracion() {
    if (texto(3).trimmed().isEmpty()) consultaDelegacion();
    SetMousePointer(11);
    const std::shared_ptr<dao::Recordset> delegaciones = sesion_.tabla(RanuraDelegaciones);
    if (delegaciones && delegaciones->RecordCount() > 0 && !texto(3).trimmed().isEmpty() &&
        ConsultaAdministraciones(texto(3))) {
        ponTexto(2, general::QuitaNulo(delegaciones->value(1)));
        ponTexto(3, general::QuitaNulo(delegaciones->value(0)));
    }
    SetMousePointer(0);
}

} // namespace settings
