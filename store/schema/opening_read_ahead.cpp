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
    std::vector<Fichero> ficheros;
    if (conEmpresa) {
        // The largest first, so that the threads end together.
        const store::EmpresaActiva e = s.empresa();
        for (K kind : {K::Documents, K::Company, K::CompanyYear}) {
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
    ficheros.push_back({kGeneralFile, tablas({&generalOpeningOrder(K::General)})});
    ficheros.push_back({databaseFileName(K::TaxForms, QString(), s.AnioTrabajo),
                        tablas({&generalOpeningOrder(K::TaxForms)})});

    leidos_.resize(ficheros.size());
    lecturas_.push_back([kinds] {
        for (K kind : kinds) tablesOf(kind);
    });
    for (std::size_t i = 0; i < ficheros.size(); ++i)
        lecturas_.push_back([this, i, ruta = s.RutaDatos + ficheros[i].nombre, tablas = ficheros[i].tablas] {
            leidos_[i].emplace(ruta, tablas);
        });
    try {
        while (hilos_.size() < std::min(kHilos, lecturas_.size())) hilos_.emplace_back([this] { lee(); });
    } catch (const std::system_error&) {
        // Fewer threads, or none: what they leave is read on going.
    }
}

void LecturaAnticipada::lee() {
    for (std::size_t i; (i = siguiente_++) < lecturas_.size();) {
        try {
            lecturas_[i]();
        } catch (...) {
            // Whatever fails here is met again, and said, by the opening itself.
        }
    }
}

LecturaAnticipada::~LecturaAnticipada() {
    lee();
    for (std::thread& hilo : hilos_) hilo.join();
    for (auto& leido : leidos_)
        if (leido) leido->keep();
}

} // namespace schema
