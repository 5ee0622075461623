// Loading a banner data file of 5,000 scrambled lines (banners and links over ten pictures) into the tables
// and the link bar; the goal is well under a second.

#include "advertising/core/carga_publicidad.h"
#include "advertising/core/encriptacion.h"
#include "platform/files/text_file.h"
#include "tamano.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Both sides use this key: the lines are scrambled with it and the loader is given it to read them
// back.
const QString kClave = QStringLiteral("Clave*de*la*prueba1");

// Stands in for the link bar without drawing: every picture counts as loaded and there are 14 link
// pictures.
class BarraMuda : public publicidad::BarraEnlaces {
public:
    bool CargaImagen(int, const QString&) override { return true; }
    void PonTextos(int, const QString&, const QString&, const QString&) override {}
    int NumeroImagenesEnlace() const override { return 14; }
    void OcultaImagen(int) override {}
    void MuestraBotones(bool, bool) override {}
};

void BM_CargaPublicidad5000Lineas(benchmark::State& state) {
    QTemporaryDir carpeta;
    const QString banner = carpeta.path() + "/banner/";
    QDir().mkpath(banner);
    QStringList lineas;
    for (int n = 0; n < bench_tamano::Tamano(5000, 200); ++n) {
        const QString imagen = QStringLiteral("b%1.gif").arg(n % 10);
        if (n < 10) {
            QFile fichero(banner + imagen);
            if (!fichero.open(QIODevice::WriteOnly)) state.SkipWithError("no picture");
        }
        const QString linea = QString(n % 2 ? "02" : "01") + imagen.leftJustified(50) + QString(250, ' ') +
                              "10   5    " + QString(10, ' ') + (n % 3 ? "r" : "f") + "0101200031129999" +
                              "     00002359" + QString::number(n).leftJustified(20) + QString(250, 'x');
        lineas << publicidad::Encripta(linea, kClave);
    }
    files::writeLines(banner + "public05.dat", lineas, files::CodePage::Cp1252);

    publicidad::EstadoPublicidad estado;
    estado.CodigoProgramaPublicidad = "05";
    estado.CarpetaBanner = banner;
    estado.Clave = kClave;
    estado.reloj = [] { return QDateTime::currentDateTime(); };
    BarraMuda barra;
    for (auto _ : state) {
        // State and bar are kept between iterations, so each load after the first starts from what
        // the previous one left.
        if (publicidad::CargaPublicidad(estado, barra) != "1") state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(estado.datos.TablaBanners.size());
    }
}
BENCHMARK(BM_CargaPublicidad5000Lineas)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
