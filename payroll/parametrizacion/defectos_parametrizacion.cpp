/*
 * Turns the readable layout sources into fixed-length layout files. construyeDefectos goes through
 * the default file names; textoDefecto reads a source's records, pads them to the layout's field
 * count and has the official or the invoice encoder make the text. The source's file name alone
 * decides which encoder and which record length apply.
 */
#include "payroll/parametrizacion/defectos_parametrizacion.h"

#include "payroll/parametrizacion/fichero_parametros.h"
#include "payroll/parametrizacion/parametros_factura.h"
#include "payroll/parametrizacion/parametros_nomina.h"
#include "payroll/parametrizacion/texto_registro.h"
#include "store/templates/template_sources.h"

#include "platform/runtime/error.h"

#include <QDir>
#include <QFileInfo>

namespace rendak {
namespace {

[[noreturn]] void falla(const QString& fuente, const QString& motivo) {
    throw templates::SourceError(
        (QFileInfo(fuente).fileName() + QStringLiteral(": ") + motivo).toStdString());
}

// The fields of a record completed with empty ones up to `numero`; a field beyond it is refused.
QStringList campos(const QString& fuente, QStringList registro, int numero) {
    // Fields are numbered from 0, so an invoice record of 129 fields is reported as field 128 of a
    // layout that has 128.
    if (registro.size() > numero)
        falla(
            fuente,
            QStringLiteral("field %1 is not in the layout (it has %2)").arg(registro.size() - 1).arg(numero));
    while (registro.size() < numero) registro << QString();
    return registro;
}

bool esFactura(const QString& rutaFuente) {
    // Only the name without its last extension counts, so NominaFac.rec and NominaFac.DAT both
    // match, in any letter case.
    return QFileInfo(rutaFuente)
               .completeBaseName()
               .compare(QFileInfo(QString::fromLatin1(DefectoFactura)).completeBaseName(),
                        Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList ficherosDefecto() {
    return {QString::fromLatin1(DefectoOficial), QString::fromLatin1(DefectoAntiguo),
            QString::fromLatin1(DefectoFactura)};
}

QString textoDefecto(const QString& rutaFuente) {
    const std::vector<QStringList> registros = templates::readRecordSource(rutaFuente);
    try {
        if (esFactura(rutaFuente)) {
            if (registros.size() != 2)
                falla(rutaFuente, QStringLiteral("expected the boxes and the column starts"));
            const QStringList inicios = campos(rutaFuente, registros[1], parametros_factura::NumeroColumnas);
            parametros_factura::Columnas columnas;
            for (int c = 0; c < parametros_factura::NumeroColumnas; ++c) columnas[c] = inicios[c];
            return parametros_factura::codifica(
                campos(rutaFuente, registros[0], parametros_factura::NumeroCampos), columnas);
        }
        if (registros.size() != 1) falla(rutaFuente, QStringLiteral("expected one record of boxes"));
        return parametros_nomina::codifica(campos(rutaFuente, registros[0], parametros_nomina::NumeroCampos));
    } catch (const rt::Error& error) {
        // An encoder's rt::Error does not know the source, so falla rethrows its description with
        // the file name in front. As falla is marked noreturn, no return has to follow.
        falla(rutaFuente, error.description());
    }
}

void construyeDefectos(const QString& carpetaFuentes, const QString& carpetaSalida) {
    QDir().mkpath(carpetaSalida);
    for (const QString& fichero : ficherosDefecto()) {
        const QString fuente = QDir(carpetaFuentes).filePath(QFileInfo(fichero).completeBaseName() + ".rec");
        const FormatoParametros& formato = esFactura(fuente) ? ParametrosFactura : ParametrosOficial;
        // The text is made before the file is written, so a refused source leaves its own output
        // alone and ends the loop, with the earlier layouts already in place.
        grabaTextoRegistro(QDir(carpetaSalida).filePath(fichero), formato.longitudRegistro,
                           textoDefecto(fuente));
    }
}

} // namespace rendak
