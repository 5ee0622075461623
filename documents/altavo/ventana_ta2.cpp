#include "documents/altavo/ventana_ta2.h"

#include "documents/altavo/mta2.h"
#include "documents/red/codigos_ta2.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"
#include "platform/forms/control.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QWidget>
#include <cmath>

namespace altavo {
namespace {

namespace M = campos::Mta2;

constexpr int TotalCajas = 72;
constexpr int CajaDiaNacimiento = 15;
constexpr std::uint32_t Blanco = 0xFFFFFF;
constexpr std::uint32_t Gris = 0x808080;
constexpr std::uint32_t Negro = 0x000000;
const QString FaltaMovimiento = QStringLiteral("Falta por rellenar Alta-Baja-Variación-Otros");

// Boxes first to last kept one a field from `campo` on.
struct Tramo {
    int desde;
    int hasta;
    int campo;
};

constexpr Tramo TramosDeTexto[] = {
    {1, 2, 0},    {11, 14, 6},  {18, 18, 11}, {19, 19, 13}, {20, 31, 14}, {32, 32, 27},
    {36, 40, 29}, {44, 53, 35}, {54, 65, 52}, {66, 66, 67}, {67, 67, 70}, {68, 72, 72},
};

// The mark check boxes and their fields.
struct Marca {
    const char* casilla;
    int indice;
    int campo;
};

constexpr Marca Marcas[] = {
    {"Check1", 0, 45}, {"Check1", 1, 46}, {"Check1", 2, 47}, {"Check1", 3, 48}, {"Check1", 4, 49},
    {"Check1", 5, 50}, {"Check1", 6, 51}, {"Check2", 0, 64}, {"Check2", 1, 65}, {"Check2", 2, 66},
    {"Check2", 3, 68}, {"Check2", 4, 69}, {"Check2", 5, 71},
};

// The movement rows: code box, cause box (Text1 when positive, Text3 of that number when negative) and the
// row of the form whose codes they take.
struct FilaMovimiento {
    int codigo;
    int causa;
    red::FilaTa2 fila;
};

constexpr FilaMovimiento Filas[] = {{4, 5, red::FilaTa2::Alta},
                                    {6, 7, red::FilaTa2::Baja},
                                    {8, -20, red::FilaTa2::Variacion},
                                    {10, -30, red::FilaTa2::Otro}};

} // namespace

// A year of two characters or fewer with its century; an empty year stays empty rather than becoming 2000.
QString anioEntero(const QString& anio) {
    if (anio.trimmed().isEmpty() || anio.trimmed().size() > 2) return anio;
    return general::AnioConSiglo(rt::Format(rt::Val(anio), QStringLiteral("00")));
}

namespace {

bool unoDe(const QString& codigo, std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

} // namespace

VentanaTa2::VentanaTa2(general::SesionLibreria& sesion, mudral::LibreriaImprContrato& impresion)
    : VentanaContrato(MTA2(), sesion, impresion, CamposPropios{}), fila_(78, QString()) {
    on("option1", forms::Evento::Click, [this](forms::EventArgs& a) { option1_Click(a.index); });
    on("SistemaRed", forms::Evento::Click, [this](forms::EventArgs&) { SistemaRed_Click(); });
    conectaPanelRed();
    // The cause boxes of the variation and other-request rows and the RED panel's send date are the table's
    // neighbours, outside it.
    on("Text3", forms::Evento::GotFocus, [](forms::EventArgs& a) {
        a.control->SetBackColor(Blanco);
        if (a.index == 1) general::EntraFecha(*a.control);
    });
    on("Text3", forms::Evento::LostFocus, [this](forms::EventArgs& a) {
        a.control->SetBackColor(Gris);
        if (a.index == 1)
            dejaFechaEnvio();
        else
            dejaCausaOtra(a.index);
    });
    on("Text3", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        if (a.keyCode == forms::vbKeyF2 && a.index != 1) Image1_Click(a.index);
    });
    defineCampos(filas(), numeros());
}

std::vector<general::NumeroIdentificacion> VentanaTa2::numeros() {
    using general::ClaseNumero;
    // The worker's document is a tax number's unless it is a passport.
    const auto noEsPasaporte = [this] { return !marcada(QStringLiteral("option2"), 2); };
    return {
        {ClaseNumero::SeguridadSocial, {14}, QStringLiteral("del número de afiliación")},
        {ClaseNumero::Fiscal, {19}, QStringLiteral("del trabajador"), noEsPasaporte},
        {ClaseNumero::SeguridadSocial, {38}, QStringLiteral("de la cuenta de cotización")},
        {ClaseNumero::SeguridadSocial, {50}, QStringLiteral("del número de la Seguridad Social del empresario usuario")},
        {ClaseNumero::SeguridadSocial, {61}, QStringLiteral("del número de la Seguridad Social del trabajador sustituido")},
    };
}

std::vector<forms::FieldRow> VentanaTa2::filas() {
    std::vector<forms::FieldRow> filas;
    for (int i = 1; i <= TotalCajas; ++i)
        filas.push_back({.control = "Text1",
                         .index = i,
                         .leave = [this, i](forms::Control&) { dejaCaja(i); },
                         .enter = [this](forms::Control& c) { entra(c); }});
    for (const Tramo& t : TramosDeTexto)
        for (int i = t.desde; i <= t.hasta; ++i)
            filas[std::size_t(i - 1)].source = general::enFila(fila_, campoDeLaTabla(t.campo + i - t.desde));
    // The dates typed as DDMMAA; boxes 35 and 48 lose their slashes too as they are entered.
    for (const auto& [caja, campo] : {std::pair{3, 2}, std::pair{9, 5}}) {
        forms::FieldRow& fila = filas[std::size_t(caja - 1)];
        fila.source = general::enFila(fila_, campoDeLaTabla(campo));
        fila.width = 8;
        fila.check = [](forms::Control& c) { return general::DejaFecha(c); };
    }
    for (const int caja : {3, 9, 35, 48})
        filas[std::size_t(caja - 1)].enter = [this](forms::Control& c) {
            general::EntraFecha(c);
            entra(c);
        };
    // The figures of the form: the hours of the part time and the longest day, the coefficient worked out of
    // them, the three percentages, the permanence coefficient and the days.
    for (const int caja : {55, 56, 57, 58, 59, 69})
        filas[std::size_t(caja - 1)].figure = general::FormaCifra{2, false};
    for (const int caja : {66, 67, 68}) filas[std::size_t(caja - 1)].figure = general::Porcentaje;
    // The worker's and situation's codes are whole figures too, and so are the three dates typed in parts
    // (the birth, the movement and the start of the contract): a day, a month and a year.
    for (const int caja : {1, 2, 60, 70, 71}) filas[std::size_t(caja - 1)].figure = general::Entero;
    for (const int dia : {15, 33, 41}) {
        filas[std::size_t(dia - 1)].figure = general::Dia;
        filas[std::size_t(dia)].figure = general::Mes;
        filas[std::size_t(dia + 1)].figure = general::Entero;
    }
    filas[0].check = [this](forms::Control&) { return dejaTrabajador(); };
    for (const int caja : {4, 5, 6, 7, 8, 10})
        filas[std::size_t(caja - 1)].check = [this, caja](forms::Control&) { return codigoAdmitido(caja); };
    // The movement rows and the split dates are not kept box by box.
    for (const int caja : {4, 5, 6, 7, 8, 10, 15, 16, 33, 34, 41, 42}) filas[std::size_t(caja - 1)].width = 2;
    for (const int caja : {17, 35, 43}) filas[std::size_t(caja - 1)].width = 4;
    for (const Marca& m : Marcas)
        filas.push_back({.control = m.casilla,
                         .index = m.indice,
                         .source = general::enFila(fila_, campoDeLaTabla(m.campo))});
    return filas;
}

void VentanaTa2::onLoad() {
    VentanaContrato::onLoad();
    // Each cause box of its own kind follows its row's code box in the tab order.
    control(QStringLiteral("Text3"), 20).SetTabIndex(campo(8).TabIndex() + 1);
    control(QStringLiteral("Text3"), 30).SetTabIndex(campo(10).TabIndex() + 1);
    for (int i = 4; i <= 10; ++i) ponTexto(i, QString());
    for (const int i : {20, 30}) ponOculto(QStringLiteral("Text3"), i, QString());
    const store::EmpresaActiva empresa = estado().empresa();
    MuestraEmpresa(empresa.codigo, empresa.nombre, empresa.anio);
}

QString VentanaTa2::oculto(const QString& nombre, int indice) const {
    return control(nombre, indice).prop("Text").toString();
}

void VentanaTa2::ponOculto(const QString& nombre, int indice, const QString& texto) {
    control(nombre, indice).setProp("Text", texto);
}

bool VentanaTa2::marcada(const QString& nombre, int indice) const {
    return control(nombre, indice).prop("Value").toInt() != 0;
}

void VentanaTa2::marca(const QString& nombre, int indice, bool valor) {
    control(nombre, indice).setProp("Value", valor ? 1 : 0);
}

void VentanaTa2::option1_Click(int Index) {
    if (copiando_) return;
    try {
        const auto vacia = [this](std::initializer_list<int> cajas) {
            for (const int i : cajas) ponTexto(i, QString());
        };
        const auto vaciaCausas = [this](std::initializer_list<int> causas) {
            for (const int i : causas) ponOculto(QStringLiteral("Text3"), i, QString());
        };
        switch (Index) {
        case 1:
            ponTexto(4, QStringLiteral("MA"));
            vacia({6, 7, 8, 9, 10});
            vaciaCausas({20, 30});
            ponOculto(QStringLiteral("Text2"), 4, texto(4));
            ponOculto(QStringLiteral("Text2"), 5, texto(5));
            campo(4).SetFocus();
            break;
        case 2:
            ponTexto(6, QStringLiteral("MB"));
            vacia({4, 5, 8, 9, 10});
            vaciaCausas({20, 30});
            ponOculto(QStringLiteral("Text2"), 4, texto(6));
            ponOculto(QStringLiteral("Text2"), 5, texto(7));
            campo(6).SetFocus();
            break;
        case 3:
            vacia({4, 5, 6, 7, 10});
            campo(8).SetFocus();
            if (texto(8).isEmpty()) break;
            ponOculto(QStringLiteral("Text2"), 5,
                      unoDe(texto(8), {"MR", "MD"}) ? oculto(QStringLiteral("Text3"), 20)
                                                    : QStringLiteral("00"));
            if (texto(8) == u"ME") {
                muestraFechaEliminada();
                ponOculto(QStringLiteral("Text2"), 4, QStringLiteral("ME"));
                campo(9).SetFocus();
            }
            break;
        case 4:
            vacia({4, 5, 6, 7, 8, 9});
            campo(10).SetFocus();
            if (texto(10).isEmpty()) break;
            ponOculto(QStringLiteral("Text2"), 4, texto(10));
            ponOculto(QStringLiteral("Text2"), 5,
                      texto(10) == u"CD" ? oculto(QStringLiteral("Text3"), 30) : QStringLiteral("00"));
            break;
        default:
            break;
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The year of the date split from box `dia` on, with its century: a birth is never after the working date.
QString VentanaTa2::anioDeFecha(int dia) const {
    const QString anio = texto(dia + 2);
    if (dia != CajaDiaNacimiento) return anioEntero(anio);
    return general::AnioNacimientoConSiglo(anio, texto(dia), texto(dia + 1), estado().topeNacimiento());
}

void VentanaTa2::muestraFechaEliminada() {
    campo(9).SetVisible(true);
    control(QStringLiteral("Image1"), 9).SetVisible(true);
}

// Leaving a box: its own step, then the part-time coefficient, whatever the box.
void VentanaTa2::dejaCaja(int caja) {
    try {
        const QString t = texto(caja);
        switch (caja) {
        case 2:
            normaliza(2, QStringLiteral("000;; "));
            break;
        case 3:
            buscaMovimientoDelDia();
            break;
        case 4:
        case 6:
            tomaCodigo(caja);
            break;
        case 5:
        case 7:
            if (t.trimmed().isEmpty()) break;
            tomaCodigo(caja);
            campo(11).SetFocus();
            break;
        case 8:
            if (t.trimmed().isEmpty()) break;
            tomaCodigo(caja);
            control(QStringLiteral("Text3"), 20).SetFocus();
            break;
        case 9:
            buscaMovimiento();
            campo(11).SetFocus();
            break;
        case 10:
            if (t.trimmed().isEmpty()) break;
            tomaCodigo(caja);
            control(QStringLiteral("Text3"), 30).SetFocus();
            break;
        case 14:
            if (t.isEmpty()) break;
            ponOculto(QStringLiteral("Text4"), 1, t);
            ponOculto(QStringLiteral("Text4"), 3, t);
            break;
        case 15:
        case 16:
            normaliza(caja, QStringLiteral("00;; "));
            break;
        case 17:
        case 35:
        case 43:
            ponTexto(caja, anioDeFecha(caja - 2));
            break;
        case 38:
            if (!t.isEmpty()) ponOculto(QStringLiteral("Text4"), 2, t);
            break;
        case 50:
            if (!t.isEmpty()) campo(51).SetFocus();
            break;
        default:
            break;
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return;
    }
    coeficiente();
}

// The cause of the variation row (Text3(20)) or of the other-request row (Text3(30)), left with its code
// given: the hidden cause for the codes that carry one, "00" for the others, and the movement kept under the
// key shown.
void VentanaTa2::dejaCausaOtra(int caja) {
    try {
        const int codigo = caja == 20 ? 8 : 10;
        if ((caja != 20 && caja != 30) || texto(codigo).isEmpty()) return;
        if (!codigoAdmitido(caja)) {
            control(QStringLiteral("Text3"), caja).SetFocus();
            return;
        }
        tomaCodigo(caja);
        campo(caja == 20 && texto(8) == u"ME" ? 9 : 11).SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// A code is kept as typed without the blanks around it: "1" from the list or the keyboard alike.
void VentanaTa2::tomaCodigo(int caja) {
    if (caja == 20 || caja == 30) {
        const bool conCausa = caja == 20 ? unoDe(texto(8), {"MR", "MD", "ME"}) : texto(10) == u"CD";
        ponOculto(QStringLiteral("Text2"), 5,
                  conCausa ? oculto(QStringLiteral("Text3"), caja).trimmed() : QStringLiteral("00"));
        buscaMovimiento();
        if (caja == 20 && texto(8) == u"ME") muestraFechaEliminada();
        return;
    }
    const QString t = texto(caja).trimmed();
    if (t.isEmpty()) return;
    const bool esCausa = caja == 5 || caja == 7;
    ponOculto(QStringLiteral("Text2"), esCausa ? 5 : 4, t);
    if (esCausa) buscaMovimiento();
    if (caja == 8 && t == u"ME") muestraFechaEliminada();
}

void VentanaTa2::coeficiente() {
    QString horas;
    for (const int caja : {55, 56, 57, 58})
        if (!texto(caja).isEmpty()) horas = texto(caja);
    if (texto(59).isEmpty()) return;
    try {
        const double a = horas.isEmpty() ? 0 : rt::CDbl(horas);
        const double b = rt::Round(rt::CDbl(texto(59)), 0);
        ponTexto(60, b == 0 ? QString() : QString::number(static_cast<long long>(std::floor(a * 1000 / b))));
    } catch (const rt::Error&) {
        // A working day or hours that are no number give no coefficient.
        ponTexto(60, QString());
    }
}

// A worker on file fills the window; one who is not is said and empties it, keeping the focus in the worker
// box. A number left unchanged fills nothing again.
bool VentanaTa2::dejaTrabajador() {
    try {
        normaliza(1, QStringLiteral("00000;; "));
        campo(1).widget()->repaint();
        const QString codigo = texto(1);
        if (codigo == clavefich) return true;
        clavefich = codigo;
        dao::Recordset& trabajadores = tablaDe(ranuras::TrabajadoresFijo);
        if (trabajadores.RecordCount() == 0) return true;
        trabajadores.setIndex(QStringLiteral("ICampo0"));
        trabajadores.Seek(QStringLiteral("="), codigo);
        if (!trabajadores.NoMatch()) {
            Poneregistro();
            return true;
        }
        const bool enBlanco = codigo.trimmed().isEmpty();
        if (!enBlanco) forms::MsgBox(QStringLiteral("No existe trabajador con ese código"));
        LimpiaCampos(1, TotalCajas);
        return enBlanco;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    return true;
}

void VentanaTa2::LimpiaCampos(int Desde, int Hasta) {
    try {
        for (int i = Desde; i <= Hasta; ++i) {
            ponTexto(i, QString());
            campo(i).SetForeColor(Negro);
        }
        for (int i = 4; i <= 10; ++i) ponTexto(i, QString());
        for (const int i : {4, 5}) ponOculto(QStringLiteral("Text2"), i, QString());
        for (const int i : {20, 30}) ponOculto(QStringLiteral("Text3"), i, QString());
        // The window as it opens: no hidden print copy, option or mark left from the movement before.
        for (int i = 1; i <= 10; ++i) ponOculto(QStringLiteral("Text4"), i, QString());
        for (int i = 1; i <= 4; ++i) marca(QStringLiteral("option1"), i, false);
        for (int i = 0; i <= 5; ++i) marca(QStringLiteral("option2"), i, false);
        for (const Marca& m : Marcas) marca(QString::fromLatin1(m.casilla), m.indice, false);
        clavefich.clear();
        mostrado_.reset();
        control(QStringLiteral("Label3")).SetVisible(false);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaTa2::Cancela_Click() {
    SetMousePointer(11);
    LimpiaCampos(1, TotalCajas);
    campo(1).SetFocus();
    dao::DBEngine::Idle();
    SetMousePointer(0);
}

bool VentanaTa2::FaltaClave() {
    if (VentanaContrato::FaltaClave()) return true;
    for (const FilaMovimiento& f : Filas) {
        for (const int caja : {f.codigo, std::abs(f.causa)}) {
            const QString aviso = faltaEnCaja(caja);
            if (aviso.isEmpty()) continue;
            forms::MsgBox(aviso, forms::vbExclamation);
            cajaDeMovimiento(caja).SetFocus();
            return true;
        }
    }
    QString aviso;
    if (oculto(QStringLiteral("Text2"), 4).isEmpty() || oculto(QStringLiteral("Text2"), 5).isEmpty())
        aviso = FaltaMovimiento;
    else if (const QString falta = red::FaltaDeCodigos(oculto(QStringLiteral("Text2"), 4), causaDeClave());
             !falta.isEmpty())
        aviso = QStringLiteral("No se puede grabar el movimiento: ") + falta + u'.';
    if (aviso.isEmpty()) return false;
    forms::MsgBox(aviso);
    campo(4).SetFocus();
    return true;
}

forms::Control& VentanaTa2::cajaDeMovimiento(int caja) {
    return caja == 20 || caja == 30 ? control(QStringLiteral("Text3"), caja) : campo(caja);
}

// What is wrong with the code or cause in a movement row's box, checked against the row's codes and the
// causes of its movement; nothing for an empty box, nor for the cause of a code that takes none (it is kept
// as "00") or that is itself wrong (its own box says so).
QString VentanaTa2::faltaEnCaja(int caja) const {
    for (const FilaMovimiento& f : Filas) {
        if (caja != f.codigo && caja != std::abs(f.causa)) continue;
        const QString nombre = red::NombreDeFila(f.fila);
        const QString escrito =
            (caja == 20 || caja == 30 ? oculto(QStringLiteral("Text3"), caja) : texto(caja)).trimmed();
        if (escrito.isEmpty()) return {};
        const QStringList codigos = red::CodigosDeFila(f.fila);
        if (caja == f.codigo) {
            if (codigos.contains(escrito)) return {};
            return QStringLiteral("El código de %1 «%2» no es válido: debe ser %3.")
                .arg(nombre, escrito, red::UnoDe(codigos));
        }
        // Alta and Baja take their causes whatever their code box holds; the other rows by their code.
        const QString codigo = codigos.size() == 1 ? codigos[0] : texto(f.codigo).trimmed();
        const QStringList causas = red::CausasDe(codigo);
        if (causas.isEmpty() || red::CausaAdmitida(codigo, escrito)) return {};
        return QStringLiteral("La causa de %1 «%2» no es válida: debe ser %3.")
            .arg(codigos.size() == 1 ? nombre : nombre + u' ' + codigo, escrito, red::UnoDe(causas));
    }
    return {};
}

bool VentanaTa2::codigoAdmitido(int caja) {
    const QString aviso = faltaEnCaja(caja);
    if (aviso.isEmpty()) return true;
    forms::MsgBox(aviso, forms::vbExclamation);
    return false;
}

void VentanaTa2::Borrar_Click() {
    if (oculto(QStringLiteral("Text2"), 4).isEmpty() || oculto(QStringLiteral("Text2"), 5).isEmpty()) {
        forms::MsgBox(FaltaMovimiento);
        campo(4).SetFocus();
        return;
    }
    VentanaContrato::Borrar_Click();
}

QString VentanaTa2::causaDeClave() const {
    const QString movimiento = oculto(QStringLiteral("Text2"), 4);
    return unoDe(movimiento, {"CD", "MR", "MD", "ME", "MB", "MA"}) ? oculto(QStringLiteral("Text2"), 5)
                                                                   : QStringLiteral("00");
}

bool VentanaTa2::buscaContrato(dao::Recordset& movimientos) {
    // A blank date is no key: no movement is kept under it.
    if (texto(3).trimmed().isEmpty()) return false;
    movimientos.setIndex(QStringLiteral("ICampo0_1_2_3_4"));
    const rt::Date fecha = mudral::fechaDeClave(texto(3));
    const QString causa = causaDeClave();
    movimientos.Seek(QStringLiteral("="), texto(1), texto(2), fecha, oculto(QStringLiteral("Text2"), 4),
                     causa);
    // Earlier versions kept a cause of one figure picked from its list with the list's blank after it.
    if (movimientos.NoMatch() && causa.size() == 1)
        movimientos.Seek(QStringLiteral("="), texto(1), texto(2), fecha, oculto(QStringLiteral("Text2"), 4),
                         causa + u' ');
    return !movimientos.NoMatch();
}

bool VentanaTa2::confirmaGrabacion() {
    sustituidos_.clear();
    const QString trabajador = texto(1), situacion = texto(2);
    const rt::Date fecha = mudral::fechaDeClave(texto(3));
    const QString codigo = oculto(QStringLiteral("Text2"), 4);
    const QString causa = causaDeClave();
    dao::Recordset& movimientos = tabla();
    movimientos.setIndex(QStringLiteral("ICampo0_1_2_3_4"));
    const auto delDia = [&](const QString& deCodigo) {
        return !movimientos.Eof() && general::QuitaNulo(movimientos.value(M::campo0)) == trabajador &&
               general::QuitaNulo(movimientos.value(M::campo1)) == situacion &&
               movimientos.value(M::campo2).toDate() == fecha &&
               general::QuitaNulo(movimientos.value(M::campo3)) == deCodigo;
    };
    const auto guarda = [&] {
        sustituidos_.push_back({general::QuitaNulo(movimientos.value(M::campo3)),
                                general::QuitaNulo(movimientos.value(M::campo4)),
                                general::QuitaNulo(movimientos.value(M::campo77)) == u"x"});
    };

    // A movement shown with codes the form does not have, corrected into another code, replaces it when the
    // user says so; otherwise it is kept beside it.
    if (mostrado_ && !red::FaltaDeCodigos(mostrado_->codigo, mostrado_->causa).isEmpty() &&
        mostrado_->trabajador == trabajador && mostrado_->situacion == situacion && mostrado_->fecha == fecha &&
        mostrado_->codigo != codigo) {
        movimientos.Seek(QStringLiteral("="), trabajador, situacion, fecha, mostrado_->codigo, mostrado_->causa);
        if (!movimientos.NoMatch() &&
            forms::MsgBox(QStringLiteral("Este movimiento estaba grabado como %1 %2 y ahora es %3 %4.\n¿Desea "
                                         "sustituir el movimiento grabado? Si responde No, se graba además "
                                         "como otro movimiento.")
                              .arg(mostrado_->codigo, mostrado_->causa.trimmed(), codigo, causa),
                          forms::vbYesNo + forms::vbQuestion) == forms::vbYes)
            guarda();
    }

    // A worker has one movement of a code a day: one kept under another cause is replaced, or nothing is saved.
    const std::size_t mostrados = sustituidos_.size();
    QStringList otras;
    for (movimientos.Seek(QStringLiteral("="), trabajador, situacion, fecha, codigo);
         !movimientos.NoMatch() && delDia(codigo); movimientos.MoveNext()) {
        const QString otra = general::QuitaNulo(movimientos.value(M::campo4));
        if (otra.trimmed() == causa.trimmed()) continue;
        guarda();
        otras << codigo + u' ' + otra.trimmed();
    }
    dao::DBEngine::Idle();
    if (otras.isEmpty()) return true;
    if (forms::MsgBox(QStringLiteral("El trabajador %1 ya tiene grabado en la situación %2 el %3 el movimiento %4, "
                                     "y un trabajador tiene un solo movimiento de cada código al día.\n"
                                     "¿Desea sustituirlo por %5 %6? Si responde No, no se graba nada.")
                          .arg(trabajador, situacion, texto(3), otras.join(QStringLiteral(" y ")), codigo, causa),
                      forms::vbYesNo + forms::vbQuestion) != forms::vbYes) {
        sustituidos_.resize(mostrados);
        return false;
    }
    // The movement in its place keeps the RED mark of the one it replaces.
    for (const Sustituido& s : sustituidos_)
        if (s.marcado) control(QStringLiteral("Label3")).SetVisible(true);
    return true;
}

void VentanaTa2::escribe() {
    dao::inTransaction([&] {
        dao::Recordset& movimientos = tabla();
        movimientos.setIndex(QStringLiteral("ICampo0_1_2_3_4"));
        for (const Sustituido& s : sustituidos_) {
            movimientos.Seek(QStringLiteral("="), texto(1), texto(2), mudral::fechaDeClave(texto(3)), s.codigo,
                             s.causa);
            if (!movimientos.NoMatch()) movimientos.Delete();
        }
        VentanaContrato::escribe();
    });
    sustituidos_.clear();
    mostrado_ = ClaveMostrada{texto(1), texto(2), mudral::fechaDeClave(texto(3)),
                              oculto(QStringLiteral("Text2"), 4), causaDeClave()};
}

void VentanaTa2::buscaMovimiento() {
    dao::Recordset& movimientos = tabla();
    if (movimientos.RecordCount() > 0 && buscaContrato(movimientos)) AsignaRegistro();
}

void VentanaTa2::buscaMovimientoDelDia() {
    if (!oculto(QStringLiteral("Text2"), 4).isEmpty()) return buscaMovimiento();
    dao::Recordset& movimientos = tabla();
    if (movimientos.RecordCount() == 0 || texto(3).trimmed().isEmpty()) return;
    movimientos.setIndex(QStringLiteral("ICampo0_1_2_3_4"));
    const rt::Date fecha = mudral::fechaDeClave(texto(3));
    const auto delDia = [&] {
        return !movimientos.Eof() && general::QuitaNulo(movimientos.value(M::campo0)) == texto(1) &&
               general::QuitaNulo(movimientos.value(M::campo1)) == texto(2) &&
               movimientos.value(M::campo2).toDate() == fecha;
    };
    movimientos.Seek(QStringLiteral("="), texto(1), texto(2), fecha);
    if (movimientos.NoMatch()) return;
    // Of two movements on one day the user chooses one, by its kind or from the worker's list.
    movimientos.MoveNext();
    const bool otro = delDia();
    movimientos.Seek(QStringLiteral("="), texto(1), texto(2), fecha);
    if (!otro) AsignaRegistro();
}

} // namespace altavo
