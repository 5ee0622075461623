/*
 * Drives the window that copies a company's agreement into its employees' months. The boxes are
 * the shared state: odd ones hold codes, the even one after each holds the matching name, and both
 * the leave handlers and the lookups fill such a pair. The company in box 1 picks the database
 * that the employee steps read, so it has to be settled before the employees. TrasladarDatos_Click
 * checks the boxes with ValidaDatos, and traspasa passes them to TraspasaConvenio, which answers
 * through two callbacks and a running count. empresaAbierta_ remembers a company whose tables were
 * opened in place of the active one's, for onUnload to undo.
 */
#include "agreements/tp.h"

#include "agreements/aviso_error.h"
#include "agreements/opciones.h"
#include "agreements/traspaso_convenio.h"
#include "employees/incidencias/busquedas_trabajador.h"
#include "store/schema/apertura_tablas.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/core/bas_general.h"
#include "general/core/compone_nombre.h"
#include "general/core/fechas_nomina.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/dao.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace pactor {
namespace {

namespace E = campos::Empresas;
namespace tf = campos::TrabajadoresFijo;

const general::MarcoEstandar marco{"Traspaso de Convenio", {{"Cancela", "Cancelar"}, {"Salir", "Salir"}}};

// Shown in three cases by dejaEmpresa: the company has no database for the active year, the
// companies table is empty, or the code is not in it.
const QString SinEmpresa = QStringLiteral("No existen datos para esta empresa en este año");
const QString SinTrabajador = QStringLiteral("No existen datos para ese tarabajador en este año");

constexpr int Retroceso = 8;
// The run on the window (forms::LongRun).
const QString Traslado = QStringLiteral("TrasladarDatos");
// Text1 runs from 1 to 8: four codes in 1, 3, 5 and 7, their names in 2, 4, 6 and 8. Clearing up
// to this box empties everything that follows the starting one.
constexpr int UltimaCaja = 8;

// Where the employee lookup's line holds the code, the surnames and the name.
constexpr int AnchoCodigo = 5;
// Surnames and name start 22 characters apart (7, 29, 51). These positions match the column order
// that consultaTrabajador asks for, so a change to its columns has to be followed here.
constexpr int InicioApellido1 = 7;
constexpr int InicioApellido2 = 29;
constexpr int InicioNombre = 51;

// consultaMes cuts these lines by position: the number in the first two characters, the dash at
// position 5, the name after it. Each line has to keep that layout.
std::vector<rt::Variant> lineasMeses() {
    const char* const meses[] = {"01   - Enero",   "02   - Febrero",   "03   - Marzo",
                                 "04   - Abril",   "05   - Mayo",      "06   - Junio",
                                 "07   - Julio",   "08   - Agosto",    "09   - Septiembre",
                                 "10   - Octubre", "11   - Nobiembre", "12   - Diciembre"};
    std::vector<rt::Variant> lineas;
    for (const char* mes : meses) lineas.emplace_back(QString::fromLatin1(mes));
    return lineas;
}

} // namespace

// The session is kept by reference, so it has to outlive the window. The form is built first
// because the rows and the handlers refer to its controls by name.
TP::TP(SesionPactor& sesion) : VentanaCampos("TP", marco, sesion), sesion_(sesion) {
    build(QStringLiteral("tp"));
    defineCampos(filas());
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaMes(a); });
    on("TrasladarDatos", forms::Evento::Click, [this](forms::EventArgs&) { TrasladarDatos_Click(); });
    on("TrasladarDatos", forms::Evento::MouseMove, [this](forms::EventArgs& a) {
        float y = 0;
        general::AsignaToolTip(QStringLiteral("Traspasar Convenios a Trabajadores"), y, *a.control, *this);
    });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
}

void TP::onLoad() {
    VentanaCampos::onLoad();
    SetHelpContextID(80003);
    MuestraEmpresaActiva(*this, estado());
}

