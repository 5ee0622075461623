#include "contracts/modelo/ventana_contrato.h"

#include "contracts/modelo/moneda_rotulos.h"

#include "store/records/carga_configuracion.h"
#include "store/schema/table_schema.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/files/folders.h"
#include "platform/runtime/numbers.h"
#include "platform/system/font_map.h"
#include "platform/system/help.h"

#include <cstdint>

namespace mudral {
namespace {

general::MarcoEstandar marcoDe(const ModelSpec& modelo) {
    return {QString::fromUtf8(modelo.titulo),
            {{"Grabar"},
             {"Cancela"},
             {"Borrar"},
             {"Impresora"},
             {"cmdClausulas", QString::fromUtf8(modelo.ayudaClausulas), modelo.ayudaClausulasAlPasar},
             {"SistemaRed", QStringLiteral("Sistema Red")},
             {"Salir"}},
            QString::fromLatin1(modelo.marco)};
}

general::Deslizamiento deslizamientoDe(const ModelSpec& modelo) {
    return {.cajas = modelo.cajas,
            .topeAbajo = modelo.ultimoCampoDeslizamiento,
            .paso = modelo.pasoDesplazamiento,
            .minimo = modelo.topeDesplazamiento,
            .bajaCajaDeArriba = modelo.bajaCajaDeArriba,
            .guardaPrimeraCaja = modelo.guardaPrimeraCaja};
}

// A box in the inactive grey foreground refuses the key; the right-aligned ones have their figures.
void teclaSegunAspecto(forms::EventArgs& a) {
    constexpr std::uint32_t GrisInactivo = 0xC0C0C0;
    if (a.control->ForeColor() == GrisInactivo) a.keyAscii = 0;
}

int camposDeLaTabla(ranuras::Ranura ranura) {
    const schema::TableSchema* tabla = schema::tableForSlot(ranura);
    return tabla ? tabla->fieldCount() : 0;
}

} // namespace

VentanaContrato::VentanaContrato(const ModelSpec& modelo, general::SesionLibreria& sesion,
                                 LibreriaImprContrato& impresion)
    : VentanaContrato(modelo, sesion, impresion, CamposPropios{}) {
    defineCampos(filas(), numerosDelModelo(modelo));
}

VentanaContrato::VentanaContrato(const ModelSpec& modelo, general::SesionLibreria& sesion,
                                 LibreriaImprContrato& impresion, CamposPropios)
    : VentanaFormulario(QString::fromLatin1(modelo.nombre), marcoDe(modelo), sesion, QString(),
                        deslizamientoDe(modelo)),
      modelo_(modelo), sesion_(sesion), impresion_(impresion),
      fila_(camposDeLaTabla(modelo.tabla), QString()) {
    setFont(sys::mappedFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    build(QString::fromLatin1(modelo.layout));
    preparaDocumento();
    control(QStringLiteral("Salir")).SetToolTipText(QString::fromUtf8(modelo.ayudaInicialSalir));

    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    if (findControl(QStringLiteral("cmdClausulas")))
        on("cmdClausulas", forms::Evento::Click, [this](forms::EventArgs&) { cmdClausulas_Click(); });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { Impresora_Click(); });
    if (modelo.teclasSegunAspecto) on("Text1", forms::Evento::KeyPress, teclaSegunAspecto);
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) { Image1_Click(a.index); });
    if (modelo.ordenConRaton) ordenConBoton(QStringLiteral("Image1"));
}

void VentanaContrato::onLoad() {
    // A step that fails ends the load: the caller says why and shows no window. The advertising banner is
    // the exception, passed over by the session when it is not installed.
    records::CargaConfiguracion(estado());
    VentanaRegistro::onLoad();
    const int cajas = modelo_.cajas;
    for (int i = 1; i <= cajas; ++i) campo(i).SetTabIndex(i);
    if (modelo_.grabar == LugarGrabar::AntesDeLasCajas)
        control(QStringLiteral("Grabar")).SetTabIndex(0);
    else if (modelo_.grabar == LugarGrabar::TrasLaUltimaCaja)
        control(QStringLiteral("Grabar")).SetTabIndex(cajas + 1);
    sys::help().setHelpFile(files::programFolder() + QStringLiteral("Druvel.hlp"));
    SetHelpContextID(modelo_.contextoAyuda);
    // A company in euros reads and prints its sums in euros: the captions are the printed wording.
    if (estado().IndicadorEuros == QLatin1String("E"))
        for (int i : indexes(QStringLiteral("Label1"))) {
            forms::Control& rotulo = control(QStringLiteral("Label1"), i);
            rotulo.setProp("Caption", RotuloEnEuros(rotulo.prop("Caption").toString()));
        }
    colocaDocumento();
}

void VentanaContrato::onActivate() {
    if (CampoActual_ == 1) campo(1).SetFocus();
    // Every model opens with the focus in its first key box.
    if (modelo_.activacionBuscaClave || CampoActual_ == 0) enfocaClaveVacia();
}

// A model that keeps the situation as typed reads it by its leading number; the others, as the figure it is.
double VentanaContrato::situacionPorNumero() const {
    return modelo_.situacionComoTexto ? rt::Val(texto(2)) : cifra(2);
}

void VentanaContrato::enfocaClaveVacia() {
    if (importe(1) == 0)
        campo(1).SetFocus();
    else if (situacionPorNumero() == 0)
        campo(2).SetFocus();
}

void VentanaContrato::teclaEscape() {
    if (!modelo_.guarda()) return Salir();
    // A document is saved once its worker and situation are there.
    if (modelo_.tercera == TerceraCaja::FechaDeEdicion) {
        if (importe(1) != 0 && situacionPorNumero() != 0)
            Grabar();
        else
            Salir();
        return;
    }
    const ReglaEscape& regla = modelo_.escape;
    const QString situacion = regla.situacionRecortada ? texto(2).trimmed() : texto(2);
    // The start date's leading number, as typed: a date, not a figure.
    const bool fecha = regla.fechaPorNumero ? rt::Val(texto(3)) != 0 : !texto(3).trimmed().isEmpty();
    if (cifra(1) != 0 && !situacion.isEmpty() && fecha)
        Grabar();
    else
        Salir();
}

void VentanaContrato::onUnload(int& cancel) {
    // What a window that keeps nothing shows is not asked about: there is nowhere to save it.
    if (!modelo_.guarda()) sinCambios();
    VentanaRegistro::onUnload(cancel);
}

dao::Recordset& VentanaContrato::tablaDe(ranuras::Ranura ranura) const {
    const store::Tabla& t = estado().tabla(ranura);
    if (!t) rt::raise(91);
    return *t;
}

CuentaCotizacion cuentaDeCotizacion(double contrato, double marca) {
    if (contrato == 85 || contrato == 87 || contrato == 97 || (contrato == 421 && marca == 0))
        return CuentaCotizacion::Formacion;
    if (marca == 1) return CuentaCotizacion::Asimilada;
    return CuentaCotizacion::General;
}

} // namespace mudral
