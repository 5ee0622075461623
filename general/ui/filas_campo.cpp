#include "general/ui/filas_campo.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/control.h"

namespace general {
namespace {

class CampoDeFila : public forms::FieldSource {
public:
    CampoDeFila(QStringList& fila, const schema::Campo& campo) : fila_(fila), campo_(campo) {}

    int width() const override { return campo_.ancho; }
    QString read() const override { return fila_[campo_]; }
    void write(const QString& text) override { fila_[campo_] = text; }

private:
    QStringList& fila_;
    schema::Campo campo_;
};

} // namespace

forms::FieldSourcePtr enFila(QStringList& fila, const schema::Campo& campo) {
    return std::make_shared<CampoDeFila>(fila, campo);
}

void EntraFecha(forms::Control& caja) {
    caja.setProp("Text", QuitaBarrasFecha(caja));
    RecuerdaFecha(caja);
}

bool DejaFecha(forms::Control& caja) {
    if (caja.prop("Text").toString().trimmed().isEmpty()) return true;
    const QString fecha = ValidaFecha(caja);
    if (fecha.isEmpty()) return false;
    caja.setProp("Text", fecha);
    return true;
}

} // namespace general
