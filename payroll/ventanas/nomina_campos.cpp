// The payslip screen's boxes: its field table and what entering, typing into, changing and leaving them does.
#include "payroll/ventanas/nomina.h"

#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/calculo/estado_calculo.h"
#include "payroll/ventanas/cajas_nomina.h"
#include "payroll/ventanas/historico_pantalla.h"
#include "payroll/ventanas/situacion_nomina.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "general/core/importes.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/dao/engine.h"
#include "platform/forms/containers.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/units.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace rendak {
namespace {

using general::ConvierteNumero;

namespace N = campos::Nomina;

// How a box shows and saves its field.
enum class Enlace {
    Texto,      // the field's text; the box's text trimmed
    Lista,      // a list: its text, trimmed
    Cuenta,     // the contribution account: digits stored, shown 2/7/2 with slashes
    Afiliacion, // the affiliation number: digits stored, shown 2/8/2 with slashes
    Fecha,      // a date typed DDMMAA, shown and kept as "dd/mm/yy"
};

// The field table: the boxes of a run of fields, how they bind, and how many characters a box takes when
// it is not its field's width.
struct Campos {
    schema::Campo primero;
    schema::Campo ultimo;
    Enlace enlace;
    int ancho = 0;
};

constexpr Campos kCampos[] = {
    {N::campo0, N::campo0, Enlace::Texto},        {N::campo1, N::campo1, Enlace::Lista},
    {N::campo2, N::campo6, Enlace::Texto},        {N::campo7, N::campo7, Enlace::Cuenta, 13},
    {N::campo8, N::campo10, Enlace::Texto},       {N::campo11, N::campo11, Enlace::Afiliacion, 14},
    {N::campo12, N::campo13, Enlace::Texto},      {N::campo14, N::campo14, Enlace::Fecha, 8},
    {N::campo15, N::campo155, Enlace::Texto},     {N::campo156, N::campo156, Enlace::Fecha, 8},
    {N::campo157, N::campo157, Enlace::Lista},    {N::campo158, N::campo161, Enlace::Texto},
    {N::campo162, N::campo162, Enlace::Fecha, 8}, {N::campo163, N::campo163, Enlace::Lista},
    {N::campo164, N::campo167, Enlace::Texto},    {N::campo168, N::campo168, Enlace::Fecha, 8},
    {N::campo169, N::campo169, Enlace::Lista},    {N::campo170, N::campo176, Enlace::Texto},
    {N::campo177, N::campo177, Enlace::Texto, 2}, // the month of the payslip's date
    {N::campo178, N::campo180, Enlace::Texto},
};

// A field of the payslip record as its box shows and saves it.
class CampoNomina : public forms::FieldSource {
public:
    CampoNomina(RegistroNomina& registro, const store::Sesion& sesion, int campo, Enlace enlace)
        : registro_(registro), sesion_(sesion), campo_(campo), enlace_(enlace) {}

