/*
 * Copies the payslips of one month into another, possibly in another year's database.
 * TraspasaNominas checks the request, opens the databases and walks the origin rows inside one
 * transaction. For each row it compares the key, moved to the destination month, with a set of
 * keys already present; a new key gets its period from CalculaPeriodo and is written as a copy
 * with the period and month fields replaced. Nothing is written until the checks have passed.
 */
#include "payroll/traspaso_nomina/traspaso_nominas.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "store/schema/template_files.h"

#include "platform/dao/transaction.h"
#include "platform/runtime/format.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace rendak {
namespace {

namespace N = campos::Nomina;
namespace V = campos::TrabajadoresVar;

using Clave = std::tuple<QString, QString, QString, QString>;

// Accepts just the characters 0 to 9, where QChar::isDigit would also take digits of other
// scripts. The empty text is refused.
bool soloDigitos(const QString& texto) {
    return !texto.isEmpty() &&
           std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A database of a company, named from codes of digits; empty when there is none.
QString base(const QString& rutaDatos, schema::DatabaseKind tipo, const QString& codigo,
             const QString& anio = {}) {
    // An empty `anio` is let through because the company database is named without a year.
    if (!soloDigitos(codigo) || !(anio.isEmpty() || soloDigitos(anio))) return QString();
    return schema::ficheroEnDatos(rutaDatos, schema::databaseFileName(tipo, codigo, anio));
}

// The date fields of Nomina. The copy keeps their Null, whereas a Null in another field becomes
// the empty text, so a new date field must be added here.
bool esFecha(int campo) {
    return campo == N::campo14 || campo == N::campo156 || campo == N::campo162 || campo == N::campo168;
}

// A payslip's key, its fields read by name: whole rows and the key columns alone both give it.
Clave clave(dao::Recordset& nominas) {
    const auto parte = [&nominas](const schema::Campo& campo) {
        // Null counts as the empty text and outer blanks are dropped, so "N " and "N" give the
        // same key.
        return general::QuitaNulo(nominas.value(QLatin1String(campo.nombre))).trimmed();
    };
    return {parte(N::campo0), parte(N::campo1), parte(N::campo2), parte(N::campo3)};
}

// A date as "dd/mm/yy"; the empty text for none.
QString fecha(const rt::Variant& valor) {
    return valor.isNull() || valor.isEmpty() ? QString() : rt::Format(valor, QStringLiteral("dd/mm/yy"));
}

} // namespace

// Finds the worker's situation and judges each end of the period by itself: someone who joined on
// 15/03/01 and left in April gets 15 to 31 for March. `mes` and `anio` must have two digits, as
// they are compared with pieces of a "dd/mm/yy" text.
PeriodoTraspaso CalculaPeriodo(dao::Recordset& situaciones, const QString& trabajador,
                               const QString& situacion, const QString& mes, const QString& anio) {
    QString alta;
    QString baja;
    // Seek searches the index in use, so the index has to be set first.
    situaciones.setIndex(QStringLiteral("Icampo0_1"));
    situaciones.Seek(QStringLiteral("="), trabajador, situacion);
    // Without a match both texts stay empty, just as for a Null date, and an empty text never
    // equals a two-digit month.
    if (!situaciones.NoMatch()) {
        alta = fecha(situaciones.value(V::campo5));
        baja = fecha(situaciones.value(V::campo6));
    }
    // In "15/03/01" the month is the two characters from position 3 and the year the last two.
    const auto enElMes = [&](const QString& dia) { return dia.mid(3, 2) == mes && dia.right(2) == anio; };
    return {enElMes(alta) ? alta.left(2) : QStringLiteral("01"),
            enElMes(baja) ? baja.left(2) : general::DiasMes(mes, anio)};
}

ResultadoTraspaso TraspasaNominas(const QString& rutaDatos, const TraspasoNominas& t,
                                  const std::function<void(const QString&)>& aviso,
                                  const std::function<void(int, int)>& progreso) {
    const QString empresa = t.empresa.trimmed();
    const QString mesOrigen = t.mesOrigen.trimmed();
    const QString anioOrigen = t.anioOrigen.trimmed();
    const QString mes = t.mesDestino.trimmed();
    const QString anio = t.anioDestino.trimmed();
    ResultadoTraspaso resultado;
    // Both parts must be equal to refuse the copy; the same month of another year is a valid
    // destination.
    if (anioOrigen == anio && mesOrigen == mes) {
        aviso(QStringLiteral("Las fechas de origen y destino no pueden coincidir"));
        return resultado;
    }
    const QString ficheroOrigen = base(rutaDatos, schema::DatabaseKind::CompanyYear, empresa, anioOrigen);
    if (ficheroOrigen.isEmpty()) {
        aviso(QStringLiteral("No existe una base de datos para los datos de origen"));
        return resultado;
    }
    const std::shared_ptr<dao::Database> origen = dao::DBEngine::OpenDatabase(ficheroOrigen);
    dao::DBEngine::Idle();
    const std::shared_ptr<dao::Recordset> nominas =
        origen->OpenRecordset(QStringLiteral("SELECT * FROM Nomina WHERE Campo0 = ? ORDER BY Campo2"),
                              dao::dbOpenSnapshot, {mesOrigen});
    if (nominas->Eof()) {
        aviso(QStringLiteral("No existe ninguna nómina para el mes y el año seleccionados"));
        return resultado;
    }
    const QString ficheroDestino = base(rutaDatos, schema::DatabaseKind::CompanyYear, empresa, anio);
    if (ficheroDestino.isEmpty()) {
        aviso(QStringLiteral("La base de datos de destino no existe"));
        return resultado;
    }
    const std::shared_ptr<dao::Database> destino = dao::DBEngine::OpenDatabase(ficheroDestino);
    const QString ficheroEmpresa = base(rutaDatos, schema::DatabaseKind::Company, empresa);
    // The company database is optional: without it `situaciones` is null and every copied payslip
    // takes the whole month.
    const std::shared_ptr<dao::Database> empresaBase =
        ficheroEmpresa.isEmpty() ? nullptr : dao::DBEngine::OpenDatabase(ficheroEmpresa);
    const std::shared_ptr<dao::Recordset> situaciones =
        empresaBase ? empresaBase->OpenRecordset(QStringLiteral("TrabajadoresVar")) : nullptr;

    // A DAO snapshot counts only the rows visited so far, so it goes to the end before reading the
    // total and then back to the start. The check above guarantees there is a row to move to.
    nominas->MoveLast();
    const int total = int(nominas->RecordCount());
    nominas->MoveFirst();
    // The progress callback runs inside the transaction too, so an error raised there also undoes
    // the rows already added.
    dao::inTransaction([&] {
        const std::shared_ptr<dao::Recordset> tabla = destino->OpenRecordset(QStringLiteral("Nomina"));
        // The payslips the destination month holds, and those this copy adds.
        std::set<Clave> presentes;
        const std::shared_ptr<dao::Recordset> delMes = destino->OpenRecordset(
            QStringLiteral("SELECT Campo0, Campo1, Campo2, Campo3 FROM Nomina WHERE Campo0 = ?"),
            dao::dbOpenSnapshot, {mes});
        for (; !delMes->Eof(); delMes->MoveNext()) presentes.insert(clave(*delMes));

        // Counts the rows left out as well as those copied, so the last progress call reports the
        // full total.
        int hechas = 0;
        for (; !nominas->Eof(); nominas->MoveNext()) {
            Clave nueva = clave(*nominas);
            // The key is compared as it will be stored: 02/N/00002/001 is looked up as
            // 03/N/00002/001.
            std::get<0>(nueva) = mes;
            // The insert both tests and records the key, so a second origin row with the same key
            // counts as existing and is not added twice.
            if (!presentes.insert(nueva).second) {
                ++resultado.existentes;
            } else {
                const QString trabajador = general::QuitaNulo(nominas->value(N::campo2));
                const QString situacion = general::QuitaNulo(nominas->value(N::campo3));
                const PeriodoTraspaso periodo =
                    situaciones ? CalculaPeriodo(*situaciones, trabajador, situacion, mes, anio)
                                : PeriodoTraspaso{"01", general::DiasMes(mes, anio)};
                tabla->AddNew();
                tabla->setValue(N::campo0, mes);
                // Copies the whole row first; the assignments after the loop replace the period
                // and month fields and would be lost if they came before it.
                for (int campo = N::campo1; campo <= N::campo180; ++campo) {
                    const rt::Variant valor = nominas->value(campo);
                    // A date keeps its Null, since the empty text is not a date.
                    tabla->setValue(campo, esFecha(campo) ? valor : rt::Variant(general::QuitaNulo(valor)));
                }
                tabla->setValue(N::campo15, periodo.diaInicio);
                tabla->setValue(N::campo16, mes);
                tabla->setValue(N::campo17, anio);
                tabla->setValue(N::campo18, periodo.diaFin);
                tabla->setValue(N::campo19, mes);
                tabla->setValue(N::campo20, anio);
                tabla->setValue(N::campo177, mes);
                tabla->Update();
                ++resultado.copiadas;
            }
            progreso(++hechas, total);
        }
    });
    return resultado;
}

} // namespace rendak
