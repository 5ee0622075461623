// The diskette window opened by the summary window's diskette button: its boxes and keys, the generation in
// both presentations, the exit step on every way out, and the printout of the file on the diskette.
#include "entorno_resumen.h"

#include "taxforms/mod_disco.h"

#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/lookup_pick.h"
#include "testkit/window_actions.h"

#include "platform/runtime/dates.h"

#include "platform/forms/buttons.h"
#include "platform/forms/modal.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>

namespace fiscarn::prueba {
namespace {

namespace generales = records::datos_generales;

class Disco : public EntornoResumen {
protected:
    // The diskette window from the summary window's button, used by `usuario` and then left as it is: what
    // the user leaves open is closed as the close box closes it.
    void disco(const std::function<void(ModDisco&)>& usuario) {
        abre([&](M190Pa01& hoja) {
            forms::InterceptModal intercepta([&](forms::Ventana& v) {
                vistas << v.Name();
                usuario(dynamic_cast<ModDisco&>(v));
            });
            testkit::press(hoja, "Disco");
        });
    }

    QByteArray fichero(const QString& anio = "2001") const {
        QFile f(programa.path("disqueteA/RT" + anio));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void codigo(ModDisco& v, int caja, const QString& texto) {
        testkit::enterBox(v, caja);
        testkit::setBox(v, caja, texto);
        testkit::pressKey(v, Qt::Key_Tab);
    }

    void lineasPapel(const QString& lineas) {
        files::Record registro = records::leeRegistro(datos, generales::Fichero);
        generales::LineasPapel.graba(registro, lineas);
        records::grabaRegistro(datos, generales::Fichero, registro);
    }

    QStringList vistas;
};

TEST_F(Disco, TheBoxesTheRangeAndTheKeys) {
    disco([&](ModDisco& v) {
        EXPECT_EQ(v.Caption(), "Generación del 190 en Disco");
        EXPECT_TRUE(v.get<forms::OptionButton>("Presentacion", 0).Value());
        for (int caja = 1; caja <= 4; ++caja) EXPECT_EQ(testkit::boxText(v, caja), "") << caja;
        EXPECT_EQ(testkit::boxText(v, 5), "2001") << "the year of the tax-forms database in use";
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 1));
        // One company per diskette: the last company repeats the first, and its box takes no keys.
        EXPECT_TRUE(v.get<forms::TextBox>("Text1", 3).Locked());
        codigo(v, 1, "1");
        EXPECT_EQ(testkit::boxText(v, 1), "00001");
        EXPECT_EQ(testkit::boxText(v, 2), "Construcciones Pérez, S.L.");
        EXPECT_EQ(testkit::boxText(v, 3), "00001");
        EXPECT_EQ(testkit::boxText(v, 4), "Construcciones Pérez, S.L.");
        testkit::setBox(v, 3, "2");
        EXPECT_EQ(testkit::boxText(v, 3), "00001");
        // Several companies: the codes apart; a code above every company empties its boxes and keeps the
        // focus.
        v.get<forms::OptionButton>("Presentacion", 1).SetValue(true);
        EXPECT_FALSE(v.get<forms::TextBox>("Text1", 3).Locked());
        codigo(v, 3, "2");
        EXPECT_EQ(testkit::boxText(v, 4), "Talleres Dos");
        codigo(v, 3, "9");
        EXPECT_EQ(testkit::boxText(v, 3), "");
        EXPECT_EQ(testkit::boxText(v, 4), "");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 3));
        // An empty first code is the first company; the lookup of the last one, and a cancelled lookup.
        codigo(v, 1, "");
        EXPECT_EQ(testkit::boxText(v, 1), "00001");
        testkit::pickFromLookup([&] { testkit::press(v, "Image1", 3); }, "Talleres");
        EXPECT_EQ(testkit::boxText(v, 3), "00002");
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 5)) << "on to the year";
        testkit::pickFromLookup([&] { testkit::press(v, "Image1", 3); }, "");
        EXPECT_EQ(testkit::boxText(v, 3), "00002") << "a cancelled lookup changes nothing";
        // Up from the first code goes to the chosen presentation; from another box, one control back.
        testkit::enterBox(v, 1);
        testkit::pressKey(v, Qt::Key_Up);
        EXPECT_EQ(v.ActiveControl(), &v.control("Presentacion", 1));
        testkit::enterBox(v, 5);
        testkit::pressKey(v, Qt::Key_Up);
        EXPECT_EQ(v.ActiveControl(), &v.control("Text1", 3));
        for (const auto& [boton, ayuda] :
             {std::pair{"Genera", " Genera el disco "}, std::pair{"Impresora", " Impresión del modelo "},
              std::pair{"Salir", " Regresar al menu anterior  "}}) {
            v.control(boton).fire(forms::Evento::MouseMove);
            EXPECT_EQ(v.control(boton).ToolTipText(), ayuda);
        }
        testkit::pressKey(v, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
    });
    EXPECT_EQ(vistas, QStringList{"ModDisco"});
    EXPECT_EQ(mensajes.prompts(), QStringList());
}

