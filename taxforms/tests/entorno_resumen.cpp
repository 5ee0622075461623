/*
 * Sets up a data folder with settings, companies and payees, and drives the form 190 summary
 * window over it as a user would. The constructor writes the files and opens the recordsets that
 * `abre` later hands to the library's entry; `da` builds on `abre` to carry out one whole step.
 * Windows are modal, so the test's actions run inside callbacks that are called when a window
 * opens. Results are read back through separate cursors or connections, and outside programs are
 * replaced by a script that records how it was called.
 */
#include "entorno_resumen.h"

#include "taxforms/cls_fiscarn.h"
#include "taxforms/mod_disco.h"
#include "taxforms/modulo_fiscarn.h"

#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include "platform/com/create_object.h"
#include "platform/files/drive_settings.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"
#include "platform/system/program_commands.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace fiscarn::prueba {
namespace {

using schema::DatabaseKind;
using testkit::rowWith;
namespace E = campos::Empresas;
namespace C = campos::C190;
namespace M = campos::Man190;
namespace generales = records::datos_generales;

// Fills in the key and name of a payee row around the given fields. `campos` is a copy, and
// insert() keeps an entry that is already there, so a caller can override a default: `baseDe2002`
// passes "2002" for campo2 and the "2001" here is ignored.
testkit::Row perceptor(const QString& empresa, const QString& nif, const QString& clave,
                       std::map<int, rt::Variant> campos) {
    campos.insert({{M::campo0, empresa},
                   {M::campo1, nif},
                   {M::campo2, "2001"},
                   {M::campo3, clave},
                   {M::campo4, "00"},
                   {M::campo5, "1"},
                   {M::campo6, "PERCEPTOR " + nif}});
    return rowWith(101, campos);
}

} // namespace

