// Every step that stores, prints or files a summary sheet runs one check first, the strictest any of them
// makes: each does all or refuses with the same words, and a step that refuses stores, marks, writes and
// starts nothing.
#include "entorno_resumen.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QFile>
#include <random>

namespace fiscarn::prueba {
namespace {

namespace C = campos::C190;
namespace M = campos::Man190;

using Paso = PasoHoja;
constexpr Paso kPasos[] = {Paso::Grabar, Paso::Laser, Paso::Impresora, Paso::Disco, Paso::Rango};

// A drawn sheet of company 00001 and its payees: each payee's months with a payment and a withholding of
// either sign, the receipt number, the mode, and the year an older build stored it under in 2001's database
// (2101, or 2002 while 2002's database holds a sheet of the company), or none.
struct Caso {
    std::vector<testkit::Row> perceptores;
    QString justificante;
    QString modo;
    QString ajena;
    // What every step must refuse it with; empty when every step does all.
    QString rechazo;
};

class PasosHoja190 : public EntornoResumen {
protected:
    PasosHoja190() {
        programasDePrueba();
        de2002 = baseDe2002();
    }

    // A case of the fault `falta` (none, a payee's withholdings below zero, a negative receipt number, the
    // sheet stored as 2101's or as 2002's), its other figures drawn; a sheet of another year may carry the
    // other faults too, which its year's refusal comes before.
    enum class Falta { Ninguna, Perceptor, Justificante, Del2101, Del2002 };
    Caso sortea(std::mt19937& azar, Falta falta) {
        Caso caso;
        caso.modo = azar() % 2 ? "A" : "M";
        caso.ajena = falta == Falta::Del2101 ? "2101" : falta == Falta::Del2002 ? "2002" : "";
        const bool otroAnio = !caso.ajena.isEmpty();
        caso.justificante = falta == Falta::Justificante || (otroAnio && azar() % 2) ? "-5"
                            : azar() % 2                                             ? "123"
                                                                                     : "";
        const int cuantos = 1 + int(azar() % 3);
        // The payee whose year's withholdings go below zero; none when it is past the last.
        const int negativo =
            falta == Falta::Perceptor || (otroAnio && azar() % 2) ? int(azar() % cuantos) : cuantos;
        for (int p = 0; p < cuantos; ++p) {
            const QString nif = QStringLiteral("7000000%1").arg(p) +
                                QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[(70000000 + p) % 23]);
            std::map<int, rt::Variant> campos{{M::campo0, "00001"},
                                              {M::campo1, nif},
                                              {M::campo2, "2001"},
                                              {M::campo3, "A"},
                                              {M::campo4, "00"},
                                              {M::campo5, "1"},
                                              {M::campo6, "PERCEPTOR " + nif}};
            // Months of either sign; the last month brings the year's withholdings to the side drawn.
            int retenciones = 0;
            for (int mes = 1; mes <= 12; ++mes) {
                if (mes < 12 && azar() % 4 != 0) continue;
                int retencion = int(azar() % 300) - 150;
                if (mes == 12)
                    retencion = (p == negativo ? -1 - int(azar() % 90) : int(azar() % 90)) - retenciones;
                retenciones += retencion;
                campos[M::campo7 + 6 * (mes - 1)] = QString::number(int(azar() % 3000) - 800);
                campos[M::campo8 + 6 * (mes - 1)] = QString::number(retencion);
            }
            caso.perceptores.push_back(testkit::rowWith(101, campos));
            // The payee records are made in key order, before the declarant's.
            if (p == negativo)
                caso.rechazo =
                    QStringLiteral("5  Perceptor %1 (PERCEPTOR %1), las retenciones (posiciones 95 a "
                                   "107): el importe %2 es negativo y el campo no lleva signo.")
                        .arg(nif)
                        .arg(retenciones);
        }
        if (otroAnio)
            caso.rechazo = "La hoja resumen del Modelo 190 de la empresa 00001 (Construcciones Pérez, S.L.), "
                           "ejercicio " +
                           caso.ajena + ", se había grabado en " + QDir::toNativeSeparators(rutaTribel()) +
                           ", la base de datos de Hacienda del ejercicio 2001.";
        else if (falta == Falta::Justificante)
            caso.rechazo =
                "5  Empresa 00001, el número justificante (posiciones 111 a 120): el importe -5 es "
                "negativo y el campo no lleva signo.";
        return caso;
    }

