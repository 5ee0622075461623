/*
 * Runs the window of variable concepts, whose key is spread over boxes 1, 2, 4 and 5. clave()
 * gathers those boxes for a deletion, while a save writes fila_, the row that MuestraRegistro also
 * loads. Three remembered texts hold the month, situation and concept last checked, so code that
 * empties one of those boxes must forget its text as well. LimpiaCampos does so for the boxes in
 * its range, and limpia for all three.
 */
#include "employees/incidencias_ventanas/m_incidencias_var.h"

#include "employees/incidencias/busquedas_trabajador.h"

#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace obrant {
namespace {

const FormaIncidencias forma{"MIncidenciasVAR",
                             "Incidencias Conceptos Variables",
                             " Graba Incidencias ",
                             " Borra Incidencias ",
                             30003,
                             ranuras::TIncidenciasVar,
                             kIndiceVariable,
                             2,
                             8,
                             true};

} // namespace

MIncidenciasVar::MIncidenciasVar(general::SesionLibreria& sesion, const QString& trabajador,
                                 const QString& situacion)
    : VentanaIncidencias(forma, sesion), trabajadorEntregado_(trabajador.trimmed()),
      situacionEntregada_(situacion.trimmed()) {
    build(QStringLiteral("m_incidencias_var"));
    defineCampos(filas());
    // The Text1 boxes share one handler and are told apart by the index; the month box gets its
    // own step after the common one.
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) {
        teclaEnCaja(a);
        if (a.index == 1) teclaEnMes(a);
    });
}

void MIncidenciasVar::onLoad() {
    VentanaIncidencias::onLoad();
    // The delivered values are shown only when the base class completed the load.
    if (!cargada()) return;
    ponTexto(2, trabajadorEntregado_);
    ponTexto(4, situacionEntregada_);
}

void MIncidenciasVar::Poneregistro() {
    ponTexto(4, SituacionMayor(*baseEmpresa(), texto(2)));
}

void MIncidenciasVar::MuestraRegistro() {
    fila_ = LeeIncidenciaVariable(tabla());
    campos().show();
}

void MIncidenciasVar::LimpiaCampos(int primero, int ultimo) {
    for (int i = primero; i <= ultimo; ++i) ponTexto(i, QString());
    CodigoAnterior.clear();
    // Pairs a box with the text remembered for it. LimpiaCampos(2, 8) forgets the situation and
    // the concept but keeps the month, whose box has index 1.
    const std::pair<int, QString*> recordados[] = {
        {1, &MesComprobado}, {4, &SituacionComprobada}, {5, &ConceptoComprobado}};
    for (const auto& [indice, recordado] : recordados)
        if (primero <= indice && indice <= ultimo) recordado->clear();
}

// The order is that of the key: month, worker, situation, concept. Box 3 is left out because it is
// no part of it.
ClaveVariable MIncidenciasVar::clave() const {
    return {texto(1), texto(2), texto(4), texto(5)};
}

// --- Saving and deleting
// ------------------------------------------------------------------------------------

bool MIncidenciasVar::compruebaAntesDeGrabar() {
    return !CompruebaObligatorios();
}

// True means that a box was refused, which is why compruebaAntesDeGrabar turns the result round.
bool MIncidenciasVar::CompruebaObligatorios() {
    struct Obligatorio {
        int indice;
        int ancho;
        const char* mensaje;
    };
    // The rows are in the order of asking, so a missing worker is reported before a missing month
    // although the month is box 1.
    static const Obligatorio obligatorios[] = {
        {2, 5, "Es preciso introducir el Nº del Trabajador"},
        {1, 2, "Es preciso introducir el Mes"},
        {4, 3, "Es preciso introducir la Situación"},
        {5, 3, "Es preciso introducir el Concepto"},
    };
    for (const Obligatorio& o : obligatorios) {
        const QString valor = texto(o.indice);
        // A value needs its full width and must not be zero: for the month "03" passes, while "3"
        // and "00" are refused.
        if (valor.size() == o.ancho && rt::Val(valor) != 0) continue;
        forms::MsgBox(QString::fromUtf8(o.mensaje));
        campo(o.indice).SetFocus();
        return true;
    }
    return false;
}

void MIncidenciasVar::escribe() {
    GrabaIncidenciaVariable(tabla(), fila_);
}

bool MIncidenciasVar::borra() {
    return BorraIncidenciaVariable(tabla(), clave());
}

// After a save the month stays, for the next incident of that month.
void MIncidenciasVar::limpia(bool trasGrabar) {
    LimpiaCampos(trasGrabar ? 2 : 1, 8);
    campo(1).SetFocus();
    // Needed after a save, when LimpiaCampos starts at 2 and leaves this text alone: the month
    // stays in its box but no longer counts as checked.
    MesComprobado.clear();
    SituacionComprobada.clear();
    ConceptoComprobado.clear();
}

bool MIncidenciasVar::hayClave() const {
    // Asks for less than the whole key: the situation and the concept may be empty here, and borra
    // then returns false if no row matches.
    return cifra(1) != 0 && cifra(2) != 0;
}

} // namespace obrant
