#pragma once

#include "taxforms/core/estado_fiscarn.h"
#include "taxforms/core/ventana_modelo.h"

#include <QList>
#include <map>

namespace fiscarn::prueba {

// A window of boxes Text1(i), each with its text and its length limit; a box it lacks raises 340.
class VentanaPrueba : public VentanaModelo {
public:
    struct Caja {
        QString texto;
        int limite = 0;
    };

    VentanaPrueba(std::map<int, Caja> cajas, IndicesModelo indices = {})
        : cajas(std::move(cajas)), indices(indices) {}

    QString Text1(int indice) const override { return caja(indice).texto; }
    void SetText1(int indice, const QString& texto) override { caja(indice).texto = texto; }
    int MaxLength(int indice) const override { return caja(indice).limite; }
    IndicesModelo Indices() const override { return indices; }

    // The texts of the boxes from `desde` to `hasta`.
    QStringList textos(int desde, int hasta) const;

    std::map<int, Caja> cajas;
    IndicesModelo indices;

private:
    Caja& caja(int indice) const;
};

// The numbers of the errors the shared procedures put in the standard error box.
class ErroresVistos : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override { numeros << error.number(); }
    QList<int> numeros;
};

} // namespace fiscarn::prueba
