/*
 * Takes one company of the DOS company file into the Empresas and EmpresasNom rows of a target
 * code. TraspasaEmpresa builds both rows in memory before writing, as lists indexed by the tables'
 * field constants; the Empresas row starts from the one already stored, the EmpresasNom row from
 * nothing. One closure writes the pair: a new company runs it directly, while an overwrite hands
 * it to the schema's overwrite routine under a folder lock. After an overwrite the session's table
 * slots are empty and must be opened again before use.
 */
#include "migration/dos/traspasa_empresa.h"

#include "migration/dos/empresas_dos.h"
#include "store/schema/campos.h"
#include "store/schema/company_change.h"
#include "store/schema/database_files.h"
#include "store/schema/template_files.h"
#include "store/session/sesion.h"

#include "platform/dao/transaction.h"
#include "platform/files/folder_lock.h"
#include "platform/runtime/text.h"

#include <QFileInfo>

namespace traspaso {
namespace {

namespace D = empresas_dos;
namespace E = campos::Empresas;
namespace N = campos::EmpresasNom;

const QString Igual = QStringLiteral("=");
const QString Pregunta = QStringLiteral(
    "Ya existe una empresa en windows con ese código ¿desea sobreescribirla y perder todos sus datos?");
// The fields that are filled with a blank when they hold nothing: all but the two default accounts.
constexpr int UltimoRelleno = E::campo38;

// A Null field comes back as an empty string, so later steps need only one test for a field that
// holds nothing.
QStringList leeFila(dao::Recordset& tabla, int campos) {
    QStringList fila(campos);
    for (int i = 0; i < campos; ++i) {
        const rt::Variant valor = tabla.value(i);
        fila[i] = valor.isNull() ? QString() : valor.toString();
    }
    return fila;
}

// The row of the code as it stands, or an empty one.
QStringList filaDe(dao::Recordset& tabla, const QString& codigo) {
    // For a code not on file the list still has one empty string per field, so filaEmpresa can
    // index it like a row that was read.
    const int campos = tabla.Fields().Count();
    tabla.setIndex(QStringLiteral("Icampo0"));
    tabla.Seek(Igual, codigo);
    return tabla.NoMatch() ? QStringList(campos) : leeFila(tabla, campos);
}

// Only a capital S gives "1"; an empty text or another letter gives "0".
QString bandera(const RegistroDos& r, Posicion p) {
    return r.texto(p) == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("0");
}

// The list arrives by value with the stored row in it: fields that are not assigned here keep
// their old content, which is how an overwrite preserves them.
QStringList filaEmpresa(QStringList fila, const RegistroDos& r, const QString& codigo) {
    fila[E::campo0] = codigo;
    fila[E::campo1] = r.texto(D::Delegacion);
    fila[E::campo2] = r.texto(D::Administracion);
    fila[E::campo3] = r.texto(D::CodigoAdministracion);
    fila[E::campo4] = r.texto(D::Nif);
    fila[E::campo5] = r.texto(D::Nombre);
    fila[E::campo6] = r.texto(D::TipoVia);
    fila[E::campo7] = r.texto(D::Via);
    fila[E::campo8] = r.texto(D::Numero);
    fila[E::campo9] = r.texto(D::Escalera);
    fila[E::campo10] = r.texto(D::Piso);
    fila[E::campo11] = r.texto(D::Puerta);
    fila[E::campo12] = r.texto(D::CodigoPostal);
    fila[E::campo13] = r.texto(D::Municipio);
    fila[E::campo14] = r.texto(D::Provincia);
    fila[E::campo15] = r.texto(D::Telefono);
    // Has to follow the assignments above, so that a DOS field that came empty is stored as one
    // blank too.
    for (int i = E::campo0; i <= UltimoRelleno; ++i)
        if (fila[i].isEmpty()) fila[i] = QStringLiteral(" ");
    // Set on every transfer, so an overwrite replaces what the stored row had in these two fields.
    fila[E::campo39] = QStringLiteral("0");
    fila[E::campo40] = QStringLiteral("0");
    return fila;
}

// Unlike filaEmpresa this takes no stored row: on an overwrite, each field up to campo14 is
// replaced, campo3 with an empty string.
QStringList filaNominas(const RegistroDos& r, const QString& codigo) {
    QStringList fila(N::campo14 + 1);
    fila[N::campo0] = codigo;
    fila[N::campo1] = TipoIdentificacion(r.texto(D::Nif));
    fila[N::campo2] = r.texto(D::NumeroConvenio);
    fila[N::campo3] = QString();
    fila[N::campo4] = r.texto(D::Actividad);
    fila[N::campo5] = r.texto(D::RepresentanteLaboral);
    fila[N::campo6] = r.texto(D::NacimientoLaboral);
    fila[N::campo7] = r.texto(D::DniLaboral);
    fila[N::campo8] = r.texto(D::CargoLaboral);
    fila[N::campo9] = r.texto(D::RepresentanteFiscal);
    fila[N::campo10] = r.texto(D::CargoFiscal);
    fila[N::campo11] = bandera(r, D::SistemaRed);
    fila[N::campo12] = bandera(r, D::ColaboraVoluntaria);
    fila[N::campo13] = bandera(r, D::DescuentaIt);
    fila[N::campo14] = QStringLiteral("P");
    return fila;
}

// The first element is the key that decides between adding and editing. Only as many fields as the
// list has elements are set.
void escribeFila(dao::Recordset& tabla, const QStringList& fila) {
    tabla.setIndex(QStringLiteral("Icampo0"));
    tabla.Seek(Igual, fila[0]);
    if (tabla.NoMatch())
        tabla.AddNew();
    else
        tabla.Edit();
    for (int i = 0; i < fila.size(); ++i) tabla.setValue(i, fila[i]);
    tabla.Update();
    dao::DBEngine::Idle();
}

// The company's databases that an overwrite clears: its company database and its company-year databases of
// every year, by the names found on disk. Its documents database stays.
QStringList ficherosBorrados(const QString& rutaDatos, const QString& codigo) {
    QStringList nombres;
    const auto anade = [&](const QString& nombre) {
        // An empty path means that the name was not found, and it is left out of the list.
        const QString ruta = schema::ficheroEnDatos(rutaDatos, nombre);
        if (!ruta.isEmpty()) nombres << QFileInfo(ruta).fileName();
    };
    anade(schema::databaseFileName(schema::DatabaseKind::Company, codigo, {}));
    // Years are tried as two digits, from "00" through "07" to "99".
    for (int anio = 0; anio < 100; ++anio)
        anade(schema::databaseFileName(schema::DatabaseKind::CompanyYear, codigo,
                                       QString::number(anio).rightJustified(2, u'0')));
    return nombres;
}

} // namespace

QString TipoIdentificacion(const QString& nif) {
    const QString numero = rt::Trim(nif);
    // The empty test must come first, since back() needs a character. isDigit also accepts digits
    // of other scripts, and the 0x80 limit leaves 0 to 9. "B12345678 " ends in 8 once trimmed and
    // gives "9"; "12345678Z" gives "1", as does a blank number.
    return !numero.isEmpty() && numero.back().isDigit() && numero.back().unicode() < 0x80
               ? QStringLiteral("9")
               : QStringLiteral("1");
}

ResultadoEmpresa TraspasaEmpresa(store::Sesion& sesion, const CarpetaDos& carpeta, const QString& codigoDos,
                                 const QString& codigoWindows, const PreguntaSobreescribir& pregunta) {
    const std::optional<RegistroDos> dos = D::Lee(carpeta, codigoDos);
    if (!dos || rt::Trim(codigoWindows).isEmpty()) return EmpresaNoEncontrada;
    dao::Recordset& empresas = sesion.tablaAbierta(ranuras::Empresas);
    dao::Recordset& nominas = sesion.tablaAbierta(ranuras::EmpresasNom);
    empresas.setIndex(QStringLiteral("Icampo0"));
    const bool existe = store::hayEmpresa(empresas, codigoWindows);
    if (existe && !pregunta(Pregunta)) return EmpresaRehusada;
    // Both rows are complete before the first write, and the overwrite below computes its
    // fingerprint from the same two lists that the closure stores.
    const QStringList empresa = filaEmpresa(filaDe(empresas, codigoWindows), *dos, codigoWindows);
    const QStringList nomina = filaNominas(*dos, codigoWindows);
    const auto escribe = [&] {
        dao::inTransaction([&] {
            escribeFila(empresas, empresa);
            escribeFila(nominas, nomina);
        });
    };
    if (!existe) {
        escribe();
        return EmpresaEscrita;
    }
    // Held until the function returns, so it covers the pending change, the overwrite and the
    // release of the slots.
    const files::FolderLock cerrojo(sesion.RutaDatos);
    schema::CompletaCambioPendiente(sesion.RutaDatos);
    schema::EjecutaSobrescrituraEmpresa(
        sesion.RutaDatos, codigoWindows, schema::HuellaFilasEmpresa(empresa, nomina),
        schema::apartados(ficherosBorrados(sesion.RutaDatos, codigoWindows)), escribe);
    // The company's databases went from under the tables open on them: every slot is let go, until the
    // openers that follow fill them again.
    for (store::Tabla& tabla : sesion.MiT) tabla.reset();
    return EmpresaEscrita;
}

} // namespace traspaso