    // The field's width in the table; a list takes no limit.
    int width() const override {
        const store::Tabla& tabla = sesion_.tabla(ranuras::Nomina);
        return tabla && enlace_ != Enlace::Lista ? tabla->Fields()(campo_).Size() : 0;
    }
    QString read() const override {
        switch (enlace_) {
        case Enlace::Cuenta:
            return PonBarrasCodigo(registro_[campo_], 7);
        case Enlace::Afiliacion:
            return PonBarrasCodigo(registro_[campo_], 8);
        default:
            return registro_[campo_];
        }
    }
    void write(const QString& text) override {
        switch (enlace_) {
        case Enlace::Cuenta:
            registro_[campo_] = QuitaBarrasCodigo(text, N::campo7.ancho);
            break;
        case Enlace::Afiliacion:
            registro_[campo_] = QuitaBarrasCodigo(text, N::campo11.ancho);
            break;
        default:
            registro_[campo_] = text.trimmed();
        }
    }

private:
    RegistroNomina& registro_;
    const store::Sesion& sesion_;
    int campo_;
    Enlace enlace_;
};

bool entre(int i, int primero, int ultimo) {
    return i >= primero && i <= ultimo;
}

// The boxes whose percentage gives the amount after it from the base before it.
bool esPorcentaje(int i) {
    return i == caja::PorcentajeComunes || i == caja::PorcentajeDesempleo || i == caja::PorcentajeFormacion ||
           i == caja::PorcentajeHorasEstructurales || i == caja::PorcentajeHorasNoEstructurales ||
           i == caja::PorcentajeIRPF;
}

// The amount boxes that the totals add.
bool esImporte(int i) {
    if (entre(i, caja::PrimeraLinea, caja::UltimoImporteLinea))
        return (i - caja::PrimeraLinea) % caja::CajasPorLinea == 2;
    if (entre(i, caja::PrimeraDeduccion, caja::UltimoImporteDeduccion))
        return (i - caja::PrimeraDeduccion) % caja::CajasPorLinea == 2;
    return i == caja::CuotaComunes || i == caja::CuotaDesempleo || i == caja::CuotaFormacion ||
           i == caja::CuotaHorasEstructurales || i == caja::CuotaHorasNoEstructurales ||
           i == caja::TotalAportaciones || i == caja::RetencionIRPF || i == caja::Anticipos ||
           i == caja::RetencionEspecie;
}

// Whether box i of a sick-leave row is the one that `primera` is of the first row.
bool enFilaIT(int i, int primera) {
    return (i - caja::FechaIT) % caja::CajasPorFilaIT == primera - caja::FechaIT;
}

// The amounts worked out from the lines: the totals, the bases and the sick-leave rows' base and benefit.
bool esOtroImporte(int i) {
    if (entre(i, caja::FechaIT, caja::FechaIT + caja::FilasIT * caja::CajasPorFilaIT - 1))
        return enFilaIT(i, caja::BaseIT) || enFilaIT(i, caja::ImporteIT);
    return entre(i, caja::TotalDevengado, caja::ProrrataPagas) || i == caja::BaseComunes ||
           i == caja::BaseDesempleo || i == caja::BaseFormacion || i == caja::BaseHorasEstructurales ||
           i == caja::BaseHorasNoEstructurales || i == caja::BaseIRPF || i == caja::BaseEspecie ||
           i == caja::TotalDeducir || i == caja::Liquido || i == caja::ImporteHorasComplementarias;
}

// The boxes of whole numbers: the key, codes, the period's and the payslip's dates in parts, days.
bool esEntero(int i) {
    if (entre(i, caja::FechaIT, caja::FechaIT + caja::FilasIT * caja::CajasPorFilaIT - 1))
        return enFilaIT(i, caja::DiasCotizacionIT) || enFilaIT(i, caja::DiasPrestacionIT);
    return i == caja::Mes || i == caja::Trabajador || i == caja::Situacion || i == caja::LibroMatricula ||
           i == caja::GrupoCotizacion || entre(i, caja::DiaDesde, caja::TotalDias) ||
           entre(i, caja::DiaNomina, caja::AnioNomina) || caja::esCodigoConcepto(i);
}

// The figure of a box: a percentage is never negative; an amount of the payslip may be.
std::optional<general::FormaCifra> cifraDe(int i) {
    if (esPorcentaje(i) || i == caja::PorcentajeEspecie) return general::Porcentaje;
    if (esImporte(i) || esOtroImporte(i)) return general::ImporteConSigno;
    if (esEntero(i)) return general::Entero;
    if (i == caja::HorasComplementarias) return general::FormaCifra{2, false};
    return std::nullopt;
}

// The boxes that take leading zeros up to their length.
bool llevaCeros(int i) {
    return i == caja::Mes || i == caja::Trabajador || i == caja::Situacion || i == caja::DiaDesde ||
           i == caja::MesDesde || i == caja::MesHasta || i == caja::AnioHasta || i == caja::DiaNomina ||
           i == caja::MesNomina;
}

QString numeroTexto(double valor) {
    return rt::CStr(valor);
}

} // namespace

