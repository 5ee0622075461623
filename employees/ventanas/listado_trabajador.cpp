/*
 * Gathers the criteria of the employee listing from code boxes and option buttons, then on
 * Impresora checks them, fills the listing table and opens the grid over it. Loading sets the
 * default buttons and fills the empty bounds; leaving a code box pads the code, and the lookup
 * copies a chosen one. The even boxes 0 to 6 hold codes and the box after each holds its name, so
 * index arithmetic links the methods. Work centres come from the company-year database and
 * sections from the company one. The session is shared, and filling bounds or building the listing
 * replaces its current database.
 */
#include "employees/ventanas/listado_trabajador.h"

#include "lookup/listing_table.h"
#include "store/records/carga_configuracion.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/forms/buttons.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/text.h"

namespace obrant {
namespace {

namespace Ce = campos::Centros;

const general::MarcoEstandar marco{"Listado Trabajadores", {{"Impresora"}, {"Salir"}}};

// Sets the width of the code boxes, the length to which codes are padded with zeros and how many
// characters of a lookup line are the code.
constexpr int kAnchoCodigo = 3;

// The code boxes: the lower and upper work centre, then the lower and upper section; the name of each code
// is in the box after it.
constexpr int cajasCodigo[] = {0, 2, 4, 6};

// Boxes 0 and 2 are centres, 4 and 6 sections; the choice of table, query and database in the
// lookup follows from this one test.
bool esCentro(int indice) {
    return indice < 4;
}

ranuras::Ranura tablaDe(int indice) {
    return esCentro(indice) ? ranuras::Centros : ranuras::Secciones;
}

} // namespace

ListadoTrabajador::ListadoTrabajador(general::SesionLibreria& sesion)
    : VentanaCampos("ListadoTrabajador", marco, sesion), sesion_(sesion) {
    build(QStringLiteral("listado_trabajador"));
    defineCampos(filas());
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { imprime(); });
}

// One row for each code box. The callbacks copy the index, because they run long after the loop
// variable is gone.
std::vector<forms::FieldRow> ListadoTrabajador::filas() {
    std::vector<forms::FieldRow> filas;
    for (int indice : cajasCodigo)
        filas.push_back({.control = QStringLiteral("Text1"),
                         .index = indice,
                         .width = kAnchoCodigo,
                         .figure = general::Entero,
                         .leave = [this, indice](forms::Control&) { dejaCodigo(indice); },
                         .lookup = [this, indice] { consulta(indice); },
                         .picture = QStringLiteral("Image1")});
    return filas;
}

