#include "store/schema/opening_read_ahead.h"

#include "store/schema/database_files.h"
#include "store/schema/slot_map.h"

#include <system_error>

namespace schema {

namespace {

using K = DatabaseKind;
using Tablas = std::vector<dao::ReadAhead::Table>;

// The tables an opening puts into slots, each on the index it sets.
Tablas tablas(std::initializer_list<const std::vector<SlotOpening>*> ordenes) {
    Tablas lista;
    for (const auto* orden : ordenes)
        for (const SlotOpening& tabla : *orden) lista.push_back({tabla.table, tabla.index});
    return lista;
}

// A file of the data folder and the tables its opening takes.
struct Fichero {
    QString nombre;
    Tablas tablas;
};

} // namespace

LecturaAnticipada::LecturaAnticipada(const store::Sesion& s, bool conEmpresa) {
    std::vector<K> kinds{K::General, K::TaxForms};
    std::vector<Fichero> ficheros{{kGeneralFile, tablas({&generalOpeningOrder(K::General)})},
                                  {databaseFileName(K::TaxForms, QString(), s.AnioTrabajo),
                                   tablas({&generalOpeningOrder(K::TaxForms)})}};
    if (conEmpresa) {
        const store::EmpresaActiva e = s.empresa();
        for (K kind : {K::Company, K::CompanyYear, K::Documents}) {
            kinds.push_back(kind);
            ficheros.push_back(
                {databaseFileName(kind, e.codigo, e.anio), tablas({&companyOpeningOrder(kind)})});
        }
        kinds.push_back(K::YearReference);
        ficheros.push_back({databaseFileName(K::YearReference, QString(), s.AnioTrabajo),
                            tablas({&companyOpeningOrder(K::YearReference)})});
        // The templates the reference tables are filled from.
        ficheros.push_back(
            {templateFileName(s.AnioTrabajo), tablas({&generalReferenceTables(), &yearReferenceTables()})});
        ficheros.push_back({kCommonTemplateFile, {}});
    }
    lanza([kinds] {
        for (K kind : kinds) tablesOf(kind);
    });
    leidos_.resize(ficheros.size());
    for (std::size_t i = 0; i < ficheros.size(); ++i)
        lanza([this, i, ruta = s.RutaDatos + ficheros[i].nombre, tablas = ficheros[i].tablas] {
            leidos_[i].emplace(ruta, tablas);
        });
}

void LecturaAnticipada::lanza(std::function<void()> lectura) {
    // Whatever fails here is met again, and said, by the opening itself.
    auto sinErrores = [lectura = std::move(lectura)] {
        try {
            lectura();
        } catch (...) {
        }
    };
    try {
        hilos_.emplace_back(sinErrores);
    } catch (const std::system_error&) {
        sinErrores(); // no thread to be had: read here
    }
}

LecturaAnticipada::~LecturaAnticipada() {
    for (std::thread& hilo : hilos_) hilo.join();
    for (auto& leido : leidos_)
        if (leido) leido->keep();
}

} // namespace schema
