/*
 * Runs the work-centre window: VentanaMaestra supplies the common behaviour from a static
 * description, and this code adds the entity's check and lookup, the three account numbers and the
 * calendar of holidays. The holidays are held in festivos_ and not in boxes; showing a record
 * reads them from its fields, and AsignaCampos writes them back. The calendar asks for its bold
 * days through GetDayBold, so the methods that change festivos_ call Refresh afterwards.
 */
#include "masters/m_centros.h"

#include "masters/copia_consulta.h"

#include "store/schema/campos.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/forms/month_view.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace basteo {
namespace {

namespace C = campos::Centros;

// The boxes of the entity's code and name.
constexpr int kCajaEntidad = 17;
// The control-digit boxes of the three contribution accounts, each after the account's province and number.
constexpr int kCajasDigitosCuenta[] = {10, 13, 16};

// Serves the two check digits of an account as well as its province code.
const QString kProvincia = QStringLiteral("00");
const QString kCuenta = QStringLiteral("0000000;; ");
const QString kCuatroCifras = QStringLiteral("0000;; ");

// Built on the first call and kept until the program ends, so references to it stay valid. The
// order of cajas gives the box numbers: the first is Text1(1), so box 17 is campo16. Inserting a
// box before the entity means changing kCajaEntidad, and one before an account's check digits
// means changing kCajasDigitosCuenta.
const FichaMaestra& fichaCentros() {
    static const FichaMaestra ficha{
        .nombre = "MCentros",
        .layout = "m_centros",
        .titulo = "Centros",
        .contextoAyuda = 20012,
        .ranura = ranuras::Centros,
        .ayudaGrabar = " Graba los datos del Centro ",
        .ayudaBorrar = " Borra los datos del Centro ",
        .ayudaPendientes = " Relación de Centros ",
        // The three accounts: province code, number and check digits.
        .cajas = {{C::campo0},
                  {C::campo1},
                  {C::campo2},
                  {C::campo3},
                  {C::campo4, {}, general::Entero},
                  {C::campo5},
                  {C::campo6, {}, general::Entero},
                  {C::campo7, kProvincia, general::Entero},
                  {C::campo8, kCuenta, general::Entero},
                  {C::campo9, kProvincia, general::Entero},
                  {C::campo10, kProvincia, general::Entero},
                  {C::campo11, kCuenta, general::Entero},
                  {C::campo12, kProvincia, general::Entero},
                  {C::campo13, kProvincia, general::Entero},
                  {C::campo14, kCuenta, general::Entero},
                  {C::campo15, kProvincia, general::Entero},
                  {C::campo16, kCuatroCifras, general::Entero},
                  {C::campo17},
                  {C::campo18, kCuatroCifras, general::Entero}},
        .mascaraClave = "000;; ",
        .faltaClave = "Es preciso introducir el Nº del Centro",
        .faltaDescripcion = "Es preciso introducir la Descripción",
        .navegacion = Navegacion::DesdeMarca,
        .anteriorDaLaVuelta = true,
        .indiceAlDejar = true,
        .copia = CopiaConsulta::CargaRegistroConsulta,
        // The province code of the general account is listed, though no column shows it.
        .camposListado = {C::campo1, C::campo0, C::campo2, C::campo3, C::campo4, C::campo5, C::campo6,
                          C::campo7},
        .columnas = {{"Descripción", 0, 750},
                     {"Nº de Centro", 1, 1050},
                     {"Domicilio del Centro", 0, 1800},
                     {"Población", 0, 1400},
                     {"Código Postal", 1, 600},
                     {"Provincia", 0, 1500},
                     {"Teléfono", 1, 950}},
        .tituloListado = "Listados de Centros de Trabajo",
    };
    return ficha;
}

} // namespace

