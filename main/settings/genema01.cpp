#include "genema01.h"

#include "main/settings/eleccion_impresora.h"
#include "store/schema/campos.h"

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

namespace generales = records::datos_generales;

const general::MarcoEstandar marco{
    "Datos Generales",
    {{"Grabar", " Graba Datos Generales "}, {"Calculadora"}, {"Salir"}},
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
    return general::QuitaNulo(tabla.value(campos::Delegaciones::campo1))
               .leftJustified(campos::Delegaciones::campo1.ancho, ' ', true) +
           QStringLiteral("  ") + general::QuitaNulo(tabla.value(campos::Delegaciones::campo0));
}

QString fuenteEnUso() {
    return printer::Printer(printer::defaultPrinter()).FontName();
}

} // namespace

Genema01::Genema01(SesionAjustes& sesion) : VentanaRegistro("Genema01", marco, sesion) {
    build(QStringLiteral("genema01"));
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
    const std::shared_ptr<dao::Recordset> delegaciones = sesion_.tabla(ranuras::Delegaciones);
    delegaciones->Seek(QStringLiteral("="), linea.mid(27, 5));
    dao::DBEngine::Idle();
    return !delegaciones->NoMatch();
}

bool Genema01::ConsultaDelegaciones() {
    try {
        dao::Recordset& delegaciones = *sesion_.tabla(ranuras::Delegaciones);
        QStringList lineas;
        for (delegaciones.MoveFirst(); !delegaciones.Eof(); delegaciones.MoveNext())
            if (general::QuitaNulo(delegaciones.value(campos::Delegaciones::campo0)).mid(2, 3) ==
                QLatin1String("600"))
                lineas << lineaDelegacion(delegaciones);
        return eligeDelegacion(QStringLiteral("Consulta de Delegaciones"), lineas);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

bool Genema01::ConsultaAdministraciones(const QString& codigo) {
    try {
        dao::Recordset& delegaciones = *sesion_.tabla(ranuras::Delegaciones);
        const QString provincia = codigo.left(2);
        QStringList lineas;
        delegaciones.Seek(QStringLiteral(">="), provincia + QStringLiteral("000"));
        if (!delegaciones.NoMatch()) {
            for (; !delegaciones.Eof(); delegaciones.MoveNext())
                if (general::QuitaNulo(delegaciones.value(campos::Delegaciones::campo0)) <
                    provincia + QStringLiteral("999"))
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
    const std::shared_ptr<dao::Recordset> delegaciones = sesion_.tabla(ranuras::Delegaciones);
    if (delegaciones && delegaciones->RecordCount() > 0 && ConsultaDelegaciones()) {
        ponTexto(1, general::QuitaNulo(delegaciones->value(campos::Delegaciones::campo1)));
        ponTexto(3, general::QuitaNulo(delegaciones->value(campos::Delegaciones::campo0)));
        ponTexto(2, QString());
    }
    SetMousePointer(0);
}

void Genema01::consultaAdministracion() {
    if (texto(3).trimmed().isEmpty()) consultaDelegacion();
    SetMousePointer(11);
    const std::shared_ptr<dao::Recordset> delegaciones = sesion_.tabla(ranuras::Delegaciones);
    if (delegaciones && delegaciones->RecordCount() > 0 && !texto(3).trimmed().isEmpty() &&
        ConsultaAdministraciones(texto(3))) {
        ponTexto(2, general::QuitaNulo(delegaciones->value(campos::Delegaciones::campo1)));
        ponTexto(3, general::QuitaNulo(delegaciones->value(campos::Delegaciones::campo0)));
    }
    SetMousePointer(0);
}

} // namespace settings
