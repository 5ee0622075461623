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
                             "Retenz", "Impresion"}) {
        files::Record generales(general::LongitudRegDatosGenerales);
        records::datos_generales::LineasPapel.graba(generales, "66");
        disqueteEnA(generales);
    }
};

// A worker with a son born in 1998, paid in February and March of 2002 with 92,12 and 40,5 of social
// security; the transfer made from a working date of 2026, as a form 190 of an earlier year is made.
TEST_F(Hacienda190Disco, TheDisketteFileOfATransferCarriesTheReturnsYearFigures) {
    anadeTrabajadoraPagada({{"02", "92,12"}, {"03", "40,5"}});
    sesion.FechaTrabajo = rt::DateSerial(2026, 1, 20);

    EXPECT_EQ(traspasa(), QStringList{"Traspaso190"});
    const qsizetype tras = mensajes.prompts().size();
    EXPECT_EQ(desdeElMenu("mnu_anuales_190",
                          [](forms::Ventana& v) {
                              if (v.Name() == u"M190Ma01") {
                                  testkit::press(v, "Caratula");
                                  testkit::press(v, "Salir");
                              } else if (v.Name() == u"M190PA01") {
                                  testkit::typeInto(v, 4, "7");
                                  testkit::enterBox(v, 5);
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
    const QString ruta = programa.path("disqueteA/RT2002");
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

    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    const QByteArray bytes = fichero.readAll();
    ASSERT_EQ(bytes.size(), 2 * 252) << "the declarant and its payee";
    const QByteArray perceptor = bytes.mid(252, 250);
    EXPECT_EQ(perceptor.mid(17, 9), "44444444A");
    // The son is 4 in 2002: none under 3, one from 3 to 16, none from 16 to 25, one in all.
    EXPECT_EQ(perceptor.mid(168, 6), "000100");
    EXPECT_EQ(perceptor.mid(178, 2), "01");
    EXPECT_EQ(perceptor.mid(193, 13), "0000000000133") << "92,12 + 40,5 of social security, in whole units";
}

} // namespace
} // namespace app::prueba
