#include "masters/ventana_parametros.h"

#include "masters/modulo_basteo.h"

#include "payroll/parametrizacion/texto_registro.h"
#include "store/records/carga_configuracion.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "store/schema/template_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"
#include "general/ui/lista_impresoras.h"

#include "platform/dao/dao.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/units.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace basteo {
namespace {

using rendak::TipoCampo;

// The test print's sheet: 56.71 twips a millimetre, 203 mm wide.
constexpr double TwipsMilimetro = 56.71;
constexpr int AnchoPapel = 203;

general::MarcoEstandar marcoDe(const FichaParametros& ficha) {
    return {ficha.titulo, {{"Grabar", ficha.ayudaGrabar}, {"Cancela"}, {"Salir"}}};
}

} // namespace

VentanaParametros::VentanaParametros(const FichaParametros& ficha, general::SesionLibreria& sesion)
    : VentanaRegistro(ficha.nombre, marcoDe(ficha), sesion), ficha_(ficha), sesion_(sesion) {
    build(QStringLiteral("ventana_parametros"));
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    barra.SetMax(ficha.maximoHoja);
    barra.SetTabStop(false);
    forms::Control& hoja = control(QStringLiteral("PctNomina"));
    hoja.SetHeight(control(QStringLiteral("FrameHoja")).Height() - ficha.maximoHoja);
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        if (a.index == 0) general::ConReloj(*this, [this] { llenaFuentes(); });
    });
    on("Cancela", forms::Evento::Click,
       [this](forms::EventArgs&) { LimpiaCampos(0, ficha_.numeroCajas - 1); });
    on("Defecto", forms::Evento::Click, [this](forms::EventArgs&) { Defecto_Click(); });
    on("cmdTraspasar", forms::Evento::Click, [this](forms::EventArgs&) { cmdTraspasar_Click(); });
    on("Prueba", forms::Evento::Click, [this](forms::EventArgs&) { Prueba_Click(); });
}

std::optional<rt::Figure> cifraDeParametro(TipoCampo tipo) {
    switch (tipo) {
    case TipoCampo::Coordenada:
        return general::FormaCifra{3, false, 0, "una posición en milímetros, columna y línea (CCC,LLL)"};
    case TipoCampo::Concepto:
        return general::Entero;
    case TipoCampo::Ajuste:
        return general::FormaCifra{2, true};
    default:
        return std::nullopt;
    }
}

void VentanaParametros::defineHoja(const std::function<void(HojaParametros&)>& bandas,
                                   bool coordenadasALaDerecha, std::vector<forms::FieldRow> otras) {
    HojaParametros hoja(*this, coordenadasALaDerecha);
    bandas(hoja);
    // The print settings, in their frame under the sheet.
    for (int i = 0; i < 3; ++i) {
        add({forms::Tipo::TextBox,
             QStringLiteral("Text1"),
             ficha_.papel + i,
             2500,
             280 + 330 * i,
             700,
             300,
             {},
             {},
             QStringLiteral("Frame2"),
             {{"BackColor", 0x808080}, {"Alignment", 1}}});
    }
    // The settings, the lists and the buttons come after the sheet in the tab order.
    const QStringList despues{QStringLiteral("Prueba"), QStringLiteral("List1"), QStringLiteral("Defecto"),
                              QStringLiteral("cmdTraspasar")};
    for (forms::Control* c : controls())
        if (despues.contains(c->Name())) c->SetTabIndex(int(controls().size()));

    std::vector<forms::FieldRow> filas;
    for (int i = 0; i < ficha_.numeroCajas; ++i) {
        forms::FieldRow fila{
            .control = "Text1",
            .index = i,
            .width = ficha_.tipo(i) == TipoCampo::Concepto ? 3 : rendak::anchoCampo(ficha_.tipo(i)),
            .figure = cifraDeParametro(ficha_.tipo(i)),
            .enter = [this, i](forms::Control& c) { entra(i, c); }};
        if (ficha_.tipo(i) == TipoCampo::Concepto) {
            fila.check = [this, i](forms::Control&) { return dejaConcepto(i); };
            fila.lookup = [this, i] { consultaConcepto(i); };
            fila.picture = QStringLiteral("Image1");
        }
        filas.push_back(std::move(fila));
    }
    for (forms::FieldRow& fila : otras) filas.push_back(std::move(fila));
    defineCampos(std::move(filas));
}

// --- Loading --------------------------------------------------------------------------------------------

