/*
 * Builds the data the window tests run on and gives them short ways to add rows, read tables and
 * type into the window. The constructor fills the module's session step by step: folders and year,
 * template database, general databases, the company, then the company's own databases for the
 * year, and last the rows of its catalogues. Later steps use what earlier ones left in the
 * session, so their order matters. The helpers reach the tables through that same session, and the
 * destructor empties it.
 */
#include "empresa_obrant.h"

#include "company/registro_empresa.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "store/schema/company_opening.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/year_upgrade.h"
#include "store/templates/template_builder.h"
#include "store/templates/template_sources.h"
#include "testkit/schema_tables.h"

#include "platform/dao/transaction.h"

#include <stdexcept>

namespace obrant::prueba {
namespace {

namespace E = campos::Empresas;
namespace N = campos::EmpresasNom;

} // namespace

EmpresaObrant::EmpresaObrant(const QStringList& librerias) : programa(librerias) {
    // The module state is shared by the whole program, so it is reset here for a test to start
    // without tables or settings left by the one before.
    moduloObrant() = {};
    store::Sesion& s = sesion();
    s.RutaPrograma = programa.programFolder();
    s.RutaDatos = programa.dataFolder();
    // Set before the database routines run, so that the errors they show are collected in `avisos`
    // and can be looked at below.
    s.avisos = &avisos;
    s.AnioTrabajo = QStringLiteral("01");
    s.IndicadorEuros = QStringLiteral("E");
    const QString fuentes = QStringLiteral(TOVEL_TEMPLATE_SOURCES);
    templates::buildTemplateDatabase(templates::readTemplateSources({fuentes + "/common", fuentes + "/2001"}),
                                     s.RutaDatos + "TNOMINA01.MDB");
    schema::ActualizaFicherosGenerales(s);
    schema::AbreFicherosGenerales(s);

    // The company as the company window saves it.
    firmex::RegistroEmpresa empresa;
    empresa.empresa[E::campo0] = QStringLiteral("00001");
    empresa.empresa[E::campo4] = QStringLiteral("B31000001");
    empresa.empresa[E::campo5] = QStringLiteral("Talleres Zubiri, S.L.");
    empresa.nominas[N::campo1] = QStringLiteral("9");
    empresa.nominas[N::campo2] = QStringLiteral("0000042");
    empresa.nominas[N::campo14] = QStringLiteral("E");
    // The company's tables are taken from the session, so the general databases have to be open by
    // now.
    dao::inTransaction([&] { firmex::escribeEmpresa(firmex::TablasEmpresa::de(s), empresa); });

    namespace activa = records::empresa_activa;
    // The session's record of the active company repeats the code and name just saved. The
    // exchange rate is text with a decimal comma.
    activa::Codigo.graba(s.RegEmpresaActiva, QStringLiteral("00001"));
    activa::Nombre.graba(s.RegEmpresaActiva, QStringLiteral("Talleres Zubiri, S.L."));
    activa::CambioEuro.graba(s.RegEmpresaActiva, QStringLiteral("166,386"));
    s.ponAnioEmpresa(QStringLiteral("01"));
    schema::ActualizaBaseAnual(s);
    schema::AbreFicherosEmpresa(s);
    // The routines above report errors through `avisos` and carry on; throwing turns such an error
    // into a failed test with its text, before any row is added to a half-built company.
    if (!avisos.errores.isEmpty()) throw std::runtime_error(avisos.errores.join('\n').toStdString());

    anade(ranuras::Centros, {{0, "001"}, {1, "Taller"}});
    anade(ranuras::Secciones, {{0, "001"}, {1, "Montaje"}});
    anade(ranuras::Secciones, {{0, "002"}, {1, "Pintura"}});
    anade(ranuras::FPago, {{0, "01"}, {1, "Transferencia"}});
    anade(ranuras::ConEmpresaConceptos,
          {{0, "0000042"}, {1, "Metal"}, {2, "01"}, {3, "Oficial"}, {4, "001"}});
    anade(ranuras::ConEmpresaConceptos,
          {{0, "0000042"}, {1, "Metal"}, {2, "01"}, {3, "Oficial"}, {4, "002"}});
    anade(ranuras::ConEmpresaConceptos, {{0, "0000042"}, {1, "Metal"}, {2, "02"}, {3, "Peon"}, {4, "001"}});
}

// This body runs before the members are destroyed, so the session lets go of its tables and of its
// pointer to `avisos` while `programa` and `avisos` still exist.
EmpresaObrant::~EmpresaObrant() {
    // The tables go before their folder does.
    moduloObrant() = {};
}

void EmpresaObrant::anade(ranuras::Ranura ranura, const Campos& campos) {
    dao::Recordset& tabla = *sesion().tabla(ranura);
    tabla.AddNew();
    for (const auto& [campo, valor] : campos) tabla.setValue(campo, valor);
    tabla.Update();
}

std::vector<QStringList> EmpresaObrant::filas(ranuras::Ranura ranura, const QString& indice, int campos) {
    // The clone has its own index and position, so reading the rows does not move the table that
    // an open window may be using.
    auto tabla = sesion().tabla(ranura)->Clone();
    tabla->setIndex(indice);
    return testkit::rowsOf(*tabla, campos, QStringLiteral("dd/mm/yy"));
}

std::unique_ptr<Trabajadores> EmpresaObrant::abre() {
    auto ventana = std::make_unique<Trabajadores>(ventanas);
    ventana->Show();
    return ventana;
}

void EmpresaObrant::teclea(forms::Ventana& v, int i, const QString& texto) {
    testkit::setBox(v, i, texto);
    testkit::leaveBox(v);
}

// Codes are typed short, such as "1" for centre 001, and count on the steps run on leaving the box
// to complete them, hence teclea for those boxes; the surname, name and identification are just
// set. The save button comes last, once the boxes have been left.
void EmpresaObrant::altaTrabajador(Trabajadores& v, const QString& numero, const QString& apellido,
                                   const QString& inicio, const QString& seccion) {
    teclea(v, 1, numero);
    testkit::setBox(v, 2, apellido);
    testkit::setBox(v, 4, QStringLiteral("Ane"));
    testkit::setBox(v, 6, QStringLiteral("44556677L"));
    teclea(v, 94, inicio);
    teclea(v, 106, QStringLiteral("1"));
    teclea(v, 110, QStringLiteral("100"));
    teclea(v, 111, QStringLiteral("0"));
    teclea(v, 140, QStringLiteral("1"));
    teclea(v, 142, seccion);
    testkit::press(v, "Grabar");
}

} // namespace obrant::prueba