// The library's tables go back to the active company's.
void TP::onUnload(int& cancel) {
    // The base class may refuse the closing through cancel. The window then stays in use, and so
    // must the tables of the company it shows.
    VentanaCampos::onUnload(cancel);
    if (cancel != 0) return;
    const store::EmpresaActiva activa = estado().empresa();
    // Nothing needs reopening when no other company was opened, or when the one typed was the
    // active company itself.
    if (empresaAbierta_.isEmpty() || empresaAbierta_ == activa.codigo) return;
    empresaAbierta_.clear();
    try {
        schema::AperturaTablas(estado()).AbreTablasEmpresa(0, activa.codigo, activa.anio);
    } catch (const rt::Error& error) {
        // The error is shown and not passed on, so a failed reopening does not stop the window
        // from closing.
        general::MuestraError(error);
    }
}

// Only the boxes that take codes get a row; the name boxes are written by the handlers. The
// handlers capture this, so they are valid only while the window exists.
std::vector<forms::FieldRow> TP::filas() {
    std::vector<forms::FieldRow> filas{
        {.control = "Text1",
         .index = 1,
         .width = E::campo0.ancho,
         .figure = general::Entero,
         .leave = [this](forms::Control&) { dejaEmpresa(); },
         .lookup = [this] { consultaEmpresa(); },
         .picture = "Image1"},
        {.control = "Text1",
         .index = 3,
         .width = 2,
         .figure = general::Entero,
         .leave = [this](forms::Control&) { dejaMes(); },
         .lookup = [this] { consultaMes(); },
         .picture = "Image1"},
    };
    // Both employee boxes share their rules. The box number is captured by value, because the loop
    // variable is gone by the time a handler runs. The mask pads to five digits, 7 becoming 00007,
    // which is the width ValidaDatos asks for.
    for (int caja : {5, 7})
        filas.push_back({.control = "Text1",
                         .index = caja,
                         .width = tf::campo0.ancho,
                         .figure = general::Entero,
                         .mask = QStringLiteral("00000;; "),
                         .leave = [this, caja](forms::Control&) { dejaTrabajador(caja); },
                         .lookup = [this, caja] { consultaTrabajador(caja); },
                         .picture = "Image1"});
    return filas;
}

// Both ends are included: LimpiaCampos(5, 8) empties boxes 5, 6, 7 and 8.
void TP::LimpiaCampos(int primero, int ultimo) {
    for (int caja = primero; caja <= ultimo; ++caja) ponTexto(caja, QString());
}

bool TP::ValidaDatos() {
    // A code counts as missing when its number is zero or its text has not the full width. For the
    // company, 00012 passes, while 12 and 00000 do not.
    const auto falta = [this](int caja, int ancho) {
        return cifra(caja) == 0 || texto(caja).size() != ancho;
    };
    // The order of the rows decides which message comes first, as the loop stops at the first
    // missing datum. Either employee missing gives the same message and puts the focus on box 5.
    const struct {
        bool falta;
        const char* aviso;
        int caja;
    } datos[] = {
        {falta(1, 5), "Es preciso introducir el Código de la Empresa", 1},
        {falta(3, 2), "Es preciso introducir el Mes", 3},
        {falta(5, 5) || falta(7, 5), "Es preciso introducir el Número del Trabajador", 5},
    };
    for (const auto& d : datos) {
        if (!d.falta) continue;
        // The messages carry accented letters as plain char text, so they are read as UTF-8;
        // reading them as Latin-1 would garble them.
        forms::MsgBox(QString::fromUtf8(d.aviso));
        campo(d.caja).SetFocus();
        return true;
    }
    return false;
}

// --- The boxes ---------------------------------------------------------------------------------------------