// One company, generated and printed on 72 lines: the heading, the declarant's block and a line per payee.
// The company's sheet, stored in automatic mode with 4500, says what the file says, 4501 (the mend: the sheet
// kept 4500 and the file carried 4501, without a word).
TEST_F(Disco, TheIndividualFileAndItsPrintout) {
    lineasPapel("72");
    disco([&](ModDisco& v) {
        codigo(v, 1, "1");
        testkit::typeInto(v, 5, "2001");
        testkit::press(v, "Genera");
        EXPECT_FALSE(v.control("Label2").Visible());
        testkit::press(v, "Impresora");
        testkit::press(v, "Salir");
    });
    EXPECT_EQ(mensajes.prompts(), QStringList{"Se ha grabado el fichero " +
                                              QDir::toNativeSeparators(programa.path("disqueteA/RT2001"))});
    const QByteArray bytes = fichero();
    ASSERT_EQ(bytes.size(), 4 * 252);
    EXPECT_EQ(bytes.left(17), "11902001B12345674");
    EXPECT_EQ(fila(ranuras::C190, "00001", 23).mid(campos::C190::campo11, 3),
              (QStringList{"3", "4501", "675"}));
    ASSERT_EQ(impresora->documents().size(), 1);
    const auto& paginas = impresora->documents().back().pages;
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_EQ(paginas[0].setup.paperHeight, 17285);
    EXPECT_EQ(paginas[0].setup.paperWidth, 11909);
    QStringList lineas;
    for (const printer::RecordedText& t : paginas[0].texts)
        lineas << QStringLiteral("%1 %2 %3")
                      .arg(std::lround(t.yMm() / 4.233333334))
                      .arg(std::lround(t.xMm()))
                      .arg(t.text.trimmed());
    const QStringList titulosPerceptor = {
        "8 1 CLAVE",        "8 10 SUB CL",     "8 20 N.I.F.",      "8 37 APELLIDOS Y NOMBRE O RAZON SOCIAL",
        "8 98 PERCEPCION",  "8 117 RETENCION", "8 135 VALORACION", "8 155 ING.CUENTA",
        "8 174 ING.REPERC", "8 191 DEVENGO"};
    const auto perceptor = [](int linea, const char* clave, const char* nif, const char* importes) {
        const QStringList i = QString::fromLatin1(importes).split(u' ');
        const QString l = QString::number(linea) + u' ';
        return QStringList{l + "1 " + clave,  l + "10 00",       l + "20 " + nif,   l + "37 PERCEPTOR " + nif,
                           l + "100 " + i[0], l + "119 " + i[1], l + "138 " + i[2], l + "157 " + i[3],
                           l + "177 " + i[4], l + "195 0000"};
    };
    EXPECT_EQ(lineas,
              QStringList({"0 30 IMPRESION DEL CONTENIDO DEL DISCO DEL 190", "1 1 EJERCICIO.:2001",
                           "3 1 DATOS DEL RETENEDOR - CARATULA", "4 1 N.I.F.",
                           "4 20 APELLIDOS Y NOMBRE O RAZON SOCIAL", "4 100 PERCEPTORES",
                           "4 130 S IMP. DINERARIAS", "4 165 IMP. RETENCION.", "5 1 B12345674",
                           "5 20 CONSTRUCCIONES P REZ  S L", "5 100 000000003", "5 130 000000000004501",
                           "5 165 000000000000675", "7 1 DATOS DEL PERCEPTOR - RELACIONADOS"}) +
                  titulosPerceptor +
                  perceptor(9, "A", "11111111H", "00001000 00000150 00000200 00000000 00000000") +
                  perceptor(10, "B", "11111111H", "00000501 00000000 00000000 00000030 00000000") +
                  perceptor(11, "A", "22222222J", "00002800 00000495 00000000 00000000 00000000"));
    const printer::RecordedText& titulo = paginas[0].texts.front();
    EXPECT_EQ((std::tuple{titulo.font.name, titulo.font.size, titulo.font.underline}),
              (std::tuple{QString("Arial"), 12.0f, true}));
}

