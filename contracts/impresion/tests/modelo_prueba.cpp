/*
 * Builds contract windows with known contents and turns what the recording printer received back
 * into lists that tests can compare. Each control's text is its own array name and index, so a
 * printed page tells which elements were taken and in what order. The fixture ties the printer,
 * the dialog's state and the recorded message and error boxes to the contract printers; a test
 * chooses the paper in `estado` before it prints.
 */
#include "modelo_prueba.h"

#include <QLineF>

namespace modelo_prueba {
namespace {

// The counts are also the highest indices, as the arrays start at 1: `rotulos` for Label1,
// `valores` for Text1 and `firmas` for Label2. A count of 0 leaves the array empty.
struct Tamanos {
    const char* nombre;
    int rotulos;
    int valores;
    int firmas;
};

// The arrays of the model windows; MCON05 and MCON09 belong to no window of ours and get room for their
// bounds.
const Tamanos Modelos[] = {
    {"MCON01", 82, 59, 5},    {"MCON02", 107, 63, 5},  {"MCON21a", 153, 100, 5}, {"MCON95", 152, 104, 5},
    {"MCONANEXO", 60, 18, 0}, {"MCON05", 110, 80, 5},  {"MCON09", 100, 70, 5},   {"MCON11", 123, 82, 5},
    {"MINCENTI", 116, 54, 5}, {"MCON21b", 110, 70, 5}, {"MCON03", 110, 70, 5},   {"MCON04", 115, 80, 5},
    {"MCON11c", 123, 75, 5},  {"MCON11b", 126, 80, 5}, {"MCON11aa", 136, 80, 5}, {"MCON14", 115, 70, 5},
    {"MCON16", 115, 75, 5},   {"MCON18", 105, 70, 5},  {"MCON21", 100, 65, 5},   {"MCON36", 120, 80, 5},
    {"MCON39", 115, 80, 5},   {"MCON85", 110, 70, 5},
};

// The zeros keep each number three digits wide, as tags are read by column: (20, 20) gives
// "1,N1[020,020] R1[023,022]", with X in columns 6-8 and the second X in 18-20.
QString tag(int x, int y) {
    return QStringLiteral("1,N1[%1,%2] R1[%3,%4]")
        .arg(x, 3, 10, QChar('0'))
        .arg(y, 3, 10, QChar('0'))
        .arg(x + 3, 3, 10, QChar('0'))
        .arg(y + 2, 3, 10, QChar('0'));
}

} // namespace

// An index out of range, an array that was not filled and a gap in the numbering all give nullopt.
std::optional<ControlContrato> ModeloPrueba::Control(Matriz matriz, int indice) const {
    const QList<std::optional<ControlContrato>> elementos = matrices_.value(matriz);
    if (indice < 1 || indice > elementos.size()) return std::nullopt;
    return elementos[indice - 1];
}

// The element must exist and not be a gap, as nothing is checked here. The reference points into
// the list, so it should not be kept across a later `anade` to the same array.
ControlContrato& ModeloPrueba::control(Matriz matriz, int indice) {
    return *matrices_[matriz][indice - 1];
}

ModeloPrueba modeloDePrueba(const QString& nombre) {
    const Tamanos* tamanos = nullptr;
    for (const Tamanos& t : Modelos)
        if (nombre == QLatin1String(t.nombre)) tamanos = &t;
    if (!tamanos) throw std::invalid_argument("modelo sin tamanos de prueba");
    ModeloPrueba modelo(nombre);
    const printer::Font arial9{QStringLiteral("Arial"), 9};
    // Four columns of captions with their values 4 mm below, a row every 8 mm.
    for (int i = 1; i <= tamanos->rotulos; ++i) {
        // Label1(72) falls in the last column of row 17, at (155, 156). After 33 rows the grid
        // starts again at the top, so Label1(133) has the place of Label1(1).
        const int x = 20 + 45 * ((i - 1) % 4);
        const int y = 20 + 8 * (((i - 1) / 4) % 33);
        modelo.anade(Matriz::Label1, {tag(x, y), QStringLiteral("Label1(%1)").arg(i), arial9});
    }
    for (int i = 1; i <= tamanos->valores; ++i) {
        const int x = 22 + 45 * ((i - 1) % 4);
        const int y = 24 + 8 * (((i - 1) / 4) % 33);
        // The font is left empty, since a value prints in the font the printer has at that moment.
        modelo.anade(Matriz::Text1, {tag(x, y), QStringLiteral("Text1(%1)").arg(i), {}, 0, 30});
    }
    for (int i = 1; i <= tamanos->firmas; ++i) {
        const int x = 35 + 50 * ((i - 1) % 3);
        const int y = 275 + 4 * ((i - 1) / 3);
        modelo.anade(Matriz::Label2, {tag(x, y), QStringLiteral("Label2(%1)").arg(i), arial9});
    }
    return modelo;
}

QStringList nombres(const char* matriz, int desde, int hasta) {
    QStringList lista;
    for (int i = desde; i <= hasta; ++i)
        lista.append(QStringLiteral("%1(%2)").arg(QLatin1String(matriz)).arg(i));
    return lista;
}

ImpresionContratos::ImpresionContratos()
    : impresora(
          prn, estado, [this](const QString& texto) { avisos.append(texto); },
          [this](const rt::Error& error) { errores.append(error); }) {
    // ImprimePagina puts the dialog's printer into `prn`, so the state must name the recording one
    // too.
    estado.impresora = dispositivo;
    estado.indiceFuente = 0;
}

void ImpresionContratos::imprimeCopiaYBasica(const mudral::ModeloContrato& modelo) {
    const bool hojasSueltas = !estado.papelContinuo;
    impresora.ImprimePagina(modelo);
    if (hojasSueltas) prn.EndDoc();
    impresora.SaltoPagina(modelo);
    // An end with nothing printed since the last sends no job: MCONANEXO, with neither back nor
    // basic copy, leaves a single job.
    prn.EndDoc();
    impresora.basica(modelo);
    if (hojasSueltas) prn.EndDoc();
    impresora.SaltoPagina(modelo);
    prn.EndDoc();
}

namespace {

// The frame whose segments the page's lines are, by name.
QString marcoDe(const QList<printer::RecordedLine>& lineas) {
    using mudral::Marco;
    const std::pair<Marco, const char*> marcos[] = {
        {Marco::Recuadros, "Recuadros"},
        {Marco::Recuadros95, "Recuadros95"},
        {Marco::Recuadros21a, "Recuadros21a"},
        {Marco::Recuadros39, "Recuadros39"},
        {Marco::Recuadros21b, "Recuadros21b"},
        {Marco::RecuadrosProrroga, "RecuadrosProrroga"},
        {Marco::RecuadrosIncentivos, "RecuadrosIncentivos"},
        {Marco::RecuadroCertificado, "RecuadroCertificado"},
    };
    for (const auto& [marco, nombre] : marcos) {
        const auto& segmentos = mudral::dibujoMarco(marco).segmentos;
        // Equal counts also keep the index below within the frame's segments.
        if (lineas.size() != qsizetype(segmentos.size())) continue;
        bool iguales = true;
        for (qsizetype i = 0; i < lineas.size(); ++i) {
            const mudral::Segmento& s = segmentos[size_t(i)];
            const QPointF desde(s.x1 * printer::TwipsPerMillimetre, s.y1 * printer::TwipsPerMillimetre);
            const QPointF hasta(s.x2 * printer::TwipsPerMillimetre, s.y2 * printer::TwipsPerMillimetre);
            // Ends are compared in twips, in drawing order and direction. A frame moved down with
            // its sheet matches none and is shown by its number of lines, such as "[16 lineas]".
            iguales = iguales && QLineF(lineas[i].from, desde).length() < 0.01 &&
                      QLineF(lineas[i].to, hasta).length() < 0.01;
        }
        if (iguales) return QStringLiteral("[%1]").arg(QLatin1String(nombre));
    }
    return QStringLiteral("[%1 lineas]").arg(lineas.size());
}

} // namespace

QList<QList<QStringList>> ImpresionContratos::trabajos() const {
    QList<QList<QStringList>> lista;
    for (const printer::RecordedDocument& documento : dispositivo->documents()) {
        QList<QStringList> paginas;
        for (const printer::RecordedPage& pagina : documento.pages) {
            QStringList textos = pagina.textList();
            // The frame's name goes in after the texts printed before its first line: for MCON09
            // that is position 92, between the captions and the signatures.
            if (!pagina.lines.isEmpty())
                textos.insert(pagina.lines.first().textsBefore, marcoDe(pagina.lines));
            paginas.append(textos);
        }
        lista.append(paginas);
    }
    return lista;
}

const printer::RecordedPage& ImpresionContratos::pagina(int trabajo, int numero) const {
    // Both numbers count from 0: on continuous paper pagina(0, 1) is the back of the first copy.
    return dispositivo->documents().at(trabajo).pages.at(numero);
}

} // namespace modelo_prueba
