/*
 * Stores, deletes, copies and lists an agreement's concept lines and extras record, working on
 * table objects shared through TablasConvenio. Single rows are sought on an index and then
 * changed, with guarda doing the adding and editing, while bulk deletes and the category listing
 * run as SQL with bound values. A seek moves the shared table's current row, so the public
 * functions that edit or delete such a row seek it first. Work that may touch several rows goes
 * inside dao::inTransaction.
 */
#include "agreements/escrituras_convenio.h"

#include "agreements/lineas/linea_concepto.h"

#include "agreements/extras/extras_convenio.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace pactor {
namespace {

constexpr int CampoNombreConvenio = 1;
constexpr int CampoCategoria = 2;
constexpr int CampoNombreCategoria = 3;
constexpr int CampoNumero = 4;

// Each index covers the fields numbered in its name, and the seeks pass their values in that
// order: agreement, category, concept number.
const QString PorConvenio = QStringLiteral("ICampo0");
const QString PorCategoria = QStringLiteral("ICampo0_2");
const QString PorLinea = QStringLiteral("ICampo0_2_4");

QString texto(dao::Recordset& tabla, int campo) {
    return general::QuitaNulo(tabla.value(campo));
}

// Adds a row, or changes the current one, with the fields `rellena` writes; a row that cannot be written is
// let go, so that the table takes further writes.
template <class Rellena> void guarda(dao::Recordset& tabla, bool nueva, Rellena&& rellena) {
    if (nueva)
        tabla.AddNew();
    else
        tabla.Edit();
    try {
        rellena();
        tabla.Update();
    } catch (const rt::Error&) {
        // CancelUpdate runs only while an add or edit is still pending; the same error then goes
        // on, so that an enclosing transaction sees the failure.
        if (tabla.EditMode() != dao::dbEditNone) tabla.CancelUpdate();
        throw;
    }
}

void guardaLinea(dao::Recordset& tabla, bool nueva, const QStringList& linea) {
    guarda(tabla, nueva, [&] {
        for (int campo = 0; campo < linea.size(); ++campo) tabla.setValue(campo, linea[campo]);
    });
}

// Gives field `campo` the text `nuevo` on every line from the one sought on the key's fields (the agreement,
// and the category) while the lines keep that key.
void renombra(dao::Recordset& lineas, const QString& indice,
              const std::vector<std::pair<int, QString>>& clave, int campo, const QString& nuevo) {
    std::vector<rt::Variant> valores;
    for (const auto& [_, valor] : clave) valores.emplace_back(valor);
    lineas.setIndex(indice);
    lineas.Seek(QStringLiteral("="), valores);
    dao::DBEngine::Idle();
    if (lineas.NoMatch()) return;
    const auto mismaClave = [&] {
        return std::all_of(clave.cbegin(), clave.cend(),
                           [&](const auto& c) { return texto(lineas, c.first) == c.second; });
    };
    // Lines with the same key lie together in the index and the seek stops on the first, so the
    // walk can end at the first line with another key. The field rewritten is no part of that key,
    // so an edit does not move the line within the walk. Eof is tested first, as no row can be
    // read past the end.
    for (; !lineas.Eof() && mismaClave(); lineas.MoveNext())
        if (texto(lineas, campo) != nuevo) guarda(lineas, false, [&] { lineas.setValue(campo, nuevo); });
}

// On true the table stands on the agreement's record, and callers edit or delete that row without
// a further seek.
bool buscaExtras(dao::Recordset& extras, const QString& convenio) {
    extras.setIndex(PorConvenio);
    extras.Seek(QStringLiteral("="), convenio);
    dao::DBEngine::Idle();
    return !extras.NoMatch();
}

std::shared_ptr<dao::Database> base(const TablasConvenio& tablas) {
    return dao::DBEngine::OpenDatabase(tablas.fichero);
}

} // namespace

FaltaLinea CompruebaLinea(const QString& convenio, const QString& categoria, const QString& numero,
                          const QString& tipo) {
    // Both tests are needed: "0000000" has an agreement code's length but the value 0, and "12"
    // has a value but not seven characters.
    const auto falta = [](const QString& codigo, int longitud) {
        return rt::Val(codigo) == 0 || codigo.size() != longitud;
    };
    if (falta(convenio, 7)) return FaltaLinea::Convenio;
    if (falta(categoria, 2)) return FaltaLinea::Categoria;
    if (falta(numero, 3)) return FaltaLinea::Numero;
    if (TipoIncompleto(tipo)) return FaltaLinea::Tipo;
    return FaltaLinea::Nada;
}

bool TieneLineas(dao::Recordset& lineas, const QString& convenio) {
    if (lineas.RecordCount() == 0) return false;
    lineas.setIndex(PorConvenio);
    lineas.Seek(QStringLiteral("="), convenio);
    dao::DBEngine::Idle();
    return !lineas.NoMatch();
}

void GrabaLinea(TablasConvenio& tablas, const QStringList& linea) {
    dao::Recordset& lineas = tablas.lineas;
    dao::inTransaction([&] {
        if (lineas.RecordCount() > 0) {
            lineas.setIndex(PorLinea);
            lineas.Seek(QStringLiteral("="), linea[0], linea[CampoCategoria], linea[CampoNumero]);
            dao::DBEngine::Idle();
        }
        // RecordCount is tested first because on an empty table no seek has run, and NoMatch would
        // say nothing about this line.
        if (lineas.RecordCount() == 0 || lineas.NoMatch()) {
            guardaLinea(lineas, true, linea);
            return;
        }
        // The names on file are read before the row is overwritten; read afterwards they would
        // equal the new ones and no change would be seen.
        const QString nombreConvenio = texto(lineas, CampoNombreConvenio);
        const QString nombreCategoria = texto(lineas, CampoNombreCategoria);
        guardaLinea(lineas, false, linea);
        // renombra seeks afresh on its own index, so it does not matter where the write or an
        // earlier renaming left the table. The category's name is sought by agreement and category
        // together, which keeps it from lines of other agreements with the same category code.
        if (linea[CampoNombreConvenio] != nombreConvenio)
            renombra(lineas, PorConvenio, {{0, linea[0]}}, CampoNombreConvenio, linea[CampoNombreConvenio]);
        if (linea[CampoNombreCategoria] != nombreCategoria)
            renombra(lineas, PorCategoria, {{0, linea[0]}, {CampoCategoria, linea[CampoCategoria]}},
                     CampoNombreCategoria, linea[CampoNombreCategoria]);
    });
}

