// The moves and the cancel of the agreement windows. On page 0 the moves page through the agreement and
// category pairs of the lines, in agreement, category and concept order, showing a pair's first line; on the
// extras pages through the extras records.
#include "agreements/ventana_convenio.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/flex_grid.h"

namespace pactor {
namespace {

const QString PorLinea = QStringLiteral("ICampo0_2_4");

} // namespace

void VentanaConvenio::navega(general::Movimiento movimiento) {
    olvidaTraspaso();
    SetMousePointer(11);
    try {
        if (pagina() == 0)
            navegaLineas(movimiento);
        else
            navegaExtras(movimiento);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaConvenio::navegaExtras(general::Movimiento movimiento) {
    dao::Recordset& t = extrasTabla();
    if (t.RecordCount() == 0) return;
    t.setIndex(QStringLiteral("ICampo0"));
    const bool paso =
        movimiento == general::Movimiento::Anterior || movimiento == general::Movimiento::Siguiente;
    if (paso) t.Seek(QStringLiteral("="), texto(1));
    if (!general::MueveRegistro(t, movimiento, texto(1))) return;
    dao::DBEngine::Idle();
    AsignaPagas(t);
}

// A step back or on starts from the line the last move reached: to the pair before or after the one the
// header names, or back to that line when there is none; without such a line (none reached yet, or deleted
// since), Previous goes to the first line and Next to the last.
void VentanaConvenio::navegaLineas(general::Movimiento movimiento) {
    using general::Movimiento;
    if (movimiento == Movimiento::Inicio) rejilla_->pp = 0;
    dao::Recordset& t = lineas();
    if (t.RecordCount() > 0) {
        t.setIndex(PorLinea);
        const bool paso = movimiento == Movimiento::Anterior || movimiento == Movimiento::Siguiente;
        bool recordada = false;
        if (paso && Marca2) {
            t.Seek(QStringLiteral("="), (*Marca2)[0], (*Marca2)[1], (*Marca2)[2]);
            recordada = !t.NoMatch();
        }
        if (!paso || !recordada) {
            general::MueveRegistro(t, movimiento == Movimiento::Siguiente  ? Movimiento::Fin
                                      : movimiento == Movimiento::Anterior ? Movimiento::Inicio
                                                                           : movimiento);
        } else {
            const bool atras = movimiento == Movimiento::Anterior;
            t.Seek(atras ? QStringLiteral("<") : QStringLiteral(">"), texto(1), texto(3));
            if (t.NoMatch())
                t.Seek(QStringLiteral("="), (*Marca2)[0], (*Marca2)[1], (*Marca2)[2]);
            else if (atras)
                t.Seek(QStringLiteral(">="), general::QuitaNulo(t.value(QStringLiteral("campo0"))), general::QuitaNulo(t.value(QStringLiteral("campo2"))));
        }
        Marca2 = {general::QuitaNulo(t.value(QStringLiteral("campo0"))), general::QuitaNulo(t.value(QStringLiteral("campo2"))),
                  general::QuitaNulo(t.value(QStringLiteral("campo4")))};
        dao::DBEngine::Idle();
        AsignaLinea();
        RecargaRejilla();
        ResaltaLineaActual();
    }
    muestraExtrasDe(texto(1));
}

void VentanaConvenio::RecargaRejilla() {
    if (rejilla_->hayLinea(1)) rejilla_->Vacia();
    CargaRejilla();
}

// Clears what the window shows, writing nothing; on the extras pages the agreement in the header and the
// line editor but its number stay.
void VentanaConvenio::Cancela_Click() {
    olvidaTraspaso();
    SetMousePointer(11);
    try {
        if (pagina() == 0) LimpiaLinea(1);
        ponTexto2(1, QString());
        extras_->vacia();
        if (rejilla_->hayLinea(1)) rejilla_->Vacia();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

} // namespace pactor
