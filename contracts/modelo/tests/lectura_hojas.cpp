#include "lectura_hojas.h"

#include "contracts/impr_contrato/modelo_ventana.h"
#include "contracts/impresion/posicion_etiqueta.h"
#include "contracts/modelo/tests/entorno_contratos.h"

#include "testkit/window_actions.h"

#include "platform/forms/buttons.h"
#include "platform/forms/control.h"
#include "platform/forms/modal.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_list.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

namespace mudral::prueba {
namespace {

printer::Printer& medidor() {
    static printer::Printer impresora(std::make_shared<printer::RecordingPrinter>());
    impresora.setScaleMode(printer::ScaleMillimetres);
    return impresora;
}

// Where a printed text stands, as the printer places it, in millimetres.
QRectF cajaDe(const printer::RecordedText& t) {
    printer::Printer& m = medidor();
    m.setFont(t.font);
    const QString visible = rt::RTrim(t.text);
    return {t.xMm(), t.yMm(), m.TextWidth(visible), m.TextHeight(visible)};
}

// The band of a printed text that its letters fill, from the top of its capitals to just below its baseline:
// a line there runs through them, one in the leading above or among the descenders below does not.
QRectF letrasDe(const printer::RecordedText& t) {
    const QRectF caja = cajaDe(t);
    return {caja.left(), caja.top() + caja.height() * 0.17, caja.width(), caja.height() * 0.69};
}

bool impreso(const printer::RecordedText& t) {
    return !t.text.trimmed().isEmpty();
}

QRectF lineaDe(const printer::RecordedLine& l) {
    return QRectF(l.from / printer::TwipsPerMillimetre, l.to / printer::TwipsPerMillimetre).normalized();
}

QString mm(double valor) {
    return QString::number(valor, 'f', 1);
}

// What a printer prints of the sheet, read back from its set-up: a common printer keeps 5 mm of each edge it
// cannot print. The test printer, as a PDF file, places its positions from the sheet's corner, so a sheet
// that reads whole there prints whole from a file too.
QRectF areaImprimible(const printer::RecordedPage& hoja) {
    constexpr double MargenImpresora = 5;
    const QSizeF hojaMm = hoja.setup.pageSizeTwips() / printer::TwipsPerMillimetre;
    return QRectF(MargenImpresora, MargenImpresora, hojaMm.width() - 2 * MargenImpresora,
                  hojaMm.height() - 2 * MargenImpresora);
}

// What the faults of one sheet are, `hoja` naming it.
QStringList faltasDeHoja(const printer::RecordedPage& pagina, const QString& hoja, bool euros) {
    static const QRegularExpression pesetas(QStringLiteral("\\b(pesetas|ptas\\.?|pts\\.)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Half a tenth of a millimetre: the rounding of a twip.
    constexpr double Holgura = 0.05;
    const QRectF borde = areaImprimible(pagina).adjusted(-Holgura, -Holgura, Holgura, Holgura);
    QStringList faltas;
    QList<std::pair<QRectF, QString>> textos;
    for (const printer::RecordedText& t : pagina.texts) {
        if (!impreso(t)) continue;
        const QString visible = rt::RTrim(t.text);
        const QRectF letras = letrasDe(t);
        for (const auto& [otra, texto] : textos)
            if (letras.intersects(otra))
                faltas << hoja + QStringLiteral("«%1» sobre «%2»").arg(visible, texto);
        const QRectF caja = cajaDe(t);
        if (caja.right() > borde.right())
            faltas << hoja + QStringLiteral("«%1» pasa del borde derecho hasta %2 mm")
                                 .arg(visible, mm(caja.right()));
        if (caja.left() < borde.left() || caja.top() < borde.top() || caja.bottom() > borde.bottom())
            faltas << hoja + QStringLiteral("«%1» fuera de la hoja en (%2, %3)")
                                 .arg(visible, mm(caja.left()), mm(caja.top()));
        if (euros && pesetas.match(visible).hasMatch())
            faltas << hoja + QStringLiteral("«%1» en pesetas").arg(visible);
        textos.append({letras, visible});
    }
    for (const QString& texto : atravesados(pagina))
        faltas << hoja + QStringLiteral("un marco cruza «%1»").arg(texto);
    for (const printer::RecordedLine& l : pagina.lines)
        if (!borde.contains(lineaDe(l).topLeft()) || !borde.contains(lineaDe(l).bottomRight()))
            faltas << hoja + QStringLiteral("una línea fuera de la hoja, de (%1, %2) a (%3, %4)")
                                 .arg(mm(lineaDe(l).left()), mm(lineaDe(l).top()), mm(lineaDe(l).right()),
                                      mm(lineaDe(l).bottom()));
    return faltas;
}

// What a user chooses in the print dialog: the paper, the certificate's form kind and the basic copy.
struct Eleccion {
    int papel;
    int impreso; // -1 where the dialog offers no form kind
    bool basica;

    QString nombre() const {
        QString texto = QStringLiteral("papel %1").arg(papel);
        if (impreso >= 0) texto += QStringLiteral(", impreso %1").arg(impreso);
        if (basica) texto += QStringLiteral(", copia básica");
        return texto;
    }
};

// Whether the dialog shows the control, its frame shown too.
bool ofrece(const forms::Ventana& dialogo, const QString& nombre, int indice) {
    const QWidget* control = dialogo.control(nombre, indice).widget();
    return control->isVisibleTo(control->window());
}

// The window printed with each choice its dialog offers: every page of every job of each, in order.
std::vector<std::pair<Eleccion, QList<printer::RecordedPage>>> cadaImpresion(forms::Ventana& v) {
    printer::RecordingPrinter& impresora = *impresoraDePruebas();
    const printer::PrintersOverride impresoras({impresoraDePruebas()}, 0);
    std::vector<Eleccion> elecciones = {{0, -1, false}};
    std::vector<std::pair<Eleccion, QList<printer::RecordedPage>>> impresiones;
    for (size_t n = 0; n < elecciones.size(); ++n) {
        const Eleccion eleccion = elecciones[n];
        impresora.clear();
        forms::InterceptModal dialogo([&](forms::Ventana& d) {
            // The first print finds out what the dialog offers.
            if (n == 0) {
                const bool impresos = ofrece(d, QStringLiteral("Papel"), 2);
                const bool basica = ofrece(d, QStringLiteral("Text1"), 2);
                elecciones.clear();
                for (int papel : {0, 1})
                    for (int tipo : impresos ? std::vector{2, 3} : std::vector{-1})
                        for (bool conBasica : basica ? std::vector{false, true} : std::vector{false})
                            elecciones.push_back({papel, tipo, conBasica});
            }
            testkit::setBox(d, 1, "1");
            if (ofrece(d, QStringLiteral("Text1"), 2))
                d.control("Text1", 2).setProp("Text", eleccion.basica ? "S" : "N");
            d.get<forms::OptionButton>("Papel", eleccion.papel).SetValue(true);
            if (eleccion.impreso >= 0) d.get<forms::OptionButton>("Papel", eleccion.impreso).SetValue(true);
            testkit::press(d, "Impresora");
        });
        testkit::press(v, "Impresora");
        EXPECT_EQ(dialogo.count(), 1);
        QList<printer::RecordedPage> hojas;
        for (const printer::RecordedDocument& documento : impresora.documents()) hojas += documento.pages;
        impresiones.push_back({elecciones[n], hojas});
    }
    return impresiones;
}

// The option buttons of the window by the frame that holds them: each frame a group the user chooses one of.
std::vector<std::vector<forms::OptionButton*>> gruposDeOpciones(const forms::Ventana& v) {
    std::map<const QObject*, std::vector<forms::OptionButton*>> grupos;
    for (forms::Control* control : v.controls())
        if (auto* opcion = dynamic_cast<forms::OptionButton*>(control))
            grupos[opcion->parent()].push_back(opcion);
    std::vector<std::vector<forms::OptionButton*>> lista;
    for (auto& [marco, opciones] : grupos) lista.push_back(opciones);
    return lista;
}

// A value typed to the whole width of box `caja`: its number, then words of a working day.
QString valorLleno(int caja, int ancho) {
    static const QString palabras =
        QStringLiteral("de lunes a viernes, de nueve a catorce horas y de dieciséis a diecinueve; ");
    QString valor = QString::number(caja) + u' ';
    while (valor.size() < ancho) valor += palabras;
    return valor.left(std::max(ancho, 1));
}

// The window as a user fills it for a print: the key, the `vuelta`th option of each group (where it has so
// many), every check box ticked and every box still empty holding a value of its whole width. The boxes by
// the values typed.
std::map<QString, int> rellena(VentanaContrato& v, const ModelSpec& modelo, int vuelta) {
    tecleaYDeja(v, 1, "12");
    if (modelo.tercera == TerceraCaja::FechaDeInicio) tecleaYDeja(v, 3, "010203");
    for (const auto& grupo : gruposDeOpciones(v))
        if (vuelta < int(grupo.size()) && grupo[size_t(vuelta)]->isVisibleTo(&v) &&
            grupo[size_t(vuelta)]->isEnabled())
            QTest::mouseClick(grupo[size_t(vuelta)], Qt::LeftButton);
    for (forms::Control* control : v.controls())
        if (auto* casilla = dynamic_cast<forms::CheckBox*>(control); casilla && casilla->isEnabled())
            casilla->SetValue(1);
    std::map<QString, int> cajas;
    for (int i : v.indexes(QStringLiteral("Text1"))) {
        if (i < 4) continue;
        forms::Control& caja = v.control("Text1", i);
        if (!caja.Visible() || !caja.Enabled() || !testkit::boxText(v, i).trimmed().isEmpty()) continue;
        const QString valor = valorLleno(i, caja.prop("MaxLength").toInt());
        testkit::setBox(v, i, valor);
        cajas[valor] = i;
    }
    return cajas;
}

// Where the tags of the window's captions begin them, by their text.
std::multimap<QString, double> sitiosDeRotulos(const forms::Ventana& v) {
    const ModeloVentana modelo(v);
    std::multimap<QString, double> sitios;
    for (Matriz matriz : {Matriz::Label1, Matriz::Label2})
        for (int i = 1; i <= modelo.Count(matriz); ++i)
            if (const std::optional<ControlContrato> c = modelo.Control(matriz, i);
                c && rotuloImprimible(*c) && c->alineacion == 0)
                if (const auto x = rt::textToNumber(rt::Mid(c->tag, 6, 3))) sitios.insert({c->texto, *x});
    return sitios;
}

// The captions the printer moved along their line from where their tags put them: it moves only a text that
// would start over one printed before it, so a caption moved is one the model's own tags put over another.
QStringList desplazados(const forms::Ventana& v, const QList<printer::RecordedPage>& hojas) {
    const std::multimap<QString, double> sitios = sitiosDeRotulos(v);
    // A box may hold what a caption says: its text is no caption.
    QSet<QString> valores;
    const ModeloVentana modelo(v);
    for (Matriz matriz : {Matriz::Text1, Matriz::Text4})
        for (int i = 1; i <= modelo.Count(matriz); ++i)
            if (const std::optional<ControlContrato> c = modelo.Control(matriz, i)) valores.insert(c->texto);
    QStringList textos;
    for (int n = 0; n < hojas.size(); ++n)
        for (const printer::RecordedText& t : hojas[n].texts) {
            const auto [desde, hasta] = sitios.equal_range(t.text);
            if (!impreso(t) || desde == hasta || valores.contains(t.text)) continue;
            bool enSuSitio = false;
            double antes = -1;
            for (auto sitio = desde; sitio != hasta; ++sitio) {
                enSuSitio = enSuSitio || std::abs(sitio->second - t.xMm()) < 0.01;
                if (sitio->second < t.xMm()) antes = std::max(antes, sitio->second);
            }
            if (!enSuSitio && antes >= 0)
                textos << QStringLiteral("hoja %1: «%2» corrido de %3 a %4 mm")
                              .arg(n + 1)
                              .arg(rt::RTrim(t.text), mm(antes), mm(t.xMm()));
        }
    return textos;
}

// How many times the window is filled and printed: once for each option of its largest group of options.
int vueltas(const forms::Ventana& v) {
    size_t mayor = 1;
    for (const auto& grupo : gruposDeOpciones(v)) mayor = std::max(mayor, grupo.size());
    return int(mayor);
}

// The boxes whose values the printer condensed as far as it reads and still run into the next text on their
// line: the sheets show them over it, as nothing typed is left out.
QSet<int> sinSitio(const QList<printer::RecordedPage>& hojas, const std::map<QString, int>& cajas) {
    QSet<int> lista;
    for (const printer::RecordedPage& hoja : hojas)
        for (const printer::RecordedText& t : hoja.texts) {
            const auto caja = cajas.find(t.text);
            if (caja == cajas.end() || t.font.size > TamanoLegible || t.font.stretch > AnchoLegible) continue;
            const QRectF letras = letrasDe(t);
            for (const printer::RecordedText& otro : hoja.texts)
                if (&otro != &t && impreso(otro) && letrasDe(otro).intersects(letras)) lista << caja->second;
        }
    return lista;
}

// The faults of the sheets but those of the values `lleno` names drawn over another text.
QStringList salvo(const QStringList& faltas, const QSet<int>& lleno, const std::map<QString, int>& cajas) {
    QStringList quedan;
    for (const QString& falta : faltas) {
        const bool excusada = std::any_of(cajas.cbegin(), cajas.cend(), [&](const auto& caja) {
            return lleno.contains(caja.second) &&
                   falta.contains(QStringLiteral("«%1» sobre «").arg(rt::RTrim(caja.first)));
        });
        if (!excusada) quedan << falta;
    }
    return quedan;
}

} // namespace

QStringList faltasDeLectura(const QList<printer::RecordedPage>& hojas, bool euros) {
    QStringList faltas;
    for (int n = 0; n < hojas.size(); ++n)
        faltas << faltasDeHoja(hojas[n], QStringLiteral("hoja %1: ").arg(n + 1), euros);
    return faltas;
}

QStringList atravesados(const printer::RecordedPage& hoja) {
    QStringList textos;
    for (const printer::RecordedText& t : hoja.texts) {
        if (!impreso(t)) continue;
        const QRectF letras = letrasDe(t);
        for (const printer::RecordedLine& l : hoja.lines) {
            if (lineaDe(l).adjusted(-0.01, -0.01, 0.01, 0.01).intersects(letras)) {
                textos << rt::RTrim(t.text);
                break;
            }
        }
    }
    return textos;
}

void cadaHojaSeLee(store::Sesion& estado, const std::vector<const ModelSpec*>& modelos,
                   const AbreModelo& abre) {
    estado.IndicadorEuros = QStringLiteral("E");
    for (const ModelSpec* modelo : modelos) {
        SCOPED_TRACE(modelo->nombre);
        for (int vuelta = 0;; ++vuelta) {
            auto v = abre(*modelo);
            if (vuelta >= vueltas(*v)) break;
            const std::map<QString, int> cajas = rellena(*v, *modelo, vuelta);
            for (const auto& [eleccion, hojas] : cadaImpresion(*v)) {
                EXPECT_FALSE(hojas.isEmpty()) << eleccion.nombre().toStdString();
                const QSet<int> llenos = sinSitio(hojas, cajas);
                for (int caja : llenos)
                    std::cout << modelo->nombre << ": la caja " << caja << " llena no cabe ni a "
                              << TamanoLegible << " puntos y " << AnchoLegible << " % de ancho ("
                              << eleccion.nombre().toStdString() << ")\n";
                EXPECT_EQ(salvo(faltasDeLectura(hojas, true), llenos, cajas) + desplazados(*v, hojas),
                          QStringList())
                    << eleccion.nombre().toStdString() << ", vuelta " << vuelta;
            }
        }
    }
}

} // namespace mudral::prueba