void VentanaParametros::onLoad() {
    VentanaRegistro::onLoad();
    if (ficha_.contextoAyuda) SetHelpContextID(ficha_.contextoAyuda);
    try {
        records::CargaConfiguracion(estado());
        llenaImpresoras();
        LeeParametros();
        muestraEmpresaActiva(estado());
        get<forms::ScrollBar>(QStringLiteral("VScroll1")).SetValue(0);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The stored printer first, else the one in use, else the first; its first font.
void VentanaParametros::llenaImpresoras() {
    general::LlenaListaImpresoras(get<forms::ListBox>(QStringLiteral("List1"), 0),
                                  impresoraBasteo().DeviceName(),
                                  records::datos_generales::NombreImpresora.lee(estado().RegDatosGenerales));
    llenaFuentes();
}

void VentanaParametros::llenaFuentes() {
    auto& fuentes = get<forms::ListBox>(QStringLiteral("List1"), 1);
    if (!general::LlenaFuentes(fuentes, get<forms::ListBox>(QStringLiteral("List1"), 0)).isEmpty())
        fuentes.SetListIndex(0);
}

QString VentanaParametros::ficheroEmpresa(const QString& codigo) const {
    return rendak::ficheroParametros(estado().RutaDatos, ficha_.formato, codigo);
}

bool VentanaParametros::LeeParametros() {
    try {
        const std::optional<QString> texto = rendak::leeTextoRegistro(
            ficheroEmpresa(estado().empresa().codigo), ficha_.formato.longitudRegistro);
        if (!texto) return false;
        MuestraParametros(*texto);
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

void VentanaParametros::cargaFichero(const QString& ruta) {
    MuestraParametros(rendak::leeTextoRegistro(ruta, ficha_.formato.longitudRegistro).value_or(QString()));
}

QStringList VentanaParametros::textos() const {
    QStringList valores;
    for (int i = 0; i < ficha_.numeroCajas; ++i) valores << texto(i);
    return valores;
}

void VentanaParametros::LimpiaCampos(int primera, int ultima) {
    for (int i = primera; i <= ultima; ++i) ponTexto(i, QString());
}

// --- The boxes -----------------------------------------------------------------------------------------

void VentanaParametros::entra(int caja, forms::Control& control) {
    std::optional<int> arriba;
    for (const DesplazamientoHoja& d : ficha_.desplazamientos)
        if (std::find(d.cajas.cbegin(), d.cajas.cend(), caja) != d.cajas.cend()) arriba = d.arriba;
    muestraEnHoja(control, arriba);
}

// A box outside the view brings the sheet just far enough to show it whole.
void VentanaParametros::muestraEnHoja(forms::Control& caja, std::optional<int> arriba) {
    const QWidget* hoja = control(QStringLiteral("PctNomina")).widget();
    if (!hoja->isAncestorOf(caja.widget())) return;
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    int valor = arriba.value_or(barra.Value());
    const int alto = control(QStringLiteral("FrameHoja")).Height();
    const int y = forms::pixelsToTwips(caja.widget()->mapTo(hoja, QPoint()).y());
    if (y < -valor) valor = -y;
    if (y + caja.Height() > alto - valor) valor = alto - y - caja.Height();
    barra.SetValue(std::clamp(valor, ficha_.maximoHoja, 0));
}

// The number as three digits, and the concept's short text beside it (none for a number not on file).
bool VentanaParametros::dejaConcepto(int caja) {
    try {
        ponTexto(caja, rt::Format(cifra(caja), QStringLiteral("000;; ")));
        dao::Recordset& conceptos = estado().tablaAbierta(ranuras::ConceptosNOM);
        conceptos.setIndex(QStringLiteral("ICampo0"));
        conceptos.Seek(QStringLiteral("="), texto(caja).trimmed());
        ponTexto(caja + 1, conceptos.NoMatch()
                               ? QString()
                               : general::QuitaNulo(conceptos.value(campos::ConceptosNOM::campo2)));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    return true;
}

// The number and the short text of the concept chosen (none: both emptied); the focus two boxes on.
void VentanaParametros::consultaConcepto(int caja) {
    general::ConReloj(*this, [this, caja] {
        const store::Tabla& conceptos = estado().tabla(ranuras::ConceptosNOM);
        if (!conceptos || conceptos->RecordCount() == 0) return;
        conceptos->setIndex(QStringLiteral("ICampo0"));
        const QString linea = general::ConsultaTabla(
            estado(), estado().OrdenLista, {QStringLiteral("001"), QStringLiteral("020")},
            QStringLiteral("select campo0, campo2 from ConceptosNOM order by campo0 "),
            schema::activeDatabasePath(estado(), schema::DatabaseKind::General),
            QStringLiteral("ConceptosNom"));
        ponTexto(caja, linea.left(3).trimmed());
        ponTexto(caja + 1, linea.right(8).trimmed());
        campo(caja + 2).SetFocus();
    });
}

// --- Saving ---------------------------------------------------------------------------------------------

// Every coordinate before the settings, in box order: CCC,LLL, and its line within the paper's length.
bool VentanaParametros::compruebaCoordenadas() {
    const double papel = importe(ficha_.papel);
    for (int i = 0; i < ficha_.papel; ++i) {
        if (ficha_.tipo(i) != TipoCampo::Coordenada) continue;
        const QString coordenada = texto(i);
        const bool blanca = coordenada.trimmed().isEmpty();
        if (!blanca && (coordenada.size() < 7 || coordenada.at(3) != u',')) {
            forms::MsgBox(QStringLiteral("Error de Coordenadas"), forms::vbExclamation);
        } else if (rt::Val(coordenada.right(3)) > papel) {
            forms::MsgBox(QStringLiteral("Las coordenadas introducidas exceden el tamaño del papel"),
                          forms::vbExclamation, QStringLiteral("ERROR"));
        } else {
            continue;
        }
        campo(i).SetFocus();
        return false;
    }
    return true;
}

bool VentanaParametros::Grabar() {
    if (!dejaCajaActual()) return false;
    QApplication::processEvents();
    if (!compruebaCoordenadas() || !compruebaOtras()) return false;
    return VentanaRegistro::Grabar();
}

void VentanaParametros::escribe() {
    rendak::grabaTextoRegistro(ficheroEmpresa(estado().empresa().codigo), ficha_.formato.longitudRegistro,
                               AltasRegistro());
}

void VentanaParametros::teclaEscape() {
    if (Grabar()) Salir();
}

// --- The defaults, the copy and the test print ----------------------------------------------------------

void VentanaParametros::Defecto_Click() {
    try {
        const DefectoParametros* defecto = &ficha_.defectos.front();
        if (ficha_.defectos.size() > 1) {
            std::vector<rt::Variant> lineas;
            for (const DefectoParametros& d : ficha_.defectos) lineas.emplace_back(d.eleccion);
            const QString elegida =
                general::ConsultaLineas(0, lineas, QStringLiteral("Parametrizaciones por defecto"));
            if (elegida.left(1).trimmed().isEmpty()) return;
            const auto it =
                std::find_if(ficha_.defectos.cbegin(), ficha_.defectos.cend(),
                             [&](const DefectoParametros& d) { return d.eleccion == elegida.trimmed(); });
            if (it == ficha_.defectos.cend()) return;
            defecto = &*it;
        }
        const QString ruta =
            schema::ficheroEnDatos(estado().RutaDatos, QString::fromLatin1(defecto->fichero));
        if (ruta.isEmpty()) {
            if (!defecto->sinFichero.isEmpty()) forms::MsgBox(defecto->sinFichero, forms::vbExclamation);
            return;
        }
        cargaFichero(ruta);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaParametros::cmdTraspasar_Click() {
    general::ConReloj(*this, [this] {
        const store::Tabla& empresas = estado().tabla(ranuras::Empresas);
        if (!empresas || empresas->RecordCount() == 0) return;
        const QString linea = general::ConsultaTabla(
            estado(), estado().OrdenLista, {QStringLiteral("001"), QStringLiteral("050")},
            QStringLiteral("SELECT campo0, campo5 FROM Empresas ORDER BY campo0"),
            schema::activeDatabasePath(estado(), schema::DatabaseKind::General), QStringLiteral("Empresas"));
        const QString codigo = linea.left(5).trimmed();
        if (codigo.isEmpty()) return;
        const QString ruta = ficheroEmpresa(codigo);
        if (!QFileInfo(ruta).isFile()) {
            forms::MsgBox(ficha_.sinCopia + codigo, forms::vbExclamation);
            return;
        }
        cargaFichero(ruta);
    });
}

void VentanaParametros::Prueba_Click() {
    for (const int caja : ficha_.pruebaNecesita)
        if (texto(caja).trimmed().isEmpty()) {
            forms::MsgBox(QStringLiteral("Introducir coordenadas para la Prueba de Impresión"));
            return;
        }
    try {
        printer::Printer& prn = impresoraBasteo();
        const printer::DevicePtr dispositivo =
            general::ImpresoraElegida(get<forms::ListBox>(QStringLiteral("List1"), 0));
        if (!dispositivo) rt::raise(484);
        prn.setDevice(dispositivo);
        prn.setPrintQuality(-1);
        prn.setOrientation(1);
        // Without a paper length the sheet stays as the printer has it.
        const double papel = importe(ficha_.papel);
        if (papel > 0) prn.setHeight(int(std::lround(TwipsMilimetro * papel)));
        prn.setWidth(int(std::lround(TwipsMilimetro * AnchoPapel)));
        printer::Font fuente;
        fuente.name = get<forms::ListBox>(QStringLiteral("List1"), 1).Text();
        fuente.size = 9;
        prn.setFont(fuente);
        prn.setScaleMode(printer::ScaleMillimetres);
        prn.setCurrentX(float(importe(ficha_.papel + 2) + 10));
        prn.setCurrentY(float(importe(ficha_.papel + 1) + 10));
        prn.Print({"* Vantrel (Línea = 10; Columna = 10), en mm."});
        prn.EndDoc();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace basteo
