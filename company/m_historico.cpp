#include "company/m_historico.h"

#include "employees/incidencias/filas_clave.h"
#include "payroll/calculo/datos_nomina.h"
#include "store/schema/campos.h"

#include "general/core/fechas_nomina.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace firmex {
namespace {

namespace h = campos::Historico;
namespace tc = campos::HistoricoTc;
namespace tf = campos::TrabajadoresFijo;
namespace tv = campos::TrabajadoresVar;

const general::MarcoEstandar marco{
    "Historico",
    {{"Grabar", " Graba los datos Histórico "},
     {"Cancela"},
     {"Borrar", " Borra los datos Histórico "},
     {"Calculadora"},
     {"Inicio", " Registro inicial "},
     {"Anterior", " Registro anterior "},
     {"Siguiente", " Registro siguiente "},
     {"Fin", " Registro Final "},
     {"Salir"}},
};

const QString kNadaGrabado = QStringLiteral("No se ha grabado nada: el histórico queda como estaba.");
const QString kNadaBorrado = QStringLiteral("No se ha borrado nada: el histórico queda como estaba.");

constexpr int kPrimeraCajaLinea = 26;

// A record found by its key, its fields as text; nothing when there is none.
std::optional<QStringList> fichaDe(const store::Tabla& tabla, const QString& indice,
                                   const std::vector<rt::Variant>& clave) {
    if (!tabla || tabla->RecordCount() == 0 || !obrant::BuscaClaveLibre(*tabla, indice, clave))
        return std::nullopt;
    QStringList campos;
    for (int campo = 0; campo < tabla->Fields().Count(); ++campo)
        campos << general::QuitaNulo(tabla->value(campo));
    return campos;
}

// The worker, situation and work centre of the payslip being saved, found by its key: the save never takes
// another worker's records that an earlier look-up left the tables on.
class FichasClave : public FichasTrabajador {
public:
    FichasClave(const store::Sesion& sesion, const QString& trabajador, const QString& situacion)
        : fijo_(fichaDe(sesion.tabla(ranuras::TrabajadoresFijo), QStringLiteral("ICampo0"), {trabajador})),
          var_(fichaDe(sesion.tabla(ranuras::TrabajadoresVar), QStringLiteral("ICampo0_1"),
                       {trabajador, situacion})) {
        if (var_)
            centro_ =
                fichaDe(sesion.tabla(ranuras::Centros), QStringLiteral("ICampo0"), {(*var_)[tv::campo49]});
    }

    std::optional<QString> trabajador(int campo) const override { return de(fijo_, campo); }
    std::optional<QString> situacion(int campo) const override { return de(var_, campo); }
    std::optional<QString> centro(int campo) const override { return de(centro_, campo); }

private:
    static std::optional<QString> de(const std::optional<QStringList>& ficha, int campo) {
        if (!ficha) return std::nullopt;
        return ficha->value(campo);
    }

    std::optional<QStringList> fijo_;
    std::optional<QStringList> var_;
    std::optional<QStringList> centro_;
};

} // namespace

