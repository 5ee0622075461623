/*
 * Runs the window where the user picks the company, the ranges and the options of one payroll
 * listing. The constructor declares how each box behaves, and onLoad shows the active company and
 * has the blank ranges filled from its databases. From then on, leaving a box pads its code and
 * looks up its name, and a change of company clears and refills the ranges. seleccion finally
 * gathers the boxes and options into the filter of a listing. The code relies on the order of the
 * box indexes: a name follows its code, and the end of a range is two places after its start.
 */
#include "listings/listados_nom.h"

#include "listings/listados_nom_controles.h"
#include "listings/transferencias/datos_empresa.h"
#include "store/schema/database_files.h"
#include "store/schema/template_files.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/files/safe_names.h"
#include "platform/forms/buttons.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"

namespace relavo {
namespace {

using namespace listados_nom;

// The window title and the help topic of one listing type.
struct Clase {
    const char* titulo;
    int ayuda;
};

Clase claseDe(TipoListado tipo) {
    switch (tipo) {
    case TipoListado::BasesSS:
        return {"Listado Bases Seguridad Social", 30007};
    case TipoListado::IT:
        return {"Listado de I.T. mensual", 30008};
    case TipoListado::IRPF:
        return {"Listado de I.R.P.F. mensual", 30009};
    case TipoListado::FinContrato:
        return {"Listado de Fin de contrato", 30010};
    case TipoListado::Costes:
        return {"Listado de Costes", 30011};
    // Ninguno leaves the switch and gets an empty title and help topic 0. With no default branch,
    // a compiler that checks enum switches can point out a type added later and not handled here.
    case TipoListado::Ninguno:
        break;
    }
    return {"", 0};
}

// The lowest and highest code of a table of a database file, empty when the table has no row.
std::pair<QString, QString> extremos(const QString& fichero, const QString& tabla) {
    // The table name is joined into the text because SQL does not accept a table name as a
    // parameter; the callers in this file pass fixed names.
    const auto codigos = dao::DBEngine::OpenDatabase(fichero)->OpenRecordset(
        QStringLiteral("SELECT Min(Campo0) AS MinCod, Max(Campo0) AS MaxCod FROM ") + tabla,
        dao::dbOpenSnapshot);
    // Min and Max without grouping return one row even for an empty table, with nulls in it. The
    // empty pair for such a table therefore comes from QuitaNulo below rather than from this test.
    if (codigos->Eof()) return {};
    return {general::QuitaNulo(codigos->value(QStringLiteral("MinCod"))),
            general::QuitaNulo(codigos->value(QStringLiteral("MaxCod")))};
}

} // namespace

// The base class is built before tipo_ is set, so the title has to be taken from the parameter.
ListadosNom::ListadosNom(ModuloRelavo& modulo, general::SesionLibreria& ventanas, TipoListado tipo)
    : VentanaRelavo("ListadosNom", {QString::fromUtf8(claseDe(tipo).titulo), {{"Impresora"}, {"Salir"}}},
                    modulo, ventanas),
      tipo_(tipo) {
    // Called in the body, once tipo_ has its value, because filas asks finContrato how wide the
    // first month box must be.
    construye(QStringLiteral("listados_nom"), filas());
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { Imprime(); });
}

std::vector<forms::FieldRow> ListadosNom::filas() {
    std::vector<forms::FieldRow> filas;
    const auto entra = [this](forms::Control& c) { this->entra(c); };
    const auto deja = [this](forms::Control& c) { this->deja(c); };
    // Company, centres and sections share one behaviour: leaving the box runs deja, and the
    // picture beside it opens the lookup for that same box. The boxes that show names get no
    // entry, since the code fills them.
    for (const auto& [caja, ancho] :
         {std::pair{Empresa, 5}, std::pair{CentroDesde, 3}, std::pair{CentroHasta, 3},
          std::pair{SeccionDesde, 3}, std::pair{SeccionHasta, 3}})
        filas.push_back({.control = "Text1",
                         .index = caja,
                         .width = ancho,
                         .figure = general::Entero,
                         .leave = deja,
                         .lookup = [this, caja] { consulta(caja); },
                         .picture = "Image1"});
    // Months use a check, which can refuse the value, instead of a leave handler. For the end of
    // contract the first box holds "mm/yy", hence 5 characters instead of 2.
    for (int caja : {MesDesde, MesHasta})
        filas.push_back({.control = "Text1",
                         .index = caja,
                         .width = caja == MesDesde && finContrato() ? 5 : 2,
                         .figure = general::Entero,
                         .check = [this](forms::Control& c) { return compruebaMes(c); },
                         .enter = entra});
    // Workers behave like the codes above but come after the months, which keeps the entries in
    // the order of the boxes.
    for (int caja : {TrabajadorDesde, TrabajadorHasta})
        filas.push_back({.control = "Text1",
                         .index = caja,
                         .width = 5,
                         .figure = general::Entero,
                         .leave = deja,
                         .lookup = [this, caja] { consulta(caja); },
                         .picture = "Image1"});
    return filas;
}