MCentros::MCentros(general::SesionLibreria& sesion)
    : VentanaMaestra(fichaCentros(), sesion, SinTablaDeCampos{}), festivos_(sesion.sesion.empresa().anio) {
    // The three contribution accounts: general, training contracts and the assimilated regime.
    std::vector<general::NumeroIdentificacion> cuentas;
    // An account is three neighbouring boxes known by the last one: 10 stands for boxes 8, 9 and
    // 10, the province, the number and the check digits.
    for (const int digitos : kCajasDigitosCuenta)
        cuentas.push_back({general::ClaseNumero::SeguridadSocial,
                           {digitos - 2, digitos - 1, digitos},
                           QStringLiteral("de la cuenta de cotización")});
    // The rows are defined in this body because filasCentros ties the entity's row to methods of
    // this class.
    defineFilas(filasCentros(), std::move(cuentas));
    control(QStringLiteral("TrasladarDatos"))
        .SetToolTipText(QStringLiteral("Traspasa días festivos de otro centro"));
    on("TrasladarDatos", forms::Evento::Click, [this](forms::EventArgs&) { TrasladarDatos_Click(); });
    on("MonthView1", forms::Evento::DateClick, [this](forms::EventArgs& a) { pulsaDia(a.date); });
    on("MonthView1", forms::Evento::GetDayBold, [this](forms::EventArgs& a) { MarcaFestivos(a); });
}

// Takes the base's rows and alters only the entity's code. Rows count from 0 and boxes from 1, so
// box 17 is row 16. The lambdas hold this, so the rows must not be used after the window is gone.
std::vector<forms::FieldRow> MCentros::filasCentros() {
    std::vector<forms::FieldRow> filas = VentanaMaestra::filas();
    forms::FieldRow& entidad = filas[kCajaEntidad - 1];
    entidad.check = [this](forms::Control&) { return dejaEntidad(); };
    entidad.lookup = [this] { consultaEntidad(); };
    entidad.picture = QStringLiteral("Image1");
    return filas;
}

forms::MonthView& MCentros::calendario() const {
    return get<forms::MonthView>(QStringLiteral("MonthView1"));
}

// The calendar spans the working year and opens on today's day and month in it.
void MCentros::onLoad() {
    VentanaMaestra::onLoad();
    const int anio = festivos_.anio();
    forms::MonthView& c = calendario();
    c.SetMinDate(QDate(anio, 1, 1));
    c.SetMaxDate(QDate(anio, 12, 31));
    const rt::Date hoy = rt::Today();
    const int mes = rt::Month(hoy);
    const int dia = rt::Day(hoy);
    // Only 29 February can be missing from the working year: on that day, with 2001 as the year,
    // the calendar opens on 28 February.
    c.SetValue(QDate::isValid(anio, mes, dia) ? QDate(anio, mes, dia) : QDate(anio, mes, 28));
}

// --- Showing and saving -----------------------------------------------------------------------------------

void MCentros::MuestraRegistro() {
    // An empty table has no current record to read, so the boxes and the holidays held stay as
    // they are.
    if (tabla().RecordCount() == 0) return;
    VentanaMaestra::MuestraRegistro();
    CargaFestivos();
}

// Reads whichever record is current, so the table must already stand on the centre wanted. It
// touches no boxes, which lets TrasladarDatos_Click load the days of another centre on their own.
void MCentros::CargaFestivos() {
    dao::Recordset& t = tabla();
    QStringList campos;
    // Counts on campo19 to campo43 being consecutive numbers: 25 fields, as many as
    // DiasFestivos::kMaximo.
    for (int campo = C::campo19; campo <= C::campo43; ++campo) campos << general::QuitaNulo(t.value(campo));
    festivos_.lee(campos);
    calendario().Refresh();
    // A working date of the working year brings its month to the calendar.
    const rt::Date trabajo = estado().FechaTrabajo;
    // A date of another year lies outside the range that onLoad gave the calendar, which then
    // stays on the month it shows.
    if (rt::Year(trabajo) == festivos_.anio())
        calendario().SetValue(QDate(rt::Year(trabajo), rt::Month(trabajo), rt::Day(trabajo)));
}

// Empties the set in memory only; the record keeps its holidays until AsignaFestivos writes over
// them.
void MCentros::LimpiaFestivos() {
    festivos_.limpia();
    calendario().Refresh();
}

void MCentros::AsignaCampos(dao::Recordset& t) {
    VentanaMaestra::AsignaCampos(t);
    AsignaFestivos(t);
}

// Writes all 25 fields, the spare ones as empty texts, so that days unmarked since the last save
// do not linger in the record. It only sets values: DAO needs the record to be in an edit or an
// addition beforehand, and an update afterwards.
void MCentros::AsignaFestivos(dao::Recordset& t) {
    const QStringList campos = festivos_.campos();
    for (int i = 0; i < campos.size(); ++i) t.setValue(C::campo19 + i, campos[i]);
}

// --- The entity -------------------------------------------------------------------------------------------

