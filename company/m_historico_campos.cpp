// The payroll history window's boxes: its field table, the kind options, what entering and leaving the boxes
// does, and the two browse buttons of arrears.
#include "company/m_historico.h"

#include "employees/incidencias/busquedas_trabajador.h"
#include "employees/incidencias/filas_clave.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/dao/engine.h"
#include "platform/forms/buttons.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace firmex {
namespace {

namespace h = campos::Historico;
namespace tc = campos::HistoricoTc;
namespace tv = campos::TrabajadoresVar;

constexpr std::uint32_t Blanco = 0xFFFFFF;

// Text1(i) shows, for i = 1 to 25, these fields of the payslip row.
constexpr schema::Campo cajasPago[] = {
    h::campo1,  h::campo2,  h::campo3,  h::campo7,  h::campo8,  h::campo9,  h::campo10,
    h::campo11, h::campo12, h::campo13, h::campo14, h::campo15, h::campo16, h::campo17,
    h::campo18, h::campo19, h::campo20, h::campo21, h::campo22, h::campo23, h::campo24,
    h::campo25, h::campo26, h::campo27, h::campo28,
};
// And, for i = 26 to 36, these fields of the contribution line; the date is typed DDMMAA and shown
// "dd/mm/yy".
constexpr schema::Campo cajasLinea[] = {
    tc::campo7,  tc::campo8,  tc::campo9,  tc::campo10, tc::campo11, tc::campo12,
    tc::campo13, tc::campo14, tc::campo15, tc::campo16, tc::campo17,
};
constexpr int kCajaNumero = 26;
constexpr int kCajaFecha = 36;
constexpr int kAnchoFecha = 8;
// The payslip's amounts and the line's, and the payslip's withholding percentage and applicable rate: the
// history keeps none of them negative.
constexpr int cajasImporte[] = {4, 5, 6, 7, 8, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 30, 35};
constexpr int cajasPorcentaje[] = {9, 25};
// The years, months, codes, days and the date typed as DDMMAA: whole numbers.
constexpr int cajasEnteras[] = {10, 11, 12, 24, 27, 28, 29, 31, 32, 33, 34, kCajaFecha};
// The boxes with a lookup.
constexpr int cajasConsulta[] = {2, 3, 12, 27, 29, 31, 32, 34};

// The situation's defaults and the boxes they go into.
constexpr std::pair<int, int> defectosSituacion[] = {
    {tv::campo44, 9}, {tv::campo17, 12}, {tv::campo19, 32}, {tv::campo15, 27}};

} // namespace

std::vector<forms::FieldRow> MHistorico::filas() {
    std::vector<forms::FieldRow> filas;
    const auto entrada = [this](forms::Control& caja) { entra(caja); };
    const auto salida = [this](forms::Control& caja) { deja(caja); };
    int caja = 1;
    for (const schema::Campo& campo : cajasPago)
        filas.push_back({.control = "Text1",
                         .index = caja++,
                         .source = general::enFila(pago_, campo),
                         .leave = salida,
                         .enter = entrada});
    for (const schema::Campo& campo : cajasLinea)
        filas.push_back({.control = "Text1",
                         .index = caja++,
                         .source = general::enFila(linea_, campo),
                         .leave = salida,
                         .enter = entrada});
    // A key box shows a negative number with its sign, which the key check then refuses.
    for (int conSigno : {1, 2, 3, kCajaNumero}) {
        filas[conSigno - 1].width = filas[conSigno - 1].source->width() + 1;
        filas[conSigno - 1].figure = general::FormaCifra{0, true};
    }
    for (int entera : cajasEnteras) filas[entera - 1].figure = general::Entero;
    for (int importe : cajasImporte) filas[importe - 1].figure = general::Importe;
    for (int porcentaje : cajasPorcentaje) filas[porcentaje - 1].figure = general::Porcentaje;
    forms::FieldRow& fecha = filas[kCajaFecha - 1];
    fecha.width = kAnchoFecha;
    fecha.check = [](forms::Control& c) { return general::DejaFecha(c); };
    for (int conConsulta : cajasConsulta) {
        filas[conConsulta - 1].lookup = [this, conConsulta] { consulta(conConsulta); };
        filas[conConsulta - 1].picture = QStringLiteral("Image1");
    }
    return filas;
}

void MHistorico::entra(forms::Control& caja) {
    campoActual_ = caja.Index();
    if (campoActual_ == kCajaFecha) general::EntraFecha(caja);
}

QString MHistorico::formato(int caja, const QString& mascara) const {
    return rt::Format(cifra(caja), mascara);
}

