/*
 * Turns a form-190 file back into summary-window boxes. The first record gives the identification
 * and the counts; then a single pass over the records, that first one included, feeds three
 * running totals from those marked "1". A missing file or an amount that does not fit leaves by
 * exception, so the caller gets a full list of boxes or none.
 */
#include "taxforms/modelo190/importa_190.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"

#include "platform/files/path_lookup.h"
#include "platform/files/record_file.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"

#include <QFileInfo>
#include <optional>

namespace modelo190 {
namespace {

constexpr int kLongitud = 252;

// A total kept as the whole units it is written with, as text and read back.
struct Total {
    // Empty until the first sum, which keeps "no declarant record" apart from a total that came to
    // zero.
    std::optional<double> valor;

    // Going through text rounds the running total at each step: adding 0.4 three times leaves 0,
    // not 1.
    void suma(double importe) {
        const QString texto = general::FormateaImporte(
            12, valor.value_or(0) + importe, QStringLiteral("100 N"), general::ReglaRedondeo::Fiscal);
        valor = general::ConvierteNumero(texto);
    }
    // A total that never received a declarant is no number at all.
    QString decimal() const { return valor ? rt::Str(*valor) : QString(); }
    QString unidades() const {
        return valor ? general::FormateaImporte(12, *valor, QStringLiteral("100 N"),
                                                general::ReglaRedondeo::Fiscal)
                     : QString();
    }
};

// Positions counted from 1, as the layout gives them.
QString campo(const files::Record& registro, int desde, int hasta) {
    // Positions 136 to 144 become offset 135 and length 9; both ends are included.
    return registro.field(desde - 1, hasta - desde + 1);
}

} // namespace

CajasImportadas LeeFichero190(const QString& ruta) {
    const QString encontrado = files::findPath(ruta);
    // A folder of that name is refused too. The message shows the path as the caller gave it, not
    // as it was resolved.
    if (!QFileInfo(encontrado).isFile())
        throw rt::Error(53, QStringLiteral("No se ha encontrado el archivo ") + ruta);
    const files::RecordFile fichero(encontrado, kLongitud);
    const qint64 registros = fichero.recordCount();
    const files::Record presentador = fichero.read(1);
    CajasImportadas cajas = {
        {7, campo(presentador, 9, 17)},
        {8, campo(presentador, 18, 57)},
        {9, campo(presentador, 58, 59)},
        {10, campo(presentador, 60, 79)},
        {11, campo(presentador, 80, 84)},
        {12, campo(presentador, 85, 86)},
        {13, campo(presentador, 87, 88)},
        {14, campo(presentador, 89, 90)},
        {15, campo(presentador, 91, 95)},
        {16, campo(presentador, 96, 107)},
        {18, campo(presentador, 125, 133)},
        {36, campo(presentador, 134, 158)},
        {30, rt::Str(general::ConvierteNumero(campo(presentador, 110, 114)))},
        {31, rt::Str(general::ConvierteNumero(campo(presentador, 115, 123)))},
        {21, QStringLiteral("X")},
        {35, QStringLiteral("X")},
    };
    Total perceptores, percepciones, retenciones;
    for (qint64 n = 1; n <= registros; ++n) {
        const files::Record registro = n == 1 ? presentador : fichero.read(n);
        // The declarant line starts with "1190" and a payee line with "2190", so this skips the
        // payees.
        if (campo(registro, 1, 1) != u"1") continue;
        perceptores.suma(general::ConvierteNumero(campo(registro, 136, 144).trimmed()));
        const double importe = general::ConvierteNumero(campo(registro, 146, 160));
        // The sign stands in its own position before the digits, as conSigno writes it: "N" and
        // 1250 add -1250.
        percepciones.suma(campo(registro, 145, 145) == u"N" ? -importe : importe);
        retenciones.suma(general::ConvierteNumero(campo(registro, 161, 175)));
    }
    cajas.push_back({27, perceptores.decimal()});
    cajas.push_back({28, percepciones.decimal()});
    cajas.push_back({29, retenciones.unidades()});
    return cajas;
}

} // namespace modelo190
