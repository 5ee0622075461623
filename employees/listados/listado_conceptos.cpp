/*
 * Turns the concept lines of one database level into a printable listing: rows are read, keys that
 * repeat are blanked, and the result replaces a listing table in the same database.
 * GeneraListadoConceptos maps the level to its database and table names, opens the database as the
 * session's working one and hands it to one of three builders. Each builder returns rows, grid
 * columns and title together in a Construido. Nothing is written until the builder has finished,
 * so an error while reading leaves the listing table untouched. The cells of a row are matched to
 * the grid columns by position alone, so selected fields and column lists have to change together.
 */
#include "employees/listados/listado_conceptos.h"

#include "general/core/bas_general.h"
#include "general/core/compone_nombre.h"
#include "lookup/listing_table.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include <QStringList>

namespace obrant::listados {
namespace {

namespace Fijo = campos::TrabajadoresFijo;

// Built from a QString, so a blanked cell is still a text value and not a default-constructed
// Variant.
const rt::Variant kVacio{QString()};

// The twelve flag columns of a concept line, in upper or lower case, each centred.
const char* const kMarcas[] = {"CC",  "HE",  "HNE", "DES", "FGS", "FP",
                               "TRB", "ENF", "ACC", "PAG", "VAC", "PRO"};

// `anchos` holds either one width, shared by all the flag columns, or twelve, one for each entry
// of kMarcas in the same order. The size is not checked: with any other count anchos[i] would read
// outside the vector.
void marcas(std::vector<lookup::GridColumn>& columnas, bool mayusculas, const std::vector<int>& anchos) {
    for (int i = 0; i < 12; ++i) {
        const QString titulo = QLatin1String(kMarcas[i]);
        columnas.push_back(
            {mayusculas ? titulo : titulo.toLower(), 2, anchos.size() == 1 ? anchos[0] : anchos[i]});
    }
}

// Puts the key columns first, then the twelve flags, then the amount, which is the order in which
// the queries deliver their fields. The counts have to agree: porCategoria selects campo4 to
// campo20, 17 fields, for 4 + 12 + 1 columns.
std::vector<lookup::GridColumn> columnas(std::initializer_list<lookup::GridColumn> cabeza, bool mayusculas,
                                         const std::vector<int>& anchos, const lookup::GridColumn& importe) {
    std::vector<lookup::GridColumn> todas(cabeza);
    marcas(todas, mayusculas, anchos);
    todas.push_back(importe);
    return todas;
}

// campoN, ..., campoM.
QStringList camposDe(int primero, int ultimo) {
    // Both ends are included, so camposDe(4, 20) gives 17 names; a first number above the last
    // gives an empty list.
    QStringList nombres;
    for (int i = primero; i <= ultimo; ++i) nombres << QStringLiteral("campo%1").arg(i);
    return nombres;
}

// The parts of one query. `campos`, `condicion` and `orden` become SQL text, so they are built
// from fixed strings; what the user chose goes into `valores`, one value for each ? of `condicion`
// and in the same order.
struct Seleccion {
    QStringList campos;
    QString condicion;
    std::vector<rt::Variant> valores;
    QString orden;
};

std::vector<std::vector<rt::Variant>> lineas(dao::Database& base, const QString& tabla, const Seleccion& s) {
    // All four texts go in through one arg call, which replaces the markers in a single pass, so a
    // % inside one of them is not taken for a marker.
    const auto seleccion =
        base.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                               .arg(s.campos.join(QStringLiteral(", ")), tabla, s.condicion, s.orden),
                           dao::dbOpenSnapshot, s.valores);
    std::vector<std::vector<rt::Variant>> todas;
    for (; !seleccion->Eof(); seleccion->MoveNext()) {
        std::vector<rt::Variant> linea;
        // The cells follow the order of s.campos, and callers rely on it when they treat linea[0]
        // as the first key.
        for (const QString& campo : s.campos) linea.push_back(seleccion->value(campo));
        todas.push_back(std::move(linea));
    }
    return todas;
}

// The employee as the range listings name him: his composed name, or his code when he has no record.
QString nombreEmpleado(const store::Sesion& sesion, const QString& codigo) {
    dao::Recordset& fijos = sesion.tablaAbierta(ranuras::TrabajadoresFijo);
    // Seek searches the index that is current, so the index is set first. The recordset belongs to
    // the session and is taken by reference: the call leaves its index and position changed.
    fijos.setIndex(QStringLiteral("Icampo0"));
    fijos.Seek(QStringLiteral("="), codigo);
    dao::DBEngine::Idle();
    if (fijos.NoMatch()) return codigo;
    QString apellido1 = general::QuitaNulo(fijos.value(Fijo::campo1));
    QString apellido2 = general::QuitaNulo(fijos.value(Fijo::campo2));
    QString nombre = general::QuitaNulo(fijos.value(Fijo::campo3));
    return general::ComponeNombre(apellido1, apellido2, nombre);
}

struct Construido {
    std::vector<lookup::ListingRow> filas;
    std::vector<lookup::GridColumn> columnas;
    QString titulo;
};

// Groups by agreement and category, so the many concept lines of one category give a single row.
// Agreement 0000001 METAL with categories 01 and 02 gives two rows, the second with its first two
// cells blank. The ordering keeps the rows of an agreement together, without which its code would
// show again further down.
Construido porConvenios(dao::Database& base, const QString& tabla, const Criterios& c) {
    Construido r;
    Agrupa convenio;
    const QString claves = QStringLiteral("campo0, campo1, campo2, campo3");
    const auto seleccion = base.OpenRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE campo0 >= ? AND campo0 <= ? GROUP BY %1 ORDER BY %1")
            .arg(claves, tabla),
        dao::dbOpenSnapshot, {c[1], c[3]});
    for (; !seleccion->Eof(); seleccion->MoveNext()) {
        // Only campo0 decides the blanking; the description in campo1 follows it.
        const bool repite = convenio.repite(general::QuitaNulo(seleccion->value(QStringLiteral("campo0"))));
        r.filas.push_back({repite ? kVacio : seleccion->value(QStringLiteral("campo0")),
                           repite ? kVacio : seleccion->value(QStringLiteral("campo1")),
                           seleccion->value(QStringLiteral("campo2")),
                           seleccion->value(QStringLiteral("campo3"))});
    }
    r.columnas = {{QStringLiteral("Nº de Convenio"), 1, 900},
                  {QStringLiteral("Descripción"), 0, 3000},
                  {QStringLiteral("Categoría"), 1, 900},
                  {QStringLiteral("Categoría Profesional"), 0, 4000}};
    r.titulo = QStringLiteral("Listados de Conceptos Generales");
    return r;
}