EntornoResumen::EntornoResumen(testkit::DataFolder donde)
    : programa({"Fiscarn", "Marcoll", "Consultas", "Impresion"}, donde) {
    // The settings are written through the program's own field definitions, so the record follows
    // the layout that the code under test reads.
    files::Record registro(generales::Fichero.longitud);
    generales::Delegacion.graba(registro, "BARCELONA");
    generales::Administracion.graba(registro, "SANTS");
    generales::CodigoDelegacion.graba(registro, "08601");
    generales::LineasPapel.graba(registro, "66");
    generales::UnidadDisquete.graba(registro, "A");
    generales::NombreImpresora.graba(registro, "Impresora de pruebas");
    generales::NombreFuente.graba(registro, "Courier New");
    generales::CopiaInteresado.graba(registro, "S");
    generales::TipoPapelModelo("190")->graba(registro, "C");
    records::grabaRegistro(datos, generales::Fichero, registro);
    QDir(programa.programFolder()).mkpath("IPDF2000");
    QDir(programa.programFolder()).mkpath("disqueteA");
    // Drive A becomes a folder inside the temporary program folder, so diskette files are written
    // there and need no real drive.
    files::setConfiguredDrive('A', programa.path("disqueteA"));
    MiBE = testkit::buildTables(
        datos, "EMPRESAS.MDB", DatabaseKind::General,
        {{"Empresas",
          {rowWith({{E::campo0, "00001"},
                    {E::campo1, "BARCELONA"},
                    {E::campo2, "SANTS"},
                    {E::campo3, "08601"},
                    {E::campo4, "B12345674"},
                    {E::campo5, "Construcciones Pérez, S.L."},
                    {E::campo6, "CL"},
                    {E::campo7, "Mayor"},
                    {E::campo8, "12"},
                    {E::campo12, "08025"},
                    {E::campo13, "Barcelona"},
                    {E::campo14, "Barcelona"},
                    {E::campo15, "934567890"},
                    {E::campo20, "2100"}}),
           rowWith({{E::campo0, "00002"}, {E::campo4, "A76543214"}, {E::campo5, "Talleres Dos"}})}},
         {"Delegaciones",
          {rowWith({{0, "08600"}, {1, "BARCELONA"}}), rowWith({{0, "08601"}, {1, "SANTS"}}),
           rowWith({{0, "28600"}, {1, "MADRID"}}), rowWith({{0, "28601"}, {1, "CENTRO"}})}},
         {"Calles", {rowWith({{0, "CL"}, {1, "CALLE"}}), rowWith({{0, "PZ"}, {1, "PLAZA"}})}}});
    // The sheet's totals agree with company 00001's three rows: 1000 + 200 + 500,50 + 2800 is
    // 4500,50, rounded to 4501, and 150 + 30 + 495 is 675. The same NIF under keys A and B counts
    // as two payees. A change to these amounts needs the sheet's figures changed too; company
    // 00002's row takes no part.
    MiBD = testkit::buildTables(
        datos, "TRIBEL01.MDB", DatabaseKind::TaxForms,
        {{"C190",
          {rowWith({{C::campo1, "00001"},
                    {C::campo2, "2001"},
                    {C::campo11, "3"},
                    {C::campo12, "4501"},
                    {C::campo13, "675"},
                    {C::campo17, "15/01/2002"},
                    {C::campo20, "José Núñez"},
                    {C::campo21, "Gerente"},
                    {C::campo22, "A"}})}},
         {"Man190",
          {perceptor("00001", "11111111H", "A",
                     {{M::campo7, "1000"}, {M::campo8, "150"}, {M::campo9, "200"}}),
           perceptor("00001", "11111111H", "B", {{M::campo13, "500,50"}, {M::campo10, "30"}}),
           perceptor("00001", "22222222J", "A", {{M::campo73, "2800"}, {M::campo74, "495"}}),
           perceptor("00002", "33333333P", "A", {{M::campo7, "700"}, {M::campo8, "70"}})}},
         {"PendientesMensual", {}}});
    // Opened as tables because an index can be set only on a table-type recordset; the index gives
    // the row order and the key for seeks.
    const auto abre = [](const std::shared_ptr<dao::Database>& base, const QString& tabla,
                         const QString& indice) {
        auto rs = base->OpenRecordset(tabla, dao::dbOpenTable);
        rs->setIndex(indice);
        return rs;
    };
    MiT[ranuras::Delegaciones] = abre(MiBE, "Delegaciones", "Icampo0");
    MiT[ranuras::Calles] = abre(MiBE, "Calles", "Icampo0");
    MiT[ranuras::EmpresasModelos] = abre(MiBE, "Empresas", "Icampo0");
    MiT[ranuras::C190] = abre(MiBD, "C190", "Icampo1");
    MiT[ranuras::Man190] = abre(MiBD, "Man190", "Icampo0_1_2_3_4_5");
    MiT[ranuras::PendientesMensual] = abre(MiBD, "PendientesMensual", "Icampo1");
    sesion = com::CreateObject<session::ClsMarcoll>(session::kClsMarcollClassId);
    sesion->setFecha(rt::DateSerial(2001, 3, 5));
    sesion->setAnioPrograma(QStringLiteral("01"));
}

// The entry leaves its handles in the module state, which outlives the fixture. They are released
// here, while the temporary folder still exists, so the next test does not start with this one's
// tables.
EntornoResumen::~EntornoResumen() {
    ModuloFiscarn& m = moduloFiscarn();
    m.sesion.MiT.assign(session::kRecordsetSlots, nullptr);
    m.sesion.MiBD.reset();
    m.sesion.MiBE.reset();
    m.RsPendientes.reset();
    m.FormularioModelo = nullptr;
    m.Periodicidad.clear();
}

// The database is named by the last two digits of the year: "2001" gives TRIBEL01.MDB. The paths
// are put in the platform's separators, and the whole text has to match the message letter by
// letter.
QString EntornoResumen::grabada(const QString& empresa, const QString& ejercicio) const {
    return "Se ha grabado la hoja resumen del Modelo 190 de la empresa " + empresa + ", ejercicio " +
           ejercicio + ", en " + QDir::toNativeSeparators(datos + "TRIBEL" + ejercicio.right(2) + ".MDB") +
           ", y los datos de la empresa en " + QDir::toNativeSeparators(rutaEmpresas()) + ".";
}

