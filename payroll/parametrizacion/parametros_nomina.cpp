/*
 * Packs the 200 layout values into one fixed-width text and unpacks them again, both ways asking
 * the same table, built on first use from the concept row starts and the three print setting
 * fields, for types and positions.
 */
#include "payroll/parametrizacion/parametros_nomina.h"

#include "platform/runtime/error.h"

namespace rendak::parametros_nomina {
namespace {

const TablaCampos& tabla() {
    static const TablaCampos t = [] {
        std::vector<int> filas;
        for (int fila = 0; fila < FilasDevengo + FilasDeduccion; ++fila) filas.push_back(campoFila(fila));
        return TablaCampos(NumeroCampos, filas, {Papel, Vertical, Horizontal}, 0);
    }();
    return t;
}

} // namespace

// Row 31 starts at field 18 + 4 * 31 = 142, while row 32 jumps to 168, past the totals and bases
// kept between the two lists.
int campoFila(int fila) {
    return fila < FilasDevengo ? PrimeraFilaDevengo + CamposFila * fila
                               : PrimeraFilaDeduccion + CamposFila * (fila - FilasDevengo);
}

TipoCampo tipo(int campo) {
    return tabla().tipo(campo);
}

int posicion(int campo) {
    return tabla().posicion(campo);
}

QString codifica(const QStringList& campos) {
    if (campos.size() != NumeroCampos) rt::raise(5);
    QString texto;
    texto.reserve(LongitudTexto);
    for (int campo = 0; campo < NumeroCampos; ++campo)
        texto += campoAlineado(campos[campo], tipo(campo), campo);
    return texto;
}

QStringList decodifica(const QString& texto) {
    QStringList campos;
    for (int campo = 0; campo < NumeroCampos; ++campo)
        campos << valorCampo(texto, posicion(campo), tipo(campo));
    return campos;
}

} // namespace rendak::parametros_nomina
