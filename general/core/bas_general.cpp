#include "general/core/bas_general.h"

#include "platform/dao/recordset.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace general {
namespace {

// LTrim: leading spaces only.
QString withoutLeadingBlanks(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == ' ') ++start;
    return text.mid(start);
}

// The plain decimal text amounts are held in (a sign, fifteen digits at most, one decimal comma or point)
// read straight from the text, as amounts are read thousands of times in a payroll run: the digits as a whole
// number over a power of ten, both exact in a double, so that the one division rounds to nearest as reading
// the text does. Nothing for text of any other shape.
std::optional<double> decimalSencillo(const QString& texto) {
    static constexpr double Potencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int MaximoCifras = 15;
    const QChar* letra = texto.constData();
    const QChar* const fin = letra + texto.size();
    const bool negativo = letra != fin && *letra == u'-';
    if (letra != fin && (*letra == u'-' || *letra == u'+')) ++letra;
    // The whole digits, then the decimals after the mark; more digits than fit are counted and refused after.
    std::uint64_t entero = 0;
    const auto cifrasHasta = [&] {
        const QChar* const desde = letra;
        for (unsigned cifra = 0; letra != fin && (cifra = unsigned{letra->unicode()} - unsigned{'0'}) <= 9;
             ++letra)
            entero = entero * 10 + cifra;
        return static_cast<int>(letra - desde);
    };
    int cifras = cifrasHasta();
    int decimales = 0;
    if (letra != fin && (*letra == u',' || *letra == u'.')) {
        ++letra;
        decimales = cifrasHasta();
        cifras += decimales;
    }
    if (letra != fin || cifras == 0 || cifras > MaximoCifras) return std::nullopt;
    const double valor = static_cast<double>(entero) / Potencias[decimales];
    return negativo && entero != 0 ? -valor : valor;
}

} // namespace

double ConvierteNumero(const QString& texto) {
    rt::noteReadAsNumber(texto);
    // The empty text is how a zero amount is held.
    if (texto.isEmpty()) return 0;
    if (const auto valor = decimalSencillo(texto)) return *valor;
    QString copia = texto;
    const qsizetype coma = copia.indexOf(',');
    if (coma >= 0) copia[coma] = '.';
    return rt::Val(copia);
}

QString QuitaBarrasFecha(const QString& texto) {
    const qsizetype barra = texto.indexOf('/');
    if (barra < 0) return texto;
    return texto.left(barra) + texto.mid(barra + 1, 2) + texto.mid(barra + 4, 2);
}

bool EsFechaCorrecta(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{1,2})$"));
    const QRegularExpressionMatch partes = forma.match(texto);
    if (!partes.hasMatch()) return false;
    const int anio = rt::expandYear(partes.captured(3).toInt(), 2);
    return rt::isValidDate(anio, partes.captured(2).toInt(), partes.captured(1).toInt());
}

QString MarcaCasilla(const QString& texto) {
    return withoutLeadingBlanks(texto).isEmpty() ? QStringLiteral("X") : QString();
}

QString QuitaNulo(const rt::Variant& valor) {
    return valor.isNull() ? QString() : valor.toString();
}

QString TextoCampo(dao::Recordset& tabla, int campo) {
    return QuitaNulo(tabla.value(campo));
}

std::optional<QString> ToolTipEstandar(const QString& nombreBoton, const QString& nombreVentana) {
    static const std::array<std::pair<const char*, const char*>, 11> textos{{
        {"Salir", " Salir sin grabar los cambios "},
        {"Calculadora", " Muestra la calculadora "},
        {"Impresora", " Impresión del modelo "},
        {"Pendientes", " Modelos pendientes de impresión "},
        {"Cancela", " Cancela las modificaciones "},
        {"Grabar", " Graba los datos del modelo "},
        {"Automatico", " Cambia el modo de calculo "},
        {"SistemaRed", " Genera fichero F.A.N. "},
        {"Eliminar", " Elimina los datos del Sistema Red "},
        {"BorrarTodo", " Elimina todos datos del Sistema Red "},
        {"Mensaje", " General fichero A.F.I. "},
    }};
    if (nombreBoton == u"Borrar")
        return nombreVentana == u"MConGeneral" ? QStringLiteral(" Borra la Categoría Activa ")
                                               : QStringLiteral(" Borra el periodo seleccionado ");
    for (const auto& [boton, texto] : textos)
        if (nombreBoton == QLatin1String(boton)) return QString::fromUtf8(texto);
    return std::nullopt;
}

} // namespace general
