/*
 * Moves a payslip between a table row and an array of texts, and turns social-security codes from
 * their stored form into the shown one and back. Reading and writing walk the same range of
 * fields, with the field number as both column and array position, so the two must keep the same
 * order.
 */
#include "payroll/ventanas/registro_nomina.h"

#include "general/core/bas_general.h"
#include "platform/runtime/format.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

namespace N = campos::Nomina;

} // namespace

std::vector<rt::Variant> RegistroNomina::clave() const {
    return {campos_[N::campo0].trimmed(), campos_[N::campo1].trimmed(), campos_[N::campo2].trimmed(),
            campos_[N::campo3].trimmed()};
}

// A part made of blanks counts as missing, since clave trims each one.
bool RegistroNomina::claveCompleta() const {
    for (const rt::Variant& parte : clave())
        if (parte.toString().isEmpty()) return false;
    return true;
}

bool RegistroNomina::esFecha(int campo) {
    return campo == N::campo14 || campo == N::campo156 || campo == N::campo162 || campo == N::campo168;
}

RegistroNomina RegistroNomina::lee(dao::Recordset& tabla) {
    RegistroNomina r;
    for (int campo = N::campo0; campo <= N::campo180; ++campo) {
        const rt::Variant valor = tabla.value(campo);
        // A null date must not reach the format; it goes through QuitaNulo like the other fields.
        r.campos_[campo] = esFecha(campo) && !valor.isNull() ? rt::Format(valor, QStringLiteral("dd/mm/yy"))
                                                             : general::QuitaNulo(valor);
    }
    return r;
}

void RegistroNomina::graba(dao::Recordset& tabla) const {
    for (int campo = N::campo0; campo <= N::campo180; ++campo) {
        const QString& texto = campos_[campo];
        if (esFecha(campo) && texto.trimmed().isEmpty())
            tabla.setValue(campo, rt::Variant(rt::Null));
        else
            tabla.setValue(campo, texto);
    }
}

// Slashes go first, then the excess on the left: "12/345/67" for a field of 6 becomes "1234567"
// and then "234567".
QString QuitaBarrasCodigo(const QString& texto, int anchoCampo) {
    QString codigo = texto;
    codigo.remove(u'/');
    return codigo.size() > anchoCampo ? codigo.right(anchoCampo) : codigo;
}

// With 5 as `digitosNumero`, "123456789" shows as "12/34567/89".
QString PonBarrasCodigo(const QString& codigo, int digitosNumero) {
    if (codigo.isEmpty()) return QString();
    return codigo.left(2) + u'/' + codigo.mid(2, digitosNumero) + u'/' + codigo.right(2);
}

} // namespace rendak
