#include "documents/red/mensaje_red.h"

#include "store/records/fichero_registro.h"
#include "store/records/reg_claves_red.h"
#include "store/schema/database_opening.h"
#include "testkit/temp_program_folder.h"

#include "platform/files/file_steps.h"
#include "platform/files/folder_lock.h"
#include "platform/runtime/dates.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace red {
namespace {

namespace claves = records::claves_red;

QByteArray esperado(const char* nombre) {
    QFile f(QStringLiteral(MENSAJES_ESPERADOS "/") + QLatin1String(nombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    return f.readAll();
}

// A clock that goes on a minute at each look.
std::function<QTime()> relojDesde(QTime hora) {
    return [hora]() mutable {
        const QTime ahora = hora;
        hora = hora.addSecs(60);
        return ahora;
    };
}

MovimientoRed alta() {
    MovimientoRed m;
    m.trabajador = "00012";
    m.situacion = "001";
    m.fecha = rt::DateSerial(2003, 1, 15);
    m.codigo = "MA";
    m.causa = "1";
    m.nombre = "JUAN";
    m.apellido1 = "PEREZ";
    m.apellido2 = "LOPEZ";
    m.afiliacion = "311234567890";
    m.nacimiento = "15/04/1970";
    m.documento = "12345678Z";
    m.cuenta = "31123456789";
    m.tipoContrato = "100";
    m.grupoCotizacion = "05";
    m.epigrafe = "126";
    m.tipoIdentificacion = "1";
    return m;
}

// Two accounts that share a worker, in the message's order: his "ME" and his baja under the first, his alta
// with its data under the second, then a worker of the second account alone.
std::vector<MovimientoRed> dosCuentas() {
    MovimientoRed me;
    me.trabajador = "00020";
    me.situacion = "002";
    me.fecha = rt::DateSerial(2003, 1, 10);
    me.segundaFecha = rt::DateSerial(2003, 1, 5);
    me.codigo = "ME";
    me.causa = "00";
    me.nombre = "Mª José";
    me.apellido1 = "MUÑOZ";
    me.apellido2 = "Sáez";
    me.afiliacion = "281234567801";
    me.nacimiento = "30/09/1965";
    me.documento = "12.345.678-z";
    me.cuenta = "28/1234567/89";
    me.grupoCotizacion = "1";
    me.tipoIdentificacion = "1";

    MovimientoRed baja = me;
    baja.fecha = rt::DateSerial(2003, 1, 20);
    baja.segundaFecha = rt::Null;
    baja.codigo = "MB";
    baja.causa = "54";

    MovimientoRed alta = baja;
    alta.cuenta = "31111111133";
    alta.fecha = rt::DateSerial(2003, 1, 21);
    alta.codigo = "MA";
    alta.causa = "12";
    alta.tipoContrato = "150";
    alta.coeficiente = "50";
    alta.minusvalia = "33";
    alta.marcas = {false, true, false, true, false, true, false};
    alta.inicioContrato = "21/01/2003";
    alta.relacionEspecial = "Deportistas Profesionales Ciclistas";
    alta.sustituido = "28/12345678/01";
    alta.causaSustitucion = "Minusválido";

    MovimientoRed variacion;
    variacion.trabajador = "00031";
    variacion.situacion = "001";
    variacion.fecha = rt::DateSerial(2003, 1, 25);
    variacion.codigo = "MC";
    variacion.causa = "00";
    variacion.nombre = "ANA@";
    variacion.apellido1 = "O'BRIEN";
    variacion.afiliacion = "310000000101";
    variacion.documento = "X1234567L";
    variacion.cuenta = "31111111133";
    variacion.grupoCotizacion = "7";
    variacion.tipoIdentificacion = "6";
    return {me, baja, alta, variacion};
}

// Company 00001's data folder holding message 41 and the RED keys that numbered it.
class MensajeRed : public ::testing::Test {
protected:
    MensajeRed() {
        claves::ClaveAutorizacion.graba(peticion.claves, "12345678");
        claves::ClaveSilcon.graba(peticion.claves, "87654321");
        claves::ClavePersonal.graba(peticion.claves, "11223344");
        ponNumero("000041");
        carpeta.writeFile("DATOS/IN000041.AFI", "mensaje anterior");
        peticion.rutaDatos = carpeta.dataFolder();
        peticion.empresa = {"Talleres Zubiri, S.L.", "1"};
        peticion.fechaEnvio = "01/02/03";
        peticion.normal = true;
        peticion.hora = relojDesde(QTime(9, 5));
        peticion.movimientos = {alta()};
    }
    ~MensajeRed() override { files::setFileStepWatcher(nullptr); }

    void ponNumero(const QString& numero) {
        claves::NumeroFichero.graba(peticion.claves, numero);
        claves::grabaNumeroFichero(carpeta.dataFolder(), numero);
    }
    QString numeroGuardado() const {
        return claves::NumeroFichero.lee(records::leeRegistro(carpeta.dataFolder(), claves::Fichero));
    }
    // The data folder's files but its lock.
    QStringList enCarpeta() const {
        QStringList ficheros = QDir(carpeta.dataFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        ficheros.removeAll(files::FolderLock::FileName);
        return ficheros;
    }
    // The folder as the fixture left it, and the number.
    void comoEstaban(const QString& numero = "000041") const {
        EXPECT_EQ(enCarpeta(), (QStringList{"IN000041.AFI", "NOM00997.DAT"}));
        EXPECT_EQ(carpeta.readFile("DATOS/IN000041.AFI"), "mensaje anterior");
        EXPECT_EQ(numeroGuardado(), numero);
    }

    testkit::TempProgramFolder carpeta;
    PeticionRed peticion;
};

TEST_F(MensajeRed, TheMessageIsWrittenByteForByteInPlaceOfTheLastOne) {
    const struct {
        const char* caso;
        std::vector<MovimientoRed> movimientos;
        const char* fecha;
        bool normal;
        QTime hora;
        const char* ultimo;
        const char* fichero;
        const char* esperado;
    } casos[] = {
        {"one alta", {alta()}, "01/02/03", true, QTime(9, 5), "000041", "IN000042.AFI", "unalta.afi"},
        {"two accounts sharing a worker", dosCuentas(), "12/02/03", false, QTime(17, 30), "000006",
         "IN000007.AFI", "doscuentas.afi"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ponNumero(c.ultimo);
        peticion.movimientos = c.movimientos;
        peticion.fechaEnvio = c.fecha;
        peticion.normal = c.normal;
        peticion.hora = relojDesde(c.hora);
        const ResultadoRed r = GeneraMensajeRed(peticion);
        EXPECT_EQ(r.avisos, QStringList());
        EXPECT_EQ(r.fichero, c.fichero);
        EXPECT_EQ(carpeta.readFile(QStringLiteral("DATOS/") + c.fichero), esperado(c.esperado));
        EXPECT_EQ(enCarpeta(), (QStringList{c.fichero, "NOM00997.DAT"}));
        EXPECT_EQ(numeroGuardado(), QString(c.fichero).mid(2, 6));
    }
}

// The number after the one stored, and the send date's century: years to 50 are 20yy, later ones 19yy.
TEST_F(MensajeRed, TheLabelTakesTheNextNumberAndTheSendDate) {
    const struct {
        const char* ultimo;
        const char* fecha;
        const char* fichero;
        const char* fechaEscrita;
    } casos[] = {
        {"", "31/12/50", "IN000001.AFI", "20501231"},
        {"    7 ", "01/01/51", "IN000008.AFI", "19510101"},
        {"999998", "29/02/00", "IN999999.AFI", "20000229"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ultimo);
        ponNumero(c.ultimo);
        peticion.fechaEnvio = c.fecha;
        ASSERT_EQ(GeneraMensajeRed(peticion).fichero, c.fichero);
        const QByteArray etiqueta = carpeta.readFile(QStringLiteral("DATOS/") + c.fichero).left(70);
        EXPECT_EQ(etiqueta.mid(29, 8), c.fechaEscrita);
        EXPECT_EQ(etiqueta.mid(43, 6), QByteArray(c.fichero).mid(2, 6));
        EXPECT_EQ(numeroGuardado(), QString(c.fichero).mid(2, 6));
    }
}

// A SILCON key that is no number only warns: the message is written with the key as it stands.
TEST_F(MensajeRed, ASilconKeyThatIsNoNumberOnlyWarns) {
    claves::ClaveSilcon.graba(peticion.claves, "SILNET01");
    const ResultadoRed r = GeneraMensajeRed(peticion);
    EXPECT_EQ(r.avisos, QStringList{"Falta Clave Silcon "});
    ASSERT_EQ(r.fichero, "IN000042.AFI");
    const QList<QByteArray> registros = carpeta.readFile("DATOS/IN000042.AFI").split('\n');
    EXPECT_EQ(registros[0].mid(21, 8), "SILNET01");
    EXPECT_EQ(registros[7].mid(21, 8), "SILNET01");
}

// A missing key, the end of the numbering or a movement the records cannot carry stops the message before
// anything is written: the last message and the number stay.
TEST_F(MensajeRed, WhatStopsTheMessageLeavesTheLastOneAndTheNumber) {
    MovimientoRed sinCuenta = alta();
    sinCuenta.cuenta = "  /  ";
    sinCuenta.afiliacion = "";
    MovimientoRed cuentaLarga = alta();
    cuentaLarga.cuenta = "28/1234567/890";
    MovimientoRed meSinFecha = alta();
    meSinFecha.codigo = "ME";
    MovimientoRed minusvalia = alta();
    minusvalia.minusvalia = "A";
    minusvalia.nacimiento = "15/04/70";
    // An alta whose code was typed over, and with it its cause.
    MovimientoRed codigoMalo = alta();
    codigoMalo.codigo = "MM";
    codigoMalo.causa = "00";
    MovimientoRed causaMala = alta();
    causaMala.causa = "00";
    MovimientoRed varianteSinCausa = alta();
    varianteSinCausa.codigo = "MG";
    varianteSinCausa.causa = "07";
    const struct {
        const char* caso;
        const char* autorizacion;
        const char* silcon;
        const char* personal;
        const char* ultimo;
        std::vector<MovimientoRed> movimientos;
        QStringList avisos;
    } casos[] = {
        {"no authorisation key", "", "", "", "000041", {alta()}, {"Falta Clave de Autorización"}},
        {"authorisation key 0",
         "0000000",
         "87654321",
         "11223344",
         "000041",
         {alta()},
         {"Falta Clave de Autorización"}},
        {"no personal key",
         "12345678",
         "",
         " ",
         "000041",
         {alta()},
         {"Falta Clave Silcon ", "Falta Clave Personal"}},
        {"the last number taken",
         "12345678",
         "87654321",
         "11223344",
         "999999",
         {alta()},
         {"El número de fichero del Sistema Red ha llegado a 999999: no se pueden generar más mensajes."}},
        {"movements that do not fit",
         "12345678",
         "87654321",
         "11223344",
         "000041",
         {alta(), sinCuenta, cuentaLarga, meSinFecha, minusvalia},
         {"No se ha generado el mensaje: estos movimientos no caben en él.\n"
          "Trabajador 00012, situación 001, 15/01/03 MA: falta la cuenta de cotización, falta el número de "
          "afiliación\n"
          "Trabajador 00012, situación 001, 15/01/03 MA: la cuenta de cotización tiene más de 11 cifras\n"
          "Trabajador 00012, situación 001, 15/01/03 ME: falta la segunda fecha\n"
          "Trabajador 00012, situación 001, 15/01/03 MA: el grupo de minusvalía no es un número de dos "
          "cifras, "
          "la fecha de nacimiento no es dd/mm/aaaa"}},
        {"movements that are not the form's",
         "12345678",
         "87654321",
         "11223344",
         "000041",
         {alta(), codigoMalo, causaMala, varianteSinCausa},
         {"No se ha generado el mensaje: estos movimientos no caben en él.\n"
          "Trabajador 00012, situación 001, 15/01/03 MM: el código de movimiento «MM» no es de la TA.2\n"
          "Trabajador 00012, situación 001, 15/01/03 MA: la causa «00» no es de MA, que lleva 1 o 12\n"
          "Trabajador 00012, situación 001, 15/01/03 MG: la causa «07» no es de MG, que lleva 00"}},
        {"no movement", "", "", "", "000041", {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        claves::ClaveAutorizacion.graba(peticion.claves, c.autorizacion);
        claves::ClaveSilcon.graba(peticion.claves, c.silcon);
        claves::ClavePersonal.graba(peticion.claves, c.personal);
        ponNumero(c.ultimo);
        peticion.movimientos = c.movimientos;
        const ResultadoRed r = GeneraMensajeRed(peticion);
        EXPECT_EQ(r.avisos, c.avisos);
        EXPECT_EQ(r.fichero, "");
        comoEstaban(c.ultimo);
    }
}

// Another user wrote message 42 since this one's keys were read: the number is read again under the data
// folder's lock, so this message is 43 and replaces 42, which keeps its own number.
TEST_F(MensajeRed, ANumberTakenMeanwhileIsNotTakenAgain) {
    claves::grabaNumeroFichero(carpeta.dataFolder(), "000042");
    QFile::remove(carpeta.path("DATOS/IN000041.AFI"));
    carpeta.writeFile("DATOS/IN000042.AFI", "mensaje de otro usuario");
    const ResultadoRed r = GeneraMensajeRed(peticion);
    EXPECT_EQ(r.fichero, "IN000043.AFI");
    EXPECT_EQ(numeroGuardado(), "000043");
    EXPECT_EQ(enCarpeta(), (QStringList{"IN000043.AFI", "NOM00997.DAT"}));
}

// Each flush, change of name or removal of the write fails in turn: the error is raised, and once the next
// opening has completed what it left, the folder holds the last message and its number or the new message
// and its number, and nothing beside them.
TEST_F(MensajeRed, AFailedWriteLeavesTheLastMessageAndNumberOrTheNewOnes) {
    static int pasos;
    static int falla;
    bool antes = false, despues = false;
    for (falla = 1;; ++falla) {
        SCOPED_TRACE(falla);
        pasos = 0;
        peticion.hora = relojDesde(QTime(9, 5));
        files::setFileStepWatcher([](files::FileStep, const char*) { return ++pasos != falla; });
        bool fallo = false;
        try {
            GeneraMensajeRed(peticion);
        } catch (const rt::Error&) {
            fallo = true;
        }
        files::setFileStepWatcher(nullptr);
        schema::SaneaCarpetaDatos(carpeta.dataFolder());
        if (numeroGuardado() == "000041") {
            comoEstaban();
            antes = true;
        } else {
            EXPECT_EQ(carpeta.readFile("DATOS/IN000042.AFI"), esperado("unalta.afi"));
            EXPECT_EQ(numeroGuardado(), "000042");
            EXPECT_EQ(enCarpeta(), (QStringList{"IN000042.AFI", "NOM00997.DAT"}));
            despues = despues || fallo;
        }
        if (pasos < falla) break;
        // Back to the folder and number of the fixture for the next step.
        carpeta.writeFile("DATOS/IN000041.AFI", "mensaje anterior");
        QFile::remove(carpeta.path("DATOS/IN000042.AFI"));
        ponNumero("000041");
        ASSERT_LT(falla, 40);
    }
    EXPECT_TRUE(antes && despues) << "a failure before the number was stored, and one after";
}

// What an earlier version of the write left after a stop: the earlier messages set aside as
// "<name>.anterior", with no note. The next opening puts them back, the new message whose number was never
// stored going, or removes them once the new number is stored; and so again when that opening stops at any
// of its own steps.
TEST_F(MensajeRed, MessagesSetAsideByAnEarlierVersionArePutBackOrRemoved) {
    const struct {
        const char* caso;
        QStringList ficheros; // besides message 41 set aside
        const char* numero;
        QStringList quedan;
    } casos[] = {
        {"set aside, the new one not in place", {}, "000041", {"IN000041.AFI"}},
        {"the new one in place, its number not stored", {"IN000042.AFI"}, "000041", {"IN000041.AFI"}},
        {"the new number stored", {"IN000042.AFI"}, "000042", {"IN000042.AFI"}},
        {"one of two set aside", {"IN000039.AFI"}, "000041", {"IN000039.AFI", "IN000041.AFI"}},
    };
    static int pasos;
    static int falla;
    for (const auto& c : casos) {
        for (falla = 0;; ++falla) {
            SCOPED_TRACE(testing::Message() << c.caso << ", step " << falla << " failing");
            for (const QString& nombre : enCarpeta())
                if (nombre.startsWith("IN")) QFile::remove(carpeta.path("DATOS/" + nombre));
            carpeta.writeFile("DATOS/IN000041.AFI.anterior", "mensaje anterior");
            for (const QString& nombre : c.ficheros) carpeta.writeFile("DATOS/" + nombre, nombre.toUtf8());
            ponNumero(c.numero);
            pasos = 0;
            files::setFileStepWatcher([](files::FileStep, const char*) { return ++pasos != falla; });
            try {
                schema::SaneaCarpetaDatos(carpeta.dataFolder());
            } catch (const rt::Error&) {
            }
            files::setFileStepWatcher(nullptr);
            schema::SaneaCarpetaDatos(carpeta.dataFolder());
            EXPECT_EQ(enCarpeta(), c.quedan + QStringList{"NOM00997.DAT"});
            EXPECT_EQ(numeroGuardado(), c.numero);
            if (c.quedan.contains("IN000041.AFI")) {
                EXPECT_EQ(carpeta.readFile("DATOS/IN000041.AFI"), "mensaje anterior");
            }
            if (falla > pasos) break;
        }
    }
}

} // namespace
} // namespace red