// An empty company is the active one, taken as it stands; another must have its database of the active year,
// and its tables are opened into the library's slots for the employees' checks.
void TP::dejaEmpresa() {
    try {
        const store::EmpresaActiva activa = estado().empresa();
        if (cifra(1) == 0) {
            ponTexto(1, activa.codigo);
            ponTexto(2, activa.nombre.trimmed());
            return;
        }
        // Zero has already been dealt with, so a number is left to pad: 12 becomes 00012, the form
        // used for the database path and for the search in the companies table.
        ponTexto(1, rt::Format(cifra(1), QStringLiteral("00000;; ")));
        const QString codigo = texto(1);
        // The file is looked for before anything is opened, so a code without a database leaves
        // the library's slots as they were.
        if (!schema::databaseExists(
                schema::databasePath(estado(), schema::DatabaseKind::CompanyYear, codigo, activa.anio)))
            return sinEmpresa();
        // Even an opening that fails has emptied the slots: the way back reopens the active company's.
        empresaAbierta_ = codigo;
        schema::AperturaTablas(estado()).AbreTablasEmpresa(0, codigo, activa.anio);
        // The slot is read only after AbreTablasEmpresa, so this is the table of the company just
        // typed and not the one open before.
        dao::Recordset& empresas = TablaPactor(estado(), ranuras::Empresas);
        if (empresas.RecordCount() == 0) return sinEmpresa();
        empresas.setIndex(QStringLiteral("ICampo0"));
        if (!store::hayEmpresa(empresas, codigo)) return sinEmpresa();
        ponTexto(2, general::QuitaNulo(empresas.value(E::campo5)));
    } catch (const rt::Error& error) {
        // A company that could not be checked on its tables is not taken: no transfer runs on it.
        general::MuestraError(error);
        // Month and employees go too, since the employees were chosen for a company that is no
        // longer accepted.
        LimpiaCampos(1, UltimaCaja);
        campo(1).SetFocus();
    }
}

void TP::sinEmpresa() {
    forms::MsgBox(SinEmpresa);
    LimpiaCampos(1, UltimaCaja);
    campo(1).SetFocus();
}

// With a company, an empty month is the working date's.
void TP::dejaMes() {
    if (texto(1).trimmed().isEmpty()) return;
    // A typed 5 becomes 05, the two digits ValidaDatos requires. A zero turns blank here and is
    // replaced just below.
    ponTexto(3, rt::Format(cifra(3), QStringLiteral("00;; ")));
    if (cifra(3) == 0)
        ponTexto(3, rt::Format(rt::Month(estado().FechaTrabajo), QStringLiteral("00")));
    ponTexto(4, general::NombreMes(static_cast<int>(cifra(3))));
}

// An empty first or last employee is the company's lowest or highest; one typed must be on file.
void TP::dejaTrabajador(int caja) {
    try {
        // With neither employee nor company there is no database to ask, so the box stays empty
        // and ValidaDatos will report it later.
        if (cifra(caja) == 0) {
            if (texto(1).trimmed().isEmpty()) return;
            const auto empresa = dao::DBEngine::OpenDatabase(
                schema::databasePath(estado(), schema::DatabaseKind::Company, texto(1)));
            // Box 5 asks for the lowest code and box 7 for the highest: with 00003, 00010 and
            // 00250 on file they get 00003 and 00250. With no employees the query still returns
            // one row holding Null, which becomes an empty text and leaves code and name blank.
            const auto extremo = empresa->OpenRecordset(
                QStringLiteral("SELECT %1(campo0) FROM TrabajadoresFijo").arg(caja == 5 ? "Min" : "Max"),
                dao::dbOpenSnapshot);
            const QString codigo = general::QuitaNulo(extremo->value(0));
            const auto trabajadores =
                empresa->OpenRecordset(QStringLiteral("TrabajadoresFijo"), dao::dbOpenTable);
            ponTexto(caja, codigo);
            ponTexto(caja + 1, codigo.isEmpty()
                                   ? QString()
                                   : obrant::NombreTrabajador(*trabajadores, codigo).value_or(QString()));
            return;
        }
        // A typed code is looked up in the library's slot, unlike the empty case above, which
        // opens the company's database by its path.
        dao::Recordset& trabajadores = TablaPactor(estado(), ranuras::TrabajadoresFijo);
        const std::optional<QString> nombre = trabajadores.RecordCount() == 0
                                                  ? std::nullopt
                                                  : obrant::NombreTrabajador(trabajadores, texto(caja));
        if (!nombre) return sinTrabajador(caja);
        ponTexto(caja + 1, *nombre);
    } catch (const rt::Error& error) {
        // Here the boxes keep what they held; only an employee who is not found clears them,
        // through sinTrabajador.
        general::MuestraError(error);
    }
}

