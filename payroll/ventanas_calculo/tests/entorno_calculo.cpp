/*
 * Builds the data that the run dialog's tests work on and reads back what a run leaves. The
 * constructor fills company 00001, and the helpers then add to it or alter it. Changes go in by
 * two routes: new rows through the payroll fixture's session, and updates as SQL on a database
 * opened by its path. Helpers that move the session to another company or year move it back before
 * they return.
 */
#include "entorno_calculo.h"

#include "platform/com/registration.h"
#include "platform/runtime/dates.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "store/schema/company_opening.h"
#include "store/schema/database_files.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"

namespace rendak::prueba {
namespace {

namespace tv = campos::TrabajadoresVar;

const empresa_nominas::Trabajador kTrabajadores[] = {
    {"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"},
    {"00002", "SANCHEZ", "RUIZ", "LUIS", "22222222J", "OFICIAL ADMIN.", "100", "", "", "12"},
    {"00003", "MARTIN", "PEREZ", "EVA", "33333333P", "OFICIAL ADMIN.", "100", "", "", "8"},
};

// Empty text becomes Null, so the column holds no date, as for a situation still open.
rt::Variant fecha(const QString& texto) {
    return texto.isEmpty() ? rt::Variant(rt::Null) : rt::Variant(rt::DateValue(texto));
}

} // namespace

EntornoCalculo::EntornoCalculo(const QString& anio, const QString& moneda) : e(anio, moneda) {
    com::registerLibrary(e.carpeta.programFolder(), testkit::builtLibrary(QStringLiteral("Vistor")));
    records::empresa_activa::Nombre.graba(e.sesion.RegEmpresaActiva,
                                          QStringLiteral("TALLERES DE PRUEBA, S.L."));
    // The year is two digits completed by the "20" in the text: "01" gives 31/03/2001.
    e.sesion.FechaTrabajo = rt::DateValue(QStringLiteral("31/03/20") + anio);
    e.centro();
    int n = 1;
    for (const empresa_nominas::Trabajador& t : kTrabajadores) {
        e.anadeTrabajador(t, n++);
        e.lineas(QString::fromLatin1(t.codigo), QStringLiteral("03"), QStringLiteral("120000"),
                 QStringLiteral("500"));
    }
    // Without a WHERE it reaches all the rows: each worker's joining date (campo5) becomes the
    // start of the situation (campo3).
    ejecutaEnEmpresa(QStringLiteral("UPDATE TrabajadoresVar SET campo5 = campo3"), {});
}

EntornoCalculo::~EntornoCalculo() = default;

void EntornoCalculo::otraEmpresa(const QString& codigo, const QString& nombre, bool datos,
                                 const std::vector<empresa_nominas::Trabajador>& trabajadores) {
    namespace E = campos::Empresas;
    // The row goes in before the early return, so with `datos` false the company is listed in
    // Empresas but gets no databases here.
    e.anade(ranuras::Empresas, {{E::campo0, codigo}, {E::campo5, nombre}});
    if (!datos) return;
    namespace a = records::empresa_activa;
    // The active code must change before the files are opened, since the centre and workers below
    // are added through the session's open tables.
    a::Codigo.graba(e.sesion.RegEmpresaActiva, codigo);
    schema::AbreFicherosEmpresa(e.sesion);
    e.centro();
    // Numbering goes on after the constructor's three workers, and starts at 4 again on each call.
    int n = 4;
    for (const empresa_nominas::Trabajador& t : trabajadores) e.anadeTrabajador(t, n++);
    // The code is passed explicitly because the default would update company 00001 instead.
    ejecutaEnEmpresa(QStringLiteral("UPDATE TrabajadoresVar SET campo5 = campo3"), {}, codigo);
    // Restoring the code is not enough: the files are opened again so that the session's tables
    // are those of 00001.
    a::Codigo.graba(e.sesion.RegEmpresaActiva, QStringLiteral("00001"));
    schema::AbreFicherosEmpresa(e.sesion);
}

void EntornoCalculo::otroAnio(const QString& otro) {
    // Opening the files under the other year is what sets up its databases; the second opening
    // returns the session to the fixture's year.
    e.sesion.ponAnioEmpresa(otro);
    schema::AbreFicherosEmpresa(e.sesion);
    e.sesion.ponAnioEmpresa(e.anio);
    schema::AbreFicherosEmpresa(e.sesion);
}

void EntornoCalculo::ejecutaEnEmpresa(const QString& sql, const std::vector<rt::Variant>& parametros,
                                      const QString& empresa) {
    dao::DBEngine::OpenDatabase(schema::databasePath(e.sesion, schema::DatabaseKind::Company, empresa))
        ->Execute(sql, parametros);
}

void EntornoCalculo::fechas(const QString& trabajador, const QString& situacion, const QString& inicio,
                            const QString& fin, const QString& alta, const QString& baja) {
    // All four dates are overwritten, so an empty argument clears its date. The row must match
    // both worker and situation; if none does, nothing changes.
    ejecutaEnEmpresa(
        QStringLiteral("UPDATE TrabajadoresVar SET campo3 = ?, campo4 = ?, campo5 = ?, campo6 = ? "
                       "WHERE campo0 = ? AND campo1 = ?"),
        {fecha(inicio), fecha(fin), fecha(alta), fecha(baja), trabajador, situacion});
}

void EntornoCalculo::situacion(const QString& trabajador, const QString& codigo, const QString& inicio,
                               const QString& fin) {
    // The start also serves as the joining date, and no leaving date is given.
    e.anade(ranuras::TrabajadoresVar, {{tv::campo0, trabajador},
                                       {tv::campo1, codigo},
                                       {tv::campo3, fecha(inicio)},
                                       {tv::campo4, fecha(fin)},
                                       {tv::campo5, fecha(inicio)},
                                       {tv::campo49, "001"}});
}

void EntornoCalculo::centro(const QString& codigo, const QString& nombre) {
    namespace ce = campos::Centros;
    e.anade(ranuras::Centros, {{ce::campo0, codigo}, {ce::campo1, nombre}});
}

void EntornoCalculo::seccion(const QString& trabajador, const QString& centro, const QString& codigo,
                             const QString& nombre, bool enSecciones) {
    // Matches on the worker alone, so every situation of that worker moves to the centre and
    // section.
    ejecutaEnEmpresa(QStringLiteral("UPDATE TrabajadoresVar SET campo49 = ?, campo51 = ?, campo52 = ? WHERE "
                                    "campo0 = ?"),
                     {centro, codigo, nombre, trabajador});
    // Stopping here leaves the worker with a section code for which this call adds no Secciones
    // row.
    if (!enSecciones) return;
    dao::Recordset& secciones = *e.sesion.tabla(ranuras::Secciones);
    secciones.Seek(QStringLiteral("="), codigo);
    // Two workers put in section "010" share one row, which keeps the name given first.
    if (secciones.NoMatch()) e.anade(ranuras::Secciones, {{0, codigo}, {1, nombre}});
}

std::unique_ptr<MCalculoNomina> EntornoCalculo::abre(MCalculoNomina::DialogoImpresion impresion) {
    // The caller owns the window, which is built on the fixture's `ventanas` and so should be
    // destroyed before the fixture.
    auto ventana = std::make_unique<MCalculoNomina>(ventanas, std::move(impresion));
    ventana->Show();
    return ventana;
}

QString EntornoCalculo::etiqueta(const forms::Ventana& v, int fila) {
    // Only the ends are trimmed: the two inner spaces of "A  Empresa" stay, and the tests expect
    // them.
    return v.control(QStringLiteral("Label1"), fila).prop("Caption").toString().trimmed();
}

bool EntornoCalculo::visible(const forms::Ventana& v, int i) {
    return v.control(QStringLiteral("Text1"), i).Visible();
}

std::vector<QStringList> EntornoCalculo::listados() {
    const auto general =
        dao::DBEngine::OpenDatabase(schema::databasePath(e.sesion, schema::DatabaseKind::General));
    // Sorting on all five columns, company first, makes the result independent of insertion order.
    // The 5 passed to `rowsOf` must match the number of columns selected.
    const auto filas = general->OpenRecordset(
        QStringLiteral("SELECT campo0, campo1, campo2, campo3, campo4 FROM Listados ORDER BY campo4, campo0, "
                       "campo1, campo2, campo3"),
        dao::dbOpenSnapshot);
    return testkit::rowsOf(*filas, 5);
}

void EntornoCalculo::captura(forms::Ventana& v, const QString& nombre) {
    // With the variable unset or empty no picture is taken, so tests can call this
    // unconditionally.
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    if (!carpeta.isEmpty()) v.grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

} // namespace rendak::prueba
