/*
 * Turns the payslips of a range of companies into payee rows of Man190, one company at a time. For
 * each company, up to three company-year files are read, oldest first, into one
 * PerceptoresEmpresa, which holds the rows until every pass has been read. Only then is the
 * tax-forms database touched: the old rows are counted, the caller may be asked, and deletion and
 * writing go together in one transaction. An error ends the run at its company, and the result
 * keeps what was done before it.
 */
#include "taxforms/retenz/traspaso/traspaso_man190.h"

#include "taxforms/retenz/traspaso/perceptores_empresa.h"

#include "general/core/fechas_nomina.h"
#include "store/schema/database_files.h"

#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <memory>

namespace retenz {
namespace {

using schema::DatabaseKind;

// The year is taken off in full before it is cut to two digits, so the turn of the century works:
// for 2001, two years back is 1999 and gives "99", while 2001 itself gives "01", with the zero
// that the file name needs.
QString dosCifras(int anio) {
    return QString::number(anio % 100).rightJustified(2, u'0');
}

// The payslips of a pass, read from the company-year file where the company database's situations join
// them: the working year's pass takes every kind but the complementary payslips, the passes over the years
// before only the arrears, all of them imputed to the working year. Left-joined, so that payslips without
// their situation still tell that the company has history.
QString consultaPaso(const QString& fichero, bool pasoDelAnio) {
    const QString tipos = pasoDelAnio ? QStringLiteral("H.campo0 NOT LIKE '4*'")
                                      : QStringLiteral("(H.campo0 LIKE '5*' OR H.campo0 LIKE '3*')");
    QStringList columnas;
    for (const schema::Campo& campo : CamposNomina)
        columnas << QStringLiteral("H.") + QLatin1String(campo.nombre);
    // The path stands inside the SQL as a quoted literal, so an apostrophe in a folder name is
    // doubled; the year goes in as a parameter. The three texts are put in by a single arg call,
    // so a "%2" within the path is not taken for a placeholder.
    return QStringLiteral("SELECT %3, V.campo0 AS Situacion, V.campo6 AS Baja FROM Historico IN '%1' AS H "
                          "LEFT JOIN TrabajadoresVar AS V ON H.campo2 = V.campo0 AND H.campo3 = V.campo1 "
                          "WHERE %2 AND H.campo13 = ? "
                          "ORDER BY H.campo2, H.campo4, H.campo5, H.campo6, H.campo1, H.campo0")
        .arg(QString(fichero).replace(u'\'', QStringLiteral("''")), tipos,
             columnas.join(QStringLiteral(", ")));
}

int perceptoresDe(dao::Database& tributos, const QString& empresa) {
    const auto cuenta = tributos.OpenRecordset(QStringLiteral("SELECT count(*) FROM Man190 WHERE campo0 = ?"),
                                               dao::dbOpenSnapshot, {empresa});
    return cuenta->value(0).toLong();
}

} // namespace

ResultadoTraspaso TraspasaEmpresas(const DatosTraspaso& datos, int desde, int hasta,
                                   const AvisosTraspaso& avisos) {
    const QString anioCompleto = general::AnioConSiglo(datos.anio);
    const int anio = static_cast<int>(rt::Val(anioCompleto));
    const rt::Date inicioAnio = rt::DateSerial(anio, 1, 1);
    const auto ruta = [&](DatabaseKind tipo, const QString& empresa, const QString& anioFichero) {
        return datos.RutaDatos + schema::databaseFileName(tipo, empresa, anioFichero);
    };

    ResultadoTraspaso resultado;
    resultado.fichero = ruta(DatabaseKind::TaxForms, {}, datos.anio);
    // Opened at the first company that has payslips to write and shared by those after it; a range
    // without payslips never opens it.
    std::shared_ptr<dao::Database> tributos;
    for (int c = desde; c <= hasta; ++c) {
        const QString empresa = rt::Format(c, QStringLiteral("00000"));
        try {
            std::shared_ptr<dao::Database> base;
            std::shared_ptr<dao::Recordset> fijos;
            std::unique_ptr<PerceptoresEmpresa> perceptores;
            // For 2002 the files tried are those of 00, 01 and 02. A missing year is skipped, and
            // the first one found opens the company database that the other passes reuse.
            for (int p = 2; p >= 0; --p) {
                const QString fichero = ruta(DatabaseKind::CompanyYear, empresa, dosCifras(anio - p));
                if (!schema::databaseExists(fichero)) continue;
                if (!base) {
                    base = dao::DBEngine::OpenDatabase(ruta(DatabaseKind::Company, empresa, {}));
                    fijos = base->OpenRecordset(QStringLiteral("TrabajadoresFijo"), dao::dbOpenTable);
                    fijos->setIndex(QStringLiteral("ICampo0"));
                    perceptores =
                        std::make_unique<PerceptoresEmpresa>(empresa, *fijos, anio, avisos.perceptor);
                }
                const auto nominas =
                    base->OpenRecordset(consultaPaso(fichero, p == 0), dao::dbOpenSnapshot, {anioCompleto});
                perceptores->anadePaso(*nominas, inicioAnio, p == 0);
            }
            // Leaving here, before the deletion, is what keeps the earlier rows of a company
            // without payslips for the year.
            if (!perceptores || !perceptores->hayNominas()) continue;
            if (!tributos) tributos = dao::DBEngine::OpenDatabase(resultado.fichero);
            const int existentes = perceptoresDe(*tributos, empresa);
            // Asked before the transaction begins, so that none stays open while the user thinks.
            if (existentes > 0 && avisos.reemplaza && !avisos.reemplaza(empresa, existentes)) {
                resultado.conservadas << empresa;
                continue;
            }
            dao::inTransaction([&] {
                tributos->Execute(QStringLiteral("DELETE FROM Man190 WHERE campo0 = ?"), {empresa});
                perceptores->escribe(*tributos);
            });
            // Counted after the transaction, so a company that was rolled back adds nothing. Rows
            // are counted, not workers: one worker with keys A and L counts as two.
            resultado.traspasadas << empresa;
            resultado.perceptores += perceptores->filas().size();
            resultado.omitidos << perceptores->omitidos();
        } catch (const rt::Error& error) {
            resultado.error = error;
            resultado.empresaError = empresa;
            break;
        }
    }
    return resultado;
}

} // namespace retenz
