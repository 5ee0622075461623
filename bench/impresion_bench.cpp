// Printing a month: the payslips of a company's run on blank paper to PDF through the program's printer
// object, one document of a page each, ended, as a print command sends them, beside the same pages drawn
// straight onto a QPdfWriter as one document, timed alternately in the same iterations; and the memory
// printing takes, for months of different sizes. The same for the contribution-bases listing of the company's
// workers over a year, as the listing window prints it to PDF.
//
// Qt runs on the platform the environment names, offscreen when it names none.

#include "empresa_mes.h"
#include "tamano.h"

#include "listings/listados/condicion_listado.h"
#include "listings/listados/genera_listado.h"
#include "lookup/core/listing_print.h"
#include "lookup/core/recordset_rows.h"

#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/impresora_nominas.h"
#include "payroll/parametrizacion/defectos_parametrizacion.h"
#include "payroll/parametrizacion/texto_registro.h"
#include "platform/printer/pdf_printer.h"
#include "platform/printer/printer.h"
#include "platform/printer/recording_printer.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <functional>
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
    void Asignar_Matriz() override { impresora_.Asignar_Matriz(matriz_, hoja_); }
    void Blanco() override { hojas.push_back(hoja_); }
    void Imp_Parametros() override {}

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

// What the month's print sends the printer: one document, each payslip's page with its texts, fonts and
// lines.
std::vector<printer::RecordedDocument> dibujos(const EmpresaMes& empresa,
                                               const std::vector<rendak::HojaNomina>& hojas) {
    auto grabadora = std::make_shared<printer::RecordingPrinter>();
    Impresora impresora(empresa, grabadora);
    for (const rendak::HojaNomina& hoja : hojas) impresora.impresora.Blanco(hoja);
    impresora.prn.EndDoc();
    const std::vector<printer::RecordedDocument> documentos(grabadora->documents().begin(),
                                                            grabadora->documents().end());
    if (documentos.size() != 1 || std::size_t(documentos.front().pages.size()) != hojas.size())
        qFatal("the month printed %d documents", int(documentos.size()));
    return documentos;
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

// Prints through the program's printer object (`imprime`, into the folder `programa`) and draws the same
// pages onto a QPdfWriter (`dibuja`, into `suelo`), once each to warm fonts and painters up and then
// alternately in every iteration, each folder emptied after; the program's time is the iteration's. Gives
// `unidades` printed per second under the name `tasa`, the ratio to the floor and the memory taken.
void comparaConSuelo(benchmark::State& state, int unidades, const char* tasa, const QString& programa,
                     const QString& suelo, const std::function<void()>& imprime,
                     const std::function<void()>& dibuja) {
    imprime();
    dibuja();
    // Each side has written one PDF file, whole (its end-of-file mark written): a side that writes nothing
    // measures nothing.
    for (const QString& carpeta : {programa, suelo}) {
        const QFileInfoList ficheros = QDir(carpeta).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        QFile fichero(ficheros.size() == 1 ? ficheros.front().filePath() : QString());
        if (!fichero.open(QIODevice::ReadOnly) || !fichero.readAll().trimmed().endsWith("%%EOF"))
            qFatal("%s holds no whole PDF file of its own", qPrintable(carpeta));
    }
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
    state.counters[tasa] = benchmark::Counter(unidades, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["veces_QPdfWriter"] = tiempoPrograma / tiempoSuelo;
}

// Each document drawn onto a PDF file of its own in `carpeta`.
void dibujaTodos(const std::vector<printer::RecordedDocument>& documentos, const QString& carpeta) {
    QDir().mkpath(carpeta);
    for (std::size_t i = 0; i < documentos.size(); ++i)
        dibujaEnPdf(documentos[i], QStringLiteral("%1/%2.pdf").arg(carpeta).arg(i));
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
    comparaConSuelo(
        state, trabajadores, "nominas_por_segundo", programa, suelo,
        [&] {
            for (const rendak::HojaNomina& hoja : hojas) impresora.impresora.Blanco(hoja);
            impresora.prn.EndDoc();
        },
        [&] { dibujaTodos(paginas, suelo); });
}
BENCHMARK(BM_ImprimeMes)
    ->Apply([](benchmark::internal::Benchmark* b) {
        bench_tamano::Argumentos(b, {250, 1000}, {20});
    })
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The listing's warnings end the benchmark: it must list every worker.
class AvisosListado : public relavo::AvisosTransferencia {
public:
    void Aviso(const QString& texto) override { qFatal("%s", qPrintable(texto)); }
    void MuestraError(const rt::Error& error) override { qFatal("%s", qPrintable(error.description())); }
};

// The listing window's choice of every centre, section, month and worker of the company, by worker.
relavo::SeleccionListado todoElAnio() {
    relavo::SeleccionListado s;
    s.empresa = kEmpresa;
    s.centroDesde = s.seccionDesde = QStringLiteral("001");
    s.centroHasta = s.seccionHasta = QStringLiteral("999");
    s.mesDesde = QStringLiteral("01");
    s.mesHasta = QStringLiteral("12");
    s.trabajadorDesde = QStringLiteral("00001");
    s.trabajadorHasta = QStringLiteral("99999");
    return s;
}

// The listing's title and columns as its grid shows them.
lookup::ListingLayout disposicion(const relavo::DefinicionListado& definicion) {
    lookup::ListingLayout disposicion;
    disposicion.title = definicion.tituloTrabajador;
    for (const lookup::GridColumn& c : definicion.columnas)
        disposicion.columns.push_back({c.title, c.width, c.alignment});
    return disposicion;
}

// Prints the listing's rows, as the listing grid prints them, onto `dispositivo`.
void imprimeListado(const printer::DevicePtr& dispositivo, const lookup::ListingLayout& disposicion,
                    const std::shared_ptr<dao::Recordset>& filas) {
    lookup::ListingPrintSettings ajustes;
    ajustes.device = dispositivo;
    ajustes.fontName = QStringLiteral("Arial");
    ajustes.linesPerPage = QStringLiteral("72");
    ajustes.askNewSheet = [] { return true; };
    lookup::RecordsetListingRows recorrido(filas);
    // On the device given from the start: the listing chooses it again by its name, which every PDF printer
    // shares, the system's default one among them.
    printer::Printer destino(dispositivo);
    lookup::printListing(destino, disposicion, recorrido, ajustes);
}

// The contribution-bases listing over the twelve monthly runs of the company's workers, by worker, to PDF.
void BM_ImprimeListadoBases(benchmark::State& state) {
    const int trabajadores = static_cast<int>(state.range(0));
    QStringList meses;
    for (int mes = 1; mes <= 12; ++mes) meses << QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
    EmpresaMes empresa(trabajadores, meses);
    empresa.ejecuta();
    const relavo::DefinicionListado& bases = relavo::ListadoBasesSS();
    const relavo::SeleccionListado seleccion = todoElAnio();
    relavo::EstadoListado estado;
    AvisosListado avisos;
    relavo::SeleccionHistoricoTC(seleccion, estado);
    if (relavo::GeneraListadoHistorico(empresa.s, bases, seleccion, estado, avisos) !=
        relavo::Extraccion::Filas)
        qFatal("the listing found nothing");
    const auto base = dao::DBEngine::OpenDatabase(empresa.s.RutaDatos + estado.BaseEmpresa);
    const auto filas = base->OpenRecordset(QStringLiteral("ListadosNOM"), dao::dbOpenTable);
    const lookup::ListingLayout columnas = disposicion(bases);

    auto grabadora = std::make_shared<printer::RecordingPrinter>();
    grabadora->setWritesFile(true); // laid out as on the PDF printer
    imprimeListado(grabadora, columnas, filas);
    const std::vector<printer::RecordedDocument> paginas(grabadora->documents().begin(),
                                                         grabadora->documents().end());
    if (paginas.size() != 1) qFatal("the listing printed %d documents", int(paginas.size()));
    const int hojas = int(paginas.front().pages.size());
    const QString programa = empresa.dir.filePath(QStringLiteral("pdf"));
    const QString suelo = empresa.dir.filePath(QStringLiteral("suelo"));
    const auto pdf = std::make_shared<printer::PdfPrinter>(programa);
    comparaConSuelo(
        state, hojas, "paginas_por_segundo", programa, suelo, [&] { imprimeListado(pdf, columnas, filas); },
        [&] { dibujaTodos(paginas, suelo); });
    state.counters["paginas"] = hojas;
}
BENCHMARK(BM_ImprimeListadoBases)
    ->Apply([](benchmark::internal::Benchmark* b) {
        bench_tamano::Argumentos(b, {250, 1000}, {20});
    })
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
