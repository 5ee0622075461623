// The payslip layout files under libFuzzer: each input is the bytes of a company's official-model file
// (PAR) and of its invoice-style file (FAC). They are read as the layout editors read them, and a payslip is
// printed from them on a recording printer as the print dialog prints it, with the paper settings the files
// hold. The same bytes then choose the boxes of a layout each editor can save (every position blank or
// "CCC,LLL" within the paper, concepts of up to three digits, short texts of up to eight characters), written
// as the editor writes it: every payslip printer prints it on one page at most, with no error.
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
#include <map>
#include <optional>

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

// One payslip printed by one of the printers on a recording printer of its own. Any layout may end it with
// an error; one a layout editor saved (`guardada`) prints with none, on one page at most: a layout of blanks
// prints nothing on the pre-printed models, and no page is sent for it. The page printed, if one was.
template <class Print>
std::optional<printer::RecordedPage> prints(const rendak::AjustesImpresion& base, Print print,
                                            bool guardada = false) {
    rendak::AjustesImpresion ajustes = base;
    auto grabadora = std::make_shared<printer::RecordingPrinter>();
    ajustes.impresora = grabadora;
    printer::Printer prn(grabadora);
    rendak::ImpresoraNominas impresora(
        prn, ajustes, [](const QString& numero) { return QStringLiteral("CONCEPTO ") + numero; },
        [guardada](const QString&) { require(!guardada, "a layout the editor saved is found"); });
    try {
        print(impresora);
        prn.EndDoc();
    } catch (const rt::Error& error) {
        if (guardada) std::fprintf(stderr, "%d %s\n", error.number(), qPrintable(error.description()));
        require(!guardada, "a layout the editor saved prints with no error");
        return std::nullopt;
    }
    const QList<printer::RecordedDocument>& documentos = grabadora->documents();
    require(!guardada ||
                (documentos.size() <= 1 && (documentos.isEmpty() || documentos[0].pages.size() == 1)),
            "a layout the editor saved prints the payslip on one page");
    if (documentos.isEmpty() || documentos[0].pages.isEmpty()) return std::nullopt;
    return documentos[0].pages[0];
}

// Every amount of the payslip's lists, accruals and other deductions, prints once for each line that holds
// it, inside the sheet.
void everyLinePrints(const printer::RecordedPage& page, const rendak::ModeloNomina& payslip) {
    std::map<QString, int> lines;
    for (int line = 0; line < 32; ++line)
        if (const QString amount = payslip.texto(N::campo24 + 3 * line); !amount.isEmpty()) ++lines[amount];
    for (int line = 0; line < 4; ++line)
        if (const QString amount = payslip.texto(N::campo144 + 3 * line); !amount.isEmpty()) ++lines[amount];
    const QSizeF sheet = QSizeF(page.setup.pageSizeTwips()) / printer::TwipsPerMillimetre;
    for (const auto& [amount, count] : lines) {
        int printed = 0;
        for (const printer::RecordedText& t : page.texts) {
            if (t.text != amount) continue;
            ++printed;
            require(t.xMm() >= 0 && t.xMm() < sheet.width() && t.yMm() >= 0 && t.yMm() < sheet.height(),
                    "a payslip line prints inside the sheet");
        }
        require(printed == count,
                "every line of the payslip that holds an amount prints once on blank paper");
    }
}

// The bytes read one at a time, as the choices a user makes in a layout editor; zeros past their end.
class Elecciones {
public:
    explicit Elecciones(const QByteArray& bytes) : bytes_(bytes) {}

    int de(int casos) { return casos > 0 ? int(byte() % unsigned(casos)) : 0; }
    int grande(int casos) { return int((byte() << 8 | byte()) % unsigned(casos)); }

