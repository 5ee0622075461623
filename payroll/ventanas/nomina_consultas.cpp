// The payslip screen's lookups: each lists rows or fixed lines in the payroll lookup dialog and copies the
// line chosen into the boxes, cut by the places of its columns.
#include "payroll/ventanas/nomina.h"

#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/ventanas/cajas_nomina.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/engine.h"
#include "platform/forms/lists.h"

#include <QCoreApplication>

namespace rendak {
namespace {

using general::ColumnaConsulta;

// Two blanks stand between the columns of a lookup line; a date column takes eight characters.
constexpr int Separacion = 2;
constexpr int AnchoFecha = 8;

// The test looks at the session's open table and not at the lookup's own query, so a slot with no
// table counts as empty just like one with no rows. The message is given here; a caller that gets
// true has only to return.
bool vacia(const store::Sesion& sesion, ranuras::Ranura ranura, const QString& titulo) {
    const store::Tabla& tabla = sesion.tabla(ranura);
    if (tabla && tabla->RecordCount() > 0) return false;
    general::AvisaConsultaVacia(titulo);
    return true;
}

// A lookup under the hourglass, the screen brought up to date after it.
template <class Consulta> void conReloj(Nomina& ventana, Consulta&& consulta) {
    // A return inside the lookup leaves just the lookup, so the pending events below are still
    // processed when it ends early, as after an empty table or a cancelled list.
    general::ConReloj(ventana, consulta);
    QCoreApplication::processEvents();
}

} // namespace

// The values in `parametros` fill the question marks of `sql` in order. The result is the line
// chosen as one text, and the callers cut it by column widths, so the order of `columnas` and the
// cuts must change together.
QString Nomina::consulta(const std::vector<rt::Variant>& columnas, const QString& sql, const QString& fichero,
                         const QString& titulo, const std::vector<rt::Variant>& parametros) {
    return general::ConsultaTabla(sesion_, sesion_.OrdenLista, columnas, sql, fichero, titulo, parametros);
}

// Fixed lines need no database or widths: the caller writes the code at the start of each line and
// cuts it off again from there.
QString Nomina::consultaLista(const std::vector<rt::Variant>& lineas, const QString& titulo) {
    return general::ConsultaLineas(sesion_.OrdenLista, lineas, titulo);
}

void Nomina::consultaTipo() {
    conReloj(*this, [this] {
        control(QStringLiteral("Combo1"), caja::Tipo).SetFocus();
        const QString linea =
            consultaLista({QStringLiteral("N   - Normal"), QStringLiteral("P   - Pagas"),
                           QStringLiteral("A   - Atrasos"), QStringLiteral("AP  - Atrasos de paga")},
                          QStringLiteral("Tipo de Nómina"));
        // Two characters are taken because one code has two letters: "AP  - Atrasos de paga" gives
        // "AP", while "N   - Normal" gives "N " and, trimmed, "N".
        if (!linea.isEmpty()) ponTipo(caja::Tipo, linea.left(2).trimmed());
    });
}

// The workers by code: surnames, name and, last, the code.
void Nomina::consultaTrabajador() {
    namespace T = campos::TrabajadoresFijo;
    conReloj(*this, [this] {
        if (vacia(sesion_, ranuras::TrabajadoresFijo, QStringLiteral("TrabajadoresFijo"))) return;
        const QString linea = consulta({ColumnaConsulta(T::campo1, '0'), ColumnaConsulta(T::campo2, '0'),
                                        ColumnaConsulta(T::campo3, '0'), ColumnaConsulta(T::campo0, '1')},
                                       QStringLiteral("SELECT * FROM TrabajadoresFijo ORDER BY campo0"),
                                       schema::activeDatabasePath(sesion_, schema::DatabaseKind::Company),
                                       QStringLiteral("TrabajadoresFijo"));
        // The code is the last column, so it is cut from the right end by its own width, without
        // adding up the columns before it. A column placed after campo0 would break this cut.
        if (!linea.isEmpty()) ponTexto(caja::Trabajador, linea.right(T::campo0.ancho).trimmed());
    });
}

// The worker's situations by start date: the date, the situation code and its description.
void Nomina::consultaSituacion() {
    namespace V = campos::TrabajadoresVar;
    conReloj(*this, [this] {
        // The count covers the situations of all workers. A worker with none still passes when
        // others have some, and the query below then finds no rows for him.
        if (vacia(sesion_, ranuras::TrabajadoresVar, QStringLiteral("Situaciones"))) return;
        const QString linea =
            consulta({ColumnaConsulta(V::campo3, '2'), ColumnaConsulta(V::campo1, '1'),
                      ColumnaConsulta(V::campo2, '0')},
                     QStringLiteral("SELECT * FROM TrabajadoresVar WHERE campo0 = ? ORDER BY campo3"),
                     schema::activeDatabasePath(sesion_, schema::DatabaseKind::Company),
                     QStringLiteral("Situaciones"), {texto(caja::Trabajador).trimmed()});
        // With nothing chosen, both the box and the focus stay as they were.
        if (linea.isEmpty()) return;
        // The date and its gap take 8 + 2 characters, so the situation code starts at position 10,
        // counted from zero.
        ponTexto(caja::Situacion, linea.mid(AnchoFecha + Separacion, V::campo1.ancho).trimmed());
        campo(caja::Situacion).SetFocus();
    });
}

// The concepts of the catalogue: code and reduced text, both into the line.
void Nomina::consultaConcepto(int indice) {
    namespace C = campos::ConceptosNOM;
    conReloj(*this, [this, indice] {
        if (vacia(sesion_, ranuras::ConceptosNOM, QStringLiteral("ConceptosNom"))) return;
        // The list takes its order from the query. This sets the index of the session's own table,
        // and nothing here sets it back afterwards.
        sesion_.tabla(ranuras::ConceptosNOM)->setIndex(QStringLiteral("ICampo0"));
        const QString linea = consulta({ColumnaConsulta(C::campo0, '1'), ColumnaConsulta(C::campo2, '0')},
                                       QStringLiteral("SELECT * FROM ConceptosNOM ORDER BY campo0"),
                                       schema::databasePath(sesion_, schema::DatabaseKind::General),
                                       QStringLiteral("ConceptosNom"));
        // `indice` is the box of the code and the next index the box of its text, so the two boxes
        // of a concept line must have consecutive numbers.
        ponTexto(indice, linea.left(C::campo0.ancho).trimmed());
        // The text starts after the code and the gap: with a code 3 wide it would start at
        // position 5.
        ponTexto(indice + 1, linea.mid(C::campo0.ancho + Separacion, C::campo2.ancho).trimmed());
        campo(indice).SetFocus();
    });
}

void Nomina::consultaTipoIT(int indice) {
    conReloj(*this, [this, indice] {
        const QString linea =
            consultaLista({QStringLiteral("1   - Enfermedad"), QStringLiteral("2   - Maternidad"),
                           QStringLiteral("3   - Accidente")},
                          QStringLiteral("Tipo de situación de I.T."));
        // One character is enough while the codes are single digits: "2   - Maternidad" gives "2".
        // The caller's `indice` says which box receives it.
        if (!linea.isEmpty()) ponTipo(indice, linea.left(1));
    });
}

// The stored payslips of the worker and situation on the screen: month, situation and type. The one chosen
// is shown.
void Nomina::consultaNominas() {
    namespace P = campos::Nomina;
    conReloj(*this, [this] {
        const store::Tabla& nominas = sesion_.tabla(ranuras::Nomina);
        // Here a missing or empty table ends the lookup without a message, unlike the lookups that
        // go through vacia.
        if (!nominas || nominas->RecordCount() == 0) return;
        const QString linea =
            consulta({ColumnaConsulta(P::campo0, '1'), ColumnaConsulta(P::campo3, '1'),
                      ColumnaConsulta(P::campo1, '0')},
                     QStringLiteral("SELECT * FROM Nomina WHERE campo2 = ? AND campo3 = ? ORDER BY campo0"),
                     schema::activeDatabasePath(sesion_, schema::DatabaseKind::CompanyYear),
                     QStringLiteral("Nóminas del trabajador"),
                     {texto(caja::Trabajador).trimmed(), texto(caja::Situacion).trimmed()});
        if (linea.isEmpty()) return;
        // The type is the third column, after month, situation and two gaps. With widths of 2 and
        // 3 it would start at 2 + 2 + 3 + 2 = 9.
        const int tipoEn = P::campo0.ancho + Separacion + P::campo3.ancho + Separacion;
        // The list came from a separate query, so the row is found again in the session's table.
        // The values go in the order month, type, worker, situation, which is not the order of the
        // columns; the table's current index must have its fields in that same order.
        nominas->Seek(QStringLiteral("="), linea.left(P::campo0.ancho).trimmed(),
                      linea.mid(tipoEn, P::campo1.ancho).trimmed(), texto(caja::Trabajador).trimmed(),
                      texto(caja::Situacion).trimmed());
        dao::DBEngine::Idle();
        // When the row is not found, the payslip on the screen is left alone.
        if (!nominas->NoMatch()) MuestraNomina();
    });
}

} // namespace rendak
