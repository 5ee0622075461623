/*
 * Builds a small tax-forms installation on disk, points the library's shared module state at it
 * and takes that state down again. The constructor writes the settings record, builds the tables,
 * fills the session and loads the configuration last. Test bodies then store returns through one
 * helper and read work rows and printed texts back through the others.
 */
#include "entorno_fiscarn.h"

#include "taxforms/pendientes_terminal.h"

#include "store/records/carga_configuracion.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"

namespace fiscarn::prueba {

EntornoFiscarn::EntornoFiscarn(const QString& lineas, const QString& modoImpresora) {
    // A record of spaces with its fields at fixed positions. A replacement leaves the later fields
    // in place only when it is as long as the stretch it covers, so `lineas` needs 2 characters
    // and `modoImpresora` 4; the printer's name fills its 20 exactly.
    QByteArray generales(254, ' ');
    generales.replace(50, 2, lineas.toLatin1());
    generales.replace(54, 20, "Impresora de pruebas");
    generales.replace(94, 11, "Courier New");
    generales.replace(171, 4, modoImpresora.toLatin1());
    programa.writeFile("DATOS/IMPM0999.DAT", generales);

    store::Sesion& s = modulo().sesion;
    const auto empresas =
        testkit::buildTables(programa.dataFolder(), "EMPRESAS.MDB", schema::DatabaseKind::General,
                             {{"Empresas",
                               {testkit::rowWith({{0, "00001"}, {5, "Zapatería Bernal"}}),
                                testkit::rowWith({{0, "00002"}, {5, "Almacenes Ruiz"}}),
                                testkit::rowWith({{0, "00003"}, {5, "Almacenes Ruiz"}})}}});
    tribel = testkit::buildTables(programa.dataFolder(), "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                                  {{"C190", {}}, {"M110", {}}, {"M111", {}}, {"PendientesMensual", {}}});
    s.MiBD = tribel;
    s.MiBE = empresas;
    const auto abre = [](const std::shared_ptr<dao::Database>& base, const QString& tabla,
                         const QString& indice) {
        auto rs = base->OpenRecordset(tabla, dao::dbOpenTable);
        rs->setIndex(indice);
        return rs;
    };
    s.MiT[ranuras::EmpresasModelos] = abre(empresas, "Empresas", "Icampo0");
    s.MiT[ranuras::C190] = abre(tribel, "C190", "Icampo1");
    s.MiT[ranuras::M110] = abre(tribel, "M110", "Icampo1_3");
    s.MiT[ranuras::M111] = abre(tribel, "M111", "Icampo1_3");
    AbrePendientesTerminal(modulo());
    // Taken after the call above, so that `trabajo` reads this database and not the table of the
    // same name in TRIBEL01.MDB.
    pendientes = modulo().BasePendientes;
    s.FechaTrabajo = rt::DateSerial(2001, 3, 5);
    s.AnioTrabajo = "01";
    records::CargaConfiguracion(s);
}

EntornoFiscarn::~EntornoFiscarn() {
    ModuloFiscarn& m = modulo();
    // The module state outlives the test, so its handles are dropped here, recordsets ahead of
    // their databases.
    m.sesion.MiT.assign(session::kRecordsetSlots, nullptr);
    m.sesion.MiBD.reset();
    m.sesion.MiBE.reset();
    m.RsPendientes.reset();
    m.FormularioModelo = nullptr;
    m.Periodicidad.clear();
    m.SaltaValidacion = false;
    m.BasePendientes.reset();
    m.CarpetaPendientes.reset();
}

void EntornoFiscarn::declaraciones(const QString& tabla, const testkit::Rows& filas) {
    // Emptied first, so a second call replaces the rows instead of adding to them.
    tribel->Execute("DELETE * FROM " + tabla);
    testkit::addRows(*tribel, tabla, filas);
}

std::vector<QStringList> EntornoFiscarn::trabajo() {
    auto rs = pendientes->OpenRecordset("PendientesMensual", dao::dbOpenTable);
    rs->setIndex("Icampo1");
    std::vector<QStringList> filas;
    // The first two columns change places: "Almacenes Ruiz", "00002" and twelve cells come out as
    // "00002", "Almacenes Ruiz" and the same cells.
    for (const QStringList& f : testkit::rowsOf(*rs, 14)) filas.push_back(QStringList{f[1], f[0]} + f.mid(2));
    return filas;
}

std::vector<QStringList> EntornoFiscarn::paginas() const {
    std::vector<QStringList> textos;
    // Calling back() on an empty list is undefined, so a test that printed nothing gets an empty
    // answer.
    if (impresora->documents().isEmpty()) return textos;
    for (const auto& pagina : impresora->documents().back().pages) textos.push_back(pagina.textList());
    return textos;
}

} // namespace fiscarn::prueba