    QString posicion(int papel) {
        if (de(3) == 0) return {};
        return QStringLiteral("%1,%2")
            .arg(de(210), 3, 10, QChar('0'))
            .arg(grande(papel + 1), 3, 10, QChar('0'));
    }
    QString concepto() {
        return de(3) == 0 ? QString() : QStringLiteral("%1").arg(grande(1000), 3, 10, QChar('0'));
    }
    QString descripcion() {
        static const QString letras = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ0123456789.-/ ");
        QString texto;
        for (int n = de(9); n > 0; --n) texto += letras.at(de(int(letras.size())));
        return texto.trimmed();
    }
    QString campo(rendak::TipoCampo tipo, int papel) {
        switch (tipo) {
        case rendak::TipoCampo::Coordenada:
            return posicion(papel);
        case rendak::TipoCampo::Concepto:
            return concepto();
        case rendak::TipoCampo::Descripcion:
            return descripcion();
        case rendak::TipoCampo::Ajuste:
            break;
        }
        return {};
    }

private:
    unsigned byte() { return next_ < bytes_.size() ? unsigned(std::uint8_t(bytes_[next_++])) : 0u; }

    const QByteArray& bytes_;
    qsizetype next_ = 0;
};

// The boxes of a layout editor as the bytes choose them: a paper of some length (a sheet of no length is told
// before anything prints), the offsets forwards, and every other box within the paper.
QStringList cajas(Elecciones& e, int numero, rendak::TipoCampo (*tipo)(int), int papel) {
    const int largo = 1 + e.grande(400);
    QStringList valores;
    for (int campo = 0; campo < numero; ++campo) valores << e.campo(tipo(campo), largo);
    valores[papel] = QString::number(largo);
    valores[papel + 1] = QString::number(e.de(10));
    valores[papel + 2] = QString::number(e.de(10));
    return valores;
}

// The layouts the bytes choose, saved as the editors save them, printed by every payslip printer.
void editorLayoutsPrint(const QByteArray& bytes, const rendak::AjustesImpresion& base) {
    namespace P = rendak::parametros_nomina;
    namespace F = rendak::parametros_factura;
    Fixture& f = *fixture;
    Elecciones e(bytes);
    rendak::AjustesImpresion ajustes = base;
    const QStringList oficial = cajas(e, P::NumeroCampos, P::tipo, P::Papel);
    rendak::grabaTextoRegistro(rendak::ficheroParametros(f.datos, rendak::ParametrosOficial, kEmpresa),
                               rendak::ParametrosOficial.longitudRegistro, P::codifica(oficial));
    ajustes.oficial = {oficial[P::Papel], oficial[P::Vertical], oficial[P::Horizontal]};

    QStringList factura = cajas(e, F::NumeroCampos, F::tipo, F::Papel);
    F::Columnas inicios;
    for (QString& inicio : inicios) inicio = e.posicion(999);
    try {
        rendak::grabaTextoRegistro(rendak::ficheroParametros(f.datos, rendak::ParametrosFactura, kEmpresa),
                                   rendak::ParametrosFactura.longitudRegistro, F::codifica(factura, inicios));
    } catch (const rt::Error&) {
        // The editor refuses a list whose lines would pass the sheet's 999 mm: nothing is saved.
        return;
    }
    ajustes.factura = {factura[F::Papel], factura[F::Vertical], factura[F::Horizontal]};

    rendak::MatrizConceptosNomina matriz;
    for (int concepto = 0; concepto < rendak::kFilasConceptos; ++concepto) {
        matriz(concepto, 2) = QStringLiteral("CONCEPTO %1").arg(concepto);
        matriz(concepto, 4) = QStringLiteral("A");
        matriz(concepto, 19) = QStringLiteral("%1,07").arg(concepto);
    }
    for (const auto imprime :
         {&rendak::ImpresoraNominas::Blanco, &rendak::ImpresoraNominas::Imp_Parametros,
          &rendak::ImpresoraNominas::Imp_Antiguo, &rendak::ImpresoraNominas::Imp_NomFact}) {
        const auto copia = [&](rendak::ImpresoraNominas& i) { (i.*imprime)(f.hoja); };
        prints(ajustes, copia, true);
    }
    // The payroll run's: the calculated payslip's lines placed by the layout, then printed on blank paper,
    // every one of them.
    rendak::HojaNomina hoja{QStringLiteral("E"), QStringLiteral("166,386")};
    const auto calculada = [&](rendak::ImpresoraNominas& i) {
        i.Asignar_Matriz(matriz, hoja);
        i.Blanco(hoja);
    };
    if (const auto page = prints(ajustes, calculada, true)) everyLinePrints(*page, hoja);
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
    editorLayoutsPrint(bytes, ajustes);
    return 0;
}
