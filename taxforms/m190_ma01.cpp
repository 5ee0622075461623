#include "taxforms/m190_ma01.h"

#include "taxforms/asigna_tooltip_modelo.h"
#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/impr_inte.h"
#include "taxforms/impr_mant.h"
#include "taxforms/listados/listado_190.h"
#include "taxforms/modelo190/declaracion_190.h"
#include "taxforms/ventanas_fiscarn.h"

#include "store/records/carga_configuracion.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/files/folders.h"
#include "platform/forms/containers.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/system/help.h"

#include <QApplication>
#include <QDir>

namespace fiscarn {
namespace {

// The window's own frame: its title bars, its bar of twelve buttons and its banner, with their tooltips set
// by the tax windows' rule rather than the standard frame's.
general::MarcoEstandar marco() {
    general::MarcoEstandar m{QStringLiteral("FICHERO RELACION DEL 190"), {}, QStringLiteral("m190_ma01"), 2};
    for (const char* boton : {"Grabar", "Cancela", "Borrar", "Pendientes", "Impresora", "Calculadora",
                              "Caratula", "Inicio", "Anterior", "Siguiente", "Fin", "Salir"})
        m.botones.push_back({QString::fromLatin1(boton), {}, false});
    return m;
}

// What each button's tooltip says; the others take the standard text of their name.
constexpr std::pair<const char*, const char*> kAyudas[] = {
    {"Anterior", " Registro anterior "},
    {"Caratula", " Caratula modelo 190 "},
    {"Fin", " Registro Final "},
    {"Inicio", " Registro inicial "},
    {"Pendientes", " Relación de Perceptores "},
    {"Siguiente", " Registro siguiente "},
    {"Borrar", ""},
    {"Calculadora", ""},
    {"Cancela", ""},
    {"Grabar", ""},
    {"Impresora", ""},
    {"Salir", ""},
};

// The caption bars' gradient, from blue to a light cyan.
const QString ColorInicial = QStringLiteral("16711680");
const QString ColorFinal = QStringLiteral("16777152");

} // namespace

M190Ma01::M190Ma01(ModuloFiscarn& modulo)
    : VentanaCampos("M190Ma01", marco(), modulo.ventanas), modulo_(modulo) {
    defineCampos(filas(), {{general::ClaseNumero::Fiscal, {2}, QStringLiteral("del perceptor")},
                           {general::ClaseNumero::Fiscal, {86}, QStringLiteral("del cónyuge")}});
    on("Text1", forms::Evento::KeyDown, [this](forms::EventArgs& a) { teclaAbajo(a); });
    on("Text1", forms::Evento::KeyUp, [this](forms::EventArgs& a) { ultimoShift_ = a.shift; });
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaPulsada(a); });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs& a) { Image1_Click(a.index); });
    on("Image1", forms::Evento::MouseDown,
       [this](forms::EventArgs& a) { modulo_.OrdenConsulta = a.button == forms::vbRightButton ? 0 : 1; });
    general::AlNavegar(*this, [this](general::Movimiento m) { navega(m); });
    on("Grabar", forms::Evento::Click, [this](forms::EventArgs&) { Grabar_Click(); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
    on("Borrar", forms::Evento::Click, [this](forms::EventArgs&) { Borrar_Click(); });
    on("Caratula", forms::Evento::Click, [this](forms::EventArgs&) {
        SetMousePointer(11);
        vuelveAlCampo();
        QApplication::processEvents();
        AbreVentanaModelo(modulo_, QStringLiteral("M190PA01"));
        SetMousePointer(0);
    });
    on("Pendientes", forms::Evento::Click,
       [this](forms::EventArgs&) { abreListado(QStringLiteral("ImprMant")); });
    on("Impresora", forms::Evento::Click,
       [this](forms::EventArgs&) { abreListado(QStringLiteral("ImprInte")); });
    for (const auto& [boton, ayuda] : kAyudas) {
        const QString texto = QString::fromUtf8(ayuda);
        on(boton, forms::Evento::MouseMove, [texto](forms::EventArgs& a) {
            float posicion = 0;
            AsignaToolTipModelo(texto, posicion, *a.control);
        });
    }
    // What the listing windows call by name on the window they list for.
    defineProcedure("Formato1", [this](std::vector<rt::Variant>&) {
        Formato1();
        return rt::Variant();
    });
    defineProcedure("CALCULOS", [this](std::vector<rt::Variant>&) {
        CALCULOS();
        return rt::Variant();
    });
    defineProcedure("GrabarRegistro",
                    [this](std::vector<rt::Variant>&) { return rt::Variant(GrabarRegistro()); });
    defineProcedure("INDICE",
                    [this](std::vector<rt::Variant>&) { return rt::Variant(std::int16_t(INDICE)); });
}

void M190Ma01::onLoad() {
    VentanaCampos::onLoad();
    modulo_.FormularioActivo = &cajas_;
    try {
        records::CargaConfiguracion(modulo_.sesion);
        for (int barra : {0, 1, 2})
            general::PintaTitulo(get<forms::PictureBox>(QStringLiteral("Picture3"), barra), QString(),
                                 ColorInicial, ColorFinal);
        sys::help().setHelpFile(files::programFolder() + QStringLiteral("Modelos.hlp"));
        SetHelpContextID(44005);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Ma01::onUnload(int& cancel) {
    VentanaCampos::onUnload(cancel);
    if (cancel == 0 && modulo_.FormularioActivo == &cajas_) modulo_.FormularioActivo = nullptr;
}

dao::Recordset& M190Ma01::perceptores() const {
    return modulo_.sesion.tablaAbierta(ranuras::Man190);
}

void M190Ma01::vuelveAlCampo() {
    if (INDICE < 1 || INDICE > man190::kCajas) return;
    if (campo(INDICE).canTakeFocus()) campo(INDICE).SetFocus();
}

void M190Ma01::aTab(int pestana) {
    get<forms::TabControl>(QStringLiteral("SSTab1")).SetTab(pestana);
}

// --- The bar ----------------------------------------------------------------------------------------------

// The moves follow the key order of the whole table, across companies. Without a row on show (a key typed
// that is not on file) a step goes to the row before or after that key.
void M190Ma01::navega(general::Movimiento movimiento) {
    SetMousePointer(11);
    try {
        dao::Recordset& tabla = perceptores();
        if (general::MueveRegistro(tabla, movimiento, clave().valores())) {
            dao::DBEngine::Idle(dao::dbFreeLocks);
            AsignaCampos();
            RefrescaEmpresa();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    vuelveAlCampo();
    SetMousePointer(0);
}

bool M190Ma01::GrabarRegistro() {
    compruebaNumeros();
    try {
        dao::Recordset& tabla = perceptores();
        // A payee is stored only as the files of its year can carry it, refused in their words. The
        // declarant's identifier is no figure, and refuses nothing.
        man190::GrabaPerceptor(tabla, clave(), [&] {
            campos().save();
            modelo190::CompruebaPerceptor190(tabla, QString(), EjercicioEnUso(modulo_.sesion));
        });
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

void M190Ma01::Grabar_Click() {
    SetMousePointer(11);
    QApplication::processEvents();
    if (CompruebaClaves(1, 2, 3, 4) == 0 && GrabarRegistro()) {
        avisaGrabado();
        Cancela_Click();
    }
    aTab(0);
    SetMousePointer(0);
}

void M190Ma01::avisaGrabado() {
    const QString nombre = rt::Trim(texto(7));
    forms::MsgBox(QStringLiteral("Se ha grabado el perceptor %1%2 de la empresa %3, ejercicio de devengo %4, "
                                 "clave %5, subclave %6, tipo de relación %7, en %8.")
                      .arg(rt::Trim(texto(2)),
                           nombre.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(nombre), texto(1),
                           texto(3), texto(4), texto(5), texto(6),
                           QDir::toNativeSeparators(RutaTributosEnUso(modulo_.sesion))),
                  forms::vbInformation);
}

void M190Ma01::Cancela_Click() {
    SetMousePointer(11);
    VaciaCampos(2, man190::kCajas);
    campo(2).SetFocus();
    SetMousePointer(0);
}

// The row of the key goes at once, without a question.
void M190Ma01::Borrar_Click() {
    SetMousePointer(11);
    try {
        dao::Recordset& tabla = perceptores();
        if (man190::BuscaPerceptor(tabla, clave())) {
            tabla.Delete();
            Cancela_Click();
        } else {
            vuelveAlCampo();
            QApplication::processEvents();
            forms::MsgBox(QStringLiteral("No existe el Registro que se pretende borrar"));
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The listings work on a second cursor of the payee table, in key order, for this window.
void M190Ma01::abreListado(const QString& ventana) {
    QApplication::processEvents();
    SetMousePointer(11);
    try {
        modulo_.FormularioListado = this;
        modulo_.RsListado = perceptores().Clone();
        modulo_.RsListado->setIndex(QStringLiteral("Icampo0_1_2_3_4_5"));
        vuelveAlCampo();
        if (ventana == u"ImprMant")
            abrePendientes();
        else
            abreHojasInteriores();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The listing of the company's payees over a period: the key box hidden, company, name and NIF given.
void M190Ma01::abrePendientes() {
    ImprMant listado(modulo_);
    listado.Load();
    listado.SetCaption(listados::TituloListado190);
    for (const auto& [nombre, indice] :
         {std::pair{"Label1", 0}, std::pair{"Text1", 3}, std::pair{"Label1", 3}})
        listado.control(QString::fromLatin1(nombre), indice).SetVisible(false);
    listado.get<forms::Label>(QStringLiteral("Label1"), 5)
        .SetCaption(QStringLiteral("Mes (1,2,3, Etc), Trimestre (1T, 2T, Etc) , Año (0A)"));
    const auto pon = [&](int caja, const QString& valor) {
        listado.get<forms::TextBox>(QStringLiteral("Text1"), caja).SetText(valor);
    };
    pon(1, texto(1));
    const QString nombre = get<forms::TextBox>(QStringLiteral("Text2")).Text();
    if (nombre != u"NO EXISTE") pon(2, nombre);
    pon(3, texto(2));
    for (const auto& [nombre, indice] : {std::pair{"Text1", 4}, std::pair{"Label1", 4}})
        listado.control(QString::fromLatin1(nombre), indice).SetVisible(true);
    forms::showModal(listado);
}

// The interior sheets of the company's payees: the range starts and ends at the company, the key and
// period boxes hidden (the key box holds the payee's NIF).
void M190Ma01::abreHojasInteriores() {
    ImprInte hojas(modulo_);
    hojas.Load();
    hojas.SetCaption(QStringLiteral("Relación de Perceptores Hojas Interiores. Modelo 190"));
    for (int etiqueta = 5; etiqueta <= 8; ++etiqueta)
        hojas.get<forms::Label>(QStringLiteral("Label1"), etiqueta).SetCaption(QString());
    const auto pon = [&](int caja, const QString& valor) {
        hojas.get<forms::TextBox>(QStringLiteral("Text1"), caja).SetText(valor);
    };
    const QString nombre = get<forms::TextBox>(QStringLiteral("Text2")).Text();
    for (int caja : {1, 3}) {
        pon(caja, texto(1));
        if (nombre != u"NO EXISTE") pon(caja + 1, nombre);
    }
    pon(5, texto(2));
    for (int caja : {5, 6}) hojas.control(QStringLiteral("Text1"), caja).SetVisible(false);
    forms::showModal(hojas);
}

// A complete key saves; anything less closes the window.
void M190Ma01::teclaEscape() {
    const auto lleno = [this](int caja) { return !rt::LTrim(texto(caja)).isEmpty(); };
    if (cifra(1) != 0 && lleno(2) && lleno(3) && lleno(4))
        Grabar_Click();
    else
        Salir();
}

} // namespace fiscarn