// The declarant's count and totals of a file, and the payee records after it as written (each amount signed
// by its mark): how many payees, their money and kind, their withholdings and payments on account.
std::array<std::array<long long, 3>, 2> declaranteYSusPerceptores(const QByteArray& fichero) {
    const auto cifras = [](const QByteArray& registro, int desde, int ancho) {
        return registro.mid(desde - 1, ancho).toLongLong();
    };
    const auto conSigno = [&](const QByteArray& registro, int signo, int ancho) {
        return (registro.at(signo - 1) == 'N' ? -1 : 1) * cifras(registro, signo + 1, ancho);
    };
    std::array<std::array<long long, 3>, 2> totales{};
    for (qsizetype i = 0; i + 252 <= fichero.size(); i += 252) {
        const QByteArray r = fichero.mid(i, 250);
        if (r.startsWith('1')) totales[0] = {cifras(r, 136, 9), conSigno(r, 145, 15), cifras(r, 161, 15)};
        if (r.startsWith('2'))
            totales[1] = {totales[1][0] + 1, totales[1][1] + conSigno(r, 81, 13) + conSigno(r, 108, 13),
                          totales[1][2] + cifras(r, 95, 13) + cifras(r, 122, 13)};
    }
    return totales;
}

// Payees whose cents round up, the year after theirs: the sheet's totals, the diskette's declarant record
// and the laser return's are the sums of the payee records as they are written (the mend: the year's amounts
// were rounded once, 5711 and 822 against payee records of 5712 and 823, which a check that adds the payee
// records up refuses).
TEST_F(Disco, TheSheetAndTheFilesCarryTheSumsOfThePayeeRecordsAsWritten) {
    namespace M = campos::Man190;
    dao::Recordset& perceptores = *MiT[ranuras::Man190];
    for (const auto& [nif, importes] : std::vector<std::pair<QString, std::map<int, QString>>>{
             {"44444444A", {{M::campo7, "1778,50"}, {M::campo8, "266,50"}}},
             {"55555555K",
              {{M::campo7, "1557,50"}, {M::campo8, "233,50"}, {M::campo9, "100,50"}, {M::campo10, "15,50"}}},
             {"66666666Q", {{M::campo7, "1574,48"}, {M::campo8, "236,40"}}}}) {
        perceptores.AddNew();
        for (const auto& [campo, valor] : std::map<int, QString>{{M::campo0, "00002"},
                                                                 {M::campo1, nif},
                                                                 {M::campo2, "2001"},
                                                                 {M::campo3, "A"},
                                                                 {M::campo4, "00"},
                                                                 {M::campo5, "1"},
                                                                 {M::campo6, "PERCEPTOR " + nif}})
            perceptores.setValue(campo, valor);
        for (const auto& [campo, valor] : importes) perceptores.setValue(campo, valor);
        perceptores.Update();
    }
    sesion->setFecha(rt::DateSerial(2002, 1, 21));
    programasDePrueba();
    abre([&](M190Pa01& v) {
        eligeEmpresa(v, "2");
        teclea(v, {{5, "2001"}, {36, "Ana Gil"}});
        EXPECT_EQ(cajas(v, 27, 29), (QStringList{"4", "5712", "823"}));
        testkit::press(v, "Grabar");
        eligeEmpresa(v, "2");
        forms::InterceptModal intercepta([&](forms::Ventana& d) {
            auto& disquete = dynamic_cast<ModDisco&>(d);
            codigo(disquete, 1, "2");
            testkit::typeInto(disquete, 5, "2001");
            testkit::press(disquete, "Genera");
            testkit::press(disquete, "Salir");
        });
        testkit::press(v, "Disco");
        testkit::press(v, "Laser");
    });
    EXPECT_EQ(fila(ranuras::C190, "00002", 23).mid(campos::C190::campo11, 3),
              (QStringList{"4", "5712", "823"}));
    const std::array<long long, 3> esperados{4, 5712, 823};
    for (const auto& [nombre, fichero] :
         {std::pair{"RT2001", this->fichero()}, std::pair{"TP2001", programa.readFile("IPDF2000/TP2001")}}) {
        const auto [declarante, perceptoresEscritos] = declaranteYSusPerceptores(fichero);
        EXPECT_EQ(declarante, esperados) << nombre;
        EXPECT_EQ(perceptoresEscritos, esperados) << nombre;
    }
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{grabada("00002 (Talleres Dos)"),
                           "Se ha grabado el fichero " +
                               QDir::toNativeSeparators(programa.path("disqueteA/RT2001")),
                           grabada("00002 (Talleres Dos)")}));
}

