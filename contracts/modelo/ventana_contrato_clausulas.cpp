// The contract window's clause and print buttons: stored clauses copied into the free additional-clause
// lines, and the window handed to the contract print dialog.
#include "contracts/modelo/ventana_contrato.h"

#include "contracts/impr_contrato/libreria_impr_contrato.h"
#include "store/records/carga_configuracion.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"

#include <QApplication>

namespace mudral {
namespace {

namespace C = campos::Clausulas;

constexpr int LineasDeClausula = C::campo11.posicion - C::campo2.posicion + 1;

// A clause's length: the number of its last line that holds text; one for a clause without any.
int lineasDe(dao::Recordset& clausula) {
    for (int linea = LineasDeClausula; linea > 1; --linea)
        if (!general::QuitaNulo(clausula.value(C::campo2.posicion + linea - 1)).trimmed().isEmpty())
            return linea;
    return 1;
}

} // namespace

void VentanaContrato::cmdClausulas_Click() {
    try {
        if (!modelo_.ayudaClausulasAlPasar)
            control(QStringLiteral("cmdClausulas")).SetToolTipText(QStringLiteral("Traspasa Cláusulas"));
        if (texto(modelo_.ultimaClausula).trimmed().isEmpty())
            InsertaClausula(modelo_.primeraClausula, modelo_.ultimaClausula);
        else
            forms::MsgBox(QStringLiteral("No quedan ningun espacio libre para introducir la clausula"),
                          forms::vbExclamation);
        campo(modelo_.ultimaClausula).SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The free lines are the blank ones after the last line that holds text; the clause picked goes into them,
// trimmed, line by line. What does not fit is dropped, once the user agrees.
void VentanaContrato::InsertaClausula(int primera, int ultima) {
    general::ConReloj(*this, [&] {
        int libre = ultima + 1;
        while (libre > primera && texto(libre - 1).trimmed().isEmpty()) --libre;
        if (libre > ultima) return;
        dao::Recordset& clausulas = tablaDe(ranuras::Clausulas);
        if (clausulas.RecordCount() == 0) return;
        const QString linea = general::ConsultaTabla(
            estado(), estado().OrdenLista, {QStringLiteral("001"), QStringLiteral("010")},
            QStringLiteral("SELECT campo0, campo1 FROM Clausulas GROUP BY Campo0, Campo1 ORDER BY campo0"),
            schema::databasePath(estado(), schema::DatabaseKind::General), QStringLiteral("Claúsulas"));
        if (linea.isEmpty()) return;
        clausulas.setIndex(QStringLiteral("ICampo0"));
        clausulas.Seek(QStringLiteral("="), linea.left(C::campo0.ancho).trimmed());
        if (clausulas.NoMatch()) return;
        if (lineasDe(clausulas) > ultima - libre + 1 &&
            forms::MsgBox(
                QStringLiteral("No quedan lineas libres suficientes para introducir la totalidad de "
                               "la claúsula,¿Desea continuar?"),
                forms::vbYesNo | forms::vbQuestion) != forms::vbYes)
            return;
        for (int i = libre; i <= ultima; ++i)
            ponTexto(i, general::QuitaNulo(clausulas.value(C::campo2.posicion + i - libre)).trimmed());
    });
}

// The dialog prints what the window shows, saved or not, and leaves the window as it was.
void VentanaContrato::Impresora_Click() {
    general::ConReloj(*this, [&] {
        records::CargaConfiguracion(estado());
        activateWindow();
        QApplication::processEvents();
        AbreImprContrato(impresion_, sesion_, *this);
    });
}

} // namespace mudral
