/*
 * Decides whether the active company record can name a company, and fills in its starting values.
 * A record counts as damaged when it has a code but hayEmpresa refuses that code or the year.
 */
#include "reg_empresa_activa.h"

#include "platform/runtime/numbers.h"

namespace records::empresa_activa {

namespace {

// Blanks are not digits, so a code padded as "12   " fails.
bool soloCifras(const QString& texto) {
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool sinEmpresa(const QString& codigo) {
    return codigo.trimmed().isEmpty() || codigo == QLatin1String("00000");
}

} // namespace

bool hayEmpresa(const files::Record& registro) {
    const QString codigo = Codigo.lee(registro);
    return !sinEmpresa(codigo) && soloCifras(codigo) && soloCifras(Anio.lee(registro));
}

bool estaDanado(const files::Record& registro) {
    return !sinEmpresa(Codigo.lee(registro)) && !hayEmpresa(registro);
}

void aplicaValoresIniciales(files::Record& registro, const QString& anioTrabajo) {
    // True of a damaged record as well: its year is replaced and its code stays.
    if (!hayEmpresa(registro)) Anio.graba(registro, anioTrabajo);
    if (rt::Val(CambioEuro.lee(registro)) == 0)
        CambioEuro.graba(registro, QString::fromLatin1(CambioEuroInicial));
}

} // namespace records::empresa_activa
