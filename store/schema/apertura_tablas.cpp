#include "store/schema/apertura_tablas.h"

#include "platform/runtime/text.h"
#include "store/schema/database_files.h"
#include "store/schema/slot_map.h"

#include <vector>

namespace schema {
namespace {

namespace R = ranuras;
using K = DatabaseKind;

constexpr int kTableNotFound = 3011;
constexpr int kObjectExists = 3012;
constexpr int kObjectInvalid = 3420;

// One database of the opener: its kind, the modes besides 0 that open it, and its tables in opening order.
struct Grupo {
    K kind;
    int modo;
    std::vector<SlotOpening> tablas;
};

// The tables of the slots with the slot map's names and indexes. The libraries' opener sets the payments
// table of the company on the key it shares with the company's concepts.
std::vector<SlotOpening> tablas(std::initializer_list<R::Ranura> ranurasGrupo) {
    std::vector<SlotOpening> lista;
    for (R::Ranura ranura : ranurasGrupo) {
        const SlotMapEntry* entrada = slotMapEntry(ranura);
        const QString indice = ranura == R::ConEmpresaPagas ? QStringLiteral("Icampo0_2_4") : entrada->index;
        lista.push_back({ranura, entrada->table, indice});
    }
    return lista;
}

const std::vector<Grupo>& grupos() {
    static const std::vector<Grupo> todos = {
        {K::Company, 1,
         tablas({R::TrabajadoresFijo, R::TincidenciasIT, R::TincidenciasESP, R::FPago, R::Secciones,
                 R::FormulasEmp, R::ConEmpresaConceptos, R::ConEmpresaPagas, R::TrabajadoresVar, R::Mta2,
                 R::ListadosNOM})},
        // The company-year and documents tables open as the main program opens them.
        {K::CompanyYear, 2, companyOpeningOrder(K::CompanyYear)},
        {K::Documents, 3, companyOpeningOrder(K::Documents)},
        {K::YearReference, 4,
         tablas({R::Contratos, R::Cotizacion, R::CotizacionEuros, R::IRPFE, R::IRPF, R::ListadosCON})},
        {K::TaxForms, 6,
         tablas({R::Man190, R::M110, R::C190, R::PendientesMensual, R::M111, R::N110, R::N111, R::C347,
                 R::Man347Rel, R::Man347Inm, R::C180, R::Man180, R::C415, R::Man415, R::E110})},
    };
    return todos;
}

// The error as shown, naming the file it concerns when its own text does not.
rt::Error conFichero(const rt::Error& error, const QString& ruta, const QString& texto) {
    if (texto.contains(ruta, Qt::CaseInsensitive)) return rt::Error(error.number(), texto);
    return rt::Error(error.number(), texto + " (" + ruta + ")");
}

// An existing database of the data folder; its failure raised naming the file.
store::BaseDatos abreExistente(const QString& ruta) {
    try {
        return dao::DBEngine::Workspaces(0).OpenDatabase(ruta);
    } catch (const rt::Error& e) {
        throw conFichero(e, ruta, e.description());
    }
}

} // namespace

bool AbreBaseExistente(store::Sesion& s, store::BaseDatos& base, const QString& fichero) {
    try {
        base = abreExistente(s.RutaDatos + fichero);
        return true;
    } catch (const rt::Error& e) {
        s.muestraError(e);
        return false;
    }
}

void AperturaTablas::AbreBaseConsulta(store::BaseDatos& base, const QString& fichero) {
    const QString ruta = s_.RutaDatos + fichero;
    const bool conConsulta = fichero.startsWith(QLatin1String("NOM"));
    // No query of another company is left for the caller to rewrite when this one does not open.
    if (conConsulta) MiConsulta.reset();
    base = abreExistente(ruta);
    if (!conConsulta) return;
    const QString nombre = QStringLiteral("Consulta");
    try {
        try {
            MiConsulta = base->CreateQueryDef(nombre);
        } catch (const rt::Error& e) {
            if (e.number() != kObjectExists) throw;
            MiConsulta = base->QueryDefs()(nombre);
        }
    } catch (const rt::Error& e) {
        throw conFichero(e, ruta, e.description());
    }
}

void AperturaTablas::AbreTablasEmpresa(int modo, const QString& empresa, const QString& anio) {
    if (rt::Trim(empresa).isEmpty() || rt::Trim(anio).isEmpty()) return;
    std::vector<const Grupo*> abiertos;
    for (const Grupo& grupo : grupos())
        if (modo == 0 || modo == grupo.modo) abiertos.push_back(&grupo);
    const auto vacia = [&] {
        for (const Grupo* grupo : abiertos)
            for (const SlotOpening& tabla : grupo->tablas) s_.MiT.at(tabla.slot).reset();
    };
    vacia();
    try {
        for (const Grupo* grupo : abiertos) {
            const QString fichero = databaseFileName(grupo->kind, empresa, anio);
            AbreBaseConsulta(s_.MiBD, fichero);
            for (const SlotOpening& tabla : grupo->tablas) s_.MiT.at(tabla.slot) = abreTabla(fichero, tabla);
            if (grupo->kind != K::TaxForms) dao::DBEngine::Idle(dao::dbFreeLocks);
        }
    } catch (...) {
        // A half-opened company is no company: what it would read comes from its own tables or not at all.
        vacia();
        throw;
    }
}

store::Tabla AperturaTablas::abreTabla(const QString& fichero, const SlotOpening& tabla) {
    try {
        store::Tabla abierta = s_.MiBD->OpenRecordset(tabla.table, dao::dbOpenTable);
        abierta->setIndex(tabla.index);
        return abierta;
    } catch (const rt::Error& e) {
        const bool danada = e.number() == kTableNotFound || e.number() == kObjectInvalid;
        const QString texto =
            danada ? QStringLiteral("Error: Base de Datos vacia ó dañada") : e.description();
        throw conFichero(e, s_.RutaDatos + fichero, texto);
    }
}

} // namespace schema