// Clearing runs to the last box: an unknown first employee also removes the last one (5 to 8),
// while an unknown last employee removes only its own pair (7 and 8).
void TP::sinTrabajador(int caja) {
    forms::MsgBox(SinTrabajador);
    LimpiaCampos(caja, UltimaCaja);
    campo(caja).SetFocus();
}

// The month takes 01 to 12 and no letter.
void TP::teclaMes(forms::EventArgs& a) {
    // The handler is attached to the whole Text1 array, so the other boxes are let through here.
    // Backspace passes as well, or a wrong digit could not be erased.
    if (a.index != 3 || a.keyAscii == Retroceso) return;
    if (QChar(a.keyAscii).isLetter() && a.keyAscii < 128) {
        // Setting the key to zero discards it before it reaches the box.
        a.keyAscii = 0;
        return;
    }
    const QString mes = texto(3);
    // The limits apply only to the second digit. An empty box takes a first digit freely, and
    // after a 0 another digit may follow, as in 09.
    if (mes.size() != 1 || mes == QLatin1String("0")) return;
    // After a 1, a 2 is accepted and gives 12, but a 3 is dropped. After a 2 or more no second
    // digit fits, so 20 cannot be typed.
    if (a.keyAscii > '2' || rt::Val(mes) > 1) a.keyAscii = 0;
}

// --- The lookups -------------------------------------------------------------------------------------------

void TP::consultaEmpresa() {
    const QString linea = general::ConsultaTabla(
        estado(), estado().OrdenLista,
        {general::ColumnaConsulta(E::campo0, '1'), general::ColumnaConsulta(E::campo5, '1')},
        QStringLiteral("SELECT Campo0,Campo5 FROM empresas group by Campo0,Campo5"),
        schema::databasePath(estado(), schema::DatabaseKind::General), QStringLiteral("Empresas"));
    QApplication::processEvents();
    // An empty line means nothing was chosen, and the boxes keep their contents.
    if (linea.isEmpty()) return;
    // The code is cut from the left of the line and the name from the right, each by its field's
    // width. This holds while the code is the first column and the name the last.
    ponTexto(1, linea.left(E::campo0.ancho).trimmed());
    ponTexto(2, linea.right(E::campo5.ancho).trimmed());
}

// Whatever the list answers goes into the boxes: a cancelled list empties them.
void TP::consultaMes() {
    campo(3).SetFocus();
    const QString linea = general::ConsultaLineas(estado().OrdenLista, lineasMeses(), QStringLiteral("Mes"));
    QApplication::processEvents();
    ponTexto(3, linea.left(2));
    campo(4).setProp("Alignment", 2);
    ponTexto(4, linea.mid(6, 15));
}

void TP::consultaTrabajador(int caja) {
    const QString linea = general::ConsultaTabla(
        estado(), estado().OrdenLista,
        {general::ColumnaConsulta(tf::campo0, '1'), general::ColumnaConsulta(tf::campo1, '3'),
         general::ColumnaConsulta(tf::campo2, '3'), general::ColumnaConsulta(tf::campo3, '3')},
        QStringLiteral(
            "SELECT Campo0,Campo1,Campo2,Campo3 FROM trabajadoresfijo group by Campo0,Campo1,campo2,Campo3"),
        schema::databasePath(estado(), schema::DatabaseKind::Company, texto(1)),
        QStringLiteral("Trabajadores"));
    QApplication::processEvents();
    if (linea.isEmpty()) return;
    ponTexto(caja, linea.left(AnchoCodigo).trimmed());
    QString apellido1 = linea.mid(InicioApellido1, tf::campo1.ancho).trimmed();
    QString apellido2 = linea.mid(InicioApellido2, tf::campo2.ancho).trimmed();
    QString nombre = linea.mid(InicioNombre, tf::campo3.ancho).trimmed();
    ponTexto(caja + 1, general::ComponeNombre(apellido1, apellido2, nombre));
}

