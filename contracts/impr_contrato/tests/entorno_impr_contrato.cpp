/*
 * Builds calling windows for the tests of the print dialog and reads back what they print. A
 * window comes from a test layout or from a generated grid, and either way its print button opens
 * the dialog. abre() presses that button and lets the test act on the dialog while it is open;
 * trabajos() then returns the recorded texts. The general settings are written before a dialog
 * opens, because it loads them on opening.
 */
#include "entorno_impr_contrato.h"

#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"

#include "platform/forms/buttons.h"
#include "platform/forms/layout_file.h"
#include "platform/forms/modal.h"

namespace mudral::prueba {
namespace {

namespace generales = records::datos_generales;

// Each row gives a name and its counts of Label1, Text1 and Label2. A window built on the grid
// through llamador() needs a row here, since tamanos() throws for a name it does not find.
const Tamanos Modelos[] = {
    {"MCON01", 82, 59, 5},    {"MCON02", 107, 63, 5}, {"MCONANEXO", 60, 18, 0},
    {"MINCENTI", 116, 54, 5}, {"MPRORRO", 67, 45, 0}, {"MFINIQUITO", 22, 11, 0},
};

// Both coordinates are padded to three digits: tag(20, 28) gives "1,N1[020,028] ".
QString tag(int x, int y) {
    return QStringLiteral("1,N1[%1,%2] ").arg(x, 3, 10, QChar('0')).arg(y, 3, 10, QChar('0'));
}

// Four columns of captions with their boxes 4 mm below, a row every 8 mm; the signature captions at the
// foot.
std::vector<forms::ControlSpec> rejilla(const Tamanos& t) {
    using forms::Tipo;
    const forms::Propiedades arial9{{"FontName", "Arial"}, {"FontSize", 9}};
    std::vector<forms::ControlSpec> controles;
    // x and y are millimetres on the sheet. The window places the control at 30 units per
    // millimetre, so (20, 28) becomes (600, 840), while the tag keeps the millimetres themselves.
    const auto pon = [&](Tipo tipo, const char* nombre, int i, int x, int y, const QString& texto) {
        controles.push_back({tipo,
                             QLatin1String(nombre),
                             i,
                             x * 30,
                             y * 30,
                             1500,
                             240,
                             texto,
                             tag(x, y),
                             {},
                             tipo == Tipo::TextBox ? forms::Propiedades{{"MaxLength", 30}} : arial9});
    };
    // Label1(6) falls in the second column and second row, at (65, 28). Rows start again at the
    // top after 33, so the 133rd caption would share the place of the first; the largest count in
    // Modelos is 116.
    for (int i = 1; i <= t.rotulos; ++i)
        pon(Tipo::Label, "Label1", i, 20 + 45 * ((i - 1) % 4), 20 + 8 * (((i - 1) / 4) % 33),
            QStringLiteral("Label1(%1)").arg(i));
    // The same grid shifted by 2 and 4: Text1(6) stands at (67, 32), just under Label1(6).
    for (int i = 1; i <= t.cajas; ++i)
        pon(Tipo::TextBox, "Text1", i, 22 + 45 * ((i - 1) % 4), 24 + 8 * (((i - 1) / 4) % 33), {});
    // Three to a row from 275 down, so Label2(5) stands at (85, 279).
    for (int i = 1; i <= t.firmas; ++i)
        pon(Tipo::Label, "Label2", i, 35 + 50 * ((i - 1) % 3), 275 + 4 * ((i - 1) / 3),
            QStringLiteral("Label2(%1)").arg(i));
    controles.push_back(
        {Tipo::CommandButton, QStringLiteral("Impresora"), -1, 0, 0, 1200, 360, QStringLiteral("Imprimir")});
    return controles;
}

} // namespace

const Tamanos& tamanos(const QString& nombre) {
    for (const Tamanos& t : Modelos)
        if (nombre == QLatin1String(t.nombre)) return t;
    throw std::invalid_argument("ventana sin tamanos de prueba");
}

LlamadorPrueba::LlamadorPrueba(const QString& nombre, const QString& layout, LibreriaImprContrato& libreria,
                               general::SesionLibreria& sesion)
    : Ventana(nombre) {
    build(layout);
    botonImprimir(libreria, sesion);
}

LlamadorPrueba::LlamadorPrueba(const QString& nombre, int rotulos, int cajas, int firmas,
                               LibreriaImprContrato& libreria, general::SesionLibreria& sesion)
    : Ventana(nombre) {
    // The name is left empty because rejilla() reads only the three counts.
    build(rejilla({"", rotulos, cajas, firmas}));
    botonImprimir(libreria, sesion);
    for (const int i : indexes(QStringLiteral("Text1")))
        control(QStringLiteral("Text1"), i).setProp("Text", QStringLiteral("Text1(%1)").arg(i));
}

void LlamadorPrueba::botonImprimir(LibreriaImprContrato& libreria, general::SesionLibreria& sesion) {
    // The handler keeps references to the library and the session, so both must outlive this
    // window. The click does not return until the dialog is closed.
    on("Impresora", forms::Evento::Click,
       [this, &libreria, &sesion](forms::EventArgs&) { AbreImprContrato(libreria, sesion, *this); });
}

void LlamadorPrueba::nombraCajas() {
    for (const QString& matriz : {QStringLiteral("Text1"), QStringLiteral("Text4")})
        for (const int i : indexes(matriz))
            if (!control(matriz, i).Tag().isEmpty())
                control(matriz, i).setProp("Text", matriz == u"Text1" ? QString::number(i)
                                                                      : QStringLiteral("T4(%1)").arg(i));
}

EntornoImprContrato::EntornoImprContrato() {
    generales(QStringLiteral("Impresora de pruebas"), QStringLiteral("Times New Roman"));
}

EntornoImprContrato::~EntornoImprContrato() = default;

void EntornoImprContrato::generales(const QString& impresora, const QString& fuente, const QString& marca) {
    // Each call starts from a new record, so nothing of an earlier call's settings is carried
    // over. Before "::", generales means the namespace even inside the method of that name, since
    // lookup there ignores functions.
    files::Record registro(generales::Fichero.longitud);
    generales::NombreImpresora.graba(registro, impresora);
    generales::NombreFuente.graba(registro, fuente);
    generales::ModoImpresora.graba(registro, marca);
    records::grabaRegistro(entorno.folder.dataFolder(), generales::Fichero, registro);
}

void EntornoImprContrato::abre(LlamadorPrueba& llamador, const std::function<void(ImprContrato&)>& actua) {
    // Must be in place before the click, which opens the dialog modally and would otherwise wait
    // for a user. The cast throws if the window that opens is not an ImprContrato, and the count
    // below fails the test unless exactly one opened.
    forms::InterceptModal intercepta([&](forms::Ventana& v) { actua(dynamic_cast<ImprContrato&>(v)); });
    llamador.control(QStringLiteral("Impresora")).fire(forms::Evento::Click);
    EXPECT_EQ(intercepta.count(), 1);
}

std::unique_ptr<LlamadorPrueba> EntornoImprContrato::llamador(const QString& nombre) {
    // These three have layouts of their own, named after them in lower case: "MTA2" is built from
    // "mta2_prueba". Other names fall through to the grid.
    for (const char* propio : {"MCERTEMP", "MNOTIFIN", "MTA2"})
        if (nombre == QLatin1String(propio)) {
            auto v = std::make_unique<LlamadorPrueba>(nombre, nombre.toLower() + QStringLiteral("_prueba"),
                                                      libreria, sesion);
            v->nombraCajas();
            return v;
        }
    const Tamanos& t = tamanos(nombre);
    return std::make_unique<LlamadorPrueba>(nombre, t.rotulos, t.cajas, t.firmas, libreria, sesion);
}

void EntornoImprContrato::papel(ImprContrato& v, int opcion) {
    v.get<forms::OptionButton>(QStringLiteral("Papel"), opcion).SetValue(true);
}

QList<QList<QStringList>> EntornoImprContrato::trabajos() const {
    QList<QList<QStringList>> lista;
    // Only grabadora is read, so a job that went to the default printer, otra, does not appear in
    // the result.
    for (const printer::RecordedDocument& documento : grabadora->documents()) {
        QList<QStringList> paginas;
        for (const printer::RecordedPage& pagina : documento.pages) paginas.append(pagina.textList());
        lista.append(paginas);
    }
    return lista;
}

void EntornoImprContrato::captura(forms::Ventana& v, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    if (!carpeta.isEmpty()) v.grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

} // namespace mudral::prueba