// A payee's yearly amounts drawn for the sheet's sums: in cents, by the payee row's monthly columns (cash,
// withholding, value in kind, payment on account made), each in one month.
struct PerceptorSorteado {
    QString nif;
    std::array<long long, 4> centimos;
    std::array<int, 4> meses;
};

// Whole units, halves away from zero, as the records carry an amount.
long long unidades(long long centimos) {
    const long long absoluto = (std::llabs(centimos) + 50) / 100;
    return centimos < 0 ? -absoluto : absoluto;
}

QString conComa(long long centimos) {
    return (centimos < 0 ? QStringLiteral("-") : QString()) + QString::number(std::llabs(centimos) / 100) +
           u',' + QString::number(std::llabs(centimos) % 100).rightJustified(2, u'0');
}

// What the sheet's boxes show of a sum: the whole number, empty for 0.
QString enCaja(long long valor) {
    return valor == 0 ? QString() : QString::number(valor);
}

// The sheet of a company whose payees' perceptions add up to either sign, from the window as the user meets
// it: the totals the window fills, the sheet it stores, the diskette file RT2001 and the sheet the diskette
// squares to it (shown at once in the window, so that its next save stores those), the sheet printed on
// paper and the laser return TP2001 all carry one set of sums, those of the payee records as written, a
// negative perception total with its sign ("N" at 145 in both files). The first set is the payees -300 and
// +100 (the mend: the sheet kept 1, 700 and 70 whenever a sum was negative, while both files said 2, N200
// and 30; and a sheet the diskette squared to 4501 was shown, and saved again, as 4500).
TEST_F(Disco, TheWindowTheSheetThePaperAndTheFilesCarryOneSetOfSums) {
    namespace M = campos::Man190;
    namespace C = campos::C190;
    std::mt19937 azar(20261231);
    const auto sorteo = [&](int cual) {
        std::vector<PerceptorSorteado> perceptores;
        if (cual == 0)
            return std::vector<PerceptorSorteado>{{"44444444A", {-30000, 0, 0, 0}, {1, 1, 1, 1}},
                                                  {"55555555K", {10000, 3000, 0, 0}, {2, 2, 2, 2}}};
        const int cuantos = 1 + int(azar() % 4);
        for (int p = 0; p < cuantos; ++p) {
            PerceptorSorteado r{QStringLiteral("%1T").arg(10000000 + p), {}, {}};
            for (int columna = 0; columna < 4; ++columna) {
                // Cash and value in kind of either sign, withholdings and payments on account never below 0.
                const bool conSigno = columna == 0 || columna == 2;
                const long long importe = (long long)(azar() % 50000000) * (azar() % 3 == 0 ? 0 : 1);
                r.centimos[std::size_t(columna)] = conSigno && azar() % 2 == 0 ? -importe : importe;
                r.meses[std::size_t(columna)] = 1 + int(azar() % 12);
            }
            perceptores.push_back(r);
        }
        return perceptores;
    };
    programasDePrueba();
    // A printer of its own: the printing library keeps the device of a name it printed on before.
    const auto papel = std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora de las sumas"));
    const printer::PrintersOverride impresoras{{papel}, 0};
    dao::Recordset& tabla = *MiT[ranuras::Man190];
    const auto ponPerceptores = [&](const std::vector<PerceptorSorteado>& perceptores) {
        MiBD->Execute("DELETE FROM Man190 WHERE campo0 = '00002'");
        for (const PerceptorSorteado& r : perceptores) {
            tabla.AddNew();
            for (const auto& [campo, valor] : std::map<int, QString>{{M::campo0, "00002"},
                                                                     {M::campo1, r.nif},
                                                                     {M::campo2, "2001"},
                                                                     {M::campo3, "A"},
                                                                     {M::campo4, "00"},
                                                                     {M::campo5, "1"},
                                                                     {M::campo6, "PERCEPTOR " + r.nif}})
                tabla.setValue(campo, valor);
            for (int columna = 0; columna < 4; ++columna)
                if (r.centimos[std::size_t(columna)] != 0)
                    tabla.setValue(M::campo7 + 6 * (r.meses[std::size_t(columna)] - 1) + columna,
                                   conComa(r.centimos[std::size_t(columna)]));
            tabla.Update();
        }
    };
    const auto sumas = [](const std::vector<PerceptorSorteado>& perceptores) {
        std::array<long long, 3> s{(long long)perceptores.size(), 0, 0};
        for (const PerceptorSorteado& r : perceptores) {
            s[1] += unidades(r.centimos[0]) + unidades(r.centimos[2]);
            s[2] += unidades(r.centimos[1]) + unidades(r.centimos[3]);
        }
        return s;
    };
    const auto enCajas = [](const std::array<long long, 3>& s) {
        return QStringList{enCaja(s[0]), enCaja(s[1]), enCaja(s[2])};
    };
    for (int vuelta = 0; vuelta < 6; ++vuelta) {
        SCOPED_TRACE(vuelta);
        MiBD->Execute("DELETE FROM C190 WHERE campo1 = '00002'");
        for (const char* f : {"disqueteA/RT2001", "IPDF2000/TP2001"}) QFile::remove(programa.path(f));
        std::vector<PerceptorSorteado> perceptores = sorteo(vuelta);
        ponPerceptores(perceptores);
        // Afterwards another payee and another amount, which the stored sheet does not know yet.
        std::vector<PerceptorSorteado> despues = perceptores;
        despues.insert(despues.begin(), sorteo(1).front());
        despues.front().nif = "99999999R";
        despues.back().centimos[0] += 100;
        papel->clear();
        QStringList enVentana;
        bool recorrida = false;
        abre([&](M190Pa01& v) {
            eligeEmpresa(v, "2");
            EXPECT_EQ(cajas(v, 27, 29), enCajas(sumas(perceptores)));
            teclea(v, {{36, "Ana Gil"}});
            testkit::press(v, "Grabar");
            EXPECT_EQ(fila(ranuras::C190, "00002", 23).mid(C::campo11, 3), enCajas(sumas(perceptores)));
            ponPerceptores(despues);
            eligeEmpresa(v, "2");
            forms::InterceptModal intercepta([&](forms::Ventana& d) {
                if (auto* disquete = dynamic_cast<ModDisco*>(&d)) {
                    codigo(*disquete, 1, "2");
                    testkit::typeInto(*disquete, 5, "2001");
                    testkit::press(*disquete, "Genera");
                    testkit::press(*disquete, "Salir");
                } else {
                    testkit::press(d, "Impresora");
                }
            });
            testkit::press(v, "Disco");
            enVentana = cajas(v, 27, 29);
            testkit::press(v, "Grabar");
            eligeEmpresa(v, "2");
            testkit::press(v, "Impresora");
            EXPECT_EQ(cajas(v, 27, 29), enCajas(sumas(despues)));
            testkit::press(v, "Laser");
            recorrida = true;
        });
        ASSERT_TRUE(recorrida);
        const std::array<long long, 3> esperadas = sumas(despues);
        EXPECT_EQ(enVentana, enCajas(esperadas)) << "the window after the diskette";
        EXPECT_EQ(fila(ranuras::C190, "00002", 23).mid(C::campo11, 3), enCajas(esperadas));
        ASSERT_EQ(papel->documents().size(), 1);
        const QStringList impreso = papel->documents().back().pages.front().textList();
        for (const QString& suma : enCajas(esperadas))
            EXPECT_TRUE(suma.isEmpty() || impreso.contains(suma)) << suma.toStdString();
        for (const auto& [nombre, fichero] : {std::pair{"RT2001", this->fichero()},
                                              std::pair{"TP2001", programa.readFile("IPDF2000/TP2001")}}) {
            const auto [declarante, escritos] = declaranteYSusPerceptores(fichero);
            EXPECT_EQ(declarante, esperadas) << nombre;
            EXPECT_EQ(escritos, esperadas) << nombre;
        }
    }
    EXPECT_EQ(mensajes.prompts().filter("no es una cifra"), QStringList());
}