void ListadoTrabajador::onLoad() {
    SetMousePointer(11);
    VentanaCampos::onLoad();
    try {
        muestraEmpresaActiva(estado());
        records::CargaConfiguracion(estado());
        // The buttons go in pairs, and criterios reads the odd one of each. Starting on the even
        // ones means fixed data, all workers, centre before section, and surname before number.
        for (int opcion : {0, 2, 4, 6})
            get<forms::OptionButton>(QStringLiteral("Option1"), opcion).SetValue(true);
        RellenaRangos();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void ListadoTrabajador::onResize() {
    CenterOnScreen();
}

bool ListadoTrabajador::opcion(int indice) const {
    return get<forms::OptionButton>(QStringLiteral("Option1"), indice).Value();
}

// Treats the two ranges apart, each against its own database, and skips a range whose two codes
// are already there, without opening anything. A bound that was typed is kept: with "005" in box 0
// and nothing in box 2, only box 2 is filled, with the highest code.
void ListadoTrabajador::RellenaRangos() {
    store::Sesion& s = estado();
    const struct {
        int desde;
        schema::DatabaseKind base;
        const char* tabla;
    } rangos[] = {{0, schema::DatabaseKind::CompanyYear, "Centros"},
                  {4, schema::DatabaseKind::Company, "Secciones"}};
    for (const auto& r : rangos) {
        const int hasta = r.desde + 2;
        if (!rt::Trim(texto(r.desde)).isEmpty() && !rt::Trim(texto(hasta)).isEmpty()) continue;
        // MiBD is the session's current database, so after this loop it stays on the last one
        // opened here.
        s.MiBD = dao::DBEngine::OpenDatabase(schema::activeDatabasePath(s, r.base));
        const auto extremos = s.MiBD->OpenRecordset(
            QStringLiteral("SELECT Min(Campo0) as MinCod ,Max(Campo0) as MaxCod FROM ") +
                QLatin1String(r.tabla),
            dao::dbOpenSnapshot);
        // Min and Max without grouping give a row even over an empty table, with both values Null.
        // The default codes therefore come from the empty test in `pon`, not from this line.
        if (extremos->Eof()) continue;
        // Writes a bound only into an empty box. A code found in the table brings its name along;
        // a default code leaves the name box as it was.
        const auto pon = [&](int indice, const rt::Variant& valor, const QString& siNoHay) {
            if (!rt::Trim(texto(indice)).isEmpty()) return;
            const QString codigo = general::QuitaNulo(valor);
            if (codigo.isEmpty()) {
                ponTexto(indice, siNoHay);
                return;
            }
            ponTexto(indice, codigo);
            ponTexto(indice + 1, BuscaDescripcion(tablaDe(indice), rt::Trim(codigo)));
        };
        pon(r.desde, extremos->value(QStringLiteral("MinCod")), QStringLiteral("001"));
        pon(hasta, extremos->value(QStringLiteral("MaxCod")), QStringLiteral("999"));
    }
}

// Looks the code up in the session's open table, which changes that table's current index and row
// for whoever uses it next. The index has to be set before Seek, which searches by it. The result
// is empty when the table is not there, has no rows or lacks the code, so callers clear the old
// name by writing it.
QString ListadoTrabajador::BuscaDescripcion(ranuras::Ranura ranura, const QString& codigo) {
    const store::Tabla& tabla = estado().tabla(ranura);
    if (!tabla || tabla->RecordCount() == 0) return QString();
    tabla->setIndex(QStringLiteral("ICampo0"));
    tabla->Seek(QStringLiteral("="), codigo);
    return tabla->NoMatch() ? QString() : general::QuitaNulo(tabla->value(Ce::campo1));
}

// Pads a typed code to three digits, "7" becoming "007", and refreshes the name beside it. An
// empty box is not padded: as "000" it would no longer count as empty, and RellenaRangos would not
// fill it.
void ListadoTrabajador::dejaCodigo(int indice) {
    try {
        if (!rt::Trim(texto(indice)).isEmpty())
            ponTexto(indice, texto(indice).rightJustified(kAnchoCodigo, u'0'));
        ponTexto(indice + 1, BuscaDescripcion(tablaDe(indice), rt::Trim(texto(indice))));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The lookup hands back the chosen row as one line of text, cut here by position: the first three
// characters are the code and the last ones, as many as the name field is wide, the name. An empty
// line leaves both boxes untouched.
void ListadoTrabajador::consulta(int indice) {
    try {
        const store::Tabla& tabla = estado().tabla(tablaDe(indice));
        if (!tabla || tabla->RecordCount() == 0) return;
        const bool centro = esCentro(indice);
        const QString nombre = centro ? QStringLiteral("Centros") : QStringLiteral("Secciones");
        const QString linea = general::ConsultaTabla(
            estado(), 0, {QStringLiteral("001"), QStringLiteral("010")},
            QStringLiteral("SELECT Campo0,Campo1  FROM %1 ORDER BY Campo0 ").arg(nombre),
            schema::activeDatabasePath(estado(), centro ? schema::DatabaseKind::CompanyYear
                                                        : schema::DatabaseKind::Company),
            nombre);
        if (linea.isEmpty()) return;
        ponTexto(indice, rt::Trim(linea.left(kAnchoCodigo)));
        ponTexto(indice + 1, rt::Trim(linea.right(Ce::campo1.ancho)));
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
    }
}

// Compares the bounds as numbers, so equal ones pass and give a listing of a single centre or
// section. A failed range puts the focus on its lower box.
bool ListadoTrabajador::CompruebaRangos() {
    const auto numero = [this](int indice) { return importe(indice); };
    if (numero(2) < numero(0)) {
        forms::MsgBox(QStringLiteral("El código de Centro inicial no puede ser mayor que el final"),
                      forms::vbExclamation);
        campo(0).SetFocus();
        return false;
    }
    if (numero(6) < numero(4)) {
        forms::MsgBox(QStringLiteral("El código de Sección inicial no puede ser mayor que el final"),
                      forms::vbExclamation);
        campo(4).SetFocus();
        return false;
    }
    // The name boxes 1, 3 and 5 are tested too. A missing name alone does no more than call
    // RellenaRangos, which passes over a range with both codes present.
    for (int indice = 0; indice <= 6; ++indice)
        if (rt::Trim(texto(indice)).isEmpty()) {
            RellenaRangos();
            break;
        }
    return true;
}

// The codes stay texts, since ComponeCondiciones compares the section bounds with "001" and "999"
// as texts to decide whether sections are filtered at all.
CriteriosListado ListadoTrabajador::criterios() const {
    CriteriosListado c;
    c.variables = opcion(1);
    c.enAlta = opcion(3);
    c.porSecciones = opcion(5);
    c.porNumero = opcion(7);
    c.centroDesde = rt::Trim(texto(0));
    c.centroHasta = rt::Trim(texto(2));
    c.seccionDesde = rt::Trim(texto(4));
    c.seccionHasta = rt::Trim(texto(6));
    return c;
}

void ListadoTrabajador::imprime() {
    SetMousePointer(11);
    try {
        if (CompruebaRangos()) GeneraListado();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// Takes the criteria once, so the lines written and the columns shown are of the same kind. With
// no line written it warns and opens no grid.
void ListadoTrabajador::GeneraListado() {
    const CriteriosListado c = criterios();
    if (LlenaListadoTrabajadores(estado(), c, rt::Today()) == 0) {
        forms::MsgBox(
            QStringLiteral("No se ha encontrado ningún registro que coincida con el criterio de busqueda"),
            forms::vbExclamation);
        return;
    }
    // The pointer goes back to normal before the grid opens; imprime resets it only once this
    // method has returned.
    SetMousePointer(0);
    lookup::showListing(schema::activeDatabasePath(estado(), schema::DatabaseKind::Company),
                        QStringLiteral("ListadosNom"), ColumnasListado(c.variables), *this);
}

} // namespace obrant
