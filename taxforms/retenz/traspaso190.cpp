/*
 * The window that takes a range of companies and starts their transfer into the form-190 payees.
 * Leaving a code box checks the company and shows its name, or proposes an end of the range when
 * the box is empty. Grabar checks both codes, runs TraspasaEmpresas with callbacks that show
 * progress and ask about replacing rows, and then tells the outcome. The methods share the text
 * boxes and the session's companies table, whose index and current record they move, so each sets
 * the index before looking up or walking.
 */
#include "taxforms/retenz/traspaso190.h"

#include "taxforms/retenz/traspaso/aviso_traspaso.h"
#include "taxforms/retenz/traspaso/perceptores_empresa.h"
#include "taxforms/retenz/traspaso/traspaso_man190.h"

#include "general/core/fechas_nomina.h"
#include "general/core/recuento.h"

#include "store/schema/apertura_tablas.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/dao.h"
#include "platform/files/folders.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/system/help.h"

#include <QApplication>

namespace retenz {
namespace {

namespace E = campos::Empresas;
using schema::DatabaseKind;

const general::MarcoEstandar marco{"Traspaso Datos I.R.P.F.", {{"Grabar"}, {"Cancela"}, {"Salir"}}};

// Each code box is followed by the box of its company's name: codes in 1 and 3, names in 2 and 4.
// The index arithmetic below (indice + 1 for the name, indice - 2 from Hasta to Desde) rests on
// this layout.
constexpr int Desde = 1;
constexpr int Hasta = 3;
constexpr int UltimaCaja = 4;
// The transfer's run on the window (forms::LongRun).
const QString Transferencia = QStringLiteral("Grabar");

} // namespace

// Both code boxes share their handlers, and the captured index tells them which end of the range
// they serve.
Traspaso190::Traspaso190(ModuloRetenz& modulo)
    : VentanaCampos("Traspaso190", marco, modulo.ventanas), modulo_(modulo) {
    build(QStringLiteral("traspaso190"));
    std::vector<forms::FieldRow> filas;
    for (int caja : {Desde, Hasta})
        filas.push_back({.control = "Text1",
                         .index = caja,
                         .width = E::campo0.ancho,
                         .figure = general::Entero,
                         .leave = [this, caja](forms::Control&) { dejaEmpresa(caja); },
                         .lookup = [this, caja] { consultaEmpresas(caja); },
                         .picture = "Image1"});
    defineCampos(std::move(filas));
    on("Grabar", forms::Evento::Click, [this](forms::EventArgs&) { Grabar_Click(); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
}

void Traspaso190::onLoad() {
    SetMousePointer(11);
    VentanaCampos::onLoad();
    cargaConfiguracion(estado());
    sys::help().setHelpFile(files::programFolder() + QStringLiteral("Druvel.hlp"));
    SetHelpContextID(50001);
    muestraEmpresaActiva(estado());
    SetMousePointer(0);
}

void Traspaso190::VaciaTextos(int primero, int ultimo) {
    for (int caja = primero; caja <= ultimo; ++caja) ponTexto(caja, QString());
}

// Empties the whole range, names included, and not just the box that failed, so that no
// half-checked range is left; the focus goes back to the box at fault.
void Traspaso190::sinDatos(int indice) {
    forms::MsgBox(QStringLiteral("No existen datos para esta empresa en este año"));
    VaciaTextos(1, UltimaCaja);
    campo(indice).SetFocus();
}

// A company of the range must have payroll history for the working year and stand in the companies table.
void Traspaso190::dejaEmpresa(int indice) {
    try {
        const double numero = cifra(indice);
        // An empty box counts as zero and gets a proposal: the first company with history for
        // Desde, the last one for Hasta.
        if (numero == 0) {
            PonerRangos(indice, indice == Desde ? 1 : 2);
            return;
        }
        // A typed 7 becomes "00007". The code is read back from the box, so the file name and the
        // table lookup both use the padded form.
        ponTexto(indice, rt::Format(numero, QStringLiteral("00000;; ")));
        const QString codigo = texto(indice);
        const QString anio = estado().empresa().anio;
        // The year's file is looked for before any table is opened, so a mistyped code ends in a
        // message and not in a failed opening.
        if (!schema::databaseExists(schema::databasePath(estado(), DatabaseKind::CompanyYear, codigo, anio)))
            return sinDatos(indice);
        schema::AperturaTablas(estado()).AbreTablasEmpresa(0, codigo, anio);
        // Fetched after the opening above, which works on the session's tables. The name shown
        // further down is read from the record that hayEmpresa looks up through ICampo0.
        const store::Tabla& empresas = estado().tabla(ranuras::Empresas);
        if (!empresas || empresas->RecordCount() == 0) return sinDatos(indice);
        empresas->setIndex(QStringLiteral("ICampo0"));
        if (!store::hayEmpresa(*empresas, codigo)) return sinDatos(indice);
        ponTexto(indice + 1, general::QuitaNulo(empresas->value(E::campo5)));
    } catch (const rt::Error& error) {
        // A company that could not be checked on its tables is not taken into the range.
        general::MuestraError(error);
        VaciaTextos(1, UltimaCaja);
        campo(indice).SetFocus();
    }
}

// Fills the box `indice` and its name with the first company that has a file for the working year
// (`extremo` 1) or the last one (any other value). With companies 00001 to 00003 and files only
// for the last two, Desde gets 00002 and Hasta 00003. Returns 1 when filled, 3 when filled with
// the same company as the other end, 2 without companies and 0 when none has history.
int Traspaso190::PonerRangos(int indice, int extremo) {
    const store::Tabla& empresas = estado().tabla(ranuras::Empresas);
    if (!empresas || empresas->RecordCount() == 0) {
        forms::MsgBox(QStringLiteral("     No hay ninguna empresa    "));
        VaciaTextos(1, UltimaCaja);
        campo(Desde).SetFocus();
        return 2;
    }
    const QString anio = estado().empresa().anio;
    // Tests the table's current record, so it must be called with the table standing on a company.
    const auto conHistoria = [&] {
        const QString codigo = general::QuitaNulo(empresas->value(E::campo0));
        return schema::databaseExists(
            schema::databasePath(estado(), DatabaseKind::CompanyYear, codigo, anio));
    };
    empresas->setIndex(QStringLiteral("ICampo0"));
    if (extremo == 1) {
        for (empresas->MoveFirst(); !empresas->Eof(); empresas->MoveNext()) {
            if (!conHistoria()) continue;
            ponTexto(indice + 1, general::QuitaNulo(empresas->value(E::campo5)));
            ponTexto(indice, general::QuitaNulo(empresas->value(E::campo0)));
            return 1;
        }
    } else {
        for (empresas->MoveLast(); !empresas->Bof(); empresas->MovePrevious()) {
            if (!conHistoria()) continue;
            ponTexto(indice, general::QuitaNulo(empresas->value(E::campo0)));
            ponTexto(indice + 1, general::QuitaNulo(empresas->value(E::campo5)));
            // Valid for Hasta only, where indice - 2 is Desde. When both ends are the same
            // company, it goes through the full check of dejaEmpresa; the box is already filled by
            // then, so a code other than zero does not lead back here.
            if (texto(indice - 2) != texto(indice)) return 1;
            dejaEmpresa(indice);
            return 3;
        }
    }
    forms::MsgBox(QStringLiteral("Noy hay datos para ninguna empresa en el año activo"));
    return 0;
}

// The letter is changed in the caller's variable and also returned. The retenz:: prefix reaches
// the free function; without it the member would call itself.
QString Traspaso190::PonerTC(QString& letra) {
    letra = retenz::PonerTC(letra);
    return letra;
}

void Traspaso190::consultaEmpresas(int indice) {
    general::ConReloj(*this, [&] {
        const QString linea = general::ConsultaTabla(
            estado(), 0, {general::ColumnaConsulta(E::campo0, '1'), general::ColumnaConsulta(E::campo5, '1')},
            QStringLiteral("SELECT Campo0,Campo5 FROM empresas group by Campo0,Campo5"),
            schema::databasePath(estado(), DatabaseKind::General), QStringLiteral("Trabajadores"));
        // The chosen line holds the columns at fixed widths: the code is cut from its left end,
        // the name from its right end, and the padding trimmed. An empty line leaves the boxes as
        // they were.
        if (!linea.isEmpty()) {
            ponTexto(indice, linea.left(E::campo0.ancho).trimmed());
            ponTexto(indice + 1, linea.right(E::campo5.ancho).trimmed());
        }
        QApplication::processEvents();
    });
}

// Returns 0 when both codes are complete, -1 at the first that is not. A code must have its full
// width, so a bare "7" is refused where "00007" passes. The order of the two ends is not compared:
// with the first greater than the last, the transfer runs over no company.
int Traspaso190::ValidaRangoEmpresas() {
    for (int caja : {Desde, Hasta}) {
        if (cifra(caja) != 0 && texto(caja).size() == E::campo0.ancho) continue;
        forms::MsgBox(QStringLiteral("Es preciso introducir el Código de la Empresa"));
        campo(caja).SetFocus();
        return -1;
    }
    return 0;
}

void Traspaso190::progreso(bool visible) {
    SetMousePointer(visible ? 11 : 0);
    for (int etiqueta : {0, 1}) control(QStringLiteral("Label2"), etiqueta).SetVisible(visible);
}

// The companies' payees in the tax-forms database of the working year, replaced only at the user's word for
// a company that holds some already (typed or corrected in the payee window among them). What was written,
// kept and left out is told, also when an error stops the run, before the error itself.
void Traspaso190::Grabar_Click() {
    // A run lets events through, so a second click could arrive while the first is still at work;
    // it must not start another transfer.
    if (forms::LongRun::running(*this, Transferencia)) return;
    progreso(true);
    // After an error the method ends here with the range still in the boxes. The pointer and
    // labels need no care, as traspasa has already put them back.
    if (ValidaRangoEmpresas() == 0 && !traspasa()) return;
    progreso(false);
    VaciaTextos(1, UltimaCaja);
    campo(Desde).SetFocus();
}

// Returns false only when an error stopped the transfer; a run that wrote nothing, or whose
// companies were all kept, still returns true. The run object lives to the end of the method, so
// the controls stay blocked while the closing messages are shown.
bool Traspaso190::traspasa() {
    // The transfer lets events through (its progress, its questions): the boxes, whose leave opens a
    // company's tables, and the buttons take nothing meanwhile, and the window stays open until it ends.
    const forms::LongRun run(*this, Transferencia,
                             {&control(QStringLiteral("Frame1")), &control(QStringLiteral("Grabar")),
                              &control(QStringLiteral("Cancela")), &control(QStringLiteral("Salir"))},
                             forms::LongRun::Closing::Refused);
    const store::Sesion& s = estado();
    AvisosTraspaso avisos;
    // Called from within the transfer, which runs on this same thread: without processing events
    // the new caption would not be painted until the end.
    avisos.perceptor = [this](const QString& perceptor) {
        control(QStringLiteral("Label2"), 1).setProp("Caption", perceptor);
        QApplication::processEvents();
    };
    avisos.reemplaza = [this](const QString& empresa, int perceptores) {
        return preguntaReemplazo(empresa, perceptores);
    };
    const ResultadoTraspaso r =
        TraspasaEmpresas({s.RutaDatos, s.empresa().anio}, static_cast<int>(cifra(Desde)),
                         static_cast<int>(cifra(Hasta)), avisos);
    progreso(false);
    // An information icon needs a run without error, with nothing left out and at least one
    // company written. If the user keeps the rows of every company, the notice is therefore an
    // exclamation.
    forms::MsgBox(AvisoTraspaso(r, texto(Desde), texto(Hasta), general::AnioConSiglo(s.empresa().anio)),
                  r.error || !r.omitidos.isEmpty() || r.traspasadas.isEmpty() ? forms::vbExclamation
                                                                              : forms::vbInformation);
    // The company the error met keeps its rows; the boxes keep the range.
    if (r.error) general::MuestraError(*r.error);
    return !r.error;
}

// Gives true only for an explicit Yes. The name is a courtesy: it brings its own leading blank, so
// when the company is not found the question still reads well with the code alone.
bool Traspaso190::preguntaReemplazo(const QString& empresa, int perceptores) {
    QString nombre;
    if (const store::Tabla& empresas = estado().tabla(ranuras::Empresas); empresas) {
        empresas->setIndex(QStringLiteral("ICampo0"));
        if (store::hayEmpresa(*empresas, empresa))
            nombre = u' ' + rt::Trim(general::QuitaNulo(empresas->value(E::campo5)));
    }
    const QString pregunta =
        QStringLiteral("La empresa %1%2 ya tiene %3 en el Modelo 190 de %4. El traspaso los borra todos, "
                       "también los introducidos o corregidos a mano, y escribe los de sus nóminas.\n\n"
                       "¿Desea sustituirlos?")
            .arg(empresa, nombre,
                 general::Cuenta(perceptores, QStringLiteral("perceptor"), QStringLiteral("perceptores")),
                 general::AnioConSiglo(estado().empresa().anio));
    // No is the default button, so pressing Enter without reading keeps the rows, some of which
    // may have been typed by hand.
    return forms::MsgBox(pregunta, forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2) ==
           forms::vbYes;
}

// Only empties the boxes. It does not stop a transfer, during which its button is blocked.
void Traspaso190::Cancela_Click() {
    VaciaTextos(1, UltimaCaja);
}

} // namespace retenz
