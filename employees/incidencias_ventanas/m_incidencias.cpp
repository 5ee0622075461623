/*
 * Runs the sick-leave and the special-situation window with one class, taking the titles, table
 * and messages that differ from textos(). Poneregistro brings a worker's open incident into the
 * boxes, so that entering a last day and saving closes it. Before a save, compruebaAntesDeGrabar
 * looks at the required boxes, then at the order of the two days, then at clashes with stored
 * incidents. Saving writes fila_, the row bound to the boxes, while deleting takes its key from
 * the boxes themselves.
 */
#include "employees/incidencias_ventanas/m_incidencias.h"

#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace obrant {
namespace {

// What the two windows say and show differently.
struct Textos {
    FormaIncidencias forma;
    QString otraAbierta; // the second line of the message that refuses an incident after an open one
    QString sinInicio;   // the message for a missing first day
};

// The texts are statics built on the first call, so the reference stays valid after the return,
// also for the form data handed to the base constructor.
const Textos& textos(ClaseIncidencia clase) {
    static const Textos bajas{
        {"MIncidencias", "Incidencias de I.T.", " Graba Incidencia ", " Borra Incidencia ", 30001,
         ranuras::TincidenciasIT, kIndiceIncidencia, 1, 5, false},
        "trabajador si existe alguna anterior sin su fecha final",
        "Es preciso la fecha de inicio",
    };
    static const Textos especiales{
        {"MIncidenciasESP", "Incidencias de E.S.P.", " Graba Incidencia", " Borra Incidencia ", 300022,
         ranuras::TincidenciasESP, kIndiceIncidencia, 1, 5, true},
        "trabajador si existe alguna incidencia de I.T. o E.S.P. anterior sin su fecha final",
        "Es preciso introducir la fecha de inicio",
    };
    return clase == ClaseIncidencia::Baja ? bajas : especiales;
}

} // namespace

// The base is constructed before clase_ is set, so its form data must be chosen with the parameter
// `clase`.
MIncidencias::MIncidencias(ClaseIncidencia clase, general::SesionLibreria& sesion, const QString& trabajador)
    : VentanaIncidencias(textos(clase).forma, sesion), clase_(clase),
      trabajadorEntregado_(trabajador.trimmed()) {
    build(QStringLiteral("m_incidencias"));
    auto& tipos = get<forms::ComboBox>(QStringLiteral("Combo1"));
    // The order of the items matters: clicTipo takes the position plus one as the code, so the
    // first item has to be code 1, the second code 2, and so on.
    for (const TipoIncidencia& tipo : Tabla(clase).tipos) tipos.AddItem(tipo.codigo);
    defineCampos(filas());
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaEnCaja(a); });
    on("Combo1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { teclaTipo(a); });
    on("Combo1", forms::Evento::Click, [this](forms::EventArgs&) { clicTipo(); });
}

void MIncidencias::onLoad() {
    VentanaIncidencias::onLoad();
    // Nothing is put in the boxes when the base class did not complete the load.
    if (!cargada()) return;
    ponTexto(2, QString());
    ponTexto(1, trabajadorEntregado_);
}

// --- Showing ----------------------------------------------------------------------------------------------

void MIncidencias::Poneregistro() {
    const std::optional<FilaIncidencia> abierta = IncidenciaAbierta(*baseEmpresa(), clase_, texto(1));
    if (!abierta) {
        // Starts at 3 so that the worker's number and name stay in boxes 1 and 2.
        LimpiaCampos(3, 5);
        return;
    }
    ponTexto(2, (*abierta)[incidencia::campo1]);
    ponTipo((*abierta)[incidencia::campo2]);
    NombreTipoIncidencia((*abierta)[incidencia::campo2]);
    ponTexto(4, (*abierta)[incidencia::campo3]);
    campo(5).SetFocus();
}

void MIncidencias::MuestraRegistro() {
    fila_ = LeeIncidencia(tabla());
    muestraFila(fila_);
}

// Every box from the row; what the row does not hold shows empty.
void MIncidencias::muestraFila(const FilaIncidencia& fila) {
    // The field table is bound to fila_, so the row has to be copied there before campos().show().
    fila_ = fila;
    campos().show();
    ponTipo(fila[incidencia::campo2]);
    // Emptied first because NombreTipoIncidencia does nothing for a code without a name, and the
    // previous row's type name would otherwise remain.
    control(QStringLiteral("Text2")).setProp("Text", QString());
    NombreTipoIncidencia(fila[incidencia::campo2]);
}