// c[1] is the agreement and c[3] the category here, both matched by equality. Neither is selected,
// since they would be the same on every row, and so no key needs blanking.
Construido porCategoria(dao::Database& base, const QString& tabla, const Criterios& c) {
    Construido r;
    for (auto& linea : lineas(base, tabla,
                              {camposDe(4, 20),
                               QStringLiteral("campo0 = ? AND campo2 = ?"),
                               {c[1], c[3]},
                               QStringLiteral("campo4")}))
        r.filas.push_back(std::move(linea));
    r.columnas = columnas({{QStringLiteral("Nº Concepto"), 1, 200},
                           {QStringLiteral("Conceptos Fijos Anuales"), 1, 1000},
                           {QStringLiteral("Tipo Con."), 2, 900},
                           {QStringLiteral("A/D"), 2, 500}},
                          true, {500}, {QStringLiteral("IMPORTE"), 1, 900});
    r.titulo = QStringLiteral("Listados de Conceptos Generales por Categorias");
    return r;
}

// The employee listings. Lines of one month or of all, of one employee or of a range; the first key
// delivered shows only where it changes, and in the ranges the employee is named.
Construido deEmpleados(store::Sesion& sesion, dao::Database& base, const Criterios& c) {
    const QString tabla = QStringLiteral("ConTrabajadorConceptos");
    // Equal bounds mean one employee. The same range condition then selects just his lines, so no
    // separate SQL is needed for him.
    const bool uno = c[3] == c[5];
    const QString entre = QStringLiteral("campo1 >= ? AND campo1 <= ?");
    const QString delTrabajador = QStringLiteral("Conceptos del trabajador ") + c[4];
    const QString alTrabajador = QStringLiteral(" al trabajador ") + c[6];
    Construido r;
    // This case is apart because three key cells depend on each other; the other three cases blank
    // only their first cell and share the loop further down.
    if (!c.porMes && !uno) {
        // Month, employee and situation, each shown where the line begins a new one of them.
        QString mes, empleado, situacion;
        bool primera = true;
        // Sorted by employee before month, although the month is the first column, so that each
        // employee's lines stay together and his name is looked up once.
        for (auto& linea : lineas(
                 base, tabla,
                 {camposDe(0, 19), entre, {c[3], c[5]}, QStringLiteral("campo1, campo0, campo2, campo3")})) {
            // The keys are copied before the cells are blanked or replaced by a name; the next row
            // has to be compared with the stored values, not with what is shown.
            const QString m = general::QuitaNulo(linea[0]);
            const QString e = general::QuitaNulo(linea[1]);
            const QString s = general::QuitaNulo(linea[2]);
            // `primera` keeps a first row whose keys are empty from matching the empty starting
            // values.
            const bool mismoMes = !primera && m == mes;
            const bool mismoEmpleado = !primera && e == empleado;
            // With month, employee and situation 01/00007/001, again 01/00007/001, then
            // 01/00007/002 and 02/00007/001, the first row shows all three, the second none, the
            // third only 002, and the fourth 02 and 001. A new employee shows the month again even
            // when it is the same.
            if (mismoMes && mismoEmpleado && s == situacion) {
                linea[0] = linea[1] = linea[2] = kVacio;
            } else {
                linea[0] = mismoMes && mismoEmpleado ? kVacio : linea[0];
                linea[1] = mismoEmpleado ? kVacio : rt::Variant(nombreEmpleado(sesion, e));
            }
            mes = m, empleado = e, situacion = s, primera = false;
            r.filas.push_back(std::move(linea));
        }
        r.columnas = columnas({{QStringLiteral("Mes"), 1, 400},
                               {QStringLiteral("Trabajador"), 1, 1800},
                               {QStringLiteral("Sit"), 1, 400},
                               {QStringLiteral("Con"), 1, 400},
                               {QStringLiteral("CFA"), 1, 800},
                               {QStringLiteral("Tipo"), 2, 400},
                               {QStringLiteral("a/d"), 2, 400}},
                              false, {300, 300, 400, 400, 300, 300, 350, 400, 400, 400, 350, 300},
                              {QStringLiteral("Importe"), 1, 700});
        r.titulo = delTrabajador + alTrabajador + QLatin1Char(' ');
        return r;
    }
    Seleccion s;
    // The first field selected is the key that gets blanked: the situation for one employee in one
    // month, the employee for a range in one month, the month for one employee over all months.
    // The sort starts with that same field, so equal keys are adjacent.
    if (c.porMes) {
        s = {camposDe(uno ? 2 : 1, 19),
             QStringLiteral("campo0 = ? AND ") + entre,
             {c[1], c[3], c[5]},
             uno ? QStringLiteral("campo2, campo3") : QStringLiteral("campo1, campo2, campo3")};
    } else {
        s = {QStringList{QStringLiteral("campo0")} + camposDe(2, 19),
             entre,
             {c[3], c[5]},
             QStringLiteral("campo0, campo2, campo3")};
    }
    Agrupa clave;
    for (auto& linea : lineas(base, tabla, s)) {
        const QString primera = general::QuitaNulo(linea[0]);
        // A range reaches this loop only with porMes, so when `uno` is false linea[0] is campo1,
        // the employee code, and can be looked up. With one employee a new key stays as stored.
        if (clave.repite(primera))
            linea[0] = kVacio;
        else if (!uno)
            linea[0] = nombreEmpleado(sesion, primera);
        r.filas.push_back(std::move(linea));
    }
    // These branches must mirror the choice of fields made for `s`: 5, 6 and 6 key columns for 18,
    // 19 and 19 fields, each with twelve flags and an amount.
    if (c.porMes && uno) {
        r.columnas = columnas({{QStringLiteral("Situación"), 1, 900},
                               {QStringLiteral("Concepto"), 1, 900},
                               {QStringLiteral("CFA"), 1, 900},
                               {QStringLiteral("Tipo"), 2, 700},
                               {QStringLiteral("a/d"), 2, 400}},
                              false, {400}, {QStringLiteral("Importe"), 1, 1100});
        r.titulo = delTrabajador + QStringLiteral(" de ") + c[2] + QLatin1Char(' ');
    } else if (c.porMes) {
        r.columnas = columnas({{QStringLiteral("Trabajador"), 1, 900},
                               {QStringLiteral("Sit"), 1, 400},
                               {QStringLiteral("Con"), 1, 400},
                               {QStringLiteral("CFA"), 1, 900},
                               {QStringLiteral("Tipo"), 2, 700},
                               {QStringLiteral("a/d"), 2, 400}},
                              false, {200, 300, 400, 400, 400, 200, 400, 400, 400, 400, 400, 400},
                              {QStringLiteral("Importe"), 1, 700});
        r.titulo = delTrabajador + alTrabajador + QStringLiteral(" de ") + c[2] + QStringLiteral("  ");
    } else {
        r.columnas = columnas({{QStringLiteral("Mes"), 1, 400},
                               {QStringLiteral("Sit"), 1, 400},
                               {QStringLiteral("Con"), 1, 400},
                               {QStringLiteral("CFA"), 1, 900},
                               {QStringLiteral("Tipo"), 2, 700},
                               {QStringLiteral("A/D"), 2, 500}},
                              true, {500}, {QStringLiteral("Importe"), 1, 700});
        r.titulo = delTrabajador + QLatin1Char(' ');
    }
    return r;
}

