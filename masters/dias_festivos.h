#pragma once

#include <QDate>
#include <QStringList>
#include <set>

namespace basteo {

// The holidays a work centre keeps for the working year: at most 25 days, stored without a year as "ddmm"
// texts in date order in the centre's 25 holiday fields, the fields after the last one empty. Sundays are
// rest days already and cannot be marked.
class DiasFestivos {
public:
    static constexpr int kMaximo = 25;

    // `anio`: the working year as the session holds it, two digits ("01" is 2001, "98" 1998).
    explicit DiasFestivos(const QString& anio);

    int anio() const { return anio_; }
    const std::set<QDate>& dias() const { return dias_; }
    bool marcado(const QDate& dia) const { return dias_.count(dia) > 0; }

    // What a click on a day of the calendar did.
    enum class Clic { Marcado, Desmarcado, Domingo, Completo };
    // A marked day is unmarked (a Sunday too, as one stored by another year's centre may be); a Sunday is not
    // marked; another day is, while fewer than 25 are.
    Clic pulsa(const QDate& dia);
    void limpia() { dias_.clear(); }

    // The holidays of the stored fields, replacing those held: each day and month taken in the working year,
    // a day beyond its month's end running on into the next month; empty fields are passed over.
    void lee(const QStringList& campos);
    // The 25 fields to store: the holidays as "ddmm" in date order, then empty texts.
    QStringList campos() const;

private:
    int anio_;
    std::set<QDate> dias_;
};

} // namespace basteo
