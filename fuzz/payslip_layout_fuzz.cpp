// The payslip layout files under libFuzzer: each input is the bytes of a company's official-model file
// (PAR) and of its invoice-style file (FAC). They are read as the layout editors read them, and a payslip is
// printed from them on a recording printer as the print dialog prints it, with the paper settings the files
// hold.
#include "fuzz/fuzz_support.h"
#include "payroll/impresion/hoja_nomina.h"
#include "payroll/impresion/impresora_nominas.h"
#include "payroll/parametrizacion/fichero_parametros.h"
#include "payroll/parametrizacion/parametros_factura.h"
#include "payroll/parametrizacion/parametros_nomina.h"
#include "payroll/parametrizacion/texto_registro.h"
#include "platform/printer/recording_printer.h"
#include "store/schema/campos.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

namespace N = campos::Nomina;
using fuzz::errorsAllowed;
using fuzz::require;

const QString kEmpresa = QStringLiteral("00001");

struct Fixture {
    QTemporaryDir folder;
    QString datos = folder.path() + QStringLiteral("/");
    rendak::HojaNomina hoja{QStringLiteral("E"), QStringLiteral("166,386")};

    Fixture() {
        const std::pair<int, const char*> valores[] = {
            {N::campo0, "03"},          {N::campo2, "00007"},     {N::campo4, "TALLERES PEÑA SL"},
            {N::campo8, "GARCIA, ANA"}, {N::campo22, "1"},        {N::campo23, "SAL.BASE"},
            {N::campo24, "1000,00"},    {N::campo70, "4"},        {N::campo71, "PL.TRANS"},
            {N::campo72, "60,00"},      {N::campo118, "1060,00"}, {N::campo121, "1000,00"},
            {N::campo122, "4,70"},      {N::campo124, "1000,00"}, {N::campo125, "1,55"},
            {N::campo127, "1000,00"},   {N::campo128, "0,10"},    {N::campo142, "153"},
            {N::campo143, "C.SINDIC"},  {N::campo144, "10,01"},   {N::campo154, "116,20"},
            {N::campo155, "943,80"},    {N::campo179, "30,00"},
        };
        for (const auto& [campo, valor] : valores) hoja.PonTexto(campo, QString::fromUtf8(valor));
    }
};

Fixture* fixture = nullptr;

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the fuzz input is written as a layout file");
}

// What the layout editors read of the bytes: a text written back as it was read gives the same bytes, and
// the official model's fields, written again, read as they were.
void readsAsLayout(const QByteArray& bytes, const rendak::FormatoParametros& formato) {
    errorsAllowed([&] {
        const QString texto = rendak::textoDeRegistro(bytes, formato.longitudRegistro, QStringLiteral("PAR"));
        require(bytes.isEmpty() || rendak::registroDeTexto(texto, formato.longitudRegistro, bytes) ==
                                       bytes.left(formato.longitudRegistro),
                "a layout text written back as it was read gives the bytes it was read from");
        rendak::conAjustes(texto, rendak::leeAjustes(texto));
        rendak::parametros_factura::decodifica(texto);
        const QStringList campos = rendak::parametros_nomina::decodifica(texto);
        require(rendak::parametros_nomina::decodifica(rendak::parametros_nomina::codifica(campos)) == campos,
                "the official model's fields, written again, read as they were");
    });
}

// One payslip printed by one of the printers on a recording printer of its own.
template <class Print> void prints(const rendak::AjustesImpresion& base, Print print) {
    rendak::AjustesImpresion ajustes = base;
    auto grabadora = std::make_shared<printer::RecordingPrinter>();
    ajustes.impresora = grabadora;
    printer::Printer prn(grabadora);
    rendak::ImpresoraNominas impresora(
        prn, ajustes, [](const QString& numero) { return QStringLiteral("CONCEPTO ") + numero; },
        [](const QString&) {});
    errorsAllowed([&] {
        print(impresora);
        prn.EndDoc();
    });
}

} // namespace

// Fontconfig, under the printer's fonts, keeps its caches to the end of the process: no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    static Fixture instance;
    fixture = &instance;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    readsAsLayout(bytes, rendak::ParametrosOficial);
    readsAsLayout(bytes, rendak::ParametrosFactura);

    Fixture& f = *fixture;
    rendak::AjustesImpresion ajustes{
        nullptr, QStringLiteral("Arial"), true, {}, {}, QStringLiteral("E"), {}, f.datos, kEmpresa};
    for (const rendak::FormatoParametros* formato :
         {&rendak::ParametrosOficial, &rendak::ParametrosFactura}) {
        const QString fichero = f.datos + QLatin1String(formato->prefijo) + kEmpresa + QStringLiteral(".DAT");
        write(fichero, bytes);
        errorsAllowed([&] {
            if (const auto papel = rendak::leeAjustesFichero(fichero, *formato))
                (formato == &rendak::ParametrosOficial ? ajustes.oficial : ajustes.factura) = *papel;
        });
    }
    prints(ajustes, [&](rendak::ImpresoraNominas& i) { i.Imp_Parametros(f.hoja); });
    prints(ajustes, [&](rendak::ImpresoraNominas& i) { i.Imp_Antiguo(f.hoja); });
    prints(ajustes, [&](rendak::ImpresoraNominas& i) { i.Imp_NomFact(f.hoja); });
    return 0;
}