// A code of an entity on file takes its name; any other code is emptied, and the user told unless it was 0.
// While no entity is on file any code passes.
bool MCentros::dejaEntidad() {
    try {
        const QString codigo = texto(kCajaEntidad);
        if (codigo.isEmpty()) return true;
        dao::Recordset& entidades = estado().tablaAbierta(ranuras::EntidadesACC);
        if (entidades.RecordCount() == 0) return true;
        entidades.Seek(QStringLiteral("="), codigo);
        dao::DBEngine::Idle();
        if (!entidades.NoMatch()) {
            namespace E = campos::EntidadesACC;
            // The code is put back from the record too, so the box shows it as it is stored.
            ponTexto(kCajaEntidad, general::QuitaNulo(entidades.value(E::campo0)));
            ponTexto(kCajaEntidad + 1, general::QuitaNulo(entidades.value(E::campo1)));
            return true;
        }
        if (rt::Val(codigo) != 0)
            forms::MsgBox(QStringLiteral("No esta registrada esa Entidad de Accidente de Trabajo"));
        ponTexto(kCajaEntidad, QString());
        ponTexto(kCajaEntidad + 1, QString());
    } catch (const rt::Error& error) {
        // A failure is reported and still passes, unlike a code that is not on file.
        general::MuestraError(error);
        return true;
    }
    return false;
}

void MCentros::consultaEntidad() {
    general::ConReloj(*this, [this] {
        if (estado().tablaAbierta(ranuras::EntidadesACC).RecordCount() == 0) return;
        // With 17 as k, the code goes to box 17 and the name to box 18. The line is passed on even
        // when empty, whereas TrasladarDatos_Click stops there.
        AsignaEntidad(*this, kCajaEntidad, consultaTabla(ranuras::EntidadesACC));
        QApplication::processEvents();
    });
}

// --- The holidays -----------------------------------------------------------------------------------------

void MCentros::pulsaDia(const QDate& dia) {
    // A click changes only the set in memory, and the record follows at the next save. A Sunday is
    // ignored without a message, and needs no Refresh because nothing has changed.
    switch (festivos_.pulsa(dia)) {
    case DiasFestivos::Clic::Completo:
        forms::MsgBox(QStringLiteral("No puede introducir mas de 25 fiestas en un año"));
        break;
    case DiasFestivos::Clic::Domingo:
        break;
    case DiasFestivos::Clic::Marcado:
    case DiasFestivos::Clic::Desmarcado:
        calendario().Refresh();
        break;
    }
}

// Bold: the Sundays of the grid, and the holidays of the month shown (not those of the days of the months
// beside it that fill the grid).
void MCentros::MarcaFestivos(forms::EventArgs& a) const {
    // The vector belongs to the event and is filled in place, one element for each day of the
    // grid; cells are only ever set to true here.
    std::vector<bool>& negrita = *a.dayBold;
    // The grid's weeks start on Monday, so Sundays are cells 6, 13, 20 and so on.
    for (std::size_t i = 6; i < negrita.size(); i += 7) negrita[i] = true;
    const int mes = calendario().Month();
    for (const QDate& dia : festivos_.dias()) {
        // The holiday's cell, counted from the grid's first day: in a grid that starts on 26
        // February 2001, 1 March is cell 3. The range test below keeps the index inside the
        // vector.
        const qint64 desde = a.date.daysTo(dia);
        if (dia.month() == mes && desde >= 0 && desde < qint64(negrita.size()))
            negrita[std::size_t(desde)] = true;
    }
}

// --- The copy of another centre's holidays ----------------------------------------------------------------

void MCentros::TrasladarDatos_Click() {
    SetMousePointer(11);
    try {
        dao::Recordset& t = tabla();
        // The copy ends in a save, so the centre shown is validated before the lookup opens; a
        // true result from ValidaRegistro stops it.
        if (!ValidaRegistro(1) && t.RecordCount() > 0) {
            const QString linea = consultaTabla(ranuras::Centros);
            // The seek moves the table to the centre chosen, while the boxes still hold the data
            // of the centre shown when GrabarRegistro is called.
            if (!linea.isEmpty() && CargaRegistroConsulta(t, linea)) {
                // The chosen centre's days replace those held and are not added to them, since lee
                // clears the set first.
                CargaFestivos();
                GrabarRegistro();
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    QApplication::processEvents();
    // Reached after an rt::Error as well, because the catch does not return.
    SetMousePointer(0);
}

} // namespace basteo
