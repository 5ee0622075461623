// The year a diskette file or the laser input names is the year of the forms written into it, whatever the
// tax-forms database in use: each form's file of the year before, of the year in use and of a year without
// its database, generated in January of the next year while that next year's database is there too.
#include "entorno_resumen.h"
#include "registro_prueba.h"

#include "taxforms/mod_disco.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/ventanas_fiscarn.h"

#include "store/records/fichero_registro.h"
#include "store/records/reg_presentador.h"
#include "store/schema/campos.h"
#include "taxforms/modelo190/tests/disco_prueba.h"
#include "testkit/window_actions.h"

#include "platform/forms/modal.h"
#include "platform/runtime/dates.h"
#include "platform/system/program_commands.h"

#include <QDir>

namespace fiscarn::prueba {
namespace {

using testkit::rowWith;

// The payee, lessor or declared party of each year's forms of company 00001.
const QString DelUno = QStringLiteral("11111111H");
const QString DelDos = QStringLiteral("44444444A");

// Forms 180, 347 and 415 of company 00001 in TRIBEL01 (in use, with the summary window's form 190) and the
// four forms in TRIBEL02, each year's with its own party; the working date 21 January 2002.
class DiscoDelEjercicio : public EntornoResumen {
protected:
    DiscoDelEjercicio() {
        records::grabaRegistro(datos, records::presentador::Fichero, modelo190::prueba::Filer());
        const auto base = testkit::buildTables(datos, "TRIBEL01.MDB", schema::DatabaseKind::TaxForms,
                                               formasDe(DelUno, false));
        for (const auto& [ranura, tabla, indice] :
             {std::tuple{ranuras::C180, "C180", "Icampo0"},
              std::tuple{ranuras::Man180, "Man180", "Icampo0_1_2_3"},
              std::tuple{ranuras::C347, "C347", "Icampo0"},
              std::tuple{ranuras::Man347Rel, "Man347Rel", "Icampo0_1_2_4"},
              std::tuple{ranuras::Man347Inm, "Man347Inm", "Icampo0_1_2"},
              std::tuple{ranuras::C415, "C415", "Icampo0"},
              std::tuple{ranuras::Man415, "Man415", "Icampo0_1_2"}}) {
            MiT[ranura] = base->OpenRecordset(tabla, dao::dbOpenTable);
            MiT[ranura]->setIndex(indice);
        }
        testkit::buildTables(datos, "TRIBEL02.MDB", schema::DatabaseKind::TaxForms, formasDe(DelDos, true));
        sesion->setFecha(rt::DateSerial(2002, 1, 21));
        sys::setProgramCommand(sys::Programa::Modelo190, "true");
    }

    // The summaries of company 00001 and a party of each form; form 190's too when `con190`.
    static std::vector<testkit::TableRows> formasDe(const QString& nif, bool con190) {
        namespace M = campos::Man190;
        namespace A = campos::Man180;
        namespace R = campos::Man347Rel;
        namespace D = campos::Man415;
        std::vector<testkit::TableRows> tablas = {
            {"C180", {rowWith({{campos::C180::campo0, "00001"}})}},
            {"Man180",
             {rowWith({{A::campo0, "00001"},
                       {A::campo1, "1"},
                       {A::campo2, nif},
                       {A::campo3, "0"},
                       {A::campo4, "Arrendador"},
                       {A::campo11, "100"}})}},
            {"C347", {rowWith({{campos::C347::campo0, "00001"}})}},
            {"Man347Rel",
             {rowWith({{R::campo0, "00001"},
                       {R::campo1, "B"},
                       {R::campo2, nif},
                       {R::campo4, "Relacionado"},
                       {R::campo10, "5000"}})}},
            {"Man347Inm", {}},
            {"C415", {rowWith({{campos::C415::campo0, "00001"}})}},
            {"Man415",
             {rowWith({{D::campo0, "00001"},
                       {D::campo1, "C"},
                       {D::campo2, nif},
                       {D::campo3, "Declarado"},
                       {D::campo9, "100"}})}},
        };
        if (con190) {
            tablas.push_back(
                {"C190", {rowWith({{campos::C190::campo1, "00001"}, {campos::C190::campo2, "2002"}})}});
            tablas.push_back({"Man190",
                              {rowWith(101, {{M::campo0, "00001"},
                                             {M::campo1, nif},
                                             {M::campo2, "2002"},
                                             {M::campo3, "A"},
                                             {M::campo4, "00"},
                                             {M::campo5, "1"},
                                             {M::campo7, "900"}})}});
        }
        return tablas;
    }

