/*
 * Turns the records of the DOS worker files into rows of two work tables and reads one of them
 * back. CargaTemp cuts each employee record by the table's own field codes and adds it at once.
 * Temp3Dos keeps its rows in memory, in a map by worker code that its loading methods share, until
 * graba writes them. The loading order matters: conceptos adds a row for every record, historico
 * then fills those rows by month, and incidencias goes last because it ignores the month.
 */
#include "migration/dos/temp_dos.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "store/schema/table_schema.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"

#include "platform/dao/recordset.h"
#include "platform/runtime/dates.h"

#include <optional>

namespace traspaso {
namespace {

namespace T3 = campos::Temp3;

// Zero-based field numbers of Temp, compared with the loop index in CargaTemp, not character
// positions.
constexpr int FechaAlta = 23;
constexpr int FechaBaja = 26;
constexpr int FechaNacimiento = 32;
constexpr int AnchoFecha = 6;

FicheroDos fichero(const QString& prefijo, const QString& codigoDos, const QString& extension, int longitud,
                   int campos) {
    return {prefijo + codigoDos + extension, longitud, longitud - 1, campos};
}

// Six characters ddmmyy as a date: blanks give an empty date, anything that is no calendar day none. A birth
// date (`tope` given) takes the century that puts it on or before its tope.
std::optional<rt::Variant> fecha(const QString& seis, const general::TopeNacimiento* tope) {
    if (seis.trimmed().isEmpty()) return rt::Variant();
    // toInt ignores blanks around a number, so without this test " 10295" would pass as day 1 of
    // month 2.
    for (const QChar c : seis)
        if (!c.isDigit()) return std::nullopt;
    const int dia = seis.left(2).toInt();
    const int mes = seis.mid(2, 2).toInt();
    // The year is settled before the calendar check, which depends on it: 290200 is a day in 2000
    // but not in 1900.
    const int anio = tope ? general::AnioNacimientoConSiglo(seis.mid(4, 2), seis.left(2), seis.mid(2, 2), *tope).toInt()
                          : rt::expandYear(seis.mid(4, 2).toInt(), 2);
    if (!rt::isValidDate(anio, mes, dia)) return std::nullopt;
    rt::DateParts partes;
    partes.year = anio;
    partes.month = mes;
    partes.day = dia;
    return rt::Variant(rt::makeDate(partes));
}

bool empiezaPor(const QString& campo, const QString& mes) {
    return !campo.isEmpty() && campo.left(2) == mes;
}

bool vacioODelMes(const QString& campo, const QString& mes) {
    return campo.isEmpty() || empiezaPor(campo, mes);
}

void pon(dao::Recordset& tabla, int campo, const QString& texto) {
    if (!texto.isEmpty()) tabla.setValue(campo, texto);
}

} // namespace

FicheroDos TrabajadoresDos(const QString& codigoDos) {
    return fichero(QStringLiteral("Trab"), codigoDos, QStringLiteral(".Asc"), 1002, 744);
}
FicheroDos ConceptosTrabajadoresDos(const QString& codigoDos) {
    return fichero(QStringLiteral("Con"), codigoDos, QStringLiteral(".asc"), 98, 38);
}
FicheroDos HistoricoDos(const QString& codigoDos) {
    return fichero(QStringLiteral("Hist"), codigoDos, QStringLiteral(".asc"), 602, 481);
}
FicheroDos IncidenciasDos(const QString& codigoDos) {
    return fichero(QStringLiteral("Inc"), codigoDos, QStringLiteral(".asc"), 226, 38);
}

FicheroDos TrabajadoresImportacion(const QString& codigo) {
    return fichero(QStringLiteral("Tra"), codigo, QStringLiteral(".Dat"), 1007, 749);
}
FicheroDos ConceptosImportacion(const QString& codigo) {
    return fichero(QStringLiteral("Con"), codigo, QStringLiteral(".Dat"), 101, 41);
}

// Each record is cut completely before anything is written, so a bad hire or leave date is known
// before AddNew. No transaction is opened here; a caller that needs all rows or none has to hold
// one.
QStringList CargaTemp(dao::Recordset& temp, const std::vector<RegistroDos>& registros,
                      const general::TopeNacimiento& tope, int inicio) {
    const QStringList& codigos = schema::tableForSlot(ranuras::Temp)->codes;
    QStringList rechazados;
    std::vector<rt::Variant> valores(codigos.size());
    for (const RegistroDos& r : registros) {
        bool rechazado = false;
        int posicion = inicio;
        for (int k = 0; k < codigos.size(); ++k) {
            // F08 marks a date, six characters in the record; any other code is itself the width.
            // Fields lie end to end: with `inicio` 1 and a first width of 3, the second field
            // starts at 4.
            if (codigos[k] == QLatin1String("F08")) {
                const std::optional<rt::Variant> f =
                    fecha(r.texto(posicion, AnchoFecha), k == FechaNacimiento ? &tope : nullptr);
                // Blanks give a value holding an empty Variant, so a worker with no leave date is
                // not rejected here.
                if (!f && (k == FechaAlta || k == FechaBaja)) rechazado = true;
                valores[k] = f.value_or(rt::Variant());
                posicion += AnchoFecha;
            } else {
                const int ancho = codigos[k].toInt();
                valores[k] = r.texto(posicion, ancho);
                posicion += ancho;
            }
        }
        if (rechazado) {
            rechazados << r.texto(inicio, 3);
            continue;
        }
        temp.AddNew();
        for (int k = 0; k < codigos.size(); ++k)
            if (!valores[k].isNull()) temp.setValue(k, valores[k]);
        temp.Update();
    }
    return rechazados;
}

void Temp3Dos::conceptos(const std::vector<RegistroDos>& registros) {
    for (const RegistroDos& r : registros) filas_[r.texto(3, 3)].push_back({r.texto(), {}, {}, {}});
}

void Temp3Dos::historico(const std::vector<RegistroDos>& registros) {
    for (const RegistroDos& r : registros) {
        const QString mes = r.texto(1, 2);
        const bool normal = r.texto(3, 1) == QLatin1String("N");
        // Without the declared QString& the lambda would return a copy, and the assignment that
        // ends the loop would not reach the row.
        const auto hueco = [normal](FilaTemp3& f) -> QString& { return normal ? f.normal : f.otra; };
        std::vector<FilaTemp3>& filas = filas_[r.texto(4, 3)];
        FilaTemp3* destino = nullptr;
        if (!filas.empty()) {
            // The front row is taken if any of its three texts is of the month; the search below
            // wants a row with no text of another month. For month 03, a front row with a concept
            // of 02 is passed over and a second row with a concept of 03 gets the payslip.
            const FilaTemp3& primera = filas.front();
            if (empiezaPor(primera.concepto, mes) || empiezaPor(primera.normal, mes) ||
                empiezaPor(primera.otra, mes))
                destino = &filas.front();
        }
        for (auto f = filas.begin(); !destino && f != filas.end(); ++f)
            if (vacioODelMes(f->concepto, mes) && vacioODelMes(f->normal, mes) && vacioODelMes(f->otra, mes))
                destino = &*f;
        // Adding a row can move the others in memory, so destino holds for this record only.
        if (!destino) destino = &filas.emplace_back();
        hueco(*destino) = r.texto();
    }
}

void Temp3Dos::incidencias(const std::vector<RegistroDos>& registros) {
    for (const RegistroDos& r : registros) {
        // A worker with two rows and three incidents gets one in each row, in file order, and a
        // new row for the third. Run before historico, this could leave rows holding only an
        // incident, which a payslip of any month would then fill.
        std::vector<FilaTemp3>& filas = filas_[r.texto(1, 3)];
        auto libre = std::find_if(filas.begin(), filas.end(),
                                  [](const FilaTemp3& f) { return f.incidencia.isEmpty(); });
        if (libre == filas.end()) libre = filas.insert(filas.end(), FilaTemp3{});
        libre->incidencia = r.texto();
    }
}

void Temp3Dos::graba(dao::Recordset& temp3) const {
    // Neither the table nor filas_ is emptied, so a second call would add the same rows again.
    for (const auto& [trabajador, filas] : filas_)
        for (const FilaTemp3& f : filas) {
            temp3.AddNew();
            temp3.setValue(T3::campo0, trabajador);
            pon(temp3, T3::campo1, f.concepto);
            pon(temp3, T3::campo2, f.normal);
            pon(temp3, T3::campo3, f.otra);
            pon(temp3, T3::campo4, f.incidencia);
            temp3.Update();
        }
}

std::vector<FilaTemp3> LeeTemp3(dao::Recordset& temp3, const QString& trabajadorDos) {
    std::vector<FilaTemp3> filas;
    temp3.setIndex(QStringLiteral("ICampo0"));
    temp3.Seek(QStringLiteral("="), trabajadorDos);
    if (temp3.NoMatch()) return filas;
    // The index keeps a worker's rows together, so the walk ends at the first other code, or at
    // Eof for the last worker.
    while (!temp3.Eof() && general::QuitaNulo(temp3.value(T3::campo0)) == trabajadorDos) {
        filas.push_back(
            {general::QuitaNulo(temp3.value(T3::campo1)), general::QuitaNulo(temp3.value(T3::campo2)),
             general::QuitaNulo(temp3.value(T3::campo3)), general::QuitaNulo(temp3.value(T3::campo4))});
        temp3.MoveNext();
    }
    return filas;
}

} // namespace traspaso
