#include "entorno_transferencias.h"

#include "listings/transferencias/disco_transferencias.h"
#include "platform/files/file_steps.h"
#include "store/records/reg_datos_generales.h"
#include "testkit/printers.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace relavo::prueba {
namespace {

QByteArray esperado(const char* nombre) {
    QFile f(QStringLiteral(DISCOS_ESPERADOS "/") + QLatin1String(nombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    return f.readAll();
}

// The window as the writer sees it: what it was told and asked, in order, answered as the test says.
class PantallaGrabada : public PantallaDisco {
public:
    void Aviso(const QString& texto) override { pasos << "aviso: " + texto; }
    void MuestraError(const rt::Error& error) override {
        pasos << "error " + QString::number(error.number());
    }
    void MuestraProgreso() override { pasos << "progreso"; }
    void Progreso(int valor, int maximo) override { progreso << QString::number(valor * 100 / maximo); }
    void OcultaProgreso() override { pasos << "oculta"; }
    bool DiscoNuevo() override {
        pasos << "disco nuevo";
        if (alCambiarDisco) alCambiarDisco();
        return discoNuevo;
    }
    std::optional<QString> OtraCarpeta(const QString& fichero) override {
        pasos << "otra carpeta " + fichero;
        return carpetas.empty() ? std::nullopt : carpetas.takeFirst();
    }
    bool QuiereComprobacion() override {
        pasos << "comprobacion";
        return comprobacion;
    }
    bool Reintenta(const rt::Error& error) override {
        pasos << "reintenta " + QString::number(error.number());
        textoError = error.description();
        return alReintentar && alReintentar();
    }
    void ImprimeComprobacionDisco(const QString& fichero, int registros) override {
        pasos << "imprime " + QString::number(registros);
        QFile f(fichero);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        impresos << f.readAll();
    }

    QStringList pasos;
    QStringList progreso;
    QString textoError;
    QList<QByteArray> impresos;
    bool discoNuevo = true;
    // The answers to the folder question in turn; Cancel once they are used up.
    QList<std::optional<QString>> carpetas;
    bool comprobacion = true;
    std::function<void()> alCambiarDisco;
    std::function<bool()> alReintentar;
};

// Company 00001 writing to drive A, whose folder is "disquete" in the program folder.
class Disco : public EntornoTransferencias {
protected:
    Disco() {
        records::datos_generales::UnidadDisquete.graba(sesion().RegDatosGenerales, "A");
        unidades.setFolder('A', disquete);
        QDir().mkpath(disquete);
        seleccion.empresa = "00001";
        seleccion.mes = "03";
        estado.BaseEmpresa = "Nom00001.MDB";
        estado.MonedaEmpresa = "E";
        panel = {"15/03/01", "16/03/01", false, false};
    }

    void genera() {
        GeneraDiscoTransferencias(
            sesion(), seleccion, estado, panel, [this] { return unidades; }, pantalla);
    }
    // The message that ends each file written.
    QString grabado() const { return "aviso: Se ha grabado el fichero " + disquete + NombreFicheroDisco; }
    QByteArray fichero() const {
        QFile f(disquete + NombreFicheroDisco);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool hayFichero() const { return QFile::exists(disquete + NombreFicheroDisco); }
    // The second transfer paid from its own account, by payment method 02.
    void dosBancos() {
        FilaTransferencia otra = arana();
        otra.formaPago = "02";
        otra.cuentaCargo = "3035-0222-61-2220012345";
        listado({otra, ibanez()});
    }

    const QString disquete = fixture.folder.programFolder() + "disquete/";
    files::DriveMap unidades;
    SeleccionTransferencia seleccion;
    EstadoTransferencia estado;
    PanelDisco panel;
    PantallaGrabada pantalla;
};

TEST_F(Disco, OneGroupIsWrittenAsTheBanksLayoutSaysByteForByte) {
    const struct {
        const char* caso;
        const char* moneda;
        const char* importes[2];
        bool atrasos;
        bool conRelacion;
        bool gastosBeneficiario;
        const char* esperado;
    } casos[] = {
        {"euros, one month", "E", {"1234,5", "1000"}, false, false, false, "euros.dat"},
        {"pesetas, arrears", "P", {"123456", "98765"}, true, true, true, "pesetas.dat"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        FilaTransferencia uno = ibanez(), dos = arana();
        uno.importe = c.importes[0];
        dos.importe = c.importes[1];
        listado({dos, uno}); // written in payment method, situation and tax number order
        estado.MonedaEmpresa = c.moneda;
        seleccion.atrasos = c.atrasos;
        seleccion.mesPago = "05/01";
        panel.conRelacion = c.conRelacion;
        panel.gastosBeneficiario = c.gastosBeneficiario;
        pantalla = {};
        genera();
        EXPECT_EQ(lineas(fichero()), lineas(esperado(c.esperado)));
        EXPECT_EQ(fichero(), esperado(c.esperado));
        EXPECT_EQ(pantalla.pasos,
                  (QStringList{"progreso", grabado(), "comprobacion", "imprime 19", "oculta"}));
        EXPECT_EQ(pantalla.progreso, (QStringList{"33", "66", "100"}));
        ASSERT_EQ(pantalla.impresos.size(), 1);
        EXPECT_EQ(pantalla.impresos[0], esperado(c.esperado)) << "the listing reads the file whole";
    }
}

// A character the bank's code page cannot hold, one outside the Basic Multilingual Plane among them, is one
// "?" in its field: every record keeps its 74 bytes and every later field its place.
TEST_F(Disco, EveryRecordTakesItsBytesWhateverTheText) {
    FilaTransferencia uno = ibanez();
    uno.nombre = QStringLiteral("IBA\u00D1EZ \U0001F600 MU\u00D1OZ JOSE \u4E2D");
    uno.domicilio = QStringLiteral("C/ LARGA \U0001F3E0 3");
    listado({arana(), uno});
    pantalla.comprobacion = false;
    genera();
    const QByteArray bytes = fichero();
    ASSERT_EQ(bytes.size(), 19 * 74);
    for (qsizetype registro = 0; registro < 19; ++registro)
        EXPECT_EQ(bytes.mid(registro * 74 + 72, 2), "\r\n") << registro + 1;
    QByteArray conCambios = esperado("euros.dat");
    conCambios.replace("IBA\xD1"
                       "EZ MU\xD1"
                       "OZ JOSE    ",
                       "IBA\xD1"
                       "EZ ? MU\xD1"
                       "OZ JOSE ?");
    conCambios.replace("C/ LARGA 3  ", "C/ LARGA ? 3");
    EXPECT_EQ(lineas(bytes), lineas(conCambios));
}

// Each payment method gets its file after the new-disk question. A disk changed at the question takes the
// next bank's file; a folder that still holds the file this run wrote keeps it: the user is told and
// chooses another folder (which gets the file) or cancels (nothing more is written).
TEST_F(Disco, EachPaymentMethodGetsItsOwnFileAfterTheNewDiskQuestion) {
    dosBancos();
    const QString otra = fixture.folder.programFolder() + "otra";
    QDir().mkpath(otra);
    const QString ocupada = "otra carpeta " + disquete + NombreFicheroDisco;
    const QString enOtra = "aviso: Se ha grabado el fichero " + otra + "/" + NombreFicheroDisco;
    const struct {
        const char* caso;
        bool cambiaDisco;
        QList<std::optional<QString>> carpetas;
        QStringList pasos;
        const char* enDisquete;
        const char* enOtra;
    } casos[] = {
        {"disk changed",
         true,
         {},
         {"progreso", grabado(), "comprobacion", "disco nuevo", grabado(), "comprobacion", "oculta"},
         "grupo2.dat",
         nullptr},
        {"disk kept, another folder",
         false,
         {otra},
         {"progreso", grabado(), "comprobacion", "disco nuevo", ocupada, enOtra, "comprobacion", "oculta"},
         "grupo1.dat",
         "grupo2.dat"},
        {"disk kept, the same folder chosen again, then cancel",
         false,
         {disquete},
         {"progreso", grabado(), "comprobacion", "disco nuevo", ocupada, ocupada, "oculta"},
         "grupo1.dat",
         nullptr},
        {"disk kept, cancel",
         false,
         {},
         {"progreso", grabado(), "comprobacion", "disco nuevo", ocupada, "oculta"},
         "grupo1.dat",
         nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(otra + "/" + NombreFicheroDisco);
        pantalla = {};
        pantalla.comprobacion = false;
        pantalla.carpetas = c.carpetas;
        QByteArray primero;
        pantalla.alCambiarDisco = [&] {
            primero = fichero();
            if (c.cambiaDisco) QFile::remove(disquete + NombreFicheroDisco);
        };
        genera();
        EXPECT_EQ(primero, esperado("grupo1.dat"));
        EXPECT_EQ(pantalla.pasos, c.pasos);
        EXPECT_EQ(fichero(), esperado(c.enDisquete));
        QFile enLaOtra(otra + "/" + NombreFicheroDisco);
        if (c.enOtra) {
            ASSERT_TRUE(enLaOtra.open(QIODevice::ReadOnly));
            EXPECT_EQ(enLaOtra.readAll(), esperado(c.enOtra));
        } else {
            EXPECT_FALSE(enLaOtra.exists());
        }
    }

    // Cancel at the new disk: the first bank's file stays whole and the second is not written.
    pantalla = {};
    pantalla.comprobacion = false;
    pantalla.discoNuevo = false;
    genera();
    EXPECT_EQ(fichero(), esperado("grupo1.dat"));
    EXPECT_EQ(pantalla.pasos, (QStringList{"progreso", grabado(), "comprobacion", "disco nuevo", "oculta"}));
}

// A diskette taken out between the banks: the second file cannot be written and the first is gone with its
// disk; once a disk is in the drive again, Retry writes the second file whole.
TEST_F(Disco, ADeviceErrorHalfWayLeavesNoFileAndRetryCompletesIt) {
    dosBancos();
    pantalla.comprobacion = false;
    pantalla.alCambiarDisco = [&] { QDir(disquete).removeRecursively(); };
    pantalla.alReintentar = [&] {
        EXPECT_FALSE(hayFichero());
        EXPECT_TRUE(QDir().mkpath(disquete));
        return true;
    };
    genera();
    EXPECT_EQ(fichero(), esperado("grupo2.dat"));
    EXPECT_EQ(pantalla.pasos, (QStringList{"progreso", grabado(), "comprobacion", "disco nuevo",
                                           "reintenta 71", grabado(), "comprobacion", "oculta"}));
    EXPECT_EQ(QDir(disquete).entryList(QDir::Files | QDir::Hidden), QStringList{NombreFicheroDisco})
        << "nothing is left beside the file";
}

// Each step of writing the file fails in turn (the flushes, the change of name) and the user cancels: the
// folder holds the last file or the new one whole, and nothing beside it.
TEST_F(Disco, AStepFailingAnywhereLeavesTheLastFileOrTheNewOne) {
    listado({arana(), ibanez()});
    pantalla.comprobacion = false;
    static int pasos = 0;
    static int falla = 0;
    for (falla = 1;; ++falla) {
        SCOPED_TRACE(falla);
        QFile anterior(disquete + NombreFicheroDisco);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("disco anterior");
        anterior.close();
        pantalla = {};
        pasos = 0;
        files::setFileStepWatcher([](files::FileStep, const char*) { return ++pasos != falla; });
        genera();
        files::setFileStepWatcher(nullptr);
        const QStringList enCarpeta = QDir(disquete).entryList(QDir::Files | QDir::Hidden);
        if (pasos < falla) {
            EXPECT_EQ(fichero(), esperado("euros.dat"));
            break;
        }
        EXPECT_EQ(pantalla.pasos, (QStringList{"progreso", "reintenta 57", "oculta"}));
        const QByteArray queda = fichero();
        EXPECT_TRUE(queda == "disco anterior" || queda == esperado("euros.dat")) << queda.size();
        EXPECT_TRUE(enCarpeta.isEmpty() || enCarpeta == QStringList{NombreFicheroDisco})
            << enCarpeta.join(' ').toStdString();
        ASSERT_LT(falla, 20);
    }
    EXPECT_GT(falla, 2) << "a flush and the change of name were each failed";
}

// A writer stopped before its file took its place left the file it was writing beside it: the next run
// removes it, and only it.
TEST_F(Disco, WhatAStoppedWriterLeftInTheDriveFolderGoesWithTheNextRun) {
    listado({arana(), ibanez()});
    pantalla.comprobacion = false;
    for (const char* nombre : {".CSB34.DAT.00000000000ab", "NOTAS.TXT"}) {
        QFile f(disquete + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    genera();
    EXPECT_EQ(fichero(), esperado("euros.dat"));
    EXPECT_EQ(QDir(disquete).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{NombreFicheroDisco, "NOTAS.TXT"}));
}

TEST_F(Disco, FileErrorsAskRetryOrCancel) {
    listado({ibanez()});
    const struct {
        const char* caso;
        std::function<void()> prepara;
        int error;
    } casos[] = {
        {"no diskette in the drive", [&] { QDir(disquete).removeRecursively(); }, 71},
        {"a drive without a folder", [&] { unidades.setFolder('A', {}); }, 68},
        {"a drive letter left blank",
         [&] { records::datos_generales::UnidadDisquete.graba(sesion().RegDatosGenerales, " "); }, 68},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        pantalla = {};
        c.prepara();
        genera(); // Cancel
        EXPECT_EQ(pantalla.pasos,
                  (QStringList{"progreso", "reintenta " + QString::number(c.error), "oculta"}));
        EXPECT_FALSE(hayFichero());
        if (c.error == 68) {
            EXPECT_TRUE(pantalla.textoError.contains("Datos Generales")) << pantalla.textoError.toStdString();
        }
        records::datos_generales::UnidadDisquete.graba(sesion().RegDatosGenerales, "A");
        unidades.setFolder('A', disquete);
        QDir().mkpath(disquete);
    }
}

// A drive given its folder while the error box waits: Retry reads the drive folders again and writes there.
TEST_F(Disco, RetryReadsTheDriveFoldersAgain) {
    listado({ibanez()});
    pantalla.comprobacion = false;
    unidades.setFolder('A', {});
    pantalla.alReintentar = [&] {
        unidades.setFolder('A', disquete);
        return true;
    };
    genera();
    EXPECT_EQ(pantalla.pasos, (QStringList{"progreso", "reintenta 68", grabado(), "comprobacion", "oculta"}));
    EXPECT_TRUE(hayFichero());
}

TEST_F(Disco, TransfersThatCannotBeWrittenRightAreRefusedBeforeAnythingIsWritten) {
    QFile anterior(disquete + NombreFicheroDisco);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("disco anterior");
    anterior.close();

    FilaTransferencia sinCuenta = arana(), negativo = ibanez(), enorme = ibanez(), otroBanco = arana();
    sinCuenta.cuenta = "2100-0001--0000000001";
    negativo.importe = "-10";
    negativo.nif = "11111111H";
    enorme.codigo = "00013";
    enorme.importe = "12345678901";
    enorme.nif = "22222222J";
    otroBanco.formaPago = "02";
    otroBanco.cuentaCargo = "3035-0222--";
    estado.MonedaEmpresa = "P";
    listado({sinCuenta, negativo, enorme, otroBanco});
    genera();
    EXPECT_EQ(
        pantalla.pasos,
        (QStringList{"progreso",
                     "aviso: No se ha grabado el disco de transferencias:\n"
                     "00012 IBAÑEZ MUÑOZ JOSE: el importe -10 es negativo.\n"
                     "00013 IBAÑEZ MUÑOZ JOSE: el importe 12345678901 tiene más cifras de las que caben "
                     "en el disco.\n"
                     "10007 ARANA LOPEZ MIREN: su cuenta bancaria no tiene entidad, oficina, dígitos de "
                     "control y número completos.\n"
                     "Forma de pago 02: su cuenta de cargo no tiene entidad, oficina, dígitos de control y "
                     "número completos.",
                     "oculta"}));
    EXPECT_EQ(fichero(), "disco anterior");

    // Ten-digit peseta amounts fit one by one; their sum does not fit twelve digits.
    FilaTransferencia grande = ibanez(), otraGrande = arana();
    grande.importe = otraGrande.importe = "9999999999";
    listado({grande, otraGrande});
    pantalla = {};
    genera();
    EXPECT_EQ(pantalla.pasos,
              (QStringList{"progreso",
                           "aviso: No se ha grabado el disco de transferencias:\n"
                           "Forma de pago 01: la suma de los importes tiene más de doce cifras.",
                           "oculta"}));
}

TEST_F(Disco, ACompanyNotInTheTableLeavesItsFieldsBlank) {
    listado({ibanez()});
    seleccion.empresa = "00009";
    pantalla.comprobacion = false;
    genera();
    const QStringList registros = lineas(fichero());
    ASSERT_EQ(registros.size(), 12);
    for (const QString& r : registros) EXPECT_EQ(r.mid(4, 10), QString(10, ' ')) << r.toStdString();
    for (int n : {1, 2, 3}) EXPECT_EQ(registros[n].mid(29, 36), QString(36, ' '));
}

} // namespace
} // namespace relavo::prueba
