/*
 * Keeps a sorted set of marked days, free of duplicates, and converts it from and to day-and-month
 * texts, with the year coming from the constructor.
 */
#include "masters/dias_festivos.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

namespace basteo {

DiasFestivos::DiasFestivos(const QString& anio) : anio_(rt::expandYear(int(rt::Val(anio)), 2)) {}

DiasFestivos::Clic DiasFestivos::pulsa(const QDate& dia) {
    if (marcado(dia)) {
        dias_.erase(dia);
        return Clic::Desmarcado;
    }
    if (dia.dayOfWeek() == Qt::Sunday) return Clic::Domingo;
    if (int(dias_.size()) >= kMaximo) return Clic::Completo;
    dias_.insert(dia);
    return Clic::Marcado;
}

void DiasFestivos::lee(const QStringList& campos) {
    dias_.clear();
    for (const QString& campo : campos) {
        if (campo.isEmpty()) continue;
        // In 2001, "3102" runs on to 3 March, while "3112" stays 31 December.
        const rt::Date fecha =
            rt::DateSerial(anio_, int(rt::Val(campo.mid(2, 2))), int(rt::Val(campo.left(2))));
        // A date run on past the year's end is its day and month in the working year still.
        const QDate dia(anio_, rt::Month(fecha), rt::Day(fecha));
        // A repeated day changes nothing in the set, and distinct days beyond the twenty-fifth are
        // dropped.
        if (dia.isValid() && int(dias_.size()) < kMaximo) dias_.insert(dia);
    }
}

QStringList DiasFestivos::campos() const {
    QStringList campos;
    // The set iterates in date order; 6 January gives "0601".
    for (const QDate& dia : dias_) campos << dia.toString(QStringLiteral("ddMM"));
    while (campos.size() < kMaximo) campos << QString();
    return campos;
}

} // namespace basteo
