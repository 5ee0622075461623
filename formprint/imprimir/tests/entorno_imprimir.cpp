#include "entorno_imprimir.h"

#include "general/core/bas_general.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/ranuras.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"

namespace tipral::prueba {
namespace {

namespace generales = records::datos_generales;

} // namespace

EntornoImprimir::EntornoImprimir(const VarianteImprimir& variante) : libreria(variante) {
    store::Sesion& s = libreria.sesion;
    s.RutaPrograma = carpeta.programFolder();
    s.RutaDatos = carpeta.dataFolder();
    s.AnioTrabajo = QStringLiteral("01");
    generales(QStringLiteral("Impresora de pruebas"), QStringLiteral("Courier New"), QStringLiteral("N"),
              QStringLiteral("C"));
    empresas({{"00001", {}, {}, {}, {}, "UNO, S.A."},
              {"00002", {}, {}, {}, {}, "DOS, S.L."},
              {"00003", {}, {}, {}, {}, "TRES, S.A."}});
    // Column 0 is the printed mark, given here as empty text, "I" and a default-constructed cell.
    // The second 00001 row differs in period, so a run for 2T can be seen to leave 3T alone.
    modelos({{"", "00001", "2001", "2T", "100,00"},
             {"I", "00002", "2001", "2T", "200,00"},
             {{}, "00003", "2001", "2T", "300,00"},
             {"", "00001", "2001", "3T", "111,00"}});
    modelo = nuevoModelo(QStringLiteral("M110Pa01"), cajasModelo110());
    // Comes last because the job takes a pointer to modelo and looks the company's name up in the
    // table.
    trabajo110(QStringLiteral("Trimestral"), QStringLiteral("00001"), QStringLiteral("2T"));
}

EntornoImprimir::~EntornoImprimir() {
    // The tables let go of their files before the folder goes.
    for (auto& tabla : libreria.sesion.MiT) tabla.reset();
}

// The caller owns the window, and a job stores only its raw pointer, so it must live until abre
// returns.
std::unique_ptr<ModeloPrueba> EntornoImprimir::nuevoModelo(const QString& nombre, const QList<Caja>& cajas) {
    return std::make_unique<ModeloPrueba>(nombre, libreria.sesion, libreria.variante.ranuraEmpresas, cajas,
                                          ranuras::M110);
}

void EntornoImprimir::empresas(const testkit::Rows& filas) {
    store::Sesion& s = libreria.sesion;
    // The second slot lets go of the old table before it is replaced, and then shares the new one.
    s.tabla(ranuras::EmpresasModelos).reset();
    testkit::putTable(s, ranuras::Empresas, filas);
    s.tabla(ranuras::EmpresasModelos) = s.tabla(ranuras::Empresas);
}

void EntornoImprimir::modelos(const testkit::Rows& filas) {
    testkit::putTable(libreria.sesion, ranuras::M110, filas);
}

void EntornoImprimir::generales(const QString& impresora, const QString& fuente, const QString& numEmpresa,
                                const QString& papel110) {
    files::Record registro(generales::Fichero.longitud);
    // Filler letters give each position a known value: 140 would hold 'k' (140 % 26 = 10) until
    // the paper is written there. A write that strays into a neighbouring field therefore shows.
    for (int i = 0; i < generales::Fichero.longitud; ++i)
        registro.setField(i, 1, QString(QChar(u'a' + i % 26)));
    generales::NombreImpresora.graba(registro, impresora);
    generales::NombreFuente.graba(registro, fuente);
    generales::ImprimirNumEmpresa.graba(registro, numEmpresa);
    generales::TipoPapelModelo(QStringLiteral("110"))->graba(registro, papel110);
    records::grabaRegistro(carpeta.dataFolder(), generales::Fichero, registro);
}

QByteArray EntornoImprimir::generalesEnDisco() const {
    return carpeta.readFile(QStringLiteral("DATOS/IMPM0999.DAT"));
}

void EntornoImprimir::trabajo110(const QString& periodicidad, const QString& empresa,
                                 const QString& periodo) {
    TrabajoImpresion& t = libreria.trabajo;
    t.FormularioModelo = modelo.get();
    // Entry 0 is empty because pages count from 1.
    t.PaginasModelo = {nullptr, modelo.get()};
    t.Periodicidad = periodicidad;
    t.TablaModelo = ranuras::M110;
    t.EmpresaModelo = empresa;
    dao::Recordset& e = libreria.sesion.tablaAbierta(ranuras::Empresas);
    e.Seek(QStringLiteral("="), empresa);
    t.NombreEmpresaModelo = e.NoMatch() ? QString() : textoCampo(e, "campo5");
    t.PeriodoModelo = periodo;
}

void EntornoImprimir::abre(const std::function<void(Imprimir&)>& actua) {
    // The callback runs while AbreImprimir is showing the window. Without the count below, a
    // window that never opened would skip the test's checks unnoticed.
    forms::InterceptModal usuario([&](forms::Ventana& v) { actua(dynamic_cast<Imprimir&>(v)); });
    AbreImprimir(libreria);
    EXPECT_EQ(usuario.count(), 1);
}

QStringList EntornoImprimir::marcas() {
    QStringList lista;
    dao::Recordset& tabla = libreria.sesion.tablaAbierta(ranuras::M110);
    // Gives code, period and mark, such as "00002/2T=I".
    for (const QStringList& fila : testkit::rowsOf(tabla, 4))
        lista << fila[1] + u'/' + fila[3] + u'=' + fila[0];
    return lista;
}

QList<QList<QStringList>> EntornoImprimir::trabajos() const {
    QList<QList<QStringList>> lista;
    for (const printer::RecordedDocument& documento : grabadora->documents()) {
        QList<QStringList> paginas;
        for (const printer::RecordedPage& pagina : documento.pages) paginas << pagina.textList();
        lista << paginas;
    }
    return lista;
}

void escribe(Imprimir& v, int caja, const QString& texto) {
    testkit::setBox(v, caja, texto);
    // Moving to another box makes the typed one lose the focus, which triggers its check; box 9
    // itself leaves to 5.
    testkit::enterBox(v, caja == 9 ? 5 : 9);
}

void elige(Imprimir& v, const QString& opcion, int indice) {
    testkit::press(v, opcion, indice);
    v.get<forms::OptionButton>(opcion, indice).SetValue(true);
}

void imprime(Imprimir& v) {
    testkit::press(v, QStringLiteral("Impresora"));
}

} // namespace tipral::prueba
