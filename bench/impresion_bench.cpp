// Printing a month: the payslips of a company's run on blank paper to PDF through the program's printer
// object, each a document of its own as the run sends it, beside the same texts and lines drawn straight onto
// a QPdfWriter, timed alternately in the same iterations; and the memory printing takes, for months of
// different sizes.
//
// Qt runs on the platform the environment names, offscreen when it names none.

#include "empresa_mes.h"

#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/impresora_nominas.h"
#include "payroll/parametrizacion/defectos_parametrizacion.h"
#include "payroll/parametrizacion/texto_registro.h"
#include "platform/printer/pdf_printer.h"
#include "platform/printer/printer.h"
#include "platform/printer/recording_printer.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <map>

namespace {

using namespace bench_nominas;

// The run's printing that keeps each payslip's window, its lines placed, instead of printing it.
class Captura : public rendak::ImpresionNomina {
public:
    Captura(rendak::ImpresoraNominas& impresora, const rendak::MatrizConceptosNomina& matriz)
        : impresora_(impresora), matriz_(matriz) {}

    void PonCasilla(int caja, const QString& texto) override { hoja_.PonTexto(caja, texto); }
    QString NumeroCopias() const override { return QStringLiteral("1"); }
    bool PapelEnBlanco() const override { return true; }
    void AsignarMatriz() override { impresora_.AsignarMatriz(matriz_, hoja_); }
    void Blanco() override { hojas.push_back(hoja_); }
    void ImpParametros() override {}

    std::vector<rendak::HojaNomina> hojas;

private:
    rendak::ImpresoraNominas& impresora_;
    const rendak::MatrizConceptosNomina& matriz_;
    rendak::HojaNomina hoja_{QStringLiteral("E"), QStringLiteral("166,386")};
};

// The payslip printers of the print dialog on blank paper, with the layout's own concept texts.
struct Impresora {
    explicit Impresora(const EmpresaMes& empresa, printer::DevicePtr dispositivo)
        : ajustes{std::move(dispositivo),
                  QStringLiteral("Arial"),
                  true,
                  {QStringLiteral("297"), {}, {}},
                  {QStringLiteral("297"), {}, {}},
                  QStringLiteral("E"),
                  QStringLiteral("    "),
                  empresa.s.RutaDatos,
                  kEmpresa} {}

