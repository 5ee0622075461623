#pragma once

#include "platform/dao/dao.h"

#include <QString>
#include <array>

namespace rendak {

// A stored payslip: the fields of its row of table Nomina as texts, in field order. Dates are "dd/mm/yy" (the
// empty text for none) and the social-security codes digits alone; everything else as the screen shows it.
class RegistroNomina {
public:
    static constexpr int kCampos = 181;

    QString& operator[](int campo) { return campos_.at(campo); }
    const QString& operator[](int campo) const { return campos_.at(campo); }

    // The key: month, type, worker and situation, trimmed.
    std::vector<rt::Variant> clave() const;
    // The key is complete.
    bool claveCompleta() const;

    // Whether a field is one of the four date fields.
    static bool esFecha(int campo);

    // The row a table stands on.
    static RegistroNomina lee(dao::Recordset& tabla);
    // Every field into the row being added or edited: an empty date field stores no value, one that is no
    // date raises 3421 (nothing of it is kept when the caller cancels the update).
    void graba(dao::Recordset& tabla) const;

private:
    std::array<QString, kCampos> campos_;
};

// A social-security code typed into its box, as the record keeps it: without its slashes, and no longer than
// the field (its last characters).
QString QuitaBarrasCodigo(const QString& texto, int anchoCampo);
// A stored social-security code as its box shows it: province, the number of `digitosNumero` digits and the
// control digits between slashes. An empty code shows as an empty box.
QString PonBarrasCodigo(const QString& codigo, int digitosNumero);

} // namespace rendak