void MHistorico::deja(forms::Control& caja) {
    SituacionRejilla_.clear();
    try {
        switch (caja.Index()) {
        case 1:
            ponTexto(1, formato(1, QStringLiteral("00;; ")));
            break;
        case 2:
            dejaTrabajador();
            break;
        case 3:
            dejaSituacion();
            break;
        case 25:
            if (pestana() == 0) enfoca(kCajaNumero);
            break;
        case kCajaNumero:
            dejaLinea();
            break;
        case kCajaFecha:
            control(QStringLiteral("Command1")).SetFocus();
            break;
        default:
            break;
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// A worker without situations is refused; otherwise the situation that began last is proposed and its
// payslip loaded. The focus then waits in the situation box with the proposal selected, so that a situation
// typed there replaces it, as in every other window, instead of landing on a stored figure.
void MHistorico::dejaTrabajador() {
    ponTexto(2, formato(2, QStringLiteral("00000;; ")));
    if (!tieneFilas(ranuras::TrabajadoresVar)) return;
    const auto empresa =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(estado(), schema::DatabaseKind::Company));
    const QString situacion = obrant::SituacionUltima(*empresa, texto(2));
    if (situacion.isEmpty()) {
        forms::MsgBox(QStringLiteral("No existe Nº de Trabajador"));
        ponTexto(2, QString());
        campo(2).SetFocus();
        return;
    }
    ponTexto(3, situacion);
    SituacionRejilla_.clear();
    dejaSituacion();
    forms::Control& caja = campo(3);
    caja.SetFocus();
    caja.setProp("SelStart", 0);
    caja.setProp("SelLength", int(texto(3).size()));
}

void MHistorico::dejaSituacion() {
    ponTexto(3, formato(3, QStringLiteral("000;; ")));
    if (!texto(2).isEmpty()) {
        LimpiaEntrada(4);
        if (const std::optional<QString> nombre = nombreTrabajador(texto(2)))
            control(QStringLiteral("Nomtrab")).setProp("Caption", *nombre);
        if (buscaSituacion()) ponDefectosSituacion();
        if (!texto(3).isEmpty()) {
            if (tieneFilas(ranuras::Historico)) {
                dao::Recordset& t = estado().tablaAbierta(ranuras::Historico);
                if (!obrant::BuscaClaveLibre(t, QStringLiteral("ICampo0_1_2_3"),
                                             clave(TipoActual_).valores())) {
                    PreparaEntrada();
                } else {
                    CargaHistorico();
                    campo(2).SetBackColor(Blanco);
                    SetMousePointer(11);
                    CargaRejilla(TipoActual_, texto(kCajaNumero));
                    muestraAtrasos();
                }
            }
            SituacionRejilla_ = texto(3);
        }
    }
    if (texto(3).isEmpty()) enfoca(3);
}

// The worker's situation of the key boxes, where the save and the defaults read it; false when the worker
// has no such situation.
bool MHistorico::buscaSituacion() {
    return tieneFilas(ranuras::TrabajadoresVar) &&
           obrant::BuscaClaveLibre(estado().tablaAbierta(ranuras::TrabajadoresVar),
                                   QStringLiteral("ICampo0_1"), {texto(2), texto(3)}) &&
           general::QuitaNulo(estado().tablaAbierta(ranuras::TrabajadoresVar).value(tv::campo0)) == texto(2);
}

void MHistorico::ponDefectosSituacion() {
    dao::Recordset& situacion = estado().tablaAbierta(ranuras::TrabajadoresVar);
    for (const auto& [campo, caja] : defectosSituacion) {
        const QString valor = general::QuitaNulo(situacion.value(campo));
        if (rt::Val(valor) != 0) ponTexto(caja, valor);
    }
}

// The browse buttons of arrears show when the arrears payslip found has another one of a later code after
// it in the table.
void MHistorico::muestraAtrasos() {
    const double tipo = rt::Val(TipoActual_);
    if (TipoActual_ != CodigoTipo(3) && TipoActual_ != CodigoTipo(4)) return;
    dao::Recordset& t = estado().tablaAbierta(ranuras::Historico);
    const std::optional<dao::Bookmark> encontrada = marcaActual(t);
    t.MoveNext();
    if (!t.Eof() && rt::Val(general::QuitaNulo(t.value(h::campo0))) > tipo) {
        control(QStringLiteral("SSCommand1")).SetVisible(true);
        control(QStringLiteral("SSCommand2")).SetVisible(true);
    }
    if (encontrada) t.setBookmark(*encontrada);
}

void MHistorico::dejaLinea() {
    ponTexto(kCajaNumero, formato(26, QStringLiteral("00;; ")));
    if (buscaLinea(texto(kCajaNumero))) {
        pp_ = 0;
        QuitaMarcaLineas();
        MarcaPrimeraLinea();
        CargaLineaTc();
    } else if (cifra(27) == 0) {
        LimpiaEntrada(98);
    }
    if (texto(kCajaNumero).isEmpty()) enfoca(kCajaNumero);
}

void MHistorico::eligeTipo(int opcion) {
    TipoActual_ = CodigoTipo(opcion);
    SituacionRejilla_.clear();
}

// One payslip back or on among those of arrears (codes 30 to 49), or of arrears of extra pay (50 on), in the
// table's key order; the window stays on the payslip it shows when the next one is of another kind.
void MHistorico::navegaAtrasos(bool atras) {
    SetMousePointer(11);
    try {
        dao::Recordset& t = estado().tablaAbierta(ranuras::Historico);
        if (t.RecordCount() > 0) {
            const std::optional<dao::Bookmark> mostrada = marcaActual(t);
            if (atras && !t.Bof()) t.MovePrevious();
            if (!atras && !t.Eof()) t.MoveNext();
            if (t.Bof()) t.MoveFirst();
            if (t.Eof()) t.MoveLast();
            const QString tipo = general::QuitaNulo(t.value(h::campo0));
            if (EsAtrasos(TipoActual_) && EsAtrasos(tipo)) {
                cargaPago(tipo);
            } else if (EsAtrasosPagas(tipo) && (atras || EsAtrasosPagas(TipoActual_))) {
                // No contribution line is kept for these.
                CargaHistorico();
                if (hayLinea(1)) vaciaRejilla();
            } else if (mostrada) {
                t.setBookmark(*mostrada);
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

} // namespace firmex
