/*
 * Runs one set of checks on whichever contract library a LibreriaContratos describes: filling,
 * saving, recalling, deleting, printing and scrolling its models' windows. The library keeps its
 * state outside the fixture, so the constructor resets it before seeding folders, dates and
 * tables, and the destructor resets it again. Checks open a window directly with abre or through
 * the library's entry with porLaEntrada, while EntradaLibreria holds an entry of its own whose
 * arguments a test can alter. Message boxes are gathered in mensajes, whose prompts show what the
 * user was told.
 */
#include "entorno_libreria.h"

#include "contracts/impresion/estado_impr_contrato.h"
#include "contracts/modelo/tests/lectura_hojas.h"

#include "testkit/lookup_pick.h"
#include "testkit/session_fixture.h"
#include "testkit/window_actions.h"

#include "session/cls_estadol.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"

#include "platform/forms/control.h"
#include "platform/forms/layout_check.h"
#include "platform/forms/scroll_bar.h"
#include "platform/runtime/dates.h"

#include <QDir>
#include <QTest>
#include <cmath>

namespace mudral::prueba {

EntornoLibreria::EntornoLibreria(const LibreriaContratos& libreria)
    : libreria_(libreria),
      programa({QString::fromLatin1(libreria.nombre), QStringLiteral("Vistor"), QStringLiteral("Estadol")}),
      titulo(QString::fromLatin1(libreria.nombre)), sesion(libreria.sesion()) {
    // The reset has to come first, or it would undo the folders, dates and tables set below it.
    libreria_.reinicia();
    estado().RutaPrograma = programa.programFolder();
    estado().RutaDatos = programa.dataFolder();
    estado().AnioTrabajo = QStringLiteral("01");
    estado().FechaTrabajo = rt::DateSerial(2001, 3, 15);
    ponEmpresaDeContratos(estado());
    for (const ModelSpec* modelo : libreria_.modelos()) tabla(modelo->tabla, {});
}

// A destructor's body runs before the members are destroyed, which is what puts the reset ahead of
// programa.
EntornoLibreria::~EntornoLibreria() {
    // The tables go before their folder does.
    libreria_.reinicia();
}

void EntornoLibreria::tabla(ranuras::Ranura ranura, const testkit::Rows& filas) {
    testkit::putTable(estado(), ranura, filas);
}

// Field i of a row stands against box Text1(i + 1), so a row can be compared directly with
// cajas(v, 1, modelo.cajas); the date format has to match the screen for the same reason. The
// table is left on index ICampo0_1_2.
std::vector<QStringList> EntornoLibreria::contratos(const ModelSpec& modelo) {
    dao::Recordset& t = *estado().tabla(modelo.tabla);
    t.setIndex(QStringLiteral("ICampo0_1_2"));
    return testkit::rowsOf(t, modelo.cajas, QStringLiteral("dd/mm/yy"));
}

// Bypasses the library's entry, so no caller's session object takes part. The caller owns the
// window.
std::unique_ptr<VentanaContrato> EntornoLibreria::abre(const ModelSpec& modelo) {
    auto ventana = std::make_unique<VentanaContrato>(modelo, sesion, libreria_.impresion());
    ventana->Show();
    return ventana;
}

// Hands over the tables already in estado() and a session object for the same company. usuario
// does its work while call is running. The cast throws if another type of window opens, and the
// final check wants exactly one window, the model's.
void EntornoLibreria::porLaEntrada(const ModelSpec& modelo,
                                   const std::function<void(VentanaContrato&)>& usuario) {
    testkit::LibraryEntry entrada{libreria_.claseId};
    entrada.MiT = estado().MiT;
    ponSesionDeContratos(*entrada.ObjEstadol);
    const QStringList abiertas = entrada.call(QString::fromLatin1(modelo.nombre), [&](forms::Ventana& v) {
        usuario(dynamic_cast<VentanaContrato&>(v));
    });
    EXPECT_EQ(abiertas, QStringList{modelo.nombre});
}

// Adds back each sheet's own shift, since front and back are raised by different amounts: a line
// tagged 12 on a back raised by 7 prints at 5, and 5 + 7 - 12 = 0. The line must agree within
// 0.001 mm, while x may lie further right. The first sheet that matches is returned, counted from
// 0.
int hojaDe(const QList<printer::RecordedPage>& hojas, const forms::Control& control, const QString& texto) {
    const QString tag = control.Tag();
    const QPointF lugar(tag.mid(5, 3).toInt(), tag.mid(9, 3).toInt());
    for (int hoja = 0; hoja < hojas.size(); ++hoja)
        for (const printer::RecordedText& t : hojas[hoja].texts) {
            const double ajuste = ajusteDe(hojas[hoja], *control.form());
            const QPointF distancia = QPointF(t.xMm(), t.yMm() + ajuste) - lugar;
            // Further along the line where a text printed before it stood at its place.
            if (t.text == texto && distancia.x() > -0.001 && std::abs(distancia.y()) < 0.001) return hoja;
        }
    return -1;
}

void EntornoLibreria::cicloCompleto(const CasoModelo& caso) {
    const ModelSpec& modelo = *caso.modelo;
    SCOPED_TRACE(modelo.nombre);
    const DestinosRelleno& d = modelo.relleno;
    porLaEntrada(modelo, [&](VentanaContrato& v) {
        tecleaYDeja(v, 1, "12");
        // Leaving the box has padded the code to five digits and chosen the later of the worker's
        // two situations.
        EXPECT_EQ(cajas(v, 1, 2), QStringList({"00012", "002"}));
        EXPECT_EQ(cajas(v, d.cuentaCotizacion, d.cuentaCotizacion + 2), QStringList({"31", "1234567", "76"}));
        EXPECT_EQ(testkit::boxText(v, d.nombreTrabajador), QString::fromUtf8(caso.nombre));
        EXPECT_EQ(testkit::boxText(v, d.domicilioTrabajador), "CL Estafeta 3  1 B");
        EXPECT_EQ(testkit::boxText(v, d.representante), "Ana Goñi Arrieta");
        EXPECT_EQ(testkit::boxText(v, d.razonSocial), "Talleres Zubiri, S.L.");
        EXPECT_EQ(testkit::boxText(v, d.domicilioCentro), "Polígono Landaben, calle C 4");

        tecleaYDeja(v, 3, "010203");
        // These boxes lie on both sides of the break between the sheets and at both ends of the
        // clauses. Their accented letters must also come back from the table unchanged.
        const std::pair<int, const char*> tecleadas[] = {{caso.ultimaCaja, "Ñ"},
                                                         {caso.ultimaCaja + 1, "Ü"},
                                                         {modelo.primeraClausula, "Primera línea"},
                                                         {modelo.ultimaClausula, "Décima línea"},
                                                         {modelo.cajas, "03"}};
        for (const auto& [caja, texto] : tecleadas) testkit::setBox(v, caja, QString::fromUtf8(texto));
        // Taken before the save, which empties every box. The same texts are then compared with
        // the stored row and with the recalled contract.
        const QStringList enPantalla = cajas(v, 1, modelo.cajas);
        testkit::press(v, "Grabar");
        EXPECT_EQ(mensajes.prompts(), QStringList());
        EXPECT_EQ(cajas(v, 1, modelo.cajas), QStringList(modelo.cajas));
        EXPECT_EQ(contratos(modelo), std::vector<QStringList>{enPantalla});

        // The three boxes form the key, and the contract is back on screen once the third is left.
        // The short 12 and 2 must become 00012 and 002 for it to be found.
        tecleaYDeja(v, 1, "12");
        tecleaYDeja(v, 2, "2");
        tecleaYDeja(v, 3, "010203");
        EXPECT_EQ(cajas(v, 1, modelo.cajas), enPantalla);

        const QList<printer::RecordedPage> hojas = hojasImpresas(v);
        EXPECT_EQ(mensajes.prompts(), QStringList());
        // A failure here leaves only the lambda, not cicloCompleto.
        ASSERT_EQ(hojas.size(), 2);
        const auto caja = [&](int i) -> const forms::Control& { return v.control("Text1", i); };
        const auto rotulo = [&](int i) -> const forms::Control& { return v.control("Label1", i); };
        EXPECT_EQ(hojaDe(hojas, caja(d.nombreTrabajador), QString::fromUtf8(caso.nombre)), 0);
        EXPECT_EQ(hojaDe(hojas, caja(caso.ultimaCaja), "Ñ"), 0);
        EXPECT_EQ(hojaDe(hojas, caja(caso.ultimaCaja + 1), "Ü"), 1);
        EXPECT_EQ(hojaDe(hojas, caja(modelo.primeraClausula), "Primera línea"), 1);
        // The comparison serves as the expected sheet: with ultimoRotulo at 40, caption 40 gives
        // false, sheet 0, and caption 41 gives true, sheet 1.
        for (int i : {caso.ultimoRotulo, caso.ultimoRotulo + 1})
            EXPECT_EQ(hojaDe(hojas, rotulo(i), rotulo(i).prop("Caption").toString()), i > caso.ultimoRotulo)
                << i;
        for (const printer::RecordedPage& hoja : hojas) EXPECT_FALSE(hoja.textList().contains("00012"));

        const QList<printer::RecordedPage> basica = hojasImpresas(v, true);
        ASSERT_EQ(basica.size(), 2);
        EXPECT_EQ(hojaDe(basica, caja(d.nombreTrabajador), QString::fromUtf8(caso.nombre)), 0);
        // Finding each box on the full contract first proves its text and place, so -1 on the
        // basic copy means that it was left out.
        for (int i : {d.afiliacion, d.nacimiento, d.dniTrabajador, d.domicilioTrabajador}) {
            EXPECT_EQ(hojaDe(hojas, caja(i), testkit::boxText(v, i)), 0) << i;
            EXPECT_EQ(hojaDe(basica, caja(i), testkit::boxText(v, i)), -1) << i;
        }
        EXPECT_EQ(hojaDe(basica, caja(caso.ultimaCaja), "Ñ"), 0);
        EXPECT_EQ(hojaDe(basica, caja(caso.ultimaCaja + 1), "Ü"), 1);
    });
}

QString EntornoLibreria::nombreTras(const ModelSpec& modelo, const char* trabajador, ViaTrabajador via) {
    auto v = abre(modelo);
    switch (via) {
    case ViaTrabajador::Tecleado:
        tecleaYDeja(*v, 1, QString::fromLatin1(trabajador));
        break;
    case ViaTrabajador::ListaDesdeOtraCaja:
        // The empty worker box keeps the focus once.
        testkit::enterBox(*v, 40);
        // This second move succeeds, so the list opens while box 40 has the focus.
        testkit::enterBox(*v, 40);
        testkit::pickFromLookup([&] { QTest::mouseClick(v->control("Image1", 1).widget(), Qt::LeftButton); },
                                QString::fromLatin1(trabajador));
        break;
    case ViaTrabajador::ListaDesdeSuCaja:
        // The key goes to the box in use, so the worker's box is entered before F2.
        testkit::enterBox(*v, 1);
        testkit::pickFromLookup([&] { testkit::pressKey(*v, Qt::Key_F2); }, QString::fromLatin1(trabajador));
        break;
    }
    return testkit::boxText(*v, modelo.relleno.nombreTrabajador);
}

void EntornoLibreria::nombresSegun(const std::vector<CasoNombre>& casos) {
    namespace F = campos::TrabajadoresFijo;
    // None of these workers has a row in TrabajadoresVar. 00022 has an empty second surname while
    // 00023 gives no surname fields, so an empty field and an absent one are both tried.
    tabla(ranuras::TrabajadoresFijo,
          {testkit::rowWith(
               {{F::campo0, "00021"}, {F::campo1, "PEREZ"}, {F::campo2, "LOPEZ"}, {F::campo3, "JUAN"}}),
           testkit::rowWith({{F::campo0, "00022"}, {F::campo1, "ROS"}, {F::campo2, ""}, {F::campo3, "EVA"}}),
           testkit::rowWith({{F::campo0, "00023"}, {F::campo3, "ANA"}}),
           testkit::rowWith({{F::campo0, "00024"},
                             {F::campo1, "ALVAREZ DE TOLEDO"},
                             {F::campo2, "RUIZ"},
                             {F::campo3, "ANA BELEN"}})});
    for (const CasoNombre& c : casos)
        EXPECT_EQ(nombreTras(c.modelo, c.trabajador, c.via), QString::fromUtf8(c.nombre))
            << c.modelo.nombre << " " << c.trabajador << " " << int(c.via);
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

void EntornoLibreria::borrarSinContratoLoDice() {
    for (const ModelSpec* modelo : libreria_.modelos()) {
        // Each model gets a new recorder; with a shared one the second model would find two
        // prompts instead of one.
        forms::ScriptedMessages vistos;
        auto v = abre(*modelo);
        // Leaving box 1 also fills the situation, so the date alone completes the key.
        tecleaYDeja(*v, 1, "12");
        tecleaYDeja(*v, 3, "010203");
        testkit::press(*v, "Borrar");
        EXPECT_EQ(vistos.prompts(), QStringList{"No existe el Registro que se pretende borrar"})
            << modelo->nombre;
    }
}

void EntornoLibreria::botonesSeExplicanAlPasar() {
    const std::pair<const char*, const char*> ayudas[] = {{"Grabar", " Graba los datos del modelo "},
                                                          {"Salir", " Salir sin grabar los cambios "},
                                                          {"cmdClausulas", "Traspasa Cláusulas"}};
    for (const ModelSpec* modelo : libreria_.modelos()) {
        auto v = abre(*modelo);
        for (const auto& [boton, ayuda] : ayudas) {
            forms::Control& control = v->control(QString::fromLatin1(boton));
            // The hint is read only after the event has been fired. The blanks around the first
            // two texts are part of the comparison.
            control.fire(forms::Evento::MouseMove);
            EXPECT_EQ(control.ToolTipText(), QString::fromUtf8(ayuda)) << modelo->nombre << " " << boton;
        }
    }
}

void EntornoLibreria::cadaHojaSeLee() {
    // The qualified name is needed: here the plain one finds this method, which takes no arguments
    // and hides the free function.
    mudral::prueba::cadaHojaSeLee(estado(), libreria_.modelos(),
                                  [&](const ModelSpec& modelo) { return abre(modelo); });
}

void EntornoLibreria::cadaPaginaSeVeEntera() {
    const QString carpeta = qEnvironmentVariable("TOVEL_SMOKE_SHOTS");
    for (const ModelSpec* modelo : libreria_.modelos()) {
        auto v = abre(*modelo);
        auto& barra = v->get<forms::ScrollBar>("VScroll1");
        // The bar's value falls as the page scrolls. Starting at 0 with a Max of -20000, pie is
        // -19000 and the stops are 0, -6500, -13000 and -19000. The layout is checked before the
        // test for the end, so the last stop is checked too.
        for (int pagina = 0;; ++pagina) {
            EXPECT_EQ(forms::layoutFaults(*v), QStringList()) << modelo->nombre << " " << pagina;
            if (!carpeta.isEmpty())
                v->grab().save(QStringLiteral("%1/%2_%3.png").arg(carpeta, modelo->layout).arg(pagina));
            // The document's last steps lift its foot behind the button bar, where nothing of it shows.
            const int pie = barra.Max() + 1000;
            if (barra.Value() <= pie) break;
            barra.SetValue(std::max(pie, barra.Value() - 6500));
        }
    }
}

EntradaLibreria::EntradaLibreria(const LibreriaContratos& libreria)
    : EntornoLibreria(libreria), entrada(libreria.claseId) {
    // MiT and ObjEstadol are references into entrada, so what is set here is what entrada.call
    // hands over. The base constructor has already filled the tables.
    MiT = estado().MiT;
    ponSesionDeContratos(*ObjEstadol);
}

void EntradaLibreria::abrenPorSuNombre(const std::vector<NombreQueAbre>& casos) {
    for (const NombreQueAbre& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Set again in each round, since a window opened in the round before leaves P.
        ObjEstadol->setEUROS("E");
        EXPECT_EQ(entrada.call(c.nombre,
                               [&](forms::Ventana& v) {
                                   estado().IndicadorEuros = QStringLiteral("P");
                                   v.Unload();
                               }),
                  c.abre);
        // A name that opens nothing never runs the callback, so E stays; otherwise the P set on
        // the library's flag has to come back.
        EXPECT_EQ(ObjEstadol->EUROS(), c.abre.isEmpty() ? "E" : "P");
    }
    EXPECT_EQ(mensajes.prompts(), QStringList());
    namespace activa = records::empresa_activa;
    const files::Record& r = estado().RegEmpresaActiva;
    EXPECT_EQ(activa::Codigo.lee(r), "00001");
    // The name has 21 characters, so 32 blanks follow it to make 53.
    EXPECT_EQ(activa::Nombre.lee(r), QString("Talleres Zubiri, S.L.").leftJustified(53));
    EXPECT_EQ(activa::Anio.lee(r), "01");
}

void EntradaLibreria::unPasoQueFallaSePasaPorAlto(const ModelSpec& primero, const ModelSpec& segundo) {
    const store::Tabla tablaPrimero = estado().tabla(primero.tabla);
    // Only slots 0 to 300 remain. The comparison below proves something only if primero keeps its
    // table in a later slot, so the caller must pass such a model.
    MiT.resize(301);
    EXPECT_EQ(entrada.call(primero.nombre, [](forms::Ventana& v) { v.Unload(); }),
              QStringList{primero.nombre});
    EXPECT_EQ(estado().tabla(primero.tabla), tablaPrimero);

    // This empties the entry's own pointer, so the next call gets no session object; MiT is still
    // the short array.
    ObjEstadol.reset();
    EXPECT_EQ(entrada.call(segundo.nombre, [](forms::Ventana& v) { v.Unload(); }),
              QStringList{segundo.nombre});
    EXPECT_EQ(records::empresa_activa::Codigo.lee(estado().RegEmpresaActiva), "00001");
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

void EntradaLibreria::unaVentanaQueNoCargaNoSeMuestra(const ModelSpec& modelo) {
    // The missing data folder is what makes the load fail, so the test stops if it cannot be
    // removed.
    ASSERT_TRUE(QDir(programa.dataFolder()).removeRecursively());
    ObjEstadol->setEUROS("P");
    EXPECT_EQ(entrada.call(modelo.nombre), QStringList());
    // The count must hold before the first prompt is read.
    ASSERT_EQ(mensajes.prompts().size(), 1);
    EXPECT_TRUE(mensajes.prompts()[0].startsWith("76  ")) << mensajes.prompts()[0].toStdString();
    EXPECT_EQ(ObjEstadol->EUROS(), "P");
}

} // namespace mudral::prueba
