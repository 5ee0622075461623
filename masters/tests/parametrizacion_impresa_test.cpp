// Every layout the layout editors save prints on every payslip printer: layouts drawn at random (rows with
// and without a concept, a short text, the positions of its text and amount; the invoice style's column
// starts), typed into the editor's boxes and saved with its button, then a payslip printed from the file on
// the recording printer by each printer of the print dialog, and by the payroll run's placing of its lines.
#include "entorno_basteo.h"

#include "masters/m_param_nomina.h"
#include "masters/par_n_factura.h"

#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/impresora_nominas.h"
#include "payroll/parametrizacion/fichero_parametros.h"
#include "payroll/parametrizacion/parametros_factura.h"
#include "payroll/parametrizacion/parametros_nomina.h"
#include "store/schema/campos.h"

#include "platform/printer/font.h"
#include "platform/printer/recording_printer.h"
#include "platform/runtime/error.h"

#include <array>
#include <functional>
#include <map>
#include <random>

namespace basteo::prueba {
namespace {

namespace N = campos::Nomina;
namespace P = rendak::parametros_nomina;
namespace F = rendak::parametros_factura;

// The layouts drawn for each editor.
constexpr int Dibujos = 16;
// The 32 accrual rows, then the 4 other deductions.
constexpr int Filas = 36;
constexpr int FilasDevengo = 32;

// A concept row as the user fills it: the concept's number as typed, its short text, and the positions of
// its text and of its amount ("CCC,LLL"; the invoice style has none of its own). Empty: left blank.
struct Fila {
    QString concepto;
    QString descripcion;
    QString texto;
    QString importe;
};

struct Dibujo {
    std::array<Fila, Filas> filas;
    int papel = 0;
    int vertical = 0;
    int horizontal = 0;
    std::array<QString, F::NumeroColumnas> inicios; // the invoice style's column starts
};

class Azar {
public:
    explicit Azar(unsigned semilla) : g_(semilla) {}

    bool cara(double probabilidad) { return std::bernoulli_distribution(probabilidad)(g_); }
    int entre(int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(g_); }
    QString posicion(int lineaMaxima) {
        if (cara(0.35)) return {};
        return QStringLiteral("%1,%2")
            .arg(entre(0, 209), 3, 10, QChar('0'))
            .arg(entre(0, lineaMaxima), 3, 10, QChar('0'));
    }
    QString concepto() {
        if (cara(0.4)) return {};
        // The catalogue's, others the payroll has, and numbers beyond its concepts.
        static const char* const habituales[] = {"1", "2", "4", "250", "251", "999"};
        return cara(0.5) ? QString(habituales[entre(0, 5)]) : QString::number(entre(1, 999));
    }
    QString descripcion() {
        if (cara(0.3)) return {};
        static const QString letras = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ0123456789. ");
        QString texto;
        for (int n = entre(1, 8); n > 0; --n) texto += letras.at(entre(0, int(letras.size()) - 1));
        return texto.trimmed();
    }