// A page holds lines 0 to the paper's lines less seven; the next payee goes to the top of a new page, with
// neither heading nor titles.
TEST_F(Disco, APageBreaksSevenLinesBeforeThePapersEnd) {
    QByteArray bytes = "1" + QByteArray(249, ' ') + "\r\n";
    for (int i = 0; i < 60; ++i) bytes += "2" + QByteArray(249, ' ') + "\r\n";
    QFile f(programa.path("disqueteA/RT2001"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    for (const auto& [lineas, ultima] : {std::pair{"72", 65}, std::pair{"66", 59}}) {
        lineasPapel(lineas);
        impresora->clear();
        disco([&](ModDisco& v) {
            testkit::typeInto(v, 5, "2001");
            testkit::press(v, "Impresora");
        });
        ASSERT_EQ(impresora->documents().size(), 1) << lineas;
        const auto& paginas = impresora->documents().back().pages;
        ASSERT_EQ(paginas.size(), 2) << lineas;
        const auto linea = [](const printer::RecordedText& t) { return std::lround(t.yMm() / 4.233333334); };
        EXPECT_EQ(linea(paginas[0].texts.back()), ultima) << lineas;
        EXPECT_EQ(linea(paginas[1].texts.front()), 0) << lineas;
        // Ten values a payee: those that did not fit on the first page, from line 0 on.
        EXPECT_EQ(paginas[1].texts.size(), (60 - (ultima - 8)) * 10) << lineas;
    }
}

// Several companies, generated twice, printed between, and left by the close box: the counters of both
// generations are in the file.
TEST_F(Disco, ACollectiveFileIsFinishedByTheCloseBox) {
    disco([&](ModDisco& v) {
        v.get<forms::OptionButton>("Presentacion", 1).SetValue(true);
        codigo(v, 1, "1");
        codigo(v, 3, "2");
        testkit::typeInto(v, 5, "2001");
        testkit::press(v, "Genera");
        EXPECT_EQ(fichero().mid(109, 14), "00000000000000");
        testkit::press(v, "Impresora");
        EXPECT_EQ(fichero().mid(109, 14), "00001000000003") << "the print writes the numbers so far";
        testkit::press(v, "Genera");
    });
    const QString ruta = QDir::toNativeSeparators(programa.path("disqueteA/RT2001"));
    EXPECT_EQ(mensajes.prompts(),
              (QStringList{"Se ha grabado el fichero " + ruta, "Se ha grabado el fichero " + ruta,
                           "Se han grabado en el fichero " + ruta +
                               " el número de declarantes (2) y el de perceptores (6)."}));
    const QByteArray bytes = fichero();
    EXPECT_EQ(bytes.size(), 9 * 252) << "a presenter, then the company twice with its three payees";
    EXPECT_EQ(bytes.mid(109, 14), "00002000000006");
    ASSERT_EQ(impresora->documents().size(), 1);
    EXPECT_TRUE(impresora->documents().back().pages[0].textList().contains("DATOS DEL PRESENTADOR"));
}

// A press of the generate button that arrives while a generation goes (queued before its pending events are
// let through) starts nothing: the buttons are disabled meanwhile and given back; the file holds the company
// once.
TEST_F(Disco, ASecondPressDuringAGenerationStartsNothing) {
    QStringList durante;
    disco([&](ModDisco& v) {
        v.get<forms::OptionButton>("Presentacion", 1).SetValue(true);
        codigo(v, 1, "1");
        codigo(v, 3, "1");
        testkit::typeInto(v, 5, "2001");
        QTimer::singleShot(0, &v, [&] {
            for (const char* boton : {"Genera", "Impresora", "Salir"})
                if (!v.control(boton).Enabled()) durante << boton;
            v.control("Genera").fire(forms::Evento::Click);
            testkit::press(v, "Salir");
        });
        testkit::press(v, "Genera");
        EXPECT_TRUE(v.isVisible()) << "the exit waited for the generation";
        EXPECT_TRUE(v.control("Genera").Enabled());
        testkit::press(v, "Salir");
    });
    EXPECT_EQ(durante, (QStringList{"Genera", "Impresora", "Salir"}));
    EXPECT_EQ(fichero().size(), 5 * 252) << "the presenter, the company and its three payees, once";
    EXPECT_EQ(fichero().mid(109, 14), "00001000000003");
}

// An individual generation over the collective file this opening still has open asks first: Cancel keeps
// the collective file and its run, OK replaces it.
TEST_F(Disco, AnIndividualFileOverTheOpenCollectiveOneAsksFirst) {
    disco([&](ModDisco& v) {
        v.get<forms::OptionButton>("Presentacion", 1).SetValue(true);
        codigo(v, 1, "1");
        codigo(v, 3, "1");
        testkit::typeInto(v, 5, "2001");
        testkit::press(v, "Genera");
        const QByteArray colectivo = fichero();
        v.get<forms::OptionButton>("Presentacion", 0).SetValue(true);
        mensajes.answer(forms::vbCancel);
        testkit::press(v, "Genera");
        EXPECT_EQ(fichero(), colectivo);
        mensajes.answer(forms::vbOK);
        testkit::press(v, "Genera");
        EXPECT_EQ(fichero().left(1), "1") << "the individual file, without a presenter";
        testkit::press(v, "Salir");
    });
    const QString ruta = QDir::toNativeSeparators(programa.path("disqueteA/RT2001"));
    const QString pregunta =
        "La presentación colectiva del fichero " + ruta +
        " sigue abierta. ¿Desea sustituirla por la presentación individual? Las empresas "
        "grabadas en ella se perderán.";
    EXPECT_EQ(mensajes.prompts(), (QStringList{"Se ha grabado el fichero " + ruta, pregunta, pregunta,
                                               "Se ha grabado el fichero " + ruta}));
    EXPECT_EQ(mensajes.messages()[1].style, forms::vbOKCancel + forms::vbQuestion + forms::vbDefaultButton2);
    EXPECT_EQ(fichero().size(), 4 * 252);
}

// What refuses a generation is told and leaves the diskette as it was; a print that cannot read the
// diskette is told and keeps the window; a missing file prints the heading alone and is not made.
TEST_F(Disco, FailuresAreToldAndLoseNothing) {
    disco([&](ModDisco& v) {
        codigo(v, 1, "2");
        testkit::typeInto(v, 5, "2001");
        testkit::press(v, "Genera");
        testkit::typeInto(v, 5, "01");
        testkit::press(v, "Genera");
        testkit::press(v, "Impresora");
        EXPECT_TRUE(v.isVisible());
        QFile::remove(programa.path("disqueteA"));
        QDir(programa.path("disqueteA")).removeRecursively();
        testkit::press(v, "Impresora");
        EXPECT_TRUE(v.isVisible());
        testkit::press(v, "Salir");
    });
    ASSERT_EQ(mensajes.prompts().size(), 3);
    EXPECT_TRUE(mensajes.prompts()[0].contains("hoja resumen")) << mensajes.prompts()[0].toStdString();
    EXPECT_TRUE(mensajes.prompts()[1].contains("cuatro cifras")) << mensajes.prompts()[1].toStdString();
    EXPECT_TRUE(mensajes.prompts()[2].startsWith("71")) << mensajes.prompts()[2].toStdString();
    EXPECT_TRUE(fichero("01").isEmpty());
    ASSERT_EQ(impresora->documents().size(), 1) << "the print of the missing file";
    EXPECT_EQ(impresora->documents().back().pages[0].textList(),
              QStringList({"IMPRESION DEL CONTENIDO DEL DISCO DEL 190", "EJERCICIO.:01"}));
}

} // namespace
} // namespace fiscarn::prueba
