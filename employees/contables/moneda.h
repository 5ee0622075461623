#pragma once

#include <QString>
#include <optional>

namespace obrant::contables {

// The amounts of the accounting reports: stored as texts with a decimal comma, some in pesetas and some in
// euros, listed in the currency chosen in the dialog, with the session's conversion rate (pesetas in one
// euro) and 12 characters at most.
class Moneda {
public:
    // How a report converts: amounts stored in pesetas, or amounts flagged "E" (euros) or "P" (pesetas).
    enum class Conversion { UnSentido, DosSentidos };
    // The format codes of a report: "100 N" and "112 N", or their four-character forms, which give the same
    // texts.
    enum class Codigo { Cinco, Cuatro };

    // The set-up at the start of a report: the display currency (`euros`, or pesetas) and the rate text
    // of the session. None when the report's conversion would need the rate and it is zero or not a
    // number; the report then says kSinCambio before it writes anything.
    static std::optional<Moneda> Elige(bool euros, const QString& cambioEuro, Conversion conversion,
                                       Codigo codigo = Codigo::Cinco);

    bool euros() const { return euros_; }
    const QString& formato() const { return formato_; }

    // An amount stored in pesetas, in the display currency.
    double DePesetas(double importe) const;
    // An amount with its currency flag, in the display currency; any flag but "E" and "P" means it is
    // already in it.
    double Convierte(double importe, const QString& indicador) const;
    // The text of a converted amount: rounded half away from zero to the currency's decimals, empty when
    // that is zero.
    QString Texto(double importe) const;
    // A total held as text with an amount text added: the sum of the amounts as shown.
    QString Suma(const QString& total, const QString& importe) const;

private:
    Moneda(bool euros, double cambio, QString formato)
        : euros_(euros), cambio_(cambio), formato_(std::move(formato)) {}

    bool euros_;
    double cambio_;
    QString formato_;
};

inline const QString kSinCambio = QStringLiteral("No hay cambio del euro en los datos de la empresa");

} // namespace obrant::contables
