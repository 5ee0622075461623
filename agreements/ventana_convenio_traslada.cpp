// The company window's transfer of a general agreement: the button shows the general agreement's first
// category and its extras, and the next save of the concept page copies every category of it over the
// company's lines of the agreement, then stores the extras. The mark that makes that save a copy lasts only
// while the grid shows the lines brought.
#include "agreements/ventana_convenio.h"

#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/dao/transaction.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace pactor {
namespace {

namespace C = campos::ConGeneralConceptos;

const QString TablaGeneral = QStringLiteral("ConGeneralConceptos");

} // namespace

// The box being edited is left first, so that its checks run before the header is read.
void VentanaConvenio::TrasladarDatos_Click() {
    Pre = false;
    if (!dejaCajaActual()) return;
    if (cifra(1) == 0 || texto(1).size() != 7) {
        forms::MsgBox(QStringLiteral("Es preciso introducir el Nº del Convenio"));
        campo(1).SetFocus();
        return;
    }
    SetMousePointer(11);
    try {
        ponTexto(3, QString());
        if (traeConvenioGeneral()) Pre = true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// True when the grid or the extras pages show something brought.
bool VentanaConvenio::traeConvenioGeneral() {
    dao::Recordset& generales = lineasGenerales();
    if (generales.RecordCount() == 0) return false;
    generales.setIndex(QStringLiteral("ICampo0"));
    generales.Seek(QStringLiteral("="), texto(1));
    dao::DBEngine::Idle();
    if (generales.NoMatch()) {
        forms::MsgBox(QStringLiteral("No existen datos generales para este convenio"));
        return false;
    }
    const QString categoria = general::QuitaNulo(generales.value(C::campo2));
    const QString nombreCategoria = general::QuitaNulo(generales.value(C::campo3));
    if (TieneLineas(lineas(), texto(1)) &&
        forms::MsgBox(
            QStringLiteral("Esta tabla ya contiene datos para este concepto , ¿desea reemplazarla?"),
            forms::vbYesNo) != forms::vbYes)
        return false;
    ponTexto(3, categoria);
    ponTexto(4, nombreCategoria);
    bool traido = muestraCategoriaTraida();
    if (!traido) {
        forms::MsgBox(QStringLiteral("No existe esa categoría para ese concepto general"));
        LimpiaLinea(1);
        campo(3).SetFocus();
    }
    dao::Recordset& pagas = TablaPactor(estado(), ranuras::ConGeneralPagas);
    if (!texto(1).isEmpty() && pagas.RecordCount() > 0) {
        pagas.setIndex(QStringLiteral("ICampo0"));
        pagas.Seek(QStringLiteral("="), texto(1));
        dao::DBEngine::Idle();
        if (!pagas.NoMatch()) {
            AsignaPagas(pagas);
            rejilla().SetFocus();
            traido = true;
        }
    }
    return traido;
}

bool VentanaConvenio::muestraCategoriaTraida() {
    const std::vector<LineaConcepto> traidas =
        LineasCategoria(*baseGeneral(), TablaGeneral, texto(1), texto(3), {}, false);
    if (traidas.empty()) return false;
    rejilla_->Llena(traidas);
    Gsn = false;
    return true;
}

// The copy and the extras land together, or neither does.
void VentanaConvenio::copiaConvenioGeneral() {
    TablasConvenio t = tablas();
    dao::inTransaction([&] {
        CopiaLineasConvenio(t, *baseGeneral(), TablaGeneral, texto(1));
        GrabaExtras(t, texto(1), extras_->textos(), {});
    });
}

void VentanaConvenio::olvidaTraspaso() {
    Gsn = true;
    Pre = false;
}

std::shared_ptr<dao::Database> VentanaConvenio::baseGeneral() const {
    return dao::DBEngine::OpenDatabase(schema::activeDatabasePath(estado(), schema::DatabaseKind::General));
}

} // namespace pactor