    // The tables as the case has them, and nothing of an earlier step left.
    void prepara(const Caso& caso) {
        MiBD->Execute("DELETE * FROM Man190 WHERE campo0 = '00001'");
        testkit::addRows(*MiBD, "Man190", caso.perceptores);
        MiBD->Execute(
            QStringLiteral("UPDATE C190 SET campo0 = '', campo2 = '%1', campo7 = '%2', campo22 = '%3' "
                           "WHERE campo1 = '00001'")
                .arg(caso.ajena.isEmpty() ? "2001" : caso.ajena, caso.justificante, caso.modo));
        de2002->Execute("DELETE * FROM C190");
        if (caso.ajena == u"2002")
            de2002->Execute("INSERT INTO C190 (campo1, campo2) VALUES ('00001', '2002')");
        for (const char* carpeta : {"disqueteA", "IPDF2000"})
            for (const QString& f : QDir(programa.path(carpeta)).entryList(QDir::Files))
                QFile::remove(programa.path(QString(carpeta) + "/" + f));
        QFile::remove(programa.path("laser.txt"));
        papel->clear();
    }

    bool impreso() const {
        for (const auto& documento : papel->documents())
            for (const auto& pagina : documento.pages)
                if (!pagina.textList().isEmpty()) return true;
        return false;
    }

    std::shared_ptr<dao::Database> de2002;
    // A printer of its own: the printing library keeps the device of a name it printed on before.
    std::shared_ptr<printer::RecordingPrinter> papel =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora de los pasos"));
    printer::PrintersOverride impresoras{{papel}, 0};
};

// Drawn sheets and payees (withholdings and receipt numbers of every sign; sheets an older build stored under
// another year, their own year's key taken or without a database; either mode) through each of the five
// steps on the user's road: each either does all of its work or refuses in the words of the first thing the
// strictest of them cannot carry, naming the payee or the field, and the one that refuses stores, marks,
// files, prints and starts nothing (the mend: the stored sheet became 1/100/-50 before Disco and Láser
// refused a withholding of -50; Impresora printed it and marked it; Láser ran the agency's program on a sheet
// its save then refused as "Otro terminal ha grabado este modelo antes que usted"; the print dialog's range
// printed and marked a stale sheet of another year without a word).
TEST_F(PasosHoja190, EveryStepOfASheetDoesAllOrRefusesWithTheSameWords) {
    std::mt19937 azar(20261230);
    const Falta faltas[] = {Falta::Ninguna,      Falta::Perceptor, Falta::Ninguna,   Falta::Justificante,
                            Falta::Del2101,      Falta::Ninguna,   Falta::Perceptor, Falta::Del2002,
                            Falta::Justificante, Falta::Ninguna,   Falta::Del2101,   Falta::Del2002};
    for (int vuelta = 0; vuelta < int(std::size(faltas)); ++vuelta) {
        const Caso caso = sortea(azar, faltas[vuelta]);
        for (const Paso paso : kPasos) {
            SCOPED_TRACE(testing::Message()
                         << "case " << vuelta << ", step " << int(paso) << ", mode "
                         << caso.modo.toStdString() << ", stored as " << caso.ajena.toStdString());
            prepara(caso);
            const QStringList antes = fila(ranuras::C190, "00001", 23);
            const qsizetype dichos = mensajes.prompts().size();
            da(paso);
            const QStringList dicho = mensajes.prompts().mid(dichos);
            const QStringList despues = fila(ranuras::C190, "00001", 23);
            const bool laser = !llamada("laser.txt").isEmpty();
            const bool disco = programa.exists("disqueteA/RT2001");
            if (!caso.rechazo.isEmpty()) {
                EXPECT_TRUE(std::any_of(dicho.begin(), dicho.end(), [&](const QString& d) {
                    return d.contains(caso.rechazo);
                })) << dicho.join(" | ").toStdString();
                EXPECT_EQ(despues, antes) << "nothing stored nor marked";
                EXPECT_FALSE(laser || disco || impreso()) << "nothing started, filed or printed";
                continue;
            }
            for (const QString& d : dicho) EXPECT_FALSE(d.startsWith("5  ")) << d.toStdString();
            EXPECT_EQ(dicho.contains(grabada("00001 (Construcciones Pérez, S.L.)")),
                      paso == Paso::Grabar || paso == Paso::Laser || paso == Paso::Impresora);
            EXPECT_EQ(laser, paso == Paso::Laser);
            EXPECT_EQ(disco, paso == Paso::Disco);
            EXPECT_EQ(impreso(), paso == Paso::Impresora || paso == Paso::Rango);
            EXPECT_EQ(despues.value(C::campo0), paso == Paso::Grabar || paso == Paso::Disco ? "" : "I");
        }
    }
}

} // namespace
} // namespace fiscarn::prueba