    Dibujo dibujo() {
        Dibujo d;
        d.papel = entre(240, 320);
        d.vertical = cara(0.5) ? 0 : entre(1, 9);
        d.horizontal = cara(0.5) ? 0 : entre(1, 9);
        for (Fila& f : d.filas) f = {concepto(), descripcion(), posicion(d.papel), posicion(d.papel)};
        for (QString& inicio : d.inicios) inicio = posicion(300);
        return d;
    }

private:
    std::mt19937 g_;
};

QString comoTexto(int valor) {
    return valor ? QString::number(valor) : QString();
}

// The payslip on the payslip window: line r's text "Lr" and its amount, each amount its own.
QString importeDe(int fila) {
    return QStringLiteral("%1,37").arg(100 + fila);
}
int cajaTexto(int fila) {
    return fila < FilasDevengo ? N::campo23 + 3 * fila : N::campo143 + 3 * (fila - FilasDevengo);
}

rendak::HojaNomina nomina() {
    rendak::HojaNomina hoja{"E", "166,386"};
    for (int fila = 0; fila < Filas; ++fila) {
        hoja.PonTexto(cajaTexto(fila) - 1, QString::number(fila + 1));
        hoja.PonTexto(cajaTexto(fila), QStringLiteral("L%1").arg(fila));
        hoja.PonTexto(cajaTexto(fila) + 1, importeDe(fila));
    }
    const std::pair<int, const char*> valores[] = {{N::campo4, "TALLERES ZUBIRI SL"},
                                                   {N::campo118, "9999,99"},
                                                   {N::campo121, "1341,67"},
                                                   {N::campo122, "4,70"},
                                                   {N::campo123, "63,06"},
                                                   {N::campo155, "943,80"}};
    for (const auto& [caja, valor] : valores) hoja.PonTexto(caja, valor);
    return hoja;
}

// A calculated payslip carrying every concept of the payroll as an accrual, each with an amount of its own.
rendak::MatrizConceptosNomina todosLosConceptos() {
    rendak::MatrizConceptosNomina matriz;
    for (int concepto = 0; concepto < rendak::kFilasConceptos; ++concepto) {
        matriz(concepto, 2) = QStringLiteral("C%1").arg(concepto);
        matriz(concepto, 4) = QStringLiteral("A");
        matriz(concepto, 19) = QStringLiteral("%1,19").arg(concepto);
    }
    return matriz;
}

QPointF punto(const QString& posicion) {
    return {posicion.left(3).toDouble(), posicion.right(3).toDouble()};
}

class ParametrizacionImpresa : public EntornoBasteo {
protected:
    ParametrizacionImpresa() {
        tabla(ranuras::ConceptosNOM,
              {testkit::rowWith({{0, "001"}, {1, "SALARIO BASE"}, {2, "SAL.BASE"}}),
               testkit::rowWith({{0, "002"}, {1, "PLUS CONVENIO"}, {2, "PL.CONV."}}),
               testkit::rowWith({{0, "004"}, {1, "PLUS TRANSPORTE"}, {2, "PL.TRANS"}})});
        tabla(ranuras::Empresas, {testkit::rowWith({{0, "00001"}, {5, "Talleres Zubiri, S.L."}})});
    }

    // The settings of the print dialog, as it reads them from the company's layout files.
    rendak::AjustesImpresion ajustes() const {
        rendak::AjustesImpresion a{grabadora, "Arial", true, {}, {}, "E", "    ", programa.dataFolder(),
                                   "00001"};
        const auto de = [&](const rendak::FormatoParametros& formato) {
            return rendak::leeAjustesFichero(
                       rendak::ficheroParametros(programa.dataFolder(), formato, "00001"), formato)
                .value_or(rendak::AjustesPapel{});
        };
        a.oficial = de(rendak::ParametrosOficial);
        a.factura = de(rendak::ParametrosFactura);
        return a;
    }

    // The one page one printer prints of the payslip: no error, no warning.
    printer::RecordedPage imprime(const std::function<void(rendak::ImpresoraNominas&)>& impresion) {
        grabadora->clear();
        const rendak::AjustesImpresion a = ajustes();
        printer::Printer prn(grabadora);
        rendak::ImpresoraNominas impresora(
            prn, a, [](const QString&) { return QString(); },
            [](const QString& aviso) { ADD_FAILURE() << aviso.toStdString(); });
        try {
            impresion(impresora);
            prn.EndDoc();
        } catch (const rt::Error& error) {
            ADD_FAILURE() << error.number() << " " << error.description().toStdString();
            prn.KillDoc();
        }
        if (grabadora->documents().size() != 1 || grabadora->documents()[0].pages.size() != 1) {
            ADD_FAILURE() << "no page of its own: " << grabadora->documents().size() << " documents, "
                          << (grabadora->documents().isEmpty() ? 0 : grabadora->documents()[0].pages.size())
                          << " pages";
            return {};
        }
        return grabadora->documents()[0].pages[0];
    }

    // The editor's save: the settings, then every row, each box typed and left for the next.
    void guarda(VentanaParametros& v, const Dibujo& d, int papel, const std::function<int(int)>& campoFila,
                bool posiciones) {
        testkit::typeInto(v, papel, QString::number(d.papel));
        testkit::typeInto(v, papel + 1, comoTexto(d.vertical));
        testkit::typeInto(v, papel + 2, comoTexto(d.horizontal));
        for (int fila = 0; fila < Filas; ++fila) {
            const Fila& f = d.filas[size_t(fila)];
            const int caja = campoFila(fila);
            testkit::typeInto(v, caja, f.concepto);
            testkit::typeInto(v, caja + 1, f.descripcion);
            if (!posiciones) continue;
            testkit::typeInto(v, caja + 2, f.texto);
            testkit::typeInto(v, caja + 3, f.importe);
        }
        testkit::press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts(), QStringList());
    }

