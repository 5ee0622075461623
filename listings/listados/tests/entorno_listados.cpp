/*
 * Sets up the databases that the listing tests run against and reads back what a listing has
 * written. The constructor stores a euro company with three workers; a test then adds its history
 * with historia and can store other workers or another currency. lista runs the filter named by
 * the listing's source, which fills the shared estado, then the build that reads it, and returns
 * the rows of the work table as text.
 */
#include "entorno_listados.h"

#include "listings/listados/condicion_listado.h"
#include "listings/listados/genera_listado.h"
#include "store/schema/campos.h"

namespace relavo::prueba {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace T = campos::HistoricoTc;

rt::Variant fecha(int anio, int mes, int dia) {
    return rt::Variant(rt::Date{rt::daySerial(anio, mes, dia)});
}

EntornoListados::EntornoListados() {
    const auto fijo = [](const char* codigo, const char* apellido1, const char* apellido2,
                         const char* nombre) {
        return testkit::rowWith(
            {{F::campo0, codigo}, {F::campo1, apellido1}, {F::campo2, apellido2}, {F::campo3, nombre}});
    };
    const auto situacion = [](const char* codigo, const char* centro, const char* nombreCentro,
                              const char* seccion, const char* nombreSeccion) {
        return testkit::rowWith({{V::campo0, codigo},
                                 {V::campo1, "001"},
                                 {V::campo49, centro},
                                 {V::campo50, nombreCentro},
                                 {V::campo51, seccion},
                                 {V::campo52, nombreSeccion}});
    };
    // Eva's section code and name are blank, which lets the tests check how a worker without a
    // section is grouped and totalled.
    trabajadores({fijo("00001", "GARCIA", "LOPEZ", "ANA"), fijo("00002", "PEREZ", "RUIZ", "LUIS"),
                  fijo("00003", "SANZ", "MORA", "EVA")},
                 {situacion("00001", "001", "TALLER", "001", "MONTAJE"),
                  situacion("00002", "001", "TALLER", "002", "PINTURA"),
                  situacion("00003", "002", "OFICINA", "", "")});
    moneda("E");
}

void EntornoListados::moneda(const char* flag) {
    fixture.putTable(ranuras::EmpresasNom, {testkit::rowWith({{0, "00001"}, {14, flag}})});
}

// The work table ListadosNOM is built here too, without rows, so a listing has somewhere to write
// before its first run.
void EntornoListados::trabajadores(const testkit::Rows& fijos, const testkit::Rows& situaciones) {
    fixture.buildCompanyTables(
        schema::DatabaseKind::Company, {},
        {{"TrabajadoresFijo", fijos}, {"TrabajadoresVar", situaciones}, {"ListadosNOM", {}}});
}

void EntornoListados::historia(const std::vector<Linea>& lineas, const testkit::Rows& nominas) {
    testkit::Rows filas;
    for (const Linea& l : lineas) {
        std::map<int, rt::Variant> campos{
            {T::campo0, l.tipo},   {T::campo1, l.mes},      {T::campo2, l.trabajador}, {T::campo3, "001"},
            {T::campo7, l.numero}, {T::campo8, l.epigrafe}, {T::campo9, l.dias},       {T::campo10, l.clave},
            {T::campo11, l.base},  {T::campo19, l.moneda}};
        // Without a compensation key, Campo14 to Campo16 stay out of the row. A line that gives
        // the key must also give the days and the amount, as both are read here.
        if (l.claveCompensacion) {
            campos[T::campo14] = l.diasCompensacion;
            campos[T::campo15] = l.claveCompensacion;
            campos[T::campo16] = l.compensacion;
        }
        filas.push_back(testkit::rowWith(campos));
    }
    fixture.buildCompanyTables(schema::DatabaseKind::CompanyYear, "01",
                               {{"HistoricoTc", filas}, {"Historico", nominas}});
}

SeleccionListado EntornoListados::todo() {
    SeleccionListado s;
    s.empresa = "00001";
    s.centroDesde = "001";
    s.centroHasta = "999";
    s.seccionDesde = "001";
    s.seccionHasta = "999";
    s.mesDesde = "01";
    s.mesHasta = "12";
    s.trabajadorDesde = "00001";
    s.trabajadorHasta = "99999";
    return s;
}

std::vector<QString> EntornoListados::lista(const DefinicionListado& definicion,
                                            const SeleccionListado& seleccion) {
    // The filter has to run first, because GeneraListadoHistorico takes its conditions from
    // estado. The branch must match the table that the listing reads: contribution lines or
    // payslips.
    if (definicion.origen == QLatin1String("CHistoricoTC"))
        SeleccionHistoricoTC(seleccion, estado);
    else
        SeleccionHistorico(seleccion, estado);
    GeneraListadoHistorico(sesion(), definicion, seleccion, estado, avisos);
    return tabla();
}

std::vector<QString> EntornoListados::tabla() {
    const auto base = dao::DBEngine::OpenDatabase(sesion().RutaDatos + "NOM00001.MDB");
    const auto t = base->OpenRecordset(QStringLiteral("ListadosNOM"), dao::dbOpenTable);
    std::vector<QString> filas;
    for (const QStringList& fila : testkit::rowsOf(*t, 20)) {
        // Trailing empty cells are dropped and inner ones kept, so a separator row becomes "" and
        // a total can read "|Total Trabajador||||800||800".
        QStringList celdas = fila;
        while (!celdas.isEmpty() && celdas.back().isEmpty()) celdas.removeLast();
        filas.push_back(celdas.join(u'|'));
    }
    return filas;
}

} // namespace relavo::prueba
