/*
 * Moves a company between its table rows and the text lists of a RegistroEmpresa. Reading copies
 * fields by position into the lists; writing first builds trimmed or cut copies and then adds or
 * rewrites the row found by key. Table positions are shared state: a search leaves the table on
 * the row that the following read, edit or deletion uses. The payroll table's index is set before
 * each search, while the other two are searched on the index they already have.
 */
#include "company/registro_empresa.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"

namespace firmex {
namespace {

namespace E = campos::Empresas;
namespace N = campos::EmpresasNom;
namespace F = campos::NIFS;

const QString Igual = QStringLiteral("=");

// Every field of the current row, as text.
void leeFila(dao::Recordset& tabla, QStringList& campos) {
    // The list's size decides how many fields are read: 41 for the company row and 15 for the
    // payroll row.
    for (int i = 0; i < campos.size(); ++i) campos[i] = general::QuitaNulo(tabla.value(i));
}

// Stands the table on the row of the key, or adds a row; then every field from `campos`.
void escribeFila(dao::Recordset& tabla, const QString& clave, const QStringList& campos) {
    // Seek uses the table's current index, so the caller must have it on the one that matches this
    // key.
    tabla.Seek(Igual, clave);
    if (tabla.NoMatch())
        tabla.AddNew();
    else
        tabla.Edit();
    for (int i = 0; i < campos.size(); ++i) tabla.setValue(i, campos[i]);
    tabla.Update();
}

// The payroll table is sought on the company code whatever index another window left it on.
void buscaNominas(dao::Recordset& nominas, const QString& codigo) {
    nominas.setIndex(QStringLiteral("Icampo0"));
    nominas.Seek(Igual, codigo);
}

// Asked before a search, so that an empty table answers "not there" without one.
bool tieneFilas(dao::Recordset& tabla) {
    return tabla.RecordCount() > 0;
}

} // namespace

QString RegistroEmpresa::codigo() const {
    return empresa[E::campo0];
}

// Company fields campo4 to campo8 become registry fields campo0 to campo4, and campo12 to campo14
// become campo5 to campo7. Those between, campo9 to campo11, have no place in the registry.
QStringList GrabaCamposNif(const RegistroEmpresa& r) {
    QStringList fila(8);
    const auto corta = [](const QString& texto, const schema::Campo& campo) {
        return texto.left(campo.ancho);
    };
    fila[F::campo0] = corta(r.empresa[E::campo4], F::campo0);
    fila[F::campo1] = corta(r.empresa[E::campo5], F::campo1);
    fila[F::campo2] = corta(r.empresa[E::campo6], F::campo2);
    fila[F::campo3] = corta(r.empresa[E::campo7], F::campo3);
    fila[F::campo4] = corta(r.empresa[E::campo8], F::campo4);
    fila[F::campo5] = corta(r.empresa[E::campo12], F::campo5);
    fila[F::campo6] = corta(r.empresa[E::campo13], F::campo6);
    fila[F::campo7] = corta(r.empresa[E::campo14], F::campo7);
    return fila;
}

TablasEmpresa TablasEmpresa::de(store::Sesion& sesion) {
    return {sesion.tablaAbierta(ranuras::Empresas), sesion.tablaAbierta(ranuras::EmpresasNom),
            sesion.tablaAbierta(ranuras::NIFS)};
}

void leeEmpresa(dao::Recordset& empresas, RegistroEmpresa& registro) {
    leeFila(empresas, registro.empresa);
}

bool leeNominas(dao::Recordset& nominas, const QString& codigo, RegistroEmpresa& registro) {
    if (!tieneFilas(nominas)) return false;
    buscaNominas(nominas, codigo);
    dao::DBEngine::Idle();
    if (nominas.NoMatch()) return false;
    leeFila(nominas, registro.nominas);
    return true;
}

// When it answers true the table stands on the company's row, and borraFilas deletes that row
// without searching again. When it answers false, `delegacion` keeps its earlier value.
bool hayEmpresa(dao::Recordset& empresas, const QString& codigo, QString* delegacion) {
    if (!tieneFilas(empresas)) return false;
    empresas.Seek(Igual, codigo);
    dao::DBEngine::Idle();
    if (empresas.NoMatch()) return false;
    if (delegacion) *delegacion = general::QuitaNulo(empresas.value(E::campo1));
    return true;
}

namespace {

// The company row as stored: every field trimmed.
QStringList GrabaCampos(const RegistroEmpresa& r) {
    // Works on a copy: the record in the window keeps its text as typed.
    QStringList empresa = r.empresa;
    for (QString& campo : empresa) campo = campo.trimmed();
    return empresa;
}

// The payroll row as stored: under the company's code, its texts trimmed.
QStringList GrabaCamposNom(const RegistroEmpresa& r) {
    QStringList nominas = r.nominas;
    nominas[N::campo0] = r.codigo();
    // Fields campo2 to campo10 are trimmed; campo1 and those after campo10 are stored as they
    // stand.
    for (int i = N::campo2; i <= N::campo10; ++i) nominas[i] = nominas[i].trimmed();
    return nominas;
}

void GrabarNif(const TablasEmpresa& t, const RegistroEmpresa& r) {
    const QStringList nif = GrabaCamposNif(r);
    // The registry is keyed by the NIF, not by the company code. Two companies with the same
    // number share one row, and the last one written leaves its name and address there.
    if (!nif[F::campo0].trimmed().isEmpty()) escribeFila(t.nifs, nif[F::campo0], nif);
}

void GrabarRegistro_Nom(const TablasEmpresa& t, const RegistroEmpresa& r) {
    const QStringList nominas = GrabaCamposNom(r);
    t.nominas.setIndex(QStringLiteral("Icampo0"));
    escribeFila(t.nominas, nominas[N::campo0], nominas);
    dao::DBEngine::Idle();
}

} // namespace

void escribeEmpresa(const TablasEmpresa& t, const RegistroEmpresa& r) {
    const QStringList empresa = GrabaCampos(r);
    escribeFila(t.empresas, empresa[E::campo0], empresa);
    GrabarNif(t, r);
    GrabarRegistro_Nom(t, r);
}

void borraFilas(const TablasEmpresa& t, const QString& codigo) {
    // The two deletions are independent: a code with just one of the rows loses that one, and a
    // code with neither passes without error.
    if (hayEmpresa(t.empresas, codigo)) t.empresas.Delete();
    if (!tieneFilas(t.nominas)) return;
    buscaNominas(t.nominas, codigo);
    if (!t.nominas.NoMatch()) t.nominas.Delete();
    dao::DBEngine::Idle();
}

} // namespace firmex