    std::shared_ptr<printer::RecordingPrinter> grabadora = std::make_shared<printer::RecordingPrinter>();
};

QList<printer::RecordedText> todos(const printer::RecordedPage& pagina, const QString& texto) {
    QList<printer::RecordedText> lista;
    for (const printer::RecordedText& t : pagina.texts)
        if (t.text == texto) lista << t;
    return lista;
}

double derecha(const printer::RecordedText& t) {
    return t.xMm() + printer::textWidthTwips(t.font, t.text) / printer::TwipsPerMillimetre;
}

// A text at (x, y) on the page, or ending there (give or take its width's rounding to whole millimetres); a
// place below the sheet's last line on that line.
bool impresoEn(const printer::RecordedPage& pagina, const QString& texto, QPointF donde, bool alaDerecha) {
    const double alto = pagina.setup.pageSizeTwips().height() / printer::TwipsPerMillimetre;
    for (const printer::RecordedText& t : todos(pagina, texto)) {
        const double y =
            std::min(donde.y(), alto - printer::lineHeightTwips(t.font) / printer::TwipsPerMillimetre);
        const double x = alaDerecha ? derecha(t) : t.xMm();
        if (std::abs(t.yMm() - y) < 0.02 && x > donde.x() - 0.01 && x < donde.x() + (alaDerecha ? 1 : 0.01))
            return true;
    }
    return false;
}

// Row `fila`'s amount ending at `donde`, or printed nowhere without a place.
void importeEn(const printer::RecordedPage& pagina, int fila, const std::optional<QPointF>& donde) {
    EXPECT_TRUE(donde ? impresoEn(pagina, importeDe(fila), *donde, true)
                      : todos(pagina, importeDe(fila)).isEmpty())
        << "row " << fila;
}

// The form's rule between the two accrual columns, in millimetres.
constexpr double Regla = 98;

// Every line of the payslip's lists that holds an amount prints on blank paper once, with its amount
// (right of its text, on its height, both in the column the amount stands in) and inside the sheet, and no
// two lines on one place. Lines of one concept hold one amount: it prints once for each.
void cadaLineaUnaVez(const printer::RecordedPage& pagina, const rendak::ModeloNomina& nomina,
                     QPointF desplazamiento) {
    const QSizeF hoja = QSizeF(pagina.setup.pageSizeTwips()) / printer::TwipsPerMillimetre;
    std::map<QString, QStringList> textos; // the lines' texts, by their amount
    for (int fila = 0; fila < Filas; ++fila)
        if (const QString importe = nomina.texto(cajaTexto(fila) + 1); !importe.isEmpty())
            textos[importe] << (fila < FilasDevengo ? nomina.texto(cajaTexto(fila)) : QString());
    QList<QPointF> lugares;
    for (const auto& [importe, suyos] : textos) {
        const QList<printer::RecordedText> impresos = todos(pagina, importe);
        EXPECT_EQ(impresos.size(), suyos.size()) << "amount " << importe.toStdString();
        for (const printer::RecordedText& a : impresos) {
            EXPECT_TRUE(a.xMm() >= 0 && derecha(a) <= hoja.width() && a.yMm() >= 0 && a.yMm() < hoja.height())
                << importe.toStdString() << " at " << a.xMm() << ", " << a.yMm();
            const QPointF lugar(std::round(derecha(a)), a.yMm());
            EXPECT_FALSE(lugares.contains(lugar)) << importe.toStdString() << " prints over another";
            lugares << lugar;
            if (suyos.front().isEmpty()) continue;
            const auto alLado = [&](const printer::RecordedText& t) {
                return std::abs(t.yMm() - a.yMm()) < 0.02 && t.xMm() < a.xMm() &&
                       (t.xMm() - desplazamiento.x() < Regla) == (derecha(a) - desplazamiento.x() < Regla);
            };
            const QList<printer::RecordedText> conTexto = todos(pagina, suyos.front());
            EXPECT_EQ(std::count_if(conTexto.cbegin(), conTexto.cend(), alLado), 1)
                << importe.toStdString() << " without its text " << suyos.front().toStdString();
        }
    }
}

std::optional<QPointF> lugar(const QString& posicion, QPointF desplazamiento) {
    if (posicion.isEmpty()) return std::nullopt;
    return punto(posicion) + desplazamiento;
}

TEST_F(ParametrizacionImpresa, EveryOfficialLayoutTheEditorSavesPrintsOnEveryPrinter) {
    for (int n = 0; n < Dibujos; ++n) {
        SCOPED_TRACE(n);
        Azar azar(unsigned(7001 + n));
        const Dibujo d = azar.dibujo();
        {
            auto v = abre<MParamNomina>();
            guarda(*v, d, P::Papel, P::campoFila, true);
        }
        SCOPED_TRACE(QString::fromLatin1(leeDatos("PAR00001.DAT").mid(2, 1433)).toStdString());
        const QPointF desplazamiento(d.horizontal, d.vertical);
        const rendak::HojaNomina hoja = nomina();

        // The official model: each row's amount at its position and nowhere when it has none, its short text
        // at its text's position.
        const printer::RecordedPage oficial = imprime([&](auto& i) { i.Imp_Parametros(hoja); });
        for (int fila = 0; fila < Filas; ++fila) {
            const Fila& f = d.filas[size_t(fila)];
            importeEn(oficial, fila, lugar(f.importe, desplazamiento));
            if (!f.texto.isEmpty() && !f.descripcion.isEmpty()) {
                EXPECT_TRUE(impresoEn(oficial, f.descripcion.rightJustified(8),
                                      punto(f.texto) + desplazamiento, false))
                    << fila;
            }
        }

        // The old model: the same places, the rows' totals besides.
        const printer::RecordedPage antiguo = imprime([&](auto& i) { i.Imp_Antiguo(hoja); });
        for (int fila = 0; fila < Filas; ++fila) {
            if (const Fila& f = d.filas[size_t(fila)]; !f.importe.isEmpty()) {
                EXPECT_TRUE(impresoEn(antiguo, importeDe(fila), punto(f.importe) + desplazamiento, true))
                    << fila;
            }
        }

        // Blank paper: every line the payslip holds, once, on a line of its own inside the sheet; a row
        // with a concept and a position in the column its position stands in (its text's, else its
        // amount's), in the layout's order, and any other at its window line's own place.
        const printer::RecordedPage blanco = imprime([&](auto& i) { i.Blanco(hoja); });
        cadaLineaUnaVez(blanco, hoja, desplazamiento);
        std::array<double, 2> ultima = {-1, -1};
        for (int fila = 0; fila < FilasDevengo; ++fila) {
            const Fila& f = d.filas[size_t(fila)];
            const QString posicion = f.texto.isEmpty() ? f.importe : f.texto;
            const QList<printer::RecordedText> impreso = todos(blanco, importeDe(fila));
            if (impreso.size() != 1) continue;
            if (f.concepto.isEmpty() || posicion.isEmpty()) {
                importeEn(blanco, fila,
                          QPointF(fila < 16 ? 94 : 196, 65 - 12.7 + 5 * (fila % 16)) + desplazamiento);
                continue;
            }
            const int columna = punto(posicion).x() < Regla ? 0 : 1;
            EXPECT_EQ(derecha(impreso[0]) - desplazamiento.x() < Regla, columna == 0) << "row " << fila;
            EXPECT_GT(impreso[0].yMm(), ultima[size_t(columna)])
                << "row " << fila << " out of the layout's order";
            ultima[size_t(columna)] = impreso[0].yMm();
        }

        // The payroll run's placing of a calculated payslip's lines: a row takes its concept's line, a number
        // beyond the payroll's concepts none; then blank paper and the official model print it.
        const rendak::MatrizConceptosNomina matriz = todosLosConceptos();
        rendak::HojaNomina calculada{"E", "166,386"};
        cadaLineaUnaVez(imprime([&](auto& i) {
                            i.Asignar_Matriz(matriz, calculada);
                            i.Blanco(calculada);
                        }),
                        calculada, desplazamiento);
        for (int fila = 0; fila < Filas; ++fila) {
            const int concepto = d.filas[size_t(fila)].concepto.toInt();
            EXPECT_EQ(calculada.texto(cajaTexto(fila) + 1),
                      concepto < rendak::kFilasConceptos ? QStringLiteral("%1,19").arg(concepto) : QString())
                << fila;
        }
        imprime([&](auto& i) { i.Imp_Parametros(calculada); });
    }
}

// A layout whose every row carries a concept and no position: blank paper prints every line of the payslip
// at its window line's own place, those the payroll run places by it and those the window holds.
TEST_F(ParametrizacionImpresa, ALayoutOfConceptsWithoutPositionsPrintsEveryLineOnBlankPaper) {
    Dibujo d;
    d.papel = 297;
    for (int fila = 0; fila < Filas; ++fila) d.filas[size_t(fila)].concepto = QString::number(fila + 1);
    {
        auto v = abre<MParamNomina>();
        guarda(*v, d, P::Papel, P::campoFila, true);
    }
    const rendak::HojaNomina hoja = nomina();
    const printer::RecordedPage blanco = imprime([&](auto& i) { i.Blanco(hoja); });
    cadaLineaUnaVez(blanco, hoja, {});
    for (int fila = 0; fila < FilasDevengo; ++fila)
        importeEn(blanco, fila, QPointF(fila < 16 ? 94 : 196, 65 - 12.7 + 5 * (fila % 16)));

    rendak::HojaNomina calculada{"E", "166,386"};
    const printer::RecordedPage run = imprime([&](auto& i) {
        i.Asignar_Matriz(todosLosConceptos(), calculada);
        i.Blanco(calculada);
    });
    cadaLineaUnaVez(run, calculada, {});
    for (int fila = 0; fila < Filas; ++fila)
        EXPECT_EQ(todos(run, QStringLiteral("%1,19").arg(fila + 1)).size(), 1) << "row " << fila;
}

TEST_F(ParametrizacionImpresa, EveryInvoiceLayoutTheEditorSavesPrints) {
    for (int n = 0; n < Dibujos; ++n) {
        SCOPED_TRACE(n);
        Azar azar(unsigned(9001 + n));
        const Dibujo d = azar.dibujo();
        {
            auto v = abre<ParNFactura>();
            for (int c = 0; c < F::NumeroColumnas; ++c)
                testkit::typeInto(*v, "Text2", c, d.inicios[size_t(c)]);
            guarda(*v, d, F::Papel, F::campoFila, false);
        }
        SCOPED_TRACE(QString::fromLatin1(leeDatos("FAC00001.DAT").mid(2, 2189)).toStdString());
        const QPointF desplazamiento(d.horizontal, d.vertical);
        const printer::RecordedPage pagina = imprime([&](auto& i) { i.Imp_NomFact(nomina()); });

        // The described rows take the columns one after the other, 4 mm apart; a row's amount stands in its
        // column (the accruals', the deductions' for the other deductions), nowhere without one.
        const auto columna = [&](int c, int descritas) -> std::optional<QPointF> {
            if (d.inicios[size_t(c)].isEmpty()) return std::nullopt;
            return punto(d.inicios[size_t(c)]) + QPointF(0, F::PasoLinea * descritas) + desplazamiento;
        };
        int descritas = 0;
        for (int fila = 0; fila < Filas; ++fila) {
            const Fila& f = d.filas[size_t(fila)];
            const std::optional<QPointF> importe =
                f.descripcion.isEmpty() ? std::nullopt
                                        : columna(fila < FilasDevengo ? F::Devengo : F::Deduccion, descritas);
            importeEn(pagina, fila, importe);
            if (const std::optional<QPointF> texto = columna(F::Descripcion, descritas);
                texto && !f.descripcion.isEmpty()) {
                EXPECT_TRUE(impresoEn(pagina, f.descripcion.rightJustified(8), *texto, false)) << fila;
            }
            if (!f.descripcion.isEmpty()) ++descritas;
        }
        // The contributions follow the last described row as a line of the list.
        const bool bloques = descritas > 0 && std::any_of(d.inicios.cbegin(), d.inicios.cend(),
                                                          [](const QString& i) { return !i.isEmpty(); });
        const std::optional<QPointF> cotizacion = columna(F::Descripcion, descritas);
        EXPECT_TRUE(bloques && cotizacion ? impresoEn(pagina, "COTIZ. SEG. SOCIAL CC", *cotizacion, false)
                                          : todos(pagina, "COTIZ. SEG. SOCIAL CC").isEmpty());
    }
}

} // namespace
} // namespace basteo::prueba
