// A summary sheet that an older build stored under another year than its database's: the year's diskette
// refuses it naming the way out, and the sheet window shows it as what it is and puts it right in each way
// that can be taken, after which the year files as any other.
#include "entorno_resumen.h"
#include "salidas_otro_ejercicio.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"

#include <QDir>
#include <QFile>

namespace fiscarn::prueba {
namespace {

namespace C = campos::C190;

class HojaDeOtroEjercicio : public EntornoResumen {
protected:
    HojaDeOtroEjercicio() { sesion->setFecha(rt::DateSerial(2002, 1, 21)); }

    // The diskette of 2001 for company 00001 from the sheet window's button: what it said.
    QString disco(M190Pa01& hoja) {
        const qsizetype antes = mensajes.prompts().size();
        forms::InterceptModal intercepta([&](forms::Ventana& v) {
            testkit::typeInto(v, 1, "1");
            testkit::enterBox(v, 5);
            testkit::press(v, "Genera");
            testkit::press(v, "Salir");
        });
        testkit::press(hoja, "Disco");
        return mensajes.prompts().mid(antes).join(" | ");
    }

    QString ruta01() const { return QDir::toNativeSeparators(rutaTribel()); }
    QString ruta02() const { return QDir::toNativeSeparators(rutaTribel02()); }
    // The sheet as every step names it, of the year `anio`.
    static QString hoja(const QString& anio) {
        return "a hoja resumen del Modelo 190 de la empresa 00001 (Construcciones Pérez, S.L.), ejercicio " +
               anio;
    }
    QString donde(const QString& anio) const {
        return "L" + hoja(anio) + ", se había grabado en " + ruta01() +
               ", la base de datos de Hacienda del ejercicio 2001.";
    }
    QString rechazoDelDisco(const QString& anio) const {
        return "5  " + donde(anio) +
               " No se ha grabado nada en el disco. Escriba de nuevo su clave en la hoja resumen del "
               "Modelo 190, que ofrece darle el ejercicio 2001, el de la base de datos que lo guarda, "
               "pasarlo "
               "a la base de datos de su propio ejercicio cuando la tenga, o sustituir con él el registro de "
               "esa clave que esta guarde; Borrar lo borra.";
    }
    // The question the window asks as it shows the sheet.
    QString pregunta(Destino destino) const {
        const QString darle = ". ¿Desea darle el ejercicio 2001, el de la base de datos que lo guarda? Si "
                              "responde No, se deja como está, y Borrar lo borra.";
        if (destino == Destino::SinBase)
            return donde("2101") + " El ejercicio 2101 no tiene base de datos de Hacienda (" + ruta01() +
                   " es la del ejercicio 2001)" + darle;
        if (destino == Destino::SinFichero)
            return donde("2002") + " El ejercicio 2002 no tiene base de datos de Hacienda (" + ruta02() +
                   ")" + darle;
        if (destino == Destino::Libre)
            return donde("2002") + " ¿Desea pasar este registro a la base de datos del ejercicio 2002 (" +
                   ruta02() + ")? Sí lo pasa, y sale de " + ruta01() +
                   "; No le da el ejercicio 2001 y lo deja donde está; Cancelar lo deja como está, y "
                   "Borrar lo borra.";
        return donde("2002") + " La base de datos del ejercicio 2002 (" + ruta02() +
               ") ya tiene un registro con esa clave. ¿Desea sustituirlo por este? Sí lo sustituye, y "
               "este sale de " +
               ruta01() +
               "; No da a este el ejercicio 2001 y lo deja donde está; Cancelar deja los dos como están, "
               "y Borrar borra este y conserva aquel.";
    }
};

// Company 00001's sheet stored in 2001's database as 2101's (the old two-digit fault) or as 2002's, 2002's
// database without or with a sheet of the company: the 2001 diskette refuses it naming the way out; the sheet
// window shows it with its own year and offers what can be done, and each way out taken (moved, replacing the
// one there, given 2001 at the question or by typing 2001 over its year, deleted by Borrar) leaves the rows
// where the user chose and lets 2001 file its sheet, while a sheet left as it is keeps the diskette refusing
// with the same words (the mend: such a sheet could be neither moved, deleted nor declared: Borrar said it
// did not exist, 2001 typed over its year brought it back, and no 2001 file could ever be written for the
// company).
TEST_F(HojaDeOtroEjercicio, EverySheetStoredUnderAnotherYearCanBePutRightFromItsWindow) {
    const std::vector<std::pair<Destino, Salida>> casos = CasosDeOtroEjercicio();
    const QStringList guardada = fila(ranuras::C190, "00001", 23);
    std::shared_ptr<dao::Database> de2002;
    for (const auto& [destino, salida] : casos) {
        SCOPED_TRACE(
            QStringLiteral("destination %1, way out %2").arg(int(destino)).arg(int(salida)).toStdString());
        const bool sinBase = destino == Destino::SinBase || destino == Destino::SinFichero;
        const QString anio = destino == Destino::SinBase ? "2101" : "2002";
        if (destino != Destino::SinFichero && !de2002) de2002 = baseDe2002();
        MiBD->Execute("DELETE * FROM C190");
        QStringList ajena = guardada;
        ajena[C::campo2] = anio;
        // A 2002 sheet carries 2002's sums, so that no total changes as it is shown in its year.
        if (anio == u"2002") {
            ajena[C::campo11] = "1";
            ajena[C::campo12] = "4000";
            ajena[C::campo13] = "600";
        }
        testkit::addRows(*MiBD, "C190", {testkit::Row(ajena.begin(), ajena.end())});
        if (de2002) de2002->Execute("DELETE * FROM C190");
        if (destino == Destino::Ocupada)
            otroTerminal(rutaTribel02(),
                         "INSERT INTO C190 (campo1, campo2, campo17) VALUES ('00001', '2002', "
                         "'Otra')");
        QStringList dichos;
        abre([&](M190Pa01& v) {
            EXPECT_EQ(disco(v), rechazoDelDisco(anio)) << "the year's diskette names the way out";
            EXPECT_FALSE(programa.exists("disqueteA/RT2001"));
            const qsizetype antes = mensajes.prompts().size();
            const int boton = sinBase ? forms::vbYesNo : forms::vbYesNoCancel;
            const int dejar = sinBase ? forms::vbNo : forms::vbCancel;
            const int dar = sinBase ? forms::vbYes : forms::vbNo;
            const bool tecleado = salida == Salida::DarTecleado;
            mensajes.answer(salida == Salida::Pasar || salida == Salida::Sustituir ? forms::vbYes
                            : salida == Salida::Dar                                ? dar
                                                                                   : dejar);
            eligeEmpresa(v, "1");
            ASSERT_GT(mensajes.messages().size(), antes);
            EXPECT_EQ(mensajes.messages()[antes].prompt, pregunta(destino));
            EXPECT_EQ(mensajes.messages()[antes].style,
                      boton + forms::vbQuestion +
                          (sinBase ? forms::vbDefaultButton2 : forms::vbDefaultButton3));
            if (salida != Salida::Dar) {
                EXPECT_EQ(testkit::boxText(v, 5), anio) << "shown as what it is";
            }
            if (tecleado) {
                // 2001 typed over its year brings it back with the same question: the answer gives it 2001.
                mensajes.answer(dar);
                teclea(v, {{5, "2001"}});
                EXPECT_EQ(mensajes.prompts().value(antes + 1), pregunta(destino));
            }
            if (salida == Salida::Borrar) testkit::press(v, "Borrar");
            const bool puesta = salida != Salida::Dejar;
            const bool dada = salida == Salida::Dar || tecleado;
            if (salida != Salida::Borrar) {
                EXPECT_EQ(testkit::boxText(v, 5), dada ? "2001" : anio) << "the year of where it lies now";
            }
            // The year then files: the sheet given 2001 at once, and otherwise once 2001's sheet is made.
            if (puesta && !dada) {
                testkit::press(v, "Cancela");
                eligeEmpresa(v, "1");
                EXPECT_EQ(cajas(v, 27, 29), (QStringList{"3", "4501", "675"})) << "a new 2001 sheet";
                teclea(v, {{36, "Ana Gil"}});
                testkit::press(v, "Grabar");
            }
            dichos = mensajes.prompts().mid(antes + (tecleado ? 2 : 1));
            const QString rt = QDir::toNativeSeparators(programa.path("disqueteA/RT2001"));
            EXPECT_EQ(disco(v), puesta ? "Se ha grabado el fichero " + rt : rechazoDelDisco(anio));
        });
        QStringList esperados;
        if (salida == Salida::Pasar)
            esperados << "Se ha pasado l" + hoja("2002") + ", a " + ruta02() + "; ya no está en " + ruta01() +
                             ".";
        if (salida == Salida::Sustituir)
            esperados << "Se ha pasado l" + hoja("2002") + ", a " + ruta02() +
                             ", en lugar del registro de esa clave que tenía; ya no está en " + ruta01() +
                             ".";
        if (salida == Salida::Dar || salida == Salida::DarTecleado)
            esperados << "Se ha dejado l" + hoja("2001") + ", en " + ruta01() + ".";
        // A 2002 sheet given 2001 is shown, in automatic mode, with 2001's payees' sums.
        if ((salida == Salida::Dar || salida == Salida::DarTecleado) && anio == u"2002")
            esperados
                << "L" + hoja("2001") +
                       " está en modo automático: lleva las sumas de sus perceptores, 3 perceptores, 4501 "
                       "de percepciones y 675 de retenciones, en lugar de 1, 4000 y 600. Para escribir "
                       "otros totales, pase a modo manual con F8.";
        if (salida != Salida::Dejar && salida != Salida::Dar && salida != Salida::DarTecleado)
            esperados << grabada("00001 (Construcciones Pérez, S.L.)");
        EXPECT_EQ(dichos, esperados);

        const bool dada = salida == Salida::Dar || salida == Salida::DarTecleado;
        const bool movida = salida == Salida::Pasar || salida == Salida::Sustituir;
        QStringList en2001 = fila(ranuras::C190, "00001", 23);
        const std::vector<QStringList> en2002 =
            de2002 ? filasDe(rutaTribel02(), "C190", 23) : std::vector<QStringList>();
        // Left, the row stays as it was; given 2001, the same row of 2001, with 2001's sums; otherwise 2001's
        // own sheet, made afterwards, lies there.
        QStringList dada2001 = ajena;
        dada2001[C::campo2] = "2001";
        dada2001[C::campo11] = "3";
        dada2001[C::campo12] = "4501";
        dada2001[C::campo13] = "675";
        if (salida == Salida::Dejar)
            EXPECT_EQ(en2001, ajena) << "left as it is";
        else if (dada)
            EXPECT_EQ(en2001, dada2001) << "the same row, of 2001";
        else
            EXPECT_EQ(en2001.value(C::campo2), "2001") << "2001's own sheet";
        if (movida) {
            EXPECT_EQ(en2002, std::vector<QStringList>{ajena}) << "moved whole";
        } else if (destino == Destino::Ocupada) {
            ASSERT_EQ(en2002.size(), 1u);
            EXPECT_EQ(en2002[0].value(C::campo17), "Otra") << "the one there kept";
        } else if (de2002) {
            EXPECT_TRUE(en2002.empty());
        }
        QFile::remove(programa.path("disqueteA/RT2001"));
    }
}

} // namespace
} // namespace fiscarn::prueba
