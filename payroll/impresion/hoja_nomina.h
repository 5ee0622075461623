#pragma once

#include "payroll/impresion/modelo_nomina.h"

#include <QString>
#include <array>
#include <map>
#include <optional>

namespace rendak {

// The payslip window's controls as the printers see them, without a screen: every box with the print tag,
// length limit and alignment the window gives it, the captions with their tags, the four lists, and the
// euro net pay the window works out. The run and the stored-payslip print fill one for each payslip.
class HojaNomina : public ModeloNomina {
public:
    // `moneda`: the company's currency flag ("P" pesetas: box 155 also gives Text2); `cambioEuro`: the
    // active company's euro rate, as its record holds it ("166,386").
    explicit HojaNomina(QString moneda = {}, QString cambioEuro = {});

    const CajaNomina* Text1(int indice) const override;
    const CajaNomina& Text2() const override { return text2_; }
    const CajaNomina* Label1(int indice) const override;
    const CajaNomina& Label3() const override { return label3_; }
    void PonTexto(int indice, const QString& texto) override;

    // The choice of list Combo1(indice): the payslip type (1) or a sick-leave type (157, 163, 169).
    QString lista(int indice) const;

    // The window's tag for a print position.
    static QString etiqueta(int x, int y);

private:
    QString moneda_;
    QString cambioEuro_;
    std::array<std::optional<CajaNomina>, UltimaCaja + 1> text1_;
    std::map<int, QString> listas_;
    std::map<int, CajaNomina> label1_;
    CajaNomina text2_;
    CajaNomina label3_;
};

} // namespace rendak
