/*
 * Builds the world the certificate tests run in: a settings file, two databases in a temporary
 * folder, and the module's session pointed at them. The module state is reached through a function
 * and outlives each fixture, so the constructor fills it and the destructor empties it. Between
 * the two, a test loads payees with `perceptores`, runs the certificates and reads the recorded
 * pages back through `documentos`.
 */
#include "entorno_certificados.h"

#include "store/records/carga_configuracion.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"

namespace fiscarn::prueba {
namespace {

namespace man190 = campos::Man190;

// A table-type recordset, because DAO accepts an index by name only on that type; the index also
// sets the reading order.
std::shared_ptr<dao::Recordset> abre(const std::shared_ptr<dao::Database>& base, const QString& tabla,
                                     const QString& indice) {
    auto rs = base->OpenRecordset(tabla, dao::dbOpenTable);
    rs->setIndex(indice);
    return rs;
}

} // namespace

// Twelve equal months, so a monthly 100000 with 15000 withheld adds up to 1200000 and 180000.
std::vector<Mes> todoElAnio(const Mes& mes) {
    return std::vector<Mes>(12, mes);
}

EntornoCertificados::EntornoCertificados() {
    QByteArray generales(254, ' ');
    // Each length equals that of the text put in, so the record stays at 254 bytes and the later
    // offsets do not shift.
    generales.replace(50, 2, "72");
    generales.replace(54, 20, "Impresora de pruebas");
    generales.replace(94, 11, "Courier New");
    programa.writeFile("DATOS/IMPM0999.DAT", generales);

    store::Sesion& s = modulo().sesion;
    // Tests lean on the gaps between the codes: a typed 2 completes to 00003, and payees of 00005
    // have no company row.
    empresas = testkit::buildTables(programa.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
                                    {{"Empresas",
                                      {testkit::rowWith({{0, "00001"},
                                                         {4, "B12345674"},
                                                         {5, "Zapatería Bernal, S.L."},
                                                         {6, "C/"},
                                                         {7, "Mayor"},
                                                         {8, "12"},
                                                         {9, "A"},
                                                         {10, "3º"},
                                                         {11, "B"},
                                                         {12, "31001"},
                                                         {13, "Pamplona"},
                                                         {14, "Navarra"},
                                                         {15, "948123456"}}),
                                       testkit::rowWith({{0, "00003"}, {5, "Almacenes Ruiz"}}),
                                       testkit::rowWith({{0, "00007"}, {5, "Talleres Zubiri"}})}}});
    tribel = testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                                  {{"Man190", {}}});
    s.MiBD = tribel;
    s.MiBE = empresas;
    s.MiT[ranuras::EmpresasModelos] = abre(empresas, "Empresas", "Icampo0");
    // The window puts the primary index back itself.
    s.MiT[ranuras::Man190] = abre(tribel, "Man190", "Icampo0_2_1_3");
    s.FechaTrabajo = rt::DateSerial(2001, 3, 5);
    s.AnioTrabajo = "01";
    records::CargaConfiguracion(s);
}

EntornoCertificados::~EntornoCertificados() {
    ModuloFiscarn& m = modulo();
    // The slots are refilled with nulls rather than cleared, which keeps the array at its full
    // size.
    m.sesion.MiT.assign(session::kRecordsetSlots, nullptr);
    m.sesion.MiBD.reset();
    m.sesion.MiBE.reset();
    m.SaltaValidacion = false;
    m.OrdenConsulta = 0;
    m.DevueltoConsulta.clear();
}

void EntornoCertificados::perceptores(const std::vector<Perceptor>& filas) {
    testkit::Rows rows;
    for (const Perceptor& p : filas) {
        std::map<int, rt::Variant> valores{{man190::campo0, p.empresa},  {man190::campo1, p.nif},
                                           {man190::campo2, p.anio},     {man190::campo3, p.clave},
                                           {man190::campo4, p.subclave}, {man190::campo5, "1"},
                                           {man190::campo6, p.nombre}};
        for (int m = 0; m < int(p.meses.size()); ++m) {
            // Months lie six columns apart but only five are filled: February starts at campo7 +
            // 6, and campo7 + 5 stays unset.
            const int primero = man190::campo7 + 6 * m;
            for (int i = 0; i < 5; ++i)
                if (!p.meses[m].importes[i].isEmpty()) valores[primero + i] = p.meses[m].importes[i];
        }
        if (!p.reducciones.isEmpty()) valores[man190::campo92] = p.reducciones;
        if (!p.gastos.isEmpty()) valores[man190::campo93] = p.gastos;
        rows.push_back(testkit::rowWith(101, valores));
    }
    tribel->Execute("DELETE * FROM Man190");
    testkit::addRows(*tribel, "Man190", rows);
}

std::vector<std::vector<QStringList>> EntornoCertificados::documentos() const {
    std::vector<std::vector<QStringList>> textos;
    for (const auto& documento : impresora->documents()) {
        // Added before its pages are read, so a document without pages still counts as an empty
        // entry.
        textos.emplace_back();
        for (const auto& pagina : documento.pages) textos.back().push_back(pagina.textList());
    }
    return textos;
}

} // namespace fiscarn::prueba
