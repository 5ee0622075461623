// The employee agreement window's transfer: the month of the key is filled on screen from the employee's own
// month before (December of the year before, from that year's database, for January) or else from the
// company agreement of his situation's agreement and category. Nothing is written: the save stores what it
// brought, and leaving before asks.
#include "agreements/escrituras_convenio.h"
#include "agreements/extras/extras_convenio.h"
#include "agreements/m_con_trabajador.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace pactor {
namespace {

namespace cp = campos::ConTrabajadorPagas;
namespace tv = campos::TrabajadoresVar;

constexpr int PrimerCampoPagasEmpresa = 1;

QString dosCifras(int valor) {
    return rt::Format(static_cast<double>(valor), QStringLiteral("00"));
}

} // namespace

void MConTrabajador::TrasladarDatos_Click() {
    Pre = false;
    PAG.clear();
    if (!claveCompleta(QStringLiteral("     Es preciso introducir el Mes"))) return;
    SetMousePointer(11);
    try {
        if (preguntaSobreescribir() && !traeMesAnterior()) traeConvenioEmpresa();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// False when the month has lines and the user keeps them.
bool MConTrabajador::preguntaSobreescribir() {
    if (!TieneLineasMes(tabla(ranuras::ConTrabajadorConceptos), clave())) return true;
    return forms::MsgBox(QStringLiteral("Tiene datos almacenados para ese mes, trabajador y situación \r") +
                             QString(27, u' ') + QStringLiteral("¿desea sobreescribirlos?"),
                         forms::vbYesNo) == forms::vbYes;
}

// The employee's lines of the month before, when he has any, with that month's extras when it has them. The
// year before is read from its own database: the window's tables stay on the active year.
bool MConTrabajador::traeMesAnterior() {
    const store::EmpresaActiva empresa = estado().empresa();
    ClaveMes anterior = clave();
    QString anio = empresa.anio;
    if (anterior.mes != QLatin1String("01")) {
        anterior.mes = dosCifras(static_cast<int>(rt::Val(anterior.mes)) - 1);
    } else {
        anterior.mes = QStringLiteral("12");
        const int previo = static_cast<int>(rt::Val(anio));
        anio = previo == 0 ? QStringLiteral("99") : dosCifras(previo - 1);
    }
    const QString ruta =
        schema::databasePath(estado(), schema::DatabaseKind::CompanyYear, empresa.codigo, anio);
    if (!schema::databaseExists(ruta)) return false;
    const auto base = dao::DBEngine::OpenDatabase(ruta);
    const std::vector<LineaConcepto> lineas = LineasMes(*base, anterior);
    if (lineas.empty()) return false;
    rejilla_->Vacia();
    rejilla_->Llena(lineas);
    const auto pagas = base->OpenRecordset(QStringLiteral("ConTrabajadorPagas"), dao::dbOpenTable);
    if (BuscaPagas(*pagas, anterior)) {
        cajas_->muestra(extras::LeeExtras(*pagas, cp::campo3));
        enfoca(QStringLiteral("Grid1"), -1);
    }
    Pre = true;
    return true;
}

// The company agreement of the situation's agreement and category: its lines and its extras, each when the
// company keeps them.
void MConTrabajador::traeConvenioEmpresa() {
    dao::Recordset& situaciones = tabla(ranuras::TrabajadoresVar);
    if (situaciones.RecordCount() == 0) return;
    situaciones.setIndex(QStringLiteral("ICampo0_1"));
    situaciones.Seek(QStringLiteral("="), texto(2), texto(3));
    dao::DBEngine::Idle();
    if (situaciones.NoMatch()) {
        forms::MsgBox(QStringLiteral("No existe ese trabajador"));
        return;
    }
    if (!tieneFilas(ranuras::ConEmpresaConceptos)) return;
    const QString convenio = general::QuitaNulo(situaciones.value(tv::campo10));
    const QString categoria = general::QuitaNulo(situaciones.value(tv::campo12));
    rejilla_->Vacia();
    const auto empresa =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(estado(), schema::DatabaseKind::Company));
    const std::vector<LineaConcepto> lineas =
        LineasCategoria(*empresa, QStringLiteral("ConEmpresaConceptos"), convenio, categoria, {}, true);
    if (lineas.empty()) {
        PAG = QStringLiteral("(Pagas...)");
    } else {
        rejilla_->Llena(lineas);
        Pre = true;
    }
    dao::Recordset& pagas = tabla(ranuras::ConEmpresaPagas);
    if (pagas.RecordCount() == 0) return;
    pagas.setIndex(QStringLiteral("ICampo0"));
    pagas.Seek(QStringLiteral("="), convenio);
    dao::DBEngine::Idle();
    if (pagas.NoMatch()) return;
    cajas_->muestra(extras::LeeExtras(pagas, PrimerCampoPagasEmpresa));
    enfoca(QStringLiteral("Grid1"), -1);
    Pre = true;
}

} // namespace pactor
