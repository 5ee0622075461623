// The road of form 190 from the "Hacienda" menu with the real libraries, in a company of 2002 created from
// the menu, while the working date lies in another year: the transfer of the payroll history, then the
// payee window, its summary sheet saved and the diskette file generated from it, read as the agency reads it.
#include "hacienda_instalada.h"

#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include "general/core/estado_general.h"

#include "platform/dao/recordset.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"

#include <QDir>
#include <QFile>

namespace app::prueba {
namespace {

class Hacienda190Disco : public HaciendaInstalada {
protected:
    Hacienda190Disco()
        : HaciendaInstalada({"Estadol", "Marcoll", "Firmex", "Vistor", "Lookra", "Fiscarn", "Consultas",
                             "Retenz", "Impresion", "Obrant"}) {
        files::Record generales(general::LongitudRegDatosGenerales);
        records::datos_generales::LineasPapel.graba(generales, "66");
        disqueteEnA(generales);
    }

    // Hacienda › form 190: the summary sheet of company 7 saved from the payee window and the diskette file
    // of 2002 generated from it; the file's path.
    QString generaDisquete() {
        EXPECT_EQ(desdeElMenu("mnu_anuales_190",
                              [](forms::Ventana& v) {
                                  if (v.Name() == u"M190Ma01") {
                                      testkit::press(v, "Caratula");
                                      testkit::press(v, "Salir");
                                  } else if (v.Name() == u"M190PA01") {
                                      testkit::typeInto(v, 4, "7");
                                      testkit::enterBox(v, 5);
                                      testkit::typeInto(v, 36, "Inaki Zubiri");
                                      testkit::press(v, "Grabar");
                                      testkit::press(v, "Disco");
                                      testkit::press(v, "Salir");
                                  } else {
                                      testkit::typeInto(v, 1, "7");
                                      testkit::enterBox(v, 5);
                                      testkit::typeInto(v, 5, "2002");
                                      testkit::press(v, "Genera");
                                      testkit::press(v, "Salir");
                                  }
                              }),
                  (QStringList{"M190Ma01", "M190PA01", "ModDisco"}));
        return programa.path("disqueteA/RT2002");
    }

    // The payee record of the file at `ruta`, which holds the declarant's and one payee's.
    static QByteArray perceptorDe(const QString& ruta) {
        QFile fichero(ruta);
        EXPECT_TRUE(fichero.open(QIODevice::ReadOnly)) << ruta.toStdString();
        const QByteArray bytes = fichero.readAll();
        EXPECT_EQ(bytes.size(), 2 * 252) << "the declarant and its payee";
        return bytes.mid(252, 250);
    }
};

// A worker with a son born in 1998, paid in February and March of 2002 with 92,12 and 40,5 of social
// security; the transfer made from a working date of 2026, as a form 190 of an earlier year is made.
TEST_F(Hacienda190Disco, TheDisketteFileOfATransferCarriesTheReturnsYearFigures) {
    anadeTrabajadoraPagada({{"02", "92,12"}, {"03", "40,5"}});
    sesion.FechaTrabajo = rt::DateSerial(2026, 1, 20);

    EXPECT_EQ(traspasa(), QStringList{"Traspaso190"});
    const qsizetype tras = mensajes.prompts().size();
    const QString ruta = generaDisquete();
    EXPECT_EQ(
        mensajes.prompts().mid(tras),
        (QStringList{grabada("la hoja resumen del Modelo 190 de la empresa 00007 (Talleres Zubiri, S.L.), "
                             "ejercicio 2002"),
                     "Se ha grabado el fichero " + QDir::toNativeSeparators(ruta)}));
    dao::Recordset& hojas = *sesion.tabla(ranuras::C190);
    hojas.MoveFirst();
    EXPECT_EQ(hojas.value(campos::C190::campo2).toString(), "2002")
        << "the sheet of the year of the tax-forms database, whatever year the working date lies in";
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();

    const QByteArray perceptor = perceptorDe(ruta);
    EXPECT_EQ(perceptor.mid(17, 9), "44444444A");
    // The son is 4 in 2002: none under 3, one from 3 to 16, none from 16 to 25, one in all.
    EXPECT_EQ(perceptor.mid(168, 6), "000100");
    EXPECT_EQ(perceptor.mid(178, 2), "01");
    EXPECT_EQ(perceptor.mid(193, 13), "0000000000133") << "92,12 + 40,5 of social security, in whole units";
}

// A worker born in 1929, shown in the employee window in January 2003 and saved there untouched, goes to the
// diskette file of 2002 born in 1929, not in 2029.
TEST_F(Hacienda190Disco, ABirthYearGoesUnchangedFromTheEmployeeWindowToTheDiskette) {
    namespace F = campos::TrabajadoresFijo;
    namespace V = campos::TrabajadoresVar;
    anadeTrabajadoraPagada({{"02", "92,12"}});
    // What the employee window's save asks for besides, as an earlier save left it.
    dao::Recordset& fijos = *sesion.tabla(ranuras::TrabajadoresFijo);
    fijos.MoveFirst();
    fijos.Edit();
    for (const auto& [campo, valor] :
         std::initializer_list<std::pair<int, rt::Variant>>{{F::campo4, "1"},
                                                            {F::campo5, "44444444A"},
                                                            {F::campo19, rt::DateSerial(1929, 5, 10)},
                                                            {F::campo26, "S"},
                                                            {F::campo27, "0"}})
        fijos.setValue(campo, valor);
    fijos.Update();
    dao::Recordset& situaciones = *sesion.tabla(ranuras::TrabajadoresVar);
    situaciones.MoveFirst();
    situaciones.Edit();
    for (const auto& [campo, valor] :
         std::initializer_list<std::pair<int, rt::Variant>>{{V::campo3, rt::DateSerial(2002, 1, 1)},
                                                            {V::campo5, rt::DateSerial(2002, 1, 1)},
                                                            {V::campo10, "0000042"},
                                                            {V::campo15, "001"},
                                                            {V::campo19, "100"},
                                                            {V::campo20, "00"},
                                                            {V::campo49, "001"}})
        situaciones.setValue(campo, valor);
    situaciones.Update();
    anade(ranuras::Centros, {{0, "001"}, {1, "Taller"}});
    sesion.FechaTrabajo = rt::DateSerial(2003, 1, 20);

    EXPECT_EQ(desdeElMenu("Trabajadores",
                          [](forms::Ventana& v) {
                              testkit::typeInto(v, 1, "1");
                              testkit::leaveBox(v);
                              EXPECT_EQ(testkit::boxText(v, 20), "10/05/1929");
                              testkit::press(v, "Grabar");
                              EXPECT_EQ(testkit::boxText(v, 1), "") << "saved, the window emptied";
                              testkit::press(v, "Salir");
                          }),
              QStringList{"Trabajadores"});
    EXPECT_EQ(mensajes.prompts(), QStringList());
    EXPECT_EQ(traspasa(), QStringList{"Traspaso190"});
    const QByteArray perceptor = perceptorDe(generaDisquete());
    EXPECT_EQ(perceptor.mid(17, 9), "44444444A");
    EXPECT_EQ(perceptor.mid(153, 4), "1929");
    EXPECT_TRUE(pantalla.avisos.isEmpty()) << pantalla.avisos.join(" | ").toStdString();
}

} // namespace
} // namespace app::prueba
