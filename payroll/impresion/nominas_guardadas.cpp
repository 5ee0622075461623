/*
 * Finds the databases of stored payslips, queries them for a selection and copies each row into
 * the payslip window for printing. AbreNominasGuardadas opens and filters, and hands each
 * recordset that has rows to a callback; CargarNomina walks such a recordset, filling the window
 * through CargaNominaGuardada and printing it. The window is one object refilled for each row, so
 * a row has to be printed before the next one is loaded. A code must be digits alone before it
 * becomes part of a file name or of an SQL text.
 */
#include "payroll/impresion/nominas_guardadas.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "store/schema/template_files.h"

#include "platform/files/safe_names.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace rendak {
namespace {

namespace N = campos::Nomina;

// The empty test is needed because all_of is true for an empty range. Only 0 to 9 pass, not the
// digits of other scripts.
bool soloDigitos(const QString& texto) {
    return !texto.isEmpty() &&
           std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool esLista(int campo) {
    return campo == N::campo1 || campo == N::campo157 || campo == N::campo163 || campo == N::campo169;
}

// A social-security code stored as digits alone, with its slashes: province, number, control digits.
QString conBarras(const QString& codigo, int digitosNumero) {
    // With 7 number digits "28123456789" becomes "28/1234567/89". The control digits are taken
    // from the end, and the slashes are added whatever the length.
    return codigo.left(2) + u'/' + codigo.mid(2, digitosNumero) + u'/' + codigo.right(2);
}

// The company database of a code, as a path inside an SQL text: a code of digits only, so the path
// cannot close the quotes.
QString baseEmpresaEnSql(const QString& rutaDatos, const QString& codigo) {
    if (!soloDigitos(codigo)) rt::raise(52);
    const QString nombre = schema::databaseFileName(schema::DatabaseKind::Company, codigo, QString());
    QString ruta = schema::ficheroEnDatos(rutaDatos, nombre);
    // The lookup found no file, so the path is built from the plain name and the query still has
    // one to name.
    if (ruta.isEmpty()) ruta = files::plainNameIn(rutaDatos, nombre);
    // The digit check covers the code but not the data folder, whose name may hold an apostrophe:
    // D'Or becomes D''Or and stays inside the quotes of the IN clause.
    return ruta.replace(u'\'', QStringLiteral("''"));
}

} // namespace

// A const at namespace scope is private to its file by default; the extern declaration in the
// header is what lets other files link to it.
const QString SinNominasSeleccionadas =
    QStringLiteral("No se ha encontrado ningun registro que coincida con el criterio de búsqueda");

QString TipoNominaGuardada(bool paga, bool atrasos) {
    if (paga) return atrasos ? QStringLiteral("AP") : QStringLiteral("P");
    return atrasos ? QStringLiteral("A") : QStringLiteral("N");
}

QString BaseAnioEmpresa(const QString& rutaDatos, const QString& codigo, const QString& anio) {
    // Codes and years are digits; anything else names no database.
    if (!soloDigitos(codigo.trimmed()) || !soloDigitos(anio.trimmed())) return QString();
    // The name is built from the same trimmed texts that were checked, so " 00001" finds the file
    // of "00001".
    return schema::ficheroEnDatos(rutaDatos, schema::databaseFileName(schema::DatabaseKind::CompanyYear,
                                                                      codigo.trimmed(), anio.trimmed()));
}

// Fields are read by ordinal, so a query must deliver the columns of Nomina first and in table
// order; the joined query lists Nomina.* ahead of the columns of C for this to hold.
void CargaNominaGuardada(dao::Recordset& nominas, ModeloNomina& modelo) {
    for (int campo = N::campo0; campo <= ModeloNomina::UltimaCaja; ++campo) {
        const rt::Variant valor = nominas.value(campo);
        const QString texto = general::QuitaNulo(valor);
        if (esLista(campo)) {
            if (!texto.isEmpty()) modelo.PonTexto(campo, texto);
        } else if (campo == N::campo7) {
            modelo.PonTexto(campo, conBarras(texto, 7));
        } else if (campo == N::campo11) {
            modelo.PonTexto(campo, conBarras(texto, 8));
        } else if (campo == N::campo14) {
            // The date is formatted from the Variant rather than from texto, and a null is turned
            // into an empty text before Format is reached.
            modelo.PonTexto(campo,
                            valor.isNull() ? QString() : rt::Format(valor, QStringLiteral("dd/mm/yy")));
        } else {
            modelo.PonTexto(campo, texto);
        }
    }
}

void CargarNomina(dao::Recordset& nominas, ModeloNomina& modelo, int copias,
                  const std::function<void(const ModeloNomina&)>& imprime,
                  const std::function<void(const QString&)>& aviso) {
    if (nominas.Eof()) {
        aviso(QStringLiteral("No hay ningun trabajador que coincida con el criterio de busqueda"));
        return;
    }
    for (; !nominas.Eof(); nominas.MoveNext()) {
        // One filling serves all the copies of a row; with copias at 0 the rows are walked and
        // nothing is printed.
        CargaNominaGuardada(nominas, modelo);
        for (int copia = 1; copia <= copias; ++copia) imprime(modelo);
    }
}

void AbreNominasGuardadas(const QString& rutaDatos, const QString& anio, const SeleccionNominas& s,
                          const std::function<void(dao::Recordset&)>& imprime,
                          const std::function<void(const QString&)>& aviso) {
    const auto abre = [&](const QString& codigo) {
        const QString fichero = BaseAnioEmpresa(rutaDatos, codigo, anio);
        // No path becomes a null pointer, so the callers need a single test for a missing
        // database.
        return fichero.isEmpty() ? nullptr : dao::DBEngine::OpenDatabase(fichero);
    };
    if (s.unaEmpresa) {
        const QString codigo = s.empresaDesde.trimmed();
        const std::shared_ptr<dao::Database> base = abre(codigo);
        // A company asked for by its code must have its database, while the range below skips one
        // without. Passing this test also means that codigo is all digits.
        if (!base)
            rt::raise(3024,
                      {schema::databaseFileName(schema::DatabaseKind::CompanyYear, codigo, anio.trimmed())});
        // The values are bound to the question marks by position: type, centre from and to, month,
        // worker from and to. Moving a condition means moving its value in the list.
        const std::shared_ptr<dao::Recordset> nominas = base->OpenRecordset(
            QStringLiteral(
                "SELECT Nomina.*, C.Campo0, C.Campo1, C.Campo49 FROM Nomina INNER JOIN "
                "(SELECT Campo0, Campo1, Campo49 FROM TrabajadoresVar IN '%1') AS C "
                "ON (Nomina.Campo2 = C.Campo0 AND Nomina.Campo3 = C.Campo1) "
                "WHERE Nomina.Campo1 = ? AND C.Campo49 >= ? AND C.Campo49 <= ? AND Nomina.Campo0 = ? "
                "AND C.Campo0 >= ? AND C.Campo0 <= ? ORDER BY Nomina.Campo0, C.Campo0")
                .arg(baseEmpresaEnSql(rutaDatos, codigo)),
            dao::dbOpenSnapshot,
            {s.tipo, s.centroDesde.trimmed(), s.centroHasta.trimmed(), s.mes.trimmed(),
             s.trabajadorDesde.trimmed(), s.trabajadorHasta.trimmed()});
        if (nominas->Eof()) {
            aviso(SinNominasSeleccionadas);
            return;
        }
        // The recordset is owned here and passed by reference, so imprime has to finish with it
        // before it returns.
        imprime(*nominas);
        return;
    }
    // The range is walked as numbers. If desde is greater than hasta the loop does not run and no
    // message is given.
    const int desde = int(general::ConvierteNumero(s.empresaDesde));
    const int hasta = int(general::ConvierteNumero(s.empresaHasta));
    for (int n = desde; n <= hasta; ++n) {
        // The number gets its leading zeros back to form the code: 7 becomes "00007".
        const std::shared_ptr<dao::Database> base = abre(QString::number(n).rightJustified(5, u'0'));
        if (!base) continue;
        const std::shared_ptr<dao::Recordset> nominas = base->OpenRecordset(
            QStringLiteral("SELECT * FROM Nomina WHERE Campo0 = ? AND Campo1 = ? ORDER BY Campo0, Campo2"),
            dao::dbOpenSnapshot, {s.mes.trimmed(), s.tipo});
        if (nominas->Eof()) {
            aviso(SinNominasSeleccionadas);
            // Companies before this one have already gone to imprime; those after it are not
            // opened.
            return;
        }
        imprime(*nominas);
    }
}

} // namespace rendak