std::shared_ptr<dao::Database> EntornoResumen::baseDe2002() {
    return testkit::buildTables(
        datos, "TRIBEL02.MDB", DatabaseKind::TaxForms,
        {{"C190", {}},
         {"Man190",
          {perceptor("00001", "11111111H", "A",
                     {{M::campo2, "2002"}, {M::campo7, "4000"}, {M::campo8, "600"}})}},
         {"PendientesMensual", {}}});
}

// Opens the file by its path, apart from the handles the window uses, so it shows what was really
// stored.
std::vector<QStringList> EntornoResumen::filasDe(const QString& base, const QString& tabla, int campos) {
    const auto rs = dao::DBEngine::OpenDatabase(base)->OpenRecordset(tabla, dao::dbOpenTable);
    return testkit::rowsOf(*rs, campos);
}

// The callback runs while the entry is still inside its modal call, so `usuario` acts on a live
// window and Carga_Modelo returns only after it closes. An ASSERT inside the callback leaves just
// the callback, not the test.
void EntornoResumen::abre(const std::function<void(M190Pa01&)>& usuario) {
    int abiertas = 0;
    forms::InterceptModal intercepta([&](forms::Ventana& v) {
        ++abiertas;
        ASSERT_EQ(v.Name(), "M190PA01");
        usuario(dynamic_cast<M190Pa01&>(v));
        // `usuario` may have closed the window already, so it is unloaded only while still
        // visible.
        if (v.isVisible()) v.Unload();
    });
    com::CreateObject<session::TaxFormsLibrary>(kClsFiscarnClassId)
        ->Carga_Modelo("M190PA01", MiBD, MiBE, MiT, sesion);
    // Catches an entry that opened no window, in which case `usuario` would never have run and its
    // checks would pass unnoticed.
    EXPECT_EQ(abiertas, 1);
}

void EntornoResumen::da(PasoHoja paso, const std::function<void(M190Pa01&)>& antes) {
    abre([&](M190Pa01& v) {
        // This inner interception takes the windows opened from the summary window while it lives,
        // so they do not reach the one in `abre`, which accepts only M190PA01.
        forms::InterceptModal ventana([&](forms::Ventana& d) {
            // The diskette window is recognised by its type and dealt with in full here; the
            // return keeps it from the print button below.
            if (auto* disquete = dynamic_cast<ModDisco*>(&d)) {
                testkit::typeInto(*disquete, 1, "1");
                testkit::typeInto(*disquete, 5, "2001");
                testkit::press(*disquete, "Genera");
                testkit::press(*disquete, "Salir");
                return;
            }
            // Boxes 1 and 3 are the two ends of the range, so the same code in both prints one
            // company.
            if (paso == PasoHoja::Rango) {
                testkit::setBox(d, 1, "00001");
                testkit::setBox(d, 3, "00001");
            }
            testkit::press(d, "Impresora");
        });
        // The diskette and range steps name their company in the window they open, so no sheet is
        // chosen first and `antes` is not called for them.
        if (paso != PasoHoja::Disco && paso != PasoHoja::Rango) {
            eligeEmpresa(v, "1");
            if (antes) antes(v);
        }
        // Rango falls to the last case and presses "Impresora" just as the plain print does; what
        // sets it apart is that no company has been chosen.
        testkit::press(v, paso == PasoHoja::Grabar  ? "Grabar"
                          : paso == PasoHoja::Laser ? "Laser"
                          : paso == PasoHoja::Disco ? "Disco"
                                                    : "Impresora");
    });
}

void EntornoResumen::teclea(M190Pa01& v, const std::vector<std::pair<int, QString>>& cajas) {
    for (const auto& [caja, texto] : cajas) {
        testkit::setBox(v, caja, texto);
        testkit::pressKey(v, Qt::Key_Tab);
    }
}

