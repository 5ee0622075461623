/*
 * Lays out fixed-width texts: the constructor derives the kind and position of the fields once,
 * and the two functions write and read one field by its kind's width.
 */
#include "payroll/parametrizacion/campos_parametros.h"

#include "platform/runtime/error.h"

namespace rendak {

TablaCampos::TablaCampos(int numeroCampos, const std::vector<int>& filas, std::initializer_list<int> ajustes,
                         int bloque)
    : tipos_(numeroCampos, TipoCampo::Coordenada), posiciones_(numeroCampos) {
    for (int fila : filas) {
        tipos_.at(fila) = TipoCampo::Concepto;
        tipos_.at(fila + 1) = TipoCampo::Descripcion;
    }
    for (int campo : ajustes) tipos_.at(campo) = TipoCampo::Ajuste;
    int p = 0;
    for (int campo = 0; campo < numeroCampos; ++campo) {
        posiciones_[campo] = p;
        p += anchoCampo(tipos_[campo]);
        // The block is not a field but takes up room: with 35 characters, a description at 133
        // ends at 141 and the next field starts at 176.
        if (tipos_[campo] == TipoCampo::Descripcion) p += bloque;
    }
}

QString campoAlineado(const QString& valor, TipoCampo tipo, int campo) {
    const QString v = valor.trimmed();
    const int ancho = anchoCampo(tipo);
    // rightJustified does not cut here, so a wider value would shift the fields after it.
    if (v.size() > ancho)
        throw rt::Error(5, QStringLiteral("El valor «%1» de la casilla %2 no cabe en sus %3 caracteres.")
                               .arg(v)
                               .arg(campo)
                               .arg(ancho));
    return v.rightJustified(ancho, u' ');
}

QString valorCampo(const QString& texto, int posicion, TipoCampo tipo) {
    return texto.mid(posicion, anchoCampo(tipo)).trimmed();
}

} // namespace rendak
