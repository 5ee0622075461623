// The contract window's lookups: the worker and his situations picked from lists, into the key boxes.
#include "contracts/modelo/linea_trabajador.h"
#include "contracts/modelo/ventana_contrato.h"

#include "store/schema/database_files.h"

#include "general/ui/consulta_vistor.h"

#include "platform/dao/dao.h"

#include <QApplication>

namespace mudral {
namespace {

// In the situations' list the situation number stands at characters 11 to 13, after the start date.
constexpr int InicioSituacion = 10;
constexpr int AnchoSituacion = 3;

} // namespace

void VentanaContrato::Image1_Click(int Index) {
    general::ConReloj(*this, [&] {
        if (Index == 1)
            consultaTrabajador();
        else if (Index == 2)
            consultaSituacion();
    });
}

// A worker picked goes into the worker box with his name (a window without payroll data has no name box);
// the focus then moves on to the situation, which lets the worker box run its check when it had the focus.
void VentanaContrato::consultaTrabajador() {
    if (tablaDe(ranuras::TrabajadoresFijo).RecordCount() == 0) return;
    const QString linea = general::ConsultaTabla(
        estado(), estado().OrdenLista,
        {QStringLiteral("001"), QStringLiteral("013"), QStringLiteral("023"), QStringLiteral("033")},
        QStringLiteral("select campo0,campo1,campo2,campo3 from trabajadoresfijo"),
        schema::activeDatabasePath(estado(), schema::DatabaseKind::Company), QStringLiteral("Trabajadores"));
    if (!linea.isEmpty()) {
        const TrabajadorElegido trabajador = trabajadorDeLinea(linea);
        ponTexto(1, trabajador.codigo);
        if (modelo_.relleno.nombreTrabajador > 0)
            ponTexto(modelo_.relleno.nombreTrabajador, trabajador.nombre);
        campo(2).SetFocus();
    }
    QApplication::processEvents();
}

// The situations of the worker in the worker box, the latest start first; only once the situation box holds
// something. The focus stays where it is.
void VentanaContrato::consultaSituacion() {
    if (texto(2).isEmpty()) return;
    estado().OrdenLista = 0;
    const QString linea = general::ConsultaTabla(
        estado(), estado().OrdenLista, {QStringLiteral("032"), QStringLiteral("010"), QStringLiteral("021")},
        QStringLiteral(
            "SELECT campo3, campo1, campo2 FROM TrabajadoresVar WHERE campo0 = ? ORDER BY campo3 DESC"),
        schema::activeDatabasePath(estado(), schema::DatabaseKind::Company),
        QStringLiteral("Listados de Situación del Trabajador"), {texto(1)});
    if (linea.isEmpty()) return;
    ponTexto(2, linea.mid(InicioSituacion, AnchoSituacion));
    QApplication::processEvents();
}

} // namespace mudral