// Entering box 5 is what makes box 4 lose the focus, and so runs the window's handling of the
// typed code.
void EntornoResumen::eligeEmpresa(M190Pa01& v, const QString& codigo) {
    testkit::typeInto(v, 4, codigo);
    testkit::enterBox(v, 5);
}

// Both ends are included: 4 to 6 gives three texts, and a `hasta` below `desde` gives none.
QStringList EntornoResumen::cajas(const M190Pa01& v, int desde, int hasta) {
    QStringList textos;
    for (int i = desde; i <= hasta; ++i) textos << testkit::boxText(v, i);
    return textos;
}

std::vector<QStringList> EntornoResumen::filas(ranuras::Ranura ranura, int campos) {
    // A cursor of its own, so that the window's tables stay where they are.
    const std::shared_ptr<dao::Recordset> tabla = MiT[ranura]->Clone();
    // The clone is given the original's index so that its rows come in the same key order.
    tabla->setIndex(MiT[ranura]->Index());
    return testkit::rowsOf(*tabla, campos);
}

// The company code is in column 1 of C190 and in column 0 of the other tables. The first match is
// returned, so for a company with several payees that is only its first row in key order.
QStringList EntornoResumen::fila(ranuras::Ranura ranura, const QString& codigo, int campos) {
    for (const QStringList& f : filas(ranura, campos))
        if (f[ranura == ranuras::C190 ? 1 : 0] == codigo) return f;
    return {};
}

void EntornoResumen::programasDePrueba() {
    // The script's first argument names its record file and the second says which of the remaining
    // arguments is the report's path, 0 meaning none. With 4, the eval sets f to the fourth
    // argument left after the shift. The record is written as ".parte" and renamed at the end, so
    // a waiting test never finds it half written.
    const QString guion = programa.writeFile(
        "agencia.sh", "dir=$(dirname \"$0\"); registro=\"$dir/$1\"; informe=$2; shift 2\n"
                      "pwd > \"$registro.parte\"\n"
                      "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$registro.parte\"; done\n"
                      "if [ \"$informe\" != 0 ] && [ -e \"$dir/con-errores\" ]; then\n"
                      "  eval \"f=\\${$informe}\"; echo 'Registro 2: NIF erroneo' > \"$f\"; fi\n"
                      "mv \"$registro.parte\" \"$registro\"\n");
    // Each command ends with the script's own two arguments; those the program under test appends
    // come after them and are the ones recorded.
    sys::setProgramCommand(sys::Programa::Modelo190, "sh " + guion + " laser.txt 4");
    sys::setProgramCommand(sys::Programa::Validacion190, "sh " + guion + " validacion.txt 2");
    sys::setProgramCommand(sys::Programa::EditorTexto, "sh " + guion + " editor.txt 0");
}

// Polls every 20 ms for up to 20 seconds, and only when `espera` is set. Blank lines are skipped,
// so an empty argument is missing from the answer and the ones after it move up a place.
QStringList EntornoResumen::llamada(const QString& registro, bool espera) {
    QElapsedTimer reloj;
    reloj.start();
    while (espera && !programa.exists(registro) && reloj.elapsed() < 20000) QThread::msleep(20);
    if (!programa.exists(registro)) return {};
    return QString::fromUtf8(programa.readFile(registro)).split(u'\n', Qt::SkipEmptyParts);
}

void EntornoResumen::otroTerminal(const QString& base, const QString& sql) {
    QProcess shell;
    // The extension is loaded by -cmd, before the SQL runs. With -bail the shell stops at the
    // first error and ends with a nonzero code, which the check below turns into a failure showing
    // the shell's error text.
    shell.start(QStringLiteral("sqlite3"),
                {QStringLiteral("-batch"), QStringLiteral("-bail"), QStringLiteral("-cmd"),
                 QStringLiteral(".load %1").arg(TOVEL_SQLITE_EXTENSION), base, sql});
    ASSERT_TRUE(shell.waitForFinished(60000));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
}

} // namespace fiscarn::prueba
