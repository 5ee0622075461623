// In automatic mode a summary sheet's totals are its payees' sums wherever they are shown, stored or printed.
#include "entorno_resumen.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"
#include "testkit/window_actions.h"

#include <random>

namespace fiscarn::prueba {
namespace {

namespace C = campos::C190;
namespace M = campos::Man190;

// What the window shows or does once company 00001's sheet is chosen, before the step.
enum class Antes {
    Nada,   // the sheet as it opens
    Tecleo, // a total typed over and left
    Disco,  // a total typed, then the diskette (which finds the stored sheet already squared)
};

class TotalesHoja190 : public EntornoResumen {
protected:
    TotalesHoja190() { programasDePrueba(); }

    // Drawn payees of company 00001, each with a payment and a withholding in some months; their sums as the
    // sheet carries them: the count, the payments, the withholdings.
    QStringList sorteaPerceptores(std::mt19937& azar) {
        MiBD->Execute("DELETE * FROM Man190 WHERE campo0 = '00001'");
        const int cuantos = 1 + int(azar() % 4);
        long long pagos = 0, retenciones = 0;
        testkit::Rows filas;
        for (int p = 0; p < cuantos; ++p) {
            std::map<int, rt::Variant> campos{{M::campo0, "00001"},
                                              {M::campo1, QStringLiteral("8000000%1X").arg(p)},
                                              {M::campo2, "2001"},
                                              {M::campo3, "A"},
                                              {M::campo4, "00"},
                                              {M::campo5, "1"},
                                              {M::campo6, QStringLiteral("PERCEPTOR %1").arg(p)}};
            for (int mes = 1 + int(azar() % 6); mes <= 12; mes += 1 + int(azar() % 5)) {
                const int pago = int(azar() % 9000) - 1000;
                const int retencion = int(azar() % 900);
                pagos += pago;
                retenciones += retencion;
                campos[M::campo7 + 6 * (mes - 1)] = QString::number(pago);
                campos[M::campo8 + 6 * (mes - 1)] = QString::number(retencion);
            }
            filas.push_back(testkit::rowWith(101, campos));
        }
        testkit::addRows(*MiBD, "Man190", filas);
        return {QString::number(cuantos), QString::number(pagos), QString::number(retenciones)};
    }

    QStringList guardados() { return fila(ranuras::C190, "00001", 23).mid(C::campo11, 3); }
    bool impresos(const QStringList& totales) const {
        for (const auto& documento : papel->documents())
            for (const auto& pagina : documento.pages)
                if (pagina.textList().contains(totales[1]) && pagina.textList().contains(totales[2]))
                    return true;
        return false;
    }

    // A printer of its own: the printing library keeps the device of a name it printed on before.
    std::shared_ptr<printer::RecordingPrinter> papel =
        std::make_shared<printer::RecordingPrinter>(QStringLiteral("Impresora de los totales"));
    printer::PrintersOverride impresoras{{papel}, 0};
};

// Drawn payees of company 00001 and a stored sheet in automatic mode whose totals are other than their sums
// (as before a payee changed), or equal to them while a total is typed over; the sheet opened, a total typed
// and left, the diskette, then each step that stores or prints it: the window shows the payees' sums as the
// sheet opens and as a typed total is left, telling what they replace, and every step stores and prints them
// (the mend: the sheet opened with 29071 where its payees added up to 29171 and Grabar stored them; a total
// typed survived a diskette that found the stored sheet squared, and Grabar stored 4400 where RT2001 said
// 4501, without a word).
TEST_F(TotalesHoja190, InAutomaticModeTheTotalsAreThePayeesSumsWhereverShownStoredOrPrinted) {
    std::mt19937 azar(20261231);
    const Antes antes[] = {Antes::Nada, Antes::Tecleo, Antes::Disco};
    const PasoHoja pasos[] = {PasoHoja::Grabar, PasoHoja::Laser, PasoHoja::Impresora, PasoHoja::Disco,
                              PasoHoja::Rango};
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        const QStringList sumas = sorteaPerceptores(azar);
        for (const Antes previo : antes) {
            for (const PasoHoja paso : pasos) {
                // The window's own steps alone follow what the user did in it.
                if (previo != Antes::Nada && (paso == PasoHoja::Disco || paso == PasoHoja::Rango)) continue;
                SCOPED_TRACE(testing::Message()
                             << "round " << vuelta << ", before " << int(previo) << ", step " << int(paso));
                const QStringList viejos{QString::number(azar() % 9), QString::number(azar() % 99999),
                                         QString::number(azar() % 9999)};
                // A stale sheet as it opens; a squared one when the user types over it.
                const QStringList guardadas = previo == Antes::Nada ? viejos : sumas;
                MiBD->Execute(QStringLiteral("UPDATE C190 SET campo0 = '', campo11 = '%1', campo12 = '%2', "
                                             "campo13 = '%3', campo22 = 'A' WHERE campo1 = '00001'")
                                  .arg(guardadas[0], guardadas[1], guardadas[2]));
                papel->clear();
                const qsizetype desde = mensajes.prompts().size();
                const int caja = 27 + int(azar() % 3);
                const QString tecleado = QString::number(1 + azar() % 500);
                da(paso, [&](M190Pa01& v) {
                    EXPECT_EQ(cajas(v, 27, 29), sumas) << "as the sheet opens";
                    if (previo == Antes::Nada) return;
                    testkit::typeInto(v, caja, tecleado);
                    if (previo == Antes::Tecleo) testkit::pressKey(v, Qt::Key_Tab);
                    if (previo == Antes::Disco) testkit::press(v, "Disco");
                    EXPECT_EQ(cajas(v, 27, 29), sumas) << "a typed total left";
                });
                const QStringList dichos = mensajes.prompts().mid(desde);
                QStringList reemplazados = guardadas;
                if (previo != Antes::Nada) reemplazados[caja - 27] = tecleado;
                const QString aviso =
                    QStringLiteral(
                        "La hoja resumen del Modelo 190 de la empresa 00001 (Construcciones Pérez, S.L.), "
                        "ejercicio 2001 está en modo automático: lleva las sumas de sus perceptores, %1 "
                        "perceptores, %2 de percepciones y %3 de retenciones, en lugar de %4, %5 y %6. "
                        "Para escribir otros totales, pase a modo manual con F8.")
                        .arg(sumas[0], sumas[1], sumas[2], reemplazados[0], reemplazados[1], reemplazados[2]);
                const bool enVentana = paso != PasoHoja::Disco && paso != PasoHoja::Rango;
                EXPECT_EQ(dichos.count(aviso), enVentana && reemplazados != sumas ? 1 : 0)
                    << dichos.join(" | ").toStdString();
                EXPECT_EQ(guardados(), sumas) << "stored";
                EXPECT_EQ(impresos(sumas), paso == PasoHoja::Impresora || paso == PasoHoja::Rango);
            }
        }
    }
}

} // namespace
} // namespace fiscarn::prueba