void ListadosNom::onLoad() {
    SetHelpContextID(claseDe(tipo_).ayuda);
    // The pointer changed here is put back to 0 on both ways out. In the catch this happens before
    // the error is shown, so the message does not appear under the busy pointer.
    SetMousePointer(11);
    VentanaRelavo::onLoad();
    try {
        const store::EmpresaActiva empresa = sesion_.empresa();
        MuestraEmpresa(empresa.codigo, empresa.nombre, empresa.anio);
        ponTexto(Empresa, empresa.codigo.trimmed());
        ponTexto(NombreEmpresa, empresa.nombre.trimmed());
        for (int indice : {SubtipoNormal, OrdenCentros, PorTrabajador}) eligeOpcion(indice);
        // The choice of payslip type is shown for the income-tax and cost listings alone, and
        // starts on the normal one.
        if (tipo_ == TipoListado::IRPF || tipo_ == TipoListado::Costes) {
            control(QStringLiteral("FrameTipo")).SetVisible(true);
            eligeOpcion(TipoNormal);
        }
        // The layout is changed before the ranges are loaded, so the month box already has its new
        // role when it receives the month and year.
        if (finContrato()) disposicionFinContrato();
        CargaRangosEmpresa();
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The end of contract takes one month and year, first in the tab order, and neither the workers nor the
// options of the payslip listings.
void ListadosNom::disposicionFinContrato() {
    control(QStringLiteral("Label1"), EtiquetaMesDesde).setProp("Caption", QStringLiteral("Mes y Año:"));
    const QString etiqueta = QStringLiteral("Label1");
    for (forms::Control* c :
         {&control(etiqueta, EtiquetaMesHasta), &control(etiqueta, EtiquetaTrabajadorDesde),
          &control(etiqueta, EtiquetaTrabajadorHasta), &control(QStringLiteral("Frame1")),
          &control(QStringLiteral("Frame3")), &control(QStringLiteral("Image1"), TrabajadorDesde),
          &control(QStringLiteral("Image1"), TrabajadorHasta)})
        c->SetVisible(false);
    // Hides the boxes from the last month to the end in one go. This depends on the worker boxes
    // and their names coming after MesHasta; a box added there would be hidden too.
    for (int caja = MesHasta; caja <= UltimaCaja; ++caja) campo(caja).SetVisible(false);
    campo(MesDesde).SetTabIndex(0);
}

// A company counts as having data when its file for the active company's year is found. The year
// does not change with the company typed in the box.
bool ListadosNom::tieneDatos(const QString& empresa) const {
    return !schema::ficheroEnDatos(
                sesion_.RutaDatos,
                schema::databaseFileName(schema::DatabaseKind::CompanyYear, empresa, sesion_.empresa().anio))
                .isEmpty();
}

void ListadosNom::CargaRangosEmpresa() {
    const QString empresa = texto(Empresa).trimmed();
    // Noted before the check for data, so that going through the box again with the same company
    // without data does not repeat the message.
    empresaRangos_ = empresa;
    if (!tieneDatos(empresa)) {
        forms::MsgBox(QStringLiteral("No existen datos para la empresa indicada"), forms::vbExclamation);
        return;
    }
    try {
        // Two files are needed: the centres are kept per year, while the sections and workers are
        // in the company's general file.
        const QString anio = FicheroAnioEmpresa(sesion_, empresa, sesion_.empresa().anio);
        const QString base = files::plainNameIn(
            sesion_.RutaDatos, schema::databaseFileName(schema::DatabaseKind::Company, empresa, {}));
        const auto vacia = [this](int caja) { return texto(caja).trimmed().isEmpty(); };
        // A blank end of a range takes the table's lowest or highest code and its name, or the given code
        // when the table is empty.
        const auto rango = [&](int desde, const QString& fichero, const QString& tabla,
                               const QString& primero, const QString& ultimo) {
            const int hasta = desde + 2;
            // With both ends typed there is nothing to fill, and the query is saved.
            if (!vacia(desde) && !vacia(hasta)) return;
            const auto [menor, mayor] = extremos(fichero, tabla);
            for (const auto& [caja, codigo, siNoHay] :
                 {std::tuple{desde, menor, primero}, std::tuple{hasta, mayor, ultimo}}) {
                // Each end is decided separately. With centres 002 to 007 and only the upper end
                // typed as 005, the lower becomes 002 and 005 stays.
                if (!vacia(caja)) continue;
                if (codigo.isEmpty()) {
                    ponTexto(caja, siNoHay);
                    continue;
                }
                // The code must be in the box before the name is looked up, because BuscaNombre
                // returns nothing for a box that is blank.
                ponTexto(caja, codigo);
                ponTexto(caja + 1, BuscaNombre(caja, codigo));
            }
        };
        rango(CentroDesde, anio, QStringLiteral("Centros"), QStringLiteral("001"), QStringLiteral("999"));
        rango(SeccionDesde, base, QStringLiteral("Secciones"), QStringLiteral("001"), QStringLiteral("999"));
        // The end of contract needs neither a range of months nor workers, so it stops here after
        // proposing the current month, for example "03/01" in March 2001.
        if (finContrato()) {
            if (vacia(MesDesde))
                ponTexto(MesDesde, rt::Format(rt::Variant(rt::Today()), QStringLiteral("mm/yy")));
            return;
        }
        // The months the user chose stay: a print fills only what is blank.
        if (vacia(MesDesde)) ponTexto(MesDesde, QStringLiteral("01"));
        if (vacia(MesHasta)) ponTexto(MesHasta, QStringLiteral("12"));
        // Workers have no substitute codes: if the table is empty, the blank ends stay blank.
        rango(TrabajadorDesde, base, QStringLiteral("TrabajadoresFijo"), {}, {});
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// Both ends are included, and names are cleared along with codes.
void ListadosNom::LimpiaCampos(int primera, int ultima) {
    for (int caja = primera; caja <= ultima; ++caja) ponTexto(caja, QString());
}

// The box index decides the table and the file to search. The blank test looks at the box, but the
// search uses codigo, so a caller must have the box filled first. An unknown code gives an empty
// name, which clears the old one when the caller shows it.
QString ListadosNom::BuscaNombre(int indice, const QString& codigo) {
    if (texto(indice).trimmed().isEmpty()) return {};
    const QString empresa = texto(Empresa).trimmed();
    if (indice == Empresa) return BuscaEmpresa(sesion_, empresa).nombre;
    QString fichero;
    QString sql;
    // Centres are searched in the file of the active year and the remaining tables in the
    // company's general file, the same split that CargaRangosEmpresa uses.
    if (indice == CentroDesde || indice == CentroHasta) {
        fichero = schema::ficheroEnDatos(
            sesion_.RutaDatos,
            schema::databaseFileName(schema::DatabaseKind::CompanyYear, empresa, sesion_.empresa().anio));
        sql = QStringLiteral("SELECT Campo1 FROM Centros WHERE Campo0 = ?");
    } else if (indice == SeccionDesde || indice == SeccionHasta || indice == TrabajadorDesde ||
               indice == TrabajadorHasta) {
        fichero = schema::ficheroEnDatos(
            sesion_.RutaDatos, schema::databaseFileName(schema::DatabaseKind::Company, empresa, {}));
        sql = indice == SeccionDesde || indice == SeccionHasta
                  ? QStringLiteral("SELECT Campo1 FROM Secciones WHERE Campo0 = ?")
                  : QStringLiteral("SELECT Campo1, Campo2, Campo3 FROM TrabajadoresFijo WHERE Campo0 = ?");
    } else {
        return {};
    }
    if (fichero.isEmpty()) {
        forms::MsgBox(QStringLiteral("No existen datos para la empresa indicada"), forms::vbExclamation);
        return {};
    }
    const auto fila =
        dao::DBEngine::OpenDatabase(fichero)->OpenRecordset(sql, dao::dbOpenSnapshot, {codigo.trimmed()});
    if (fila->Eof()) return {};
    QStringList partes;
    // Centres and sections return one column. Workers return three, joined with spaces, such as
    // "GARCIA LOPEZ ANA".
    for (int i = 0; i < fila->Fields().Count(); ++i) partes << general::QuitaNulo(fila->value(i));
    return partes.join(u' ');
}

// Runs on entering either month box, but there is work to do only in the one that holds the end of
// contract's month and year.
void ListadosNom::entra(forms::Control& caja) {
    if (finContrato() && caja.Index() == MesDesde) entraMesAnio(caja);
}

// A month from 1 to 12, filled with a zero; the end of contract's month and year "mm/yy".
bool ListadosNom::compruebaMes(forms::Control& caja) {
    const int i = caja.Index();
    if (finContrato() && i == MesDesde && !compruebaMesAnio(caja)) return false;
    const QString valor = texto(i).trimmed();
    // A blank month is accepted, as CargaRangosEmpresa can fill it later with its default.
    if (valor.isEmpty()) return true;
    // The padded text is written before the range is tested: "3" becomes "03", and a refused "13"
    // stays in the box for the user to correct.
    ponTexto(i, valor.rightJustified(caja.prop("MaxLength").toInt(), u'0'));
    const double mes = importe(i);
    if (mes >= 1 && mes <= 12) return true;
    forms::MsgBox(QStringLiteral("El valor introducido tiene que estar entre 1 y 12"), forms::vbExclamation);
    return false;
}

// A code is filled with zeros to its length and its name shown; another company gives its defaults afresh.
void ListadosNom::deja(forms::Control& caja) {
    const int i = caja.Index();
    try {
        const QString valor = texto(i).trimmed();
        if (valor.isEmpty()) return;
        ponTexto(i, valor.rightJustified(caja.prop("MaxLength").toInt(), u'0'));
        // The text is read again so that the search uses the padded code: "7" typed for a centre
        // is looked up as "007". The name goes into the next box.
        if (i != Empresa) return ponTexto(i + 1, BuscaNombre(i, texto(i)));
        // Passing through the box keeps the ranges chosen for the same company.
        if (texto(Empresa) == empresaRangos_) return;
        // The ranges are filled only where they are blank, so the codes of the previous company
        // must be cleared first or they would be kept for the new one. The company's own code
        // comes before this span and survives.
        LimpiaCampos(NombreEmpresa, UltimaCaja);
        CargaRangosEmpresa();
        // The name was cleared with the rest, so it is put back last. This also happens when the
        // company has no data and the ranges stay blank.
        ponTexto(NombreEmpresa, BuscaNombre(Empresa, texto(Empresa)));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

SeleccionListado ListadosNom::seleccion() const {
    const auto caja = [this](int i) { return texto(i).trimmed(); };
    SeleccionListado s;
    s.empresa = caja(Empresa);
    s.centroDesde = caja(CentroDesde);
    s.centroHasta = caja(CentroHasta);
    s.seccionDesde = caja(SeccionDesde);
    s.seccionHasta = caja(SeccionHasta);
    s.mesDesde = caja(MesDesde);
    s.mesHasta = caja(MesHasta);
    s.trabajadorDesde = caja(TrabajadorDesde);
    s.trabajadorHasta = caja(TrabajadorHasta);
    // The same box supplies mesDesde and mesAnio: it holds a month for the payslip listings and
    // "mm/yy" for the end of contract, and the filter of each listing reads the field it needs.
    s.mesAnio = caja(MesDesde);
    // The joint subtype is what remains when neither of the other two options is chosen.
    s.subtipo = opcion(SubtipoNormal)    ? SubtipoNomina::Normal
                : opcion(SubtipoAtrasos) ? SubtipoNomina::Atrasos
                                         : SubtipoNomina::Conjunta;
    s.paga = !opcion(TipoNormal);
    // When this is off, centres are the outer group and sections the inner one.
    s.porSecciones = opcion(OrdenSecciones);
    s.porMes = opcion(PorMes);
    return s;
}

} // namespace relavo