struct Nivel {
    schema::DatabaseKind base;
    const char* conceptos;
    const char* listado;
};

// A level outside 1 to 3 raises an error here, before any database is opened or the session is
// changed.
Nivel nivelDe(int nivel) {
    switch (nivel) {
    case 1:
        return {schema::DatabaseKind::General, "ConGeneralConceptos", "Listados"};
    case 2:
        return {schema::DatabaseKind::Company, "ConEmpresaConceptos", "ListadosNOM"};
    case 3:
        return {schema::DatabaseKind::CompanyYear, "ConTrabajadorConceptos", "ListadosTRA"};
    default:
        rt::raise(5);
    }
}

} // namespace

Listado GeneraListadoConceptos(store::Sesion& sesion, int nivel, const Criterios& criterios) {
    const Nivel n = nivelDe(nivel);
    const QString ruta = n.base == schema::DatabaseKind::General ? schema::databasePath(sesion, n.base)
                                                                 : schema::activeDatabasePath(sesion, n.base);
    // The session owns the opened database and `base` only refers to it, so MiBD must not be
    // reassigned before the listing is written. It stays set after the call, also when a later
    // step throws.
    sesion.MiBD = dao::DBEngine::OpenDatabase(ruta);
    dao::Database& base = *sesion.MiBD;
    const QString conceptos = QLatin1String(n.conceptos);
    // Level 3 ignores porConceptos, and deEmpleados names its table itself; n.conceptos serves
    // levels 1 and 2.
    const Construido r = nivel == 3               ? deEmpleados(sesion, base, criterios)
                         : criterios.porConceptos ? porCategoria(base, conceptos, criterios)
                                                  : porConvenios(base, conceptos, criterios);
    const QString listado = QLatin1String(n.listado);
    lookup::rewriteListing(base, listado, r.filas);
    return {ruta, listado, lookup::gridDescription(r.columnas, r.titulo, false), long(r.filas.size())};
}

} // namespace obrant::listados
