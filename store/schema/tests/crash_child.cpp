// The first start and the opening of company 00001 in year 02, as the main program runs them, on the data
// folder given, with the shipped templates of the folder given: the work that the crash-consistency test
// kills part-way and runs again. Each error the routines would show is printed; the exit code is their
// count.
#include "store/records/reg_empresa_activa.h"
#include "store/schema/company_opening.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/template_files.h"
#include "store/schema/year_upgrade.h"

#include <cstdio>

namespace {

class Impresos : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override {
        std::fprintf(stderr, "error %d %s\n", error.number(), qPrintable(error.description()));
        ++errores;
    }
    int mensaje(const QString& texto, int) override {
        std::fprintf(stderr, "pregunta %s\n", qPrintable(texto));
        ++errores;
        return 7;
    }
    int errores = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data folder> <template folder>\n", argv[0]);
        return 100;
    }
    Impresos avisos;
    store::Sesion s;
    s.avisos = &avisos;
    s.RutaDatos = QString::fromLocal8Bit(argv[1]) + '/';
    s.AnioTrabajo = QStringLiteral("02");
    records::empresa_activa::Codigo.graba(s.RegEmpresaActiva, QStringLiteral("00001"));
    s.ponAnioEmpresa(s.AnioTrabajo);
    try {
        schema::InstalaPlantillas(QString::fromLocal8Bit(argv[2]), s.RutaDatos);
        schema::ActualizaFicherosGenerales(s);
        schema::AbreFicherosGenerales(s);
        schema::ActualizaBaseAnual(s);
        schema::AbreFicherosEmpresa(s);
    } catch (const rt::Error& error) {
        avisos.MuestraError(error);
    }
    return avisos.errores;
}