std::vector<forms::FieldRow> Nomina::filas() {
    std::vector<forms::FieldRow> filas;
    for (const Campos& grupo : kCampos) {
        for (int i = grupo.primero; i <= grupo.ultimo; ++i) {
            forms::FieldRow fila{
                .control = grupo.enlace == Enlace::Lista ? QStringLiteral("Combo1") : QStringLiteral("Text1"),
                .index = i,
                .source = std::make_shared<CampoNomina>(registro_, sesion_, i, grupo.enlace),
                .width = grupo.ancho,
            };
            if (grupo.enlace != Enlace::Lista && grupo.enlace != Enlace::Fecha) fila.figure = cifraDe(i);
            if (grupo.enlace == Enlace::Fecha)
                fila.check = general::DejaFecha;
            else if (grupo.enlace != Enlace::Lista)
                fila.leave = [this](forms::Control& caja) { deja(caja); };
            fila.enter = [this](forms::Control& caja) { entra(caja); };
            filas.push_back(std::move(fila));
        }
    }
    const auto consulta = [&filas](int i, std::function<void()> abre) {
        forms::FieldRow& fila = filas[i];
        fila.lookup = std::move(abre);
        fila.picture = QStringLiteral("Image1");
    };
    consulta(caja::Tipo, [this] { consultaTipo(); });
    consulta(caja::Trabajador, [this] { consultaTrabajador(); });
    consulta(caja::Situacion, [this] { consultaSituacion(); });
    for (int i = caja::Primera; i <= caja::Ultima; ++i)
        if (caja::esCodigoConcepto(i)) consulta(i, [this, i] { consultaConcepto(i); });
    for (int fila = 0; fila < caja::FilasIT; ++fila) {
        const int i = caja::TipoIT + fila * caja::CajasPorFilaIT;
        consulta(i, [this, i] { consultaTipoIT(i); });
    }
    // F3 in the month box, or its picture, lists the worker's stored payslips.
    forms::FieldRow& mes = filas[caja::Mes];
    mes.lookup = [this] { consultaNominas(); };
    mes.picture = QStringLiteral("Image2");
    mes.lookupKey = forms::vbKeyF1 + 2;
    return filas;
}

// --- Entering
// -------------------------------------------------------------------------------------------------

void Nomina::entra(forms::Control& c) {
    const int i = c.Index();
    if (i == caja::FechaAntiguedad) {
        // The seniority date is edited as six digits, whatever the year's length it was shown with.
        const QString fecha = c.prop("Text").toString().trimmed();
        if (fecha.contains(u'/')) c.setProp("Text", fecha.left(2) + fecha.mid(3, 2) + fecha.right(2));
    } else if (RegistroNomina::esFecha(i)) {
        general::EntraFecha(c);
    }
    verCaja(c);
}

// Brings a box into view: the picture scrolls the least that shows the box whole.
void Nomina::verCaja(const forms::Control& c) {
    const forms::Control& picture = control(QStringLiteral("PctNomina"));
    const int arriba = forms::pixelsToTwips(c.widget()->mapTo(picture.widget(), QPoint(0, 0)).y());
    const int abajo = arriba + c.Height();
    const int visible = control(QStringLiteral("FrameNomina")).Height();
    const int margen = forms::pixelsToTwips(8);
    const int desde = -picture.Top();
    if (arriba - margen < desde)
        desplaza(-(arriba - margen));
    else if (abajo + margen > desde + visible)
        desplaza(-(abajo + margen - visible));
}

// The picture follows the bar (its Scrolls).
void Nomina::desplaza(int top) {
    auto& barra = get<forms::ScrollBar>(QStringLiteral("VScroll1"));
    barra.SetValue(std::clamp(top, barra.Max(), barra.Min()));
}

// --- Typing
// -------------------------------------------------------------------------------------------------

// The sick-leave type lists take "1", "2" or "3" in place of what they show, and Backspace empties them.
void Nomina::teclaTipoIT(forms::EventArgs& a) {
    if (a.index == caja::Tipo) return;
    const int tecla = a.keyAscii;
    a.keyAscii = 0;
    if (tecla == forms::vbKeyBack)
        a.control->setProp("Text", QString());
    else if (tecla >= '1' && tecla <= '3')
        a.control->setProp("Text", QString(QChar(tecla)));
}

// --- Changing ---------------------------------------------------------------------------------------------

