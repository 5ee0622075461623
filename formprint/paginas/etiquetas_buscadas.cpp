#include "formprint/paginas/etiquetas_buscadas.h"

#include "contracts/impresion/posicion_etiqueta.h"
#include "general/core/bas_general.h"

#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace tipral {
namespace {

using mudral::ControlContrato;
using mudral::Matriz;

constexpr int TypeMismatch = 13;
constexpr int ColumnaX = 6;
constexpr int ColumnaY = 10;
constexpr int MiembroNumEmpresa = 4;
constexpr double BajadaRepetidas = 14;
constexpr int BlancosCabecera = 50;

// A control prints when its trimmed tag is longer than this.
bool conEtiqueta(const ControlContrato& control) {
    return rt::Trim(control.tag).size() > 3;
}

double numeroEstricto(const QString& tag, qsizetype columna) {
    const std::optional<double> numero = rt::textToNumber(rt::Mid(tag, columna, 3));
    if (!numero) rt::raise(TypeMismatch);
    return *numero;
}

double numeroLeniente(const QString& tag, qsizetype columna, qsizetype ancho) {
    return rt::Val(rt::Mid(tag, columna, ancho));
}

// Where the group of a letter begins: the letter followed by "1[". A letter elsewhere in the tag (the D of a
// "NAD" field) opens no group.
qsizetype grupo(const QString& tag, const QString& letra) {
    return rt::InStr(tag, letra + QStringLiteral("1["));
}

// What one page keeps while it prints: the tag column offset and the displacement, carried from box to box
// and into the captions.
class Pagina {
public:
    Pagina(printer::Printer& impresora, bool continuo) : prn_(impresora), continuo_(continuo) {}

    void reiniciaColumna() { columna_ = 0; }

    // The "D" or "C" group of the tag, on continuous paper; a tag with neither leaves the state as it is.
    void aplicaGrupos(const QString& tag) {
        if (!continuo_) return;
        if (const qsizetype d = grupo(tag, QStringLiteral("D"))) {
            columna_ = 0;
            dx_ = numeroLeniente(tag, d + 3, 3);
            dy_ = numeroLeniente(tag, d + 7, 3);
        } else if (const qsizetype c = grupo(tag, QStringLiteral("C"))) {
            columna_ = c - 3;
            dx_ = dy_ = 0;
        }
    }

    // The text at its tag's position: in character groups when the tag holds a capital T (over the text and
    // `relleno` blanks), else whole, placed by its alignment, and with an "R" (when `conR`) as a year's last
    // two digits.
    void imprime(const ControlContrato& control, const QString& texto, qsizetype relleno, bool conR) {
        const QString& tag = control.tag;
        const double x0 = numeroEstricto(tag, columna_ + ColumnaX) + dx_;
        const double y0 = numeroEstricto(tag, columna_ + ColumnaY) + dy_ - MargenSuperior;
        qsizetype t = rt::InStr(tag, QStringLiteral("T"));
        if (t == 0) {
            const QString impreso = conR && rt::InStr(tag, QStringLiteral("R")) > 0
                                        ? rt::Mid(texto, 3, 1) + rt::Space(3) + rt::Right(texto, 1)
                                        : texto;
            imprimeEn(x0 - mudral::corrimientoAlineacion(prn_, texto, control.alineacion), y0, impreso);
            return;
        }
        const QString casillas = texto + rt::Space(std::max<qsizetype>(relleno, 0));
        qsizetype desde = 1;
        for (; t > 0; t = rt::InStr(t + 1, tag, QStringLiteral("T"))) {
            const auto caracteres = std::max<qsizetype>(qsizetype(numeroLeniente(tag, t + 1, 2)), 0);
            const QString campo = rt::Mid(tag, t + 4, 3);
            if (campo != u"NAD") imprimeEn(x0 + rt::Val(campo), y0, rt::Mid(casillas, desde, caracteres));
            desde += caracteres;
        }
    }

    // The text placed by the plain rule from its own tag, `bajada` millimetres lower, with the offset and
    // displacement as they stand.
    void imprimeBajado(const ControlContrato& control, double bajada) {
        const double x = numeroEstricto(control.tag, columna_ + ColumnaX) + dx_;
        const double y = numeroEstricto(control.tag, columna_ + ColumnaY) + dy_ - MargenSuperior + bajada;
        imprimeEn(x - mudral::corrimientoAlineacion(prn_, control.texto, control.alineacion), y,
                  control.texto);
    }

private:
    void imprimeEn(double x, double y, const QString& texto) {
        prn_.setCurrentX(float(x));
        prn_.setCurrentY(float(y));
        prn_.Print({texto});
    }

    printer::Printer& prn_;
    bool continuo_;
    qsizetype columna_ = 0;
    double dx_ = 0;
    double dy_ = 0;
};

} // namespace

int numeroPagina(const QString& nombre) {
    return int(rt::Val(rt::Right(nombre, 2)));
}

void ImprimeEtiquetas(printer::Printer& impresora, const mudral::ModeloContrato& pagina,
                      const LecturaPagina& lectura) {
    Pagina estado(impresora, lectura.continuo);
    const int numero = numeroPagina(pagina.Name());
    int indice = 0;
    mudral::recorre(pagina, Matriz::Text1, 1, pagina.Count(Matriz::Text1), [&](const ControlContrato& c) {
        ++indice;
        if (indice == MiembroNumEmpresa && numero == 1 && !lectura.imprimeNumEmpresa) return;
        if (!conEtiqueta(c)) return;
        estado.aplicaGrupos(c.tag);
        estado.imprime(c, c.texto, c.maxLength, true);
    });
    if (lectura.repiteCasillas && pagina.Name() == u"MCAAPA03" &&
        general::ConvierteNumero(mudral::elemento(pagina, Matriz::Text1, 5).texto) != 0) {
        for (const int repetida : {5, 20})
            mudral::recorre(pagina, Matriz::Text1, repetida, repetida,
                            [&](const ControlContrato& c) { estado.imprimeBajado(c, BajadaRepetidas); });
    }
    if (numero <= 1) return;
    estado.reiniciaColumna();
    mudral::recorre(pagina, Matriz::Cabe, 0, pagina.Count(Matriz::Cabe) - 1, [&](const ControlContrato& c) {
        if (!conEtiqueta(c) || rt::Trim(c.texto).isEmpty()) return;
        estado.aplicaGrupos(c.tag);
        estado.imprime(c, c.texto, BlancosCabecera, false);
    });
}

} // namespace tipral