MHistorico::MHistorico(SesionFirmex& sesion)
    : VentanaRegistro("MHistorico", marco, sesion, kNadaGrabado), sesion_(sesion) {
    build(QStringLiteral("m_historico"));
    defineCampos(filas());
    on("tipo", forms::Evento::Click, [this](forms::EventArgs& a) { eligeTipo(a.index); });
    on("SSTab1", forms::Evento::Click, [this](forms::EventArgs&) {
        if (!cambiandoPestana_ && pestana() == 1) enfoca(kPrimeraCajaLinea);
    });
    general::AlNavegar(*this, [this](general::Movimiento m) { navega(m); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    on("SSCommand1", forms::Evento::Click, [this](forms::EventArgs&) { navegaAtrasos(true); });
    on("SSCommand2", forms::Evento::Click, [this](forms::EventArgs&) { navegaAtrasos(false); });
    on("Command1", forms::Evento::Click, [this](forms::EventArgs&) { GuardarLinea(); });
    on("Command2", forms::Evento::Click, [this](forms::EventArgs&) { BorrarLinea(); });
    on("Grid1", forms::Evento::Click, [this](forms::EventArgs&) { pulsaRejilla(); });
    on("Grid1", forms::Evento::KeyDown, [this](forms::EventArgs& a) { teclaRejilla(a); });
}

// Each step runs even when one before it failed.
void MHistorico::onLoad() {
    VentanaRegistro::onLoad();
    SetHelpContextID(30006);
    aTab(0);
    cargaConfiguracion(estado());
    muestraEmpresaActiva(estado());
    get<forms::OptionButton>(QStringLiteral("tipo"), 0).SetValue(true);
    control(QStringLiteral("SSCommand1")).SetVisible(false);
    control(QStringLiteral("SSCommand2")).SetVisible(false);
    try {
        PreparaRejilla();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void MHistorico::onResize() {
    CenterOnScreen();
}

void MHistorico::teclaEscape() {
    if (cifra(1) != 0 && cifra(2) != 0 && cifra(3) != 0)
        Grabar();
    else
        Salir();
}

// --- Reading and saving ------------------------------------------------------------------------------------

void MHistorico::CargaHistorico() {
    try {
        dao::Recordset& t = estado().tablaAbierta(ranuras::Historico);
        const int opcion = OpcionDeCodigo(general::QuitaNulo(t.value(h::campo0)));
        if (opcion >= 0) {
            get<forms::OptionButton>(QStringLiteral("tipo"), opcion).SetValue(true);
            eligeTipo(opcion);
        }
        campos().save();
        for (int campo = h::campo1; campo <= h::campo28; ++campo)
            if (campo <= h::campo3 || campo >= h::campo7) pago_[campo] = general::QuitaNulo(t.value(campo));
        campos().show();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void MHistorico::CargaLineaTc() {
    try {
        dao::Recordset& t = estado().tablaAbierta(ranuras::HistoricoTc);
        campos().save();
        for (int campo = tc::campo7; campo < tc::campo17; ++campo)
            linea_[campo] = general::QuitaNulo(t.value(campo));
        linea_[tc::campo17] = rendak::FechaCorta(t.value(tc::campo17));
        campos().show();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

bool MHistorico::CompruebaClave(int caja) {
    const struct {
        int caja;
        int ancho;
        const char* mensaje;
        int foco;
    } claves[] = {{1, 2, "Es preciso introducir el Mes", caja},
                  {2, 5, "Es preciso introducir el Nº Trabajador", 2},
                  {3, 3, "Es preciso introducir el Número de Situación", 3}};
    bool conTipo = false;
    for (int opcion : indexes(QStringLiteral("tipo")))
        conTipo = conTipo || get<forms::OptionButton>(QStringLiteral("tipo"), opcion).Value();
    if (!conTipo) {
        forms::MsgBox(QStringLiteral("Es preciso introducir el Tipo"));
        enfoca(caja);
        return true;
    }
    for (const auto& c : claves) {
        if (cifra(c.caja) != 0 && texto(c.caja).size() == c.ancho) continue;
        forms::MsgBox(QString::fromUtf8(c.mensaje));
        enfoca(c.foco);
        return true;
    }
    return false;
}

bool MHistorico::GrabarRegistro() {
    grabacion_ = Grabacion::Grabada;
    if (!VentanaRegistro::Grabar()) return false;
    switch (grabacion_) {
    case Grabacion::Grabada:
        return true;
    case Grabacion::SinDias:
        forms::MsgBox(QStringLiteral("Es preciso introducir el Nº de Días"));
        break;
    case Grabacion::DemasiadosDias:
        forms::MsgBox(QStringLiteral("Debe introducir un número menor de días"));
        ponTexto(28, QString());
        break;
    }
    enfoca(28);
    return false;
}

void MHistorico::escribe() {
    pago_[h::campo0] = TipoActual_;
    const FichasClave fichas(estado(), pago_[h::campo2], pago_[h::campo3]);
    grabacion_ =
        GrabaPago(estado().tablaAbierta(ranuras::Historico), estado().tablaAbierta(ranuras::HistoricoTc),
                  pago_, linea_, fichas, estado().IndicadorEuros);
}

bool MHistorico::Grabar() {
    if (!dejaCajaActual()) {
        // A situation box left empty keeps the focus; the save says what it misses.
        if (ActiveControl() == &campo(3) && texto(3).trimmed().isEmpty()) CompruebaClave(1);
        return false;
    }
    if (CompruebaClave(1)) return false;
    // The history feeds the yearly tax forms and certificates: a stored figure changes only when the user
    // says so, whether the save came by the button or by Escape.
    const QStringList cambios = cifrasCambiadas();
    if (!cambios.isEmpty() &&
        forms::MsgBox(QStringLiteral("Esta nómina ya está grabada. Se van a cambiar:\n") +
                          cambios.join(u'\n') + QStringLiteral("\n¿Desea grabar los cambios?"),
                      forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2) != forms::vbYes)
        return false;
    if (!GrabarRegistro()) return false;
    SetMousePointer(11);
    // The window empties for the next payslip, its key too: what is typed next is that payslip's month, not
    // a figure of the one just saved.
    vaciaRejilla();
    LimpiaEntrada(1);
    enfoca(1);
    SituacionRejilla_.clear();
    SetMousePointer(0);
    return true;
}

QStringList MHistorico::cifrasCambiadas() {
    QStringList cambios;
    const auto compara = [&](int caja, const QString& guardada) {
        if (texto(caja).trimmed() == guardada.trimmed()) return;
        QString rotulo = control(QStringLiteral("Label1"), caja).prop("Caption").toString().trimmed();
        while (rotulo.endsWith(u'.') || rotulo.endsWith(u':')) rotulo.chop(1);
        cambios << QStringLiteral("%1: %2 por %3").arg(rotulo, guardada.trimmed(), texto(caja).trimmed());
    };
    if (!buscaPago()) return cambios;
    dao::Recordset& pago = estado().tablaAbierta(ranuras::Historico);
    for (int caja = 4; caja <= 25; ++caja)
        compara(caja, general::QuitaNulo(pago.value(h::campo7 + caja - 4)));
    if (cifra(kPrimeraCajaLinea) == 0 || !buscaLinea(texto(kPrimeraCajaLinea))) return cambios;
    dao::Recordset& linea = estado().tablaAbierta(ranuras::HistoricoTc);
    for (int caja = kPrimeraCajaLinea + 1; caja < kPrimeraCajaLinea + 10; ++caja)
        compara(caja, general::QuitaNulo(linea.value(tc::campo8 + caja - kPrimeraCajaLinea - 1)));
    compara(kPrimeraCajaLinea + 10, rendak::FechaCorta(linea.value(tc::campo17)));
    return cambios;
}

// A payslip and its month of history go only when the user says so, "No" by default: the year's extra pays
// and the withholding transfer are computed from what the history keeps.
bool MHistorico::confirmaBorrado() {
    QString tipo;
    for (int opcion : indexes(QStringLiteral("tipo")))
        if (get<forms::OptionButton>(QStringLiteral("tipo"), opcion).Value())
            tipo = control(QStringLiteral("tipo"), opcion).prop("Caption").toString();
    const QString trabajador = (texto(2) + u' ' + nombreTrabajador(texto(2)).value_or(QString())).trimmed();
    const QString pregunta =
        QStringLiteral(
            "Se va a borrar la nómina %1 de %2 del trabajador %3, con sus líneas de cotización y de "
            "conceptos.\n¿Desea borrarla?")
            .arg(tipo, general::NombreMes(int(cifra(1))), trabajador);
    return forms::MsgBox(pregunta, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2) ==
           forms::vbYes;
}

// --- The bar
// -------------------------------------------------------------------------------------------------

void MHistorico::Cancela_Click() {
    SetMousePointer(11);
    for (int caja = 1; caja <= 3; ++caja) ponTexto(caja, QStringLiteral(" "));
    LimpiaEntrada(4);
    vaciaRejilla();
    enfoca(1);
    SetMousePointer(0);
}

void MHistorico::Borrar_Click() {
    SetMousePointer(11);
    try {
        if (!buscaPago()) {
            enfoca(campoActual_);
            forms::MsgBox(QStringLiteral("No existe el registro que se pretende borrar"));
        } else if (!confirmaBorrado()) {
            // Nothing is deleted and the payslip stays on show.
            enfoca(campoActual_);
            SetMousePointer(0);
            return;
        } else if (BorraPago(estado(), estado().tablaAbierta(ranuras::Historico), clave(TipoActual_))) {
            vaciaRejilla();
        }
        LimpiaEntrada(1);
        enfoca(1);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        forms::MsgBox(kNadaBorrado);
    }
    SetMousePointer(0);
}

// The first and last buttons reach any payslip, and the kind options follow it; the previous and next ones
// stay within the kind on show and hold where the next payslip is of another kind.
void MHistorico::navega(general::Movimiento movimiento) {
    SetMousePointer(11);
    try {
        dao::Recordset& t = estado().tablaAbierta(ranuras::Historico);
        const bool extremo =
            movimiento == general::Movimiento::Inicio || movimiento == general::Movimiento::Fin;
        const std::optional<dao::Bookmark> mostrada = marcaActual(t);
        if (general::MueveRegistro(t, movimiento, clave(TipoActual_).valores())) {
            const QString tipo = general::QuitaNulo(t.value(h::campo0));
            if (extremo || tipo == TipoActual_) {
                dao::DBEngine::Idle();
                if (!extremo) LimpiaEntrada(99);
                cargaPago(tipo);
            } else if (mostrada) {
                t.setBookmark(*mostrada);
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The payslip on which Historico stands, with its lines of kind `tipo`.
void MHistorico::cargaPago(const QString& tipo) {
    PreparaEntrada();
    CargaHistorico();
    CargaRejilla(tipo, texto(26));
}

// --- What the window shares
// ----------------------------------------------------------------------------------

bool MHistorico::buscaPago() {
    return tieneFilas(ranuras::Historico) &&
           obrant::BuscaClaveLibre(estado().tablaAbierta(ranuras::Historico), QStringLiteral("ICampo0_1_2_3"),
                                   clave(TipoActual_).valores());
}

std::optional<QString> MHistorico::nombreTrabajador(const QString& codigo) {
    if (!tieneFilas(ranuras::TrabajadoresFijo) ||
        !obrant::BuscaClaveLibre(estado().tablaAbierta(ranuras::TrabajadoresFijo), QStringLiteral("ICampo0"),
                                 {codigo}))
        return std::nullopt;
    dao::Recordset& t = estado().tablaAbierta(ranuras::TrabajadoresFijo);
    const auto parte = [&t](int campo) { return rt::RTrim(general::QuitaNulo(t.value(campo))); };
    return parte(tf::campo1) + " " + parte(tf::campo2) + ", " + parte(tf::campo3);
}

bool MHistorico::buscaLinea(const QString& numero) {
    return tieneFilas(ranuras::HistoricoTc) &&
           obrant::BuscaClaveLibre(estado().tablaAbierta(ranuras::HistoricoTc),
                                   QStringLiteral("ICampo0_1_2_3_7"),
                                   {TipoActual_, texto(1), texto(2), texto(3), numero});
}

ClavePago MHistorico::clave(const QString& tipo) const {
    return {tipo, texto(1), texto(2), texto(3)};
}

// The focus into a box, its tab shown first.
void MHistorico::enfoca(int caja) {
    if (caja >= 4 && caja < kPrimeraCajaLinea) aTab(0);
    if (caja >= kPrimeraCajaLinea) aTab(1);
    if (campo(caja).canTakeFocus()) campo(caja).SetFocus();
}

void MHistorico::aTab(int numero) {
    cambiandoPestana_ = true;
    get<forms::TabControl>(QStringLiteral("SSTab1")).SetTab(numero);
    cambiandoPestana_ = false;
}

int MHistorico::pestana() const {
    return get<forms::TabControl>(QStringLiteral("SSTab1")).Tab();
}

forms::FlexGrid& MHistorico::rejilla() const {
    return get<forms::FlexGrid>(QStringLiteral("Grid1"));
}

bool MHistorico::tieneFilas(ranuras::Ranura ranura) const {
    const store::Tabla& t = estado().tabla(ranura);
    return t && t->RecordCount() > 0;
}

std::optional<dao::Bookmark> marcaActual(dao::Recordset& tabla) {
    try {
        return tabla.Bookmark();
    } catch (const rt::Error&) {
        return std::nullopt;
    }
}

} // namespace firmex
