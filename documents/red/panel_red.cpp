/*
 * Lists the Mta2 rows whose campo77 holds "x", writes each as a line of fixed columns, reads a key
 * back from such a line and changes the mark of the row under a key. LeeMarcados and LineaPanel
 * lead from the table to the text; ClaveDeLinea and MarcaMovimiento lead back from the text to the
 * row. The way back works only while the positions ClaveDeLinea cuts at agree with the widths
 * LineaPanel writes. No state is kept here between calls: the database or recordset comes from the
 * caller.
 */
#include "documents/red/panel_red.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"

#include "platform/dao/transaction.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace red {
namespace {

namespace M = campos::Mta2;

using general::QuitaNulo;

constexpr std::pair<const char*, const char16_t*> PorCausa[] = {
    {"1", u"Alta"},
    {"12", u"Alta sustitución de jubilado"},
    {"51", u"Baja voluntaria del trabajador cuenta ajena"},
    {"54", u"Baja no voluntaria"},
    {"56", u"Baja por fallecimiento"},
    {"58", u"Baja por pase a la sustitucuón de pensionista"},
    {"61", u"Baja por servicio militar"},
    {"63", u"Baja por excedencia voluntaria"},
    {"64", u"Excedencia por huelga legal o cierre patronal"},
    {"65", u"Baja por agotamiento I.T."},
    {"68", u"Baja por excedencia maternal"},
    {"99", u"Otras causas de baja"},
};

// "MA" and "MB" have no entry, so a movement with either code is described by its cause or not at
// all.
constexpr std::pair<const char*, const char16_t*> PorCodigo[] = {
    {"MG", u"Cambio de grupo de cotización"},
    {"ME", u"Eliminación de movimientos previos"},
    {"MC", u"Cambio de contrato"},
    {"MT", u"Cambio de epígrafe de A.T"},
    {"MD", u"Eliminación de altas consolidadas"},
    {"MR", u"Eliminación de bajas consolidadas"},
    {"CP", u"Consulta de movimientos previos"},
    {"CH", u"Consulta de situación del afiliado"},
    {"CE", u"Información situación I.T. contingencias comunes"},
    {"CD", u"Duplicados de TA2"},
};

template <std::size_t N>
QString busca(const std::pair<const char*, const char16_t*> (&tabla)[N], const QString& codigo) {
    // The keys of the tables carry no trailing blanks, so "1 " has to become "1" before it can
    // match.
    const QString buscado = rt::RTrim(codigo);
    for (const auto& [clave, texto] : tabla)
        if (buscado == QLatin1String(clave)) return QString::fromUtf16(texto);
    return {};
}

// The last argument also cuts a longer text to the width; without it one long surname would shift
// every column after it.
QString columna(const QString& texto, int ancho) {
    return texto.leftJustified(ancho, u' ', true);
}

// The codes as the key keeps them: a code list may have left a trailing blank on a one-letter cause, which
// the line and the screen do not show. Both ways are tried.
QStringList formasDe(const QString& codigo) {
    // "1" gives "1" and "1 ", while "54" gives itself alone, since it already fills the two
    // characters.
    QStringList formas{rt::RTrim(codigo)};
    if (formas[0].size() < 2) formas << formas[0] + u' ';
    return formas;
}

// On success the recordset stays on the row found, which is what MarcaMovimiento then edits. A
// date that cannot be read or an empty worker ends the search before any Seek.
bool busca(dao::Recordset& mta2, const ClaveMovimiento& clave) {
    const std::optional<rt::Date> fecha = rt::textToDate(clave.fecha);
    if (!fecha || clave.trabajador.isEmpty()) return false;
    mta2.setIndex(QStringLiteral("ICampo0_1_2_3_4"));
    for (const QString& codigo : formasDe(clave.codigo)) {
        for (const QString& causa : formasDe(clave.causa)) {
            // The index needs all five parts to be equal, so each form of the code is tried with
            // each form of the cause: "MA" with "1" takes at most two seeks.
            mta2.Seek(QStringLiteral("="), clave.trabajador, clave.situacion, *fecha, codigo, causa);
            if (!mta2.NoMatch()) return true;
        }
    }
    return false;
}

} // namespace

QString DescripcionMovimiento(const QString& codigo, const QString& causa) {
    // The cause wins over the code: "MG" with cause "1" reads "Alta", and with "00", which is in
    // no cause entry, it takes the text of "MG".
    const QString porCausa = busca(PorCausa, causa);
    return porCausa.isEmpty() ? busca(PorCodigo, codigo) : porCausa;
}

QString LineaPanel(const MovimientoMarcado& m) {
    const ClaveMovimiento& c = m.clave;
    return QStringList{columna(c.trabajador, 5), columna(c.situacion, 3),
                       columna(c.fecha, 8),      columna(c.codigo, 2),
                       columna(c.causa, 2),      columna(m.apellido1, 15),
                       columna(m.nombre, 15),    columna(DescripcionMovimiento(c.codigo, c.causa), 60)}
        .join(u' ');
}

ClaveMovimiento ClaveDeLinea(const QString& linea) {
    // The columns start at 0, 6, 10, 19 and 22, one blank apart. The date is cut from 9, so it
    // takes in the blank before it, which trimmed() removes.
    return {linea.mid(0, 5).trimmed(), linea.mid(6, 3).trimmed(), linea.mid(9, 9).trimmed(),
            linea.mid(19, 2).trimmed(), linea.mid(22, 2).trimmed()};
}

bool operator==(const ClaveMovimiento& a, const ClaveMovimiento& b) {
    return a.trabajador == b.trabajador && a.situacion == b.situacion && a.fecha == b.fecha &&
           rt::RTrim(a.codigo) == rt::RTrim(b.codigo) && rt::RTrim(a.causa) == rt::RTrim(b.causa);
}

std::vector<MovimientoMarcado> LeeMarcados(dao::Database& base) {
    const auto filas = base.OpenRecordset(
        QStringLiteral(
            "select campo0,campo1,campo2,campo3,campo4,campo5,campo6,campo7,campo8,campo77 from mta2 "
            "where campo77= 'x'"),
        dao::dbOpenSnapshot);
    std::vector<MovimientoMarcado> marcados;
    for (; !filas->Eof(); filas->MoveNext()) {
        const auto texto = [&](const char* campo) { return QuitaNulo(filas->value(QLatin1String(campo))); };
        const rt::Variant fecha = filas->value(QStringLiteral("campo2"));
        // The values follow the member order of the structs, so the surname (campo7) comes before
        // the name (campo6).
        marcados.push_back({{texto("campo0"), texto("campo1"),
                             fecha.isNull() ? QString() : rt::Format(fecha, QStringLiteral("dd/mm/yy")),
                             texto("campo3"), texto("campo4")},
                            texto("campo7"),
                            texto("campo6")});
    }
    return marcados;
}

bool MarcaMovimiento(dao::Recordset& mta2, const ClaveMovimiento& clave, bool marca) {
    if (!busca(mta2, clave)) return false;
    mta2.Edit();
    // LeeMarcados selects on exactly this "x"; any other value takes the row off the list.
    mta2.setValue(M::campo77, marca ? QStringLiteral("x") : QString());
    mta2.Update();
    return true;
}

void DesmarcaMovimientos(dao::Recordset& mta2, const std::vector<ClaveMovimiento>& claves) {
    dao::inTransaction([&] {
        // The result is ignored on purpose of the loop: a key without a row must not stop the
        // remaining ones.
        for (const ClaveMovimiento& clave : claves) MarcaMovimiento(mta2, clave, false);
    });
}

} // namespace red