void Nomina::cambia(int i) {
    if (i == caja::TotalDevengado || i == caja::TotalDeducir)
        ponTexto(caja::Liquido, numeroTexto(importe(caja::TotalDevengado) -
                                            importe(caja::TotalDeducir)));
    if (i != caja::Liquido || moneda_ != QLatin1String("P")) return;
    // The net pay in euros; without a rate there is nothing to show.
    const double cambio = ConvierteNumero(sesion_.empresa().cambioEuro);
    const QString euros =
        cambio == 0 ? QString()
                    : general::FormateaImporte(kAnchoImporte, importe(caja::Liquido) / cambio,
                                               "112 S");
    control(QStringLiteral("Text2"))
        .setProp("Text", euros.isEmpty() ? QString() : numeroTexto(ConvierteNumero(euros)));
}

QString Nomina::formato() const {
    return formatoImporte(moneda_ == QLatin1String("E"));
}

QString Nomina::SumaTotales(int primero, int ultimo) {
    QString total;
    for (int i = primero; i <= ultimo; ++i) {
        if (!esImporte(i) || texto(i).isEmpty()) continue;
        total = general::FormateaImporte(kAnchoImporte, ConvierteNumero(total) + importe(i),
                                         formato());
    }
    return total;
}

// --- Leaving
// ------------------------------------------------------------------------------------------------

void Nomina::deja(forms::Control& c) {
    const int i = c.Index();
    if (i == caja::Mes || i == caja::MesDesde || i == caja::MesHasta) {
        const double mes = importe(i);
        if (!texto(i).isEmpty() && !(mes > 0 && mes < 13)) {
            avisa(QStringLiteral("El mes introducido no es válido"));
            ponTexto(i, QString());
            return;
        }
    }
    if (i == caja::DiaDesde || i == caja::DiaHasta)
        ponTexto(caja::TotalDias, numeroTexto(importe(caja::DiaHasta) -
                                              importe(caja::DiaDesde) + 1));
    if (llevaCeros(i) && !texto(i).trimmed().isEmpty())
        ponTexto(i, texto(i).rightJustified(c.prop("MaxLength").toInt(), u'0'));
    if (i == caja::Trabajador) dejaTrabajador();
    if (i == caja::Situacion) {
        dejaSituacion();
        return;
    }
    if (esPorcentaje(i)) {
        if (texto(i - 1).isEmpty()) return;
        dejaPorcentaje(i);
    }
    if (entre(i, caja::PrimeraLinea, caja::UltimoImporteLinea)) {
        const QString total = SumaTotales(caja::PrimeraLinea, caja::UltimoImporteLinea);
        ponTexto(caja::TotalDevengado, total);
        if (ConvierteNumero(total) != 0) ponTexto(caja::BaseIRPF, numeroTexto(ConvierteNumero(total)));
    }
    if (entre(i, caja::CuotaComunes, caja::CuotaHorasNoEstructurales)) {
        ponTexto(caja::TotalAportaciones, SumaTotales(caja::CuotaComunes, caja::CuotaHorasNoEstructurales));
        ponTexto(caja::TotalDeducir, SumaTotales(caja::TotalAportaciones, caja::UltimoImporteDeduccion));
    }
    if (entre(i, caja::RetencionIRPF, caja::UltimoImporteDeduccion))
        ponTexto(caja::TotalDeducir, SumaTotales(caja::TotalAportaciones, caja::UltimoImporteDeduccion));
    if (caja::esCodigoConcepto(i)) dejaConcepto(i);
}

