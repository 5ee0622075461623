/*
 * Reads fixed columns of a worker's staged incident records and writes them over or into the
 * incident tables. Both functions walk the same rows and each takes only its own kinds, so they
 * can be called separately, each with the recordsets of its own database. Both set the index
 * before they seek, then edit the row found or add a new one. Only the function for dated
 * incidents reports records it could not write.
 */
#include "migration/dos/incidencias_dos.h"

#include "store/schema/campos.h"

#include "general/core/bas_general.h"

#include "platform/dao/recordset.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <optional>

namespace traspaso {
namespace {

namespace I = campos::TincidenciasIT;
namespace IV = campos::TIncidenciasVar;
namespace N = campos::ConceptosNOM;

constexpr Posicion Tipo{4, 5};
// Month and short year are parts of the date at 6 to 13: for 15031999 they read "03" and "99".
constexpr Posicion Mes{8, 9};
constexpr Posicion AnioCorto{12, 13};
constexpr Posicion Fin{14, 21};
constexpr Posicion Concepto{22, 24};
constexpr Posicion Importe{25, 31};
constexpr Posicion Unidades{32, 38};

constexpr int AnchoNombre = 35;
constexpr int AnchoTextoConcepto = 8;

// Day, month and four-digit year at `desde` as a date; none when they are no calendar day.
std::optional<rt::Date> fecha(const RegistroDos& r, int desde) {
    const QString texto = r.texto(desde, 8);
    if (texto.size() < 8) return std::nullopt;
    // toInt would accept blanks or a sign, as in " 5" or "+5", so every character is checked
    // first.
    for (const QChar c : texto)
        if (!c.isDigit()) return std::nullopt;
    rt::DateParts partes;
    partes.day = texto.left(2).toInt();
    partes.month = texto.mid(2, 2).toInt();
    partes.year = texto.mid(4, 4).toInt();
    // Catches digits that form no real day, such as 31021999.
    if (!rt::isValidDate(partes.year, partes.month, partes.day)) return std::nullopt;
    return rt::makeDate(partes);
}

// The type of a kind by its number: sick leave 1, accident 3, maternity 2, relapses 4 and 5; holidays 1,
// strike 2.
QString tipo(int clase) {
    // Indexed by kind without a bounds check, so callers must keep to 0 to 8. Kinds 2 and 7 both
    // give "1", which is unambiguous because they go to different tables.
    static const char* const tipos[] = {"", "", "1", "3", "2", "4", "5", "1", "2"};
    return QString::fromLatin1(tipos[clase]);
}

// The name the incident tables keep of a worker: the composed name, its last 35 characters.
QString NombreIncidencias(const QString& compuesto) {
    // A name of 40 characters loses its first five.
    return rt::Right(rt::Trim(compuesto), AnchoNombre);
}

} // namespace

IncidenciasGrabadas GrabaIncidenciasFijas(dao::Recordset& it, dao::Recordset& esp,
                                          const std::vector<FilaTemp3>& filas, const QString& Traba,
                                          const QString& nombre) {
    IncidenciasGrabadas grabadas;
    for (const FilaTemp3& fila : filas) {
        if (fila.incidencia.isEmpty()) continue;
        const RegistroDos r(fila.incidencia);
        const int clase = static_cast<int>(rt::Val(r.texto(Tipo)));
        // A blank kind reads as 0 and is passed over here, without being listed among the omitted.
        if (clase < 2 || clase > 8) continue;
        const std::optional<rt::Date> inicio = fecha(r, 6);
        const bool conFin = !rt::Trim(r.texto(Fin)).isEmpty();
        const std::optional<rt::Date> fin = conFin ? fecha(r, Fin.desde) : std::nullopt;
        // A blank end date is accepted, but one that is filled in and unreadable rejects the whole
        // record, so no incident is stored as if it had no end.
        if (!inicio || (conFin && !fin)) {
            // The raw characters are shown, since the start may be the very date that could not be
            // converted.
            grabadas.omitidas << QStringLiteral("trabajador %1, %2/%3/%4")
                                     .arg(Traba, r.texto(6, 2), r.texto(8, 2), r.texto(10, 4));
            continue;
        }
        // Both tables are filled through the same field numbers, so their first five fields must
        // keep the same layout.
        dao::Recordset& tabla = clase <= 6 ? it : esp;
        tabla.setIndex(QStringLiteral("ICampo0_3"));
        // Two records of one table with the same start date share a row, and the later one
        // prevails; both are counted as written.
        tabla.Seek(QStringLiteral("="), Traba, rt::Variant(*inicio));
        if (tabla.NoMatch())
            tabla.AddNew();
        else
            tabla.Edit();
        tabla.setValue(I::campo0, Traba);
        tabla.setValue(I::campo1, NombreIncidencias(nombre));
        tabla.setValue(I::campo2, tipo(clase));
        tabla.setValue(I::campo3, rt::Variant(*inicio));
        // Without an end date the field is not touched, so a row being edited keeps the one it
        // has.
        if (fin) tabla.setValue(I::campo4, rt::Variant(*fin));
        tabla.Update();
        ++grabadas.escritas;
    }
    return grabadas;
}

int GrabaIncidenciasVariables(dao::Recordset& var, dao::Recordset& catalogo,
                              const std::vector<FilaTemp3>& filas, const QString& Traba, const QString& Situ,
                              const QString& nombre, const QString& anio) {
    int escritas = 0;
    var.setIndex(QStringLiteral("ICampo0_1_3_4"));
    catalogo.setIndex(QStringLiteral("Icampo0"));
    for (const FilaTemp3& fila : filas) {
        if (fila.incidencia.isEmpty()) continue;
        const RegistroDos r(fila.incidencia);
        // The year is compared as text, so anio must have two digits: "1999" would match no
        // record.
        if (rt::Val(r.texto(Tipo)) != 1 || r.texto(AnioCorto) != rt::Trim(anio)) continue;
        // The values follow the index's field order: month, worker, situation, concept. The name
        // is not part of the key.
        var.Seek(QStringLiteral("="), r.texto(Mes), Traba, Situ, r.texto(Concepto));
        if (var.NoMatch())
            var.AddNew();
        else
            var.Edit();
        var.setValue(IV::campo0, r.texto(Mes));
        var.setValue(IV::campo1, Traba);
        var.setValue(IV::campo2, NombreIncidencias(nombre));
        var.setValue(IV::campo3, Situ);
        var.setValue(IV::campo4, r.texto(Concepto));
        catalogo.Seek(QStringLiteral("="), r.texto(Concepto));
        // A concept missing from the catalogue leaves the text empty, and the incident is written
        // all the same.
        var.setValue(IV::campo5, catalogo.NoMatch() ? QString()
                                                    : rt::Left(general::QuitaNulo(catalogo.value(N::campo1)),
                                                               AnchoTextoConcepto));
        var.setValue(IV::campo6, r.texto(Importe));
        // The units span 7 columns, of which the last five, 34 to 38, are kept; the amount above
        // is stored whole.
        var.setValue(IV::campo7, rt::Right(r.texto(Unidades), 5));
        var.Update();
        ++escritas;
    }
    return escritas;
}

} // namespace traspaso