    rendak::AjustesImpresion ajustes;
    // On the device given from the start: the printers choose it again by its name, which every PDF printer
    // shares.
    printer::Printer prn{ajustes.impresora};
    rendak::ImpresoraNominas impresora{prn, ajustes, [](const QString&) { return QString(); },
                                       [](const QString& aviso) { qFatal("%s", qPrintable(aviso)); }};
};

// The payslips of the company's run, as the run hands them to the printers, which place their lines by the
// company's official layout, the one shipped.
std::vector<rendak::HojaNomina> nominasDelMes(EmpresaMes& empresa) {
    const rendak::FormatoParametros& oficial = rendak::ParametrosOficial;
    rendak::grabaTextoRegistro(
        rendak::ficheroParametros(empresa.s.RutaDatos, oficial, kEmpresa), oficial.longitudRegistro,
        rendak::textoDefecto(QStringLiteral(TOVEL_PARAMETRIZACION_SOURCES "/") +
                             QString::fromLatin1(rendak::DefectoOficial).replace(".DAT", ".rec")));
    Impresora colocadora(empresa, std::make_shared<printer::RecordingPrinter>());
    rendak::EstadoCalculo estado;
    Captura captura(colocadora.impresora, estado.MatrizConceptos);
    DialogoMudo dialogo(&captura);
    empresa.ejecuta(estado, dialogo);
    return std::move(captura.hojas);
}

// What each payslip sends the printer: its one page's texts, fonts and lines.
std::vector<printer::RecordedDocument> dibujos(const EmpresaMes& empresa,
                                               const std::vector<rendak::HojaNomina>& hojas) {
    auto grabadora = std::make_shared<printer::RecordingPrinter>();
    Impresora impresora(empresa, grabadora);
    for (const rendak::HojaNomina& hoja : hojas) impresora.impresora.Blanco(hoja);
    return {grabadora->documents().begin(), grabadora->documents().end()};
}

// The floor: the same pages drawn with a painter on a PDF file of their own each, the fonts' ascents worked
// out once.
void dibujaEnPdf(const printer::RecordedDocument& documento, const QString& fichero) {
    static std::map<QString, double> ascensos;
    QPdfWriter pdf(fichero);
    pdf.setResolution(1440);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter pintor;
    for (const printer::RecordedPage& pagina : documento.pages) {
        pdf.setPageSize(QPageSize(QSizeF(pagina.setup.paperWidth / 20.0, pagina.setup.paperHeight / 20.0),
                                  QPageSize::Point, QString(), QPageSize::ExactMatch));
        if (!pintor.isActive())
            pintor.begin(&pdf);
        else
            pdf.newPage();
        for (const printer::RecordedText& texto : pagina.texts) {
            const QFont fuente = printer::toQFont(texto.font);
            pintor.setFont(fuente);
            auto [ascenso, nuevo] = ascensos.try_emplace(fuente.key(), 0);
            if (nuevo) ascenso->second = QFontMetricsF(fuente, &pdf).ascent();
            pintor.drawText(QPointF(texto.topLeft.x(), texto.topLeft.y() + ascenso->second), texto.text);
        }
        pintor.setPen(QPen(Qt::black, 5));
        for (const printer::RecordedLine& linea : pagina.lines) pintor.drawLine(linea.from, linea.to);
    }
    pintor.end();
}

double segundos(std::chrono::steady_clock::duration duracion) {
    return std::chrono::duration<double>(duracion).count();
}

void vacia(const QString& carpeta) {
    QDir(carpeta).removeRecursively();
}

void BM_ImprimeMes(benchmark::State& state) {
    const int trabajadores = static_cast<int>(state.range(0));
    EmpresaMes empresa(trabajadores);
    const std::vector<rendak::HojaNomina> hojas = nominasDelMes(empresa);
    if (int(hojas.size()) != trabajadores) qFatal("the run printed %d payslips", int(hojas.size()));
    const std::vector<printer::RecordedDocument> paginas = dibujos(empresa, hojas);
    const QString programa = empresa.dir.filePath(QStringLiteral("pdf"));
    const QString suelo = empresa.dir.filePath(QStringLiteral("suelo"));
    Impresora impresora(empresa, std::make_shared<printer::PdfPrinter>(programa));

    const auto imprime = [&] {
        for (const rendak::HojaNomina& hoja : hojas) impresora.impresora.Blanco(hoja);
    };
    const auto dibuja = [&] {
        QDir().mkpath(suelo);
        for (std::size_t i = 0; i < paginas.size(); ++i)
            dibujaEnPdf(paginas[i], QStringLiteral("%1/%2.pdf").arg(suelo).arg(i));
    };
    imprime(); // fonts and painters warmed up, as after a first payslip
    dibuja();
    vacia(programa);
    vacia(suelo);
    const double antes = residente();
    double tiempoPrograma = 0;
    double tiempoSuelo = 0;
    for (auto _ : state) {
        auto inicio = std::chrono::steady_clock::now();
        imprime();
        const double t = segundos(std::chrono::steady_clock::now() - inicio);
        inicio = std::chrono::steady_clock::now();
        dibuja();
        tiempoSuelo += segundos(std::chrono::steady_clock::now() - inicio);
        tiempoPrograma += t;
        state.SetIterationTime(t);
        vacia(programa);
        vacia(suelo);
    }
    state.counters["memoria_crecida_kB"] = residente() - antes;
    state.counters["nominas_por_segundo"] =
        benchmark::Counter(trabajadores, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["veces_QPdfWriter"] = tiempoPrograma / tiempoSuelo;
}
BENCHMARK(BM_ImprimeMes)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