// The period is the whole month of the current year until the situation says otherwise, and the situation box
// takes the worker's latest situation.
void Nomina::dejaTrabajador() {
    const QString mes = texto(caja::Mes).trimmed();
    const QString anio = QString::number(rt::Year(rt::Today()));
    ponTexto(caja::DiaDesde, QStringLiteral("01"));
    ponTexto(caja::MesDesde, mes);
    ponTexto(caja::MesHasta, mes);
    ponTexto(caja::AnioDesde, anio);
    ponTexto(caja::AnioHasta, anio);
    ponTexto(caja::DiaHasta, general::DiasMes(mes, anio));
    try {
        const QString situacion = UltimaSituacion(sesion_, texto(caja::Trabajador));
        if (!situacion.isEmpty()) ponTexto(caja::Situacion, situacion);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// A complete key shows the stored payslip, or prepares a new one from the worker's situation. The payslip
// already on the screen stays as typed.
void Nomina::dejaSituacion() {
    if (texto(caja::Mes).trimmed().isEmpty() || tipo(caja::Tipo).isEmpty() ||
        texto(caja::Trabajador).trimmed().isEmpty())
        return;
    if (claveEnPantalla() == claveMostrada_) return;
    LimpiaCampos(caja::NombreEmpresa, caja::Ultima);
    try {
        dao::Recordset& nominas = sesion_.tablaAbierta(ranuras::Nomina);
        const RegistroNomina clave = AsignaNomina();
        if (nominas.RecordCount() > 0) {
            nominas.Seek(QStringLiteral("="), clave.clave());
            dao::DBEngine::Idle();
            if (!nominas.NoMatch()) {
                MuestraNomina();
                return;
            }
        }
        guardada_ = false;
        CargaSituacion(sesion_, *this, rt::Today());
        // The payroll run's payslip of the key is not this window's: the user who looks for it is told.
        if (HayHistorico(sesion_, clave.clave()))
            forms::MsgBox(sinNominaGuardada() +
                              QStringLiteral(" La de esta clave está calculada: la que se prepara ahora con los "
                                             "datos del trabajador, si la graba, sustituirá en el histórico a "
                                             "la calculada."),
                          forms::vbInformation);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    claveMostrada_ = claveEnPantalla();
}

void Nomina::dejaPorcentaje(int i) {
    ponTexto(i, numeroTexto(importe(i)));
    ponTexto(i + 1, general::FormateaImporte(kAnchoImporte,
                                             importe(i - 1) * importe(i) / 100,
                                             formato()));
}

// A concept code names a concept of the catalogue, whose reduced text the line shows, and stands once on the
// payslip.
void Nomina::dejaConcepto(int i) {
    const int textoCorto = i + 1;
    if (texto(i).isEmpty()) {
        ponTexto(textoCorto, QString());
    } else {
        ponTexto(i, rt::Format(cifra(i), QStringLiteral("000;; ")));
        try {
            dao::Recordset& conceptos = sesion_.tablaAbierta(ranuras::ConceptosNOM);
            conceptos.setIndex(QStringLiteral("ICampo0"));
            conceptos.Seek(QStringLiteral("="), texto(i).trimmed());
            if (conceptos.NoMatch()) {
                avisa(QStringLiteral("El concepto seleccionado no existe"));
                ponTexto(textoCorto, QString());
            } else {
                ponTexto(textoCorto, general::QuitaNulo(conceptos.value(campos::ConceptosNOM::campo2)));
                campo(textoCorto).SetFocus();
            }
        } catch (const rt::Error& error) {
            general::MuestraError(error);
        }
    }
    const QString codigo = texto(i);
    if (codigo.trimmed().isEmpty()) return;
    for (int otra = caja::Primera; otra <= caja::Ultima; ++otra) {
        if (otra == i || !caja::esCodigoConcepto(otra) || texto(otra) != codigo) continue;
        avisa(QStringLiteral("Los conceptos no se pueden repetir"));
        for (int k = 0; k < caja::CajasPorLinea; ++k) ponTexto(i + k, QString());
        return;
    }
}

// --- The key
// ------------------------------------------------------------------------------------------------

QString Nomina::tipo(int indice) const {
    return get<forms::ComboBox>(QStringLiteral("Combo1"), indice).Text().trimmed();
}

void Nomina::ponTipo(int indice, const QString& valor) {
    auto& lista = get<forms::ComboBox>(QStringLiteral("Combo1"), indice);
    if (lista.Style() == 0) {
        lista.SetText(valor);
        return;
    }
    int elegido = -1;
    for (int k = 0; k < lista.ListCount(); ++k)
        if (lista.List(k) == valor) elegido = k;
    lista.SetListIndex(elegido);
}

QString Nomina::claveEnPantalla() const {
    return QStringList{texto(caja::Mes).trimmed(), tipo(caja::Tipo), texto(caja::Trabajador).trimmed(),
                       texto(caja::Situacion).trimmed()}
        .join(u'|');
}

} // namespace rendak
