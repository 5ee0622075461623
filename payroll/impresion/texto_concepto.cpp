/*
 * Finds a concept's text by an index seek on the caller's recordset, whose index and position it
 * changes.
 */
#include "payroll/impresion/texto_concepto.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"

#include "platform/runtime/format.h"

namespace rendak {

QString TextoConcepto(dao::Recordset& conceptosNom, const QString& numero) {
    // "7" is sought as "007"; zero formats to a blank and returns before the seek.
    const QString codigo = rt::Format(numero, QStringLiteral("000;; "));
    if (codigo.trimmed().isEmpty()) return QString();
    conceptosNom.setIndex(QStringLiteral("ICampo0"));
    conceptosNom.Seek(QStringLiteral("="), codigo);
    if (conceptosNom.NoMatch()) return QString();
    return general::QuitaNulo(conceptosNom.value(campos::ConceptosNOM::campo1));
}

} // namespace rendak