    // The diskette window of the form's summary window `ventana` (form 190's own, the others' stand-ins,
    // which lie outside the system), its year box as proposed and then given `anio` for a generation.
    QString generaDisco(const QString& ventana, const QString& anio) {
        QString propuesto;
        const auto usuario = [&](ModDisco& v) {
            propuesto = testkit::boxText(v, 5);
            testkit::typeInto(v, 1, "1");
            testkit::enterBox(v, 5);
            testkit::typeInto(v, 5, anio);
            testkit::press(v, "Genera");
            testkit::press(v, "Salir");
        };
        abre([&](M190Pa01& hoja) {
            ModuloFiscarn& modulo = moduloFiscarn();
            RegistroPrueba suplente(modulo, ventana);
            forms::InterceptModal intercepta([&](forms::Ventana& v) { usuario(dynamic_cast<ModDisco&>(v)); });
            if (ventana == u"M190PA01") return testkit::press(hoja, "Disco");
            modulo.FormularioModelo = &suplente;
            AbreVentanaModelo(modulo, QStringLiteral("ModDisco"));
        });
        return propuesto;
    }

    // The laser print of the summary sheet of company 00001 for `anio`, signed.
    void laser(const QString& anio) {
        abre([&](M190Pa01& hoja) {
            eligeEmpresa(hoja, "1");
            teclea(hoja, {{5, anio}, {36, "Ana Gil"}});
            testkit::press(hoja, "Laser");
        });
    }

    void vacia() {
        for (const char* carpeta : {"disqueteA", "IPDF2000"})
            for (const QString& f : QDir(programa.path(carpeta)).entryList(QDir::Files))
                QFile::remove(programa.path(QString(carpeta) + "/" + f));
    }
};

// Every form's diskette file and the laser input, of each year: the year box proposes the year in use; the
// file of a year with its database carries that year's forms, its payees' accrual in the file's own year
// as no year (0000); a year without one is told naming its file, and nothing is written (the mend: the
// forms of the database in use went out as any year typed, 2001's payees in RT2002 with 2001 at 148-151).
TEST_F(DiscoDelEjercicio, EachFormsFileIsOfTheYearItNames) {
    const struct {
        const char* ventana; // the summary window; empty for the laser input
        const char* prefijo;
    } casos[] = {{"M190PA01", "disqueteA/RT"},
                 {"M180PA01", "disqueteA/RTPA"},
                 {"M347PA01", "disqueteA/OP"},
                 {"M415PA01", "disqueteA/OP"},
                 {"", "IPDF2000/TP"}};
    for (const auto& c : casos) {
        for (const auto& [anio, suyo, otro] :
             {std::tuple{"2001", DelUno, DelDos}, std::tuple{"2002", DelDos, DelUno}}) {
            SCOPED_TRACE((QString(c.prefijo) + anio).toStdString());
            vacia();
            if (*c.ventana)
                EXPECT_EQ(generaDisco(c.ventana, anio), "2001") << "the year in use proposed";
            else
                laser(anio);
            const QByteArray fichero = programa.readFile(c.prefijo + QString(anio));
            EXPECT_TRUE(fichero.contains(suyo.toLatin1()));
            EXPECT_FALSE(fichero.contains(otro.toLatin1()));
            if (QString(c.prefijo).endsWith("RT") || QString(c.prefijo).endsWith("TP")) {
                ASSERT_GE(fichero.size(), 2 * 252);
                EXPECT_EQ(fichero.mid(252 + 147, 4), "0000");
            }
        }
        SCOPED_TRACE((QString(c.prefijo) + "2003").toStdString());
        vacia();
        const qsizetype antes = mensajes.prompts().size();
        if (*c.ventana)
            generaDisco(c.ventana, "2003");
        else
            laser("2003");
        ASSERT_GT(mensajes.prompts().size(), antes);
        // The laser's sheet is refused at its save, before the print, with the same words.
        EXPECT_TRUE(mensajes.prompts().last().contains(
            "El ejercicio 2003 no tiene base de datos de Hacienda (" +
            QDir::toNativeSeparators(datos + "TRIBEL03.MDB") + "): no se ha grabado nada"))
            << mensajes.prompts().last().toStdString();
        EXPECT_FALSE(programa.exists(c.prefijo + QString("2003")));
    }
}

} // namespace
} // namespace fiscarn::prueba