bool BorraCategoria(TablasConvenio& tablas, const QString& convenio, const QString& categoria) {
    bool quedan = true;
    dao::inTransaction([&] {
        base(tablas)->Execute(
            QStringLiteral("DELETE FROM %1 WHERE campo0 = ? AND campo2 = ?").arg(tablas.nombreLineas),
            {convenio, categoria});
        // This must follow the delete: the extras record goes only if no other category has lines,
        // and buscaExtras places the table on the row that Delete removes.
        quedan = TieneLineas(tablas.lineas, convenio);
        if (!quedan && buscaExtras(tablas.extras, convenio)) tablas.extras.Delete();
    });
    return quedan;
}

void BorraLineas(TablasConvenio& tablas, const QString& convenio, const QString& categoria,
                 const QStringList& numeros) {
    dao::Recordset& lineas = tablas.lineas;
    dao::inTransaction([&] {
        lineas.setIndex(PorLinea);
        for (const QString& numero : numeros) {
            lineas.Seek(QStringLiteral("="), convenio, categoria, numero);
            // Each number removes at most one row, and a number with no line is passed over
            // without an error.
            if (!lineas.NoMatch()) lineas.Delete();
        }
    });
}

namespace {

// The agreement's code and the extras boxes into the extras row being added or edited.
void GrabaPagas(dao::Recordset& extras, const QString& convenio, const QStringList& cajas) {
    extras.setValue(0, convenio);
    extras::EscribeExtras(extras, 1, cajas);
}

} // namespace

void GrabaExtras(TablasConvenio& tablas, const QString& convenio, const QStringList& cajas,
                 const QStringList& primeraLinea) {
    dao::Recordset& extras = tablas.extras;
    dao::inTransaction([&] {
        // When the search succeeds the table is already on the record that guarda edits; otherwise
        // a row is added.
        const bool nuevo = extras.RecordCount() == 0 || !buscaExtras(extras, convenio);
        guarda(extras, nuevo, [&] { GrabaPagas(extras, convenio, cajas); });
        if (!primeraLinea.isEmpty() && !TieneLineas(tablas.lineas, convenio))
            guardaLinea(tablas.lineas, true, primeraLinea);
    });
}

std::vector<LineaConcepto> LineasCategoria(dao::Database& base, const QString& tabla, const QString& convenio,
                                           const QString& categoria, const QString& desde, bool agrupa) {
    QStringList campos;
    // The columns start at the concept number, so campo4 is column 0 of the result, the position
    // given to LineaDeFila below. The agreement and category names are not selected, so with
    // DISTINCT, lines that differ only in those names come out once.
    for (int c = CampoNumero; c < CampoNumero + CamposLinea; ++c) campos << QStringLiteral("campo%1").arg(c);
    std::vector<rt::Variant> valores{convenio, categoria};
    QString sql =
        QStringLiteral("SELECT %1%2 FROM %3 WHERE campo0 = ? AND campo2 = ?")
            .arg(agrupa ? QStringLiteral("DISTINCT ") : QString(), campos.join(QStringLiteral(", ")), tabla);
    if (!desde.isEmpty()) {
        sql += QStringLiteral(" AND campo4 >= ?");
        valores.emplace_back(desde);
    }
    const auto filas =
        base.OpenRecordset(sql + QStringLiteral(" ORDER BY campo4"), dao::dbOpenSnapshot, valores);
    std::vector<LineaConcepto> lineas;
    for (; !filas->Eof(); filas->MoveNext()) lineas.push_back(LineaDeFila(*filas, 0));
    return lineas;
}

void CopiaLineasConvenio(TablasConvenio& tablas, dao::Database& origen, const QString& tablaOrigen,
                         const QString& convenio) {
    // The source is opened before anything is deleted, so a failure here leaves the agreement's
    // lines untouched. A source without lines for the agreement leaves it with none.
    const auto filas =
        origen.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE campo0 = ?").arg(tablaOrigen),
                             dao::dbOpenSnapshot, {convenio});
    dao::Recordset& lineas = tablas.lineas;
    dao::inTransaction([&] {
        base(tablas)->Execute(QStringLiteral("DELETE FROM %1 WHERE campo0 = ?").arg(tablas.nombreLineas),
                              {convenio});
        // Fields are matched by position, up to the smaller count: with 21 on one side and 20 on
        // the other, fields 0 to 19 are copied.
        const int campos = std::min(filas->Fields().Count(), lineas.Fields().Count());
        for (; !filas->Eof(); filas->MoveNext())
            guarda(lineas, true, [&] {
                for (int c = 0; c < campos; ++c) lineas.setValue(c, filas->value(c));
            });
    });
}

bool BorraExtras(TablasConvenio& tablas, const QString& convenio) {
    if (tablas.extras.RecordCount() == 0 || !buscaExtras(tablas.extras, convenio)) return false;
    tablas.extras.Delete();
    return true;
}

} // namespace pactor