// --- The run -----------------------------------------------------------------------------------------------

// The run shows its progress line while it goes; afterwards the boxes are empty for the next one.
void TP::TrasladarDatos_Click() {
    // The run processes events while it works, so a second click could arrive in the middle of it;
    // it is ignored here.
    if (forms::LongRun::running(*this, Traslado)) return;
    SetMousePointer(11);
    for (int etiqueta : {0, 1}) control(QStringLiteral("Label2"), etiqueta).SetVisible(true);
    // ValidaDatos returns true when something is missing, so the transfer goes ahead on false.
    if (!ValidaDatos()) traspasa();
    SetMousePointer(0);
    for (int etiqueta : {0, 1}) control(QStringLiteral("Label2"), etiqueta).SetVisible(false);
    LimpiaCampos(1, UltimaCaja);
    campo(1).SetFocus();
}

// Each employee month lands whole; a failure stops the run there, those before it kept, and the closing
// message tells how many were written.
void TP::traspasa() {
    // The run lets events through (its progress line, its questions): the boxes, whose leave opens a
    // company's tables, their lookups and the buttons take nothing meanwhile, and the window stays open
    // until it ends.
    const auto caja = [this](int indice) { return &campo(indice); };
    // Image1 shares its indices with Text1: the picture of box 5 is Image1(5).
    const auto lupa = [this](int indice) { return &control(QStringLiteral("Image1"), indice); };
    // The object lives until traspasa returns, so the closing message is still shown within the
    // run.
    const forms::LongRun run(*this, Traslado,
                             {caja(1), lupa(1), caja(3), lupa(3), caja(5), lupa(5), caja(7), lupa(7),
                              &control(QStringLiteral("TrasladarDatos")), &control(QStringLiteral("Cancela")),
                              &control(QStringLiteral("Salir"))},
                             forms::LongRun::Closing::Refused);
    const AvisosTraspaso avisos{
        .trabajador =
            [this](const QString& trabajador) {
                control(QStringLiteral("Label2"), 1).setProp("Caption", trabajador);
                // The transfer keeps the event loop busy, so without this call the caption would
                // not be repainted until the end.
                QApplication::processEvents();
            },
        .pregunta =
            [this](const QString& pregunta) {
                return PreguntaOpciones(sesion_.modulo, QStringLiteral("Pellindo 4.0"),
                                        QStringLiteral("Cancelar"), QStringLiteral("Si"),
                                        QStringLiteral("Todos"), pregunta);
            },
    };
    // The count is passed by reference so that it survives an exception: if the fourth write
    // fails, it still holds 3 and the closing message says so.
    int escritos = 0;
    try {
        // Company and month go as the padded texts that ValidaDatos accepted, the employees as
        // numbers, since the transfer counts from one to the other. A first employee above the
        // last gives an empty range and a count of zero.
        TraspasaConvenio(
            estado(),
            {texto(1), texto(3), static_cast<int>(cifra(5)), static_cast<int>(cifra(7))},
            avisos, escritos);
    } catch (const rt::Error& error) {
        // The normal pointer comes back before the error message, which would otherwise wait for
        // an answer under the busy one.
        SetMousePointer(0);
        general::MuestraError(error);
    }
    forms::MsgBox(
        escritos == 0 ? QStringLiteral("No se ha traspasado el convenio a ningún trabajador: sus convenios "
                                       "siguen como estaban.")
        : escritos == 1
            ? QStringLiteral("Se ha traspasado el convenio de la empresa a 1 trabajador y situación.")
            : QStringLiteral("Se ha traspasado el convenio de la empresa a %1 trabajadores y situaciones.")
                  .arg(escritos),
        forms::vbInformation);
}

void TP::Cancela_Click() {
    LimpiaCampos(1, UltimaCaja);
}

} // namespace pactor
