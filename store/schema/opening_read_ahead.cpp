#include "store/schema/opening_read_ahead.h"

#include "store/schema/database_files.h"

#include <system_error>

namespace schema {

LecturaAnticipada::LecturaAnticipada(const store::Sesion& s, bool conEmpresa) {
    using K = DatabaseKind;
    std::vector<K> kinds{K::General, K::TaxForms};
    QStringList ficheros{kGeneralFile, databaseFileName(K::TaxForms, QString(), s.AnioTrabajo)};
    if (conEmpresa) {
        const store::EmpresaActiva e = s.empresa();
        for (K kind : {K::Company, K::CompanyYear, K::Documents}) {
            kinds.push_back(kind);
            ficheros << databaseFileName(kind, e.codigo, e.anio);
        }
        kinds.push_back(K::YearReference);
        ficheros << databaseFileName(K::YearReference, QString(), s.AnioTrabajo)
                 << templateFileName(s.AnioTrabajo) << kCommonTemplateFile;
    }
    lanza([kinds] {
        for (K kind : kinds) tablesOf(kind);
    });
    leidos_.resize(std::size_t(ficheros.size()));
    for (std::size_t i = 0; i < leidos_.size(); ++i)
        lanza([this, i, ruta = s.RutaDatos + ficheros[qsizetype(i)]] { leidos_[i].emplace(ruta); });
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
