/*
 * Converts the invoice-style layout between its field values and one fixed-width text. tabla()
 * holds the kinds and positions that both directions follow. codifica also takes a block for each
 * described row from a Bloques object that counts the lines down the page, so rows must be encoded
 * in field order; decodifica reads back only the first list row's block.
 */
#include "payroll/parametrizacion/parametros_factura.h"

#include "platform/runtime/error.h"

#include <QRegularExpression>

namespace rendak::parametros_factura {
namespace {

constexpr int AnchoPosicion = 7;
constexpr int LineaMaxima = 999;

const TablaCampos& tabla() {
    // Built at the first call and shared from then on; the field widths and the 36 blocks of 35
    // add up to LongitudTexto.
    static const TablaCampos t = [] {
        std::vector<int> filas;
        for (int fila = 0; fila < FilasLista + FilasDeduccion; ++fila) filas.push_back(campoFila(fila));
        return TablaCampos(NumeroCampos, filas, {Papel, Vertical, Horizontal}, LongitudBloque);
    }();
    return t;
}

const char* const NombreColumna[NumeroColumnas] = {"Descripción", "Unidades", "Valor Base", "Devengos",
                                                   "Deducciones"};

[[noreturn]] void rechaza(const QString& motivo) {
    throw rt::Error(5, motivo);
}

// The columns' positions for the next described row, checked: blank, or "CCC,LLL" with digits.
class Bloques {
public:
    explicit Bloques(const Columnas& inicios) {
        static const QRegularExpression forma(QStringLiteral("^\\d{3},\\d{3}$"));
        for (int c = 0; c < NumeroColumnas; ++c) {
            const QString inicio = inicios[c].trimmed();
            if (!inicio.isEmpty() && !forma.match(inicio).hasMatch())
                rechaza(QStringLiteral("La columna %1 empieza en «%2»: escriba la posición como CCC,LLL "
                                       "(milímetros desde la izquierda, una coma, milímetros desde arriba).")
                            .arg(QString::fromUtf8(NombreColumna[c]), inicio));
            // The left position stays text, which keeps its leading zeros, while the line becomes
            // a number that can advance; a blank start leaves x empty, which marks the column as
            // unused.
            if (!inicio.isEmpty()) columnas_[c] = {inicio.left(3), inicio.right(3).toInt()};
        }
    }

    // The block of the next described row; the lines go 4 mm lower for the row after it.
    QString siguiente() {
        QString bloque;
        for (int c = 0; c < NumeroColumnas; ++c) {
            Inicio& columna = columnas_[c];
            if (columna.x.isEmpty()) {
                bloque += QString(AnchoPosicion, u' ');
                continue;
            }
            if (columna.linea > LineaMaxima)
                rechaza(QStringLiteral("Con tantas líneas descritas la columna %1 pasaría de la línea %2 "
                                       "de la hoja: suba su posición de inicio.")
                            .arg(QString::fromUtf8(NombreColumna[c]))
                            .arg(LineaMaxima));
            bloque += columna.x + u',' + QString::number(columna.linea).rightJustified(3, u'0');
            columna.linea += PasoLinea;
        }
        return bloque;
    }

private:
    struct Inicio {
        QString x;
        int linea = 0;
    };
    std::array<Inicio, NumeroColumnas> columnas_;
};

} // namespace

int campoFila(int fila) {
    // Rows 0 to 31 give fields 18 to 80 and rows 32 to 35 fields 104 to 110, two fields per row.
    return fila < FilasLista ? PrimeraFilaLista + 2 * fila : PrimeraFilaDeduccion + 2 * (fila - FilasLista);
}

TipoCampo tipo(int campo) {
    return tabla().tipo(campo);
}

int posicion(int campo) {
    return tabla().posicion(campo);
}

QString codifica(const QStringList& campos, const Columnas& inicios) {
    if (campos.size() != NumeroCampos) rt::raise(5);
    Bloques bloques(inicios);
    QString texto;
    texto.reserve(LongitudTexto);
    for (int campo = 0; campo < NumeroCampos; ++campo) {
        texto += campoAlineado(campos[campo], tipo(campo), campo);
        if (tipo(campo) != TipoCampo::Descripcion) continue;
        texto += campos[campo].trimmed().isEmpty() ? QString(LongitudBloque, u' ') : bloques.siguiente();
    }
    return texto;
}

Parametrizacion decodifica(const QString& texto) {
    Parametrizacion p;
    for (int campo = 0; campo < NumeroCampos; ++campo)
        p.campos << valorCampo(texto, posicion(campo), tipo(campo));
    // The first row's description starts at 133, after 19 fields of 7, so the block begins at 141
    // and its second column at 148.
    const int bloque = posicion(PrimeraFilaLista + 1) + anchoCampo(TipoCampo::Descripcion);
    for (int c = 0; c < NumeroColumnas; ++c)
        p.inicios[c] = texto.mid(bloque + c * AnchoPosicion, AnchoPosicion).trimmed();
    return p;
}

} // namespace rendak::parametros_factura