void MIncidencias::NombreTipoIncidencia(const QString& codigo) {
    if (const std::optional<QString> nombre = NombreTipo(clase_, codigo))
        control(QStringLiteral("Text2")).setProp("Text", *nombre);
}

void MIncidencias::LimpiaCampos(int primero, int ultimo) {
    // Index 3 has no Text1 box; ponTipo empties Combo1 instead. LimpiaCampos(3, 5) therefore
    // touches text boxes 4 and 5 only.
    for (int i = primero; i <= ultimo; ++i)
        if (i != 3) ponTexto(i, QString());
    CodigoAnterior.clear();
    ponTipo(QString());
    control(QStringLiteral("Text2")).setProp("Text", QString());
}

// --- Saving and deleting
// ------------------------------------------------------------------------------------

bool MIncidencias::compruebaAntesDeGrabar() {
    const std::shared_ptr<dao::Database> empresa = baseEmpresa();
    // This has to come first: it makes sure that box 4 holds a date, which the next line
    // dereferences without a check.
    if (CompruebaObligatorios()) return false;
    const rt::Date inicio = *FechaCaja(texto(4));
    // Has no value both for an empty box and for a text that is no date. The condition below lets
    // the empty box through as an open incident and refuses the other. A last day equal to the
    // first passes.
    const std::optional<rt::Date> fin = FechaCaja(texto(5));
    // The last day was checked against the first as its box was left, but the first may have changed since.
    if (!texto(5).trimmed().isEmpty() && (!fin || fin->serial < inicio.serial)) {
        forms::MsgBox(QStringLiteral("Debe Introducir la Fecha Fin mayor que la Fecha Inicio"));
        campo(5).SetFocus();
        return false;
    }
    switch (CompruebaChoques(*empresa, clase_, texto(1), inicio, fin)) {
    case Choque::HayAbierta:
        forms::MsgBox(QStringLiteral("No se puede guardar una nueva incidencia para un\n") +
                      textos(clase_).otraAbierta);
        return false;
    // Also the answer when a stored, closed incident is saved again, so saving does not rewrite a
    // closed one.
    case Choque::Solapa:
        forms::MsgBox(
            QStringLiteral("Ya existe una incidencia para ese trabajador en ese intervalo de tiempo"));
        return false;
    // CompletaAbierta goes on to the save: the first day is that of the open row, so
    // GrabaIncidencia rewrites that row with its last day and adds none.
    case Choque::Ninguno:
    case Choque::CompletaAbierta:
        break;
    }
    return true;
}

// True means that something is missing; the user has then been told and the focus is on the box
// concerned.
bool MIncidencias::CompruebaObligatorios() {
    const QString trabajador = texto(1);
    // Takes exactly five characters with a value other than zero: "00007" passes, "7" and "00000"
    // do not.
    if (trabajador.size() != 5 || rt::Val(trabajador) == 0) {
        forms::MsgBox(QStringLiteral("Es preciso introducir el Nº del Trabajador"));
        campo(1).SetFocus();
        return true;
    }
    if (!FechaCaja(texto(4))) {
        forms::MsgBox(textos(clase_).sinInicio);
        campo(4).SetFocus();
        return true;
    }
    return false;
}

void MIncidencias::escribe() {
    GrabaIncidencia(tabla(), fila_);
}

bool MIncidencias::borra() {
    // A first day that is no date ends in false before the table is touched, as does a key without
    // a row after the search.
    const std::optional<rt::Date> inicio = FechaCaja(texto(4));
    return inicio && BorraIncidencia(tabla(), texto(1), *inicio);
}

// The flag is not used: the boxes are emptied in the same way after a save as at other times.
void MIncidencias::limpia(bool) {
    LimpiaCampos(1, 5);
    campo(1).SetFocus();
}

bool MIncidencias::hayClave() const {
    // Asks only that box 4 is not blank; whether it holds a real date is found out by borra and
    // CompruebaObligatorios.
    return cifra(1) != 0 && !texto(4).trimmed().isEmpty();
}

} // namespace obrant
