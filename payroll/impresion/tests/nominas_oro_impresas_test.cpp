// The golden payslips of the payroll run (the full-time and the part-time worker of March, in pesetas and
// in euros) printed by the run through the print dialog's printers, and then in the two layouts that only
// the payslip window prints: each figure at the place the layout file gives it.

#include "empresa_nominas.h"
#include "impresion_prueba.h"

#include "payroll/calculo/calcula_nomina.h"
#include "payroll/impresion/impresion_calculo.h"
#include "payroll/parametrizacion/defectos_parametrizacion.h"
#include "payroll/parametrizacion/parametros_factura.h"
#include "payroll/parametrizacion/parametros_nomina.h"
#include "payroll/parametrizacion/texto_registro.h"
#include "store/schema/campos.h"

#include <gtest/gtest.h>

namespace impresion_prueba {
namespace {

namespace N = campos::Nomina;
namespace P = rendak::parametros_nomina;
namespace F = rendak::parametros_factura;
using empresa_nominas::EmpresaNominas;

// The figures of a golden company: its currency and the net pay and base salary of its two workers as the
// golden files of the run give them.
struct Oro {
    const char* anio;
    const char* moneda;
    const char* salario;
    const char* salarioParcial;
    const char* plus;
    const char* liquido[2];
    const char* devengado[2];
};
const Oro kOro[] = {
    {"01", "P", "120000", "60000", "500", {"107324", "62593"}, {"133000", "70500"}},
    {"02", "E", "900,00", "450,00", "3,00", {"786,55", "452,11"}, {"975,00", "510,00"}},
};

const empresa_nominas::Trabajador kTrabajadores[] = {
    {"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"},
    {"00002", "SANCHEZ", "RUIZ", "LUIS", "22222222J", "AUXILIAR ADMIN.", "200", "LMXJV", "4", "5"},
};

// A run dialog started from its print button: the payslips go to the run's printing.
class DialogoImpresion : public empresa_nominas::DialogoGrabado {
public:
    explicit DialogoImpresion(rendak::ImpresionNomina& impresion) : impresion_(impresion) { imprimir = true; }
    rendak::ImpresionNomina& Impresion() override { return impresion_; }

private:
    rendak::ImpresionNomina& impresion_;
};

class NominasOroImpresas : public ::testing::TestWithParam<Oro> {
protected:
    NominasOroImpresas() : o(GetParam()), e(o.anio, o.moneda) {
        e.centro();
        int n = 0;
        for (const auto& t : kTrabajadores) e.anadeTrabajador(t, ++n);
        e.lineas("00001", "03", o.salario, o.plus);
        e.lineas("00002", "03", o.salarioParcial, o.plus);
        e.pagas("00001", "03", {{"06", "0101", "3006"}, {"12", "0107", "3112"}});
        ajustes = {grabadora,          "Arial", true, {"297", "", ""}, {"297", "", ""}, o.moneda, "    ",
                   e.sesion.RutaDatos, "00001"};
    }

    // The run of March for both workers, printed in the layout chosen: one hidden payslip window per
    // payslip, kept as the printers left it.
    std::vector<rendak::HojaNomina> corre(bool papelEnBlanco) {
        std::vector<rendak::HojaNomina> hojas;
        rendak::ImpresoraNominas impresora(prn, ajustes, textoConcepto,
                                           [&](const QString& a) { avisos << a; });
        rendak::EstadoCalculo estado = e.estado("03");
        for (const char* trabajador : {"00001", "00002"}) {
            hojas.emplace_back(o.moneda, "166,386");
            rendak::ImpresionCalculo impresion(impresora, estado.MatrizConceptos, hojas.back(), "1",
                                               papelEnBlanco);
            DialogoImpresion dialogo(impresion);
            dialogo.fechaRecibo = QStringLiteral("31/03/") + o.anio;
            estado.TrabajadorCalculo = trabajador;
            estado.SituacionCalculo = QStringLiteral("001");
            rendak::CalculoNominas(e.sesion, estado, dialogo)
                .CalculaNomina(rendak::CalculoNominas::Historia::Graba);
        }
        prn.EndDoc();
        return hojas;
    }

    QString parametros(const char* defecto) const {
        return rendak::textoDefecto(QStringLiteral(TOVEL_PARAMETRIZACION_SOURCES "/") +
                                    QString::fromLatin1(defecto).replace(".DAT", ".rec"));
    }

    Oro o;
    EmpresaNominas e;
    std::shared_ptr<printer::RecordingPrinter> grabadora = std::make_shared<printer::RecordingPrinter>();
    printer::Printer prn{grabadora};
    rendak::AjustesImpresion ajustes;
    QStringList avisos;
};

TEST_P(NominasOroImpresas, TheRunPrintsEachPayslipOnTheOfficialModelAtItsLayoutPlaces) {
    const QString texto = parametros(rendak::DefectoOficial);
    rendak::grabaTextoRegistro(e.sesion.RutaDatos + "PAR00001.DAT", 1600, texto);
    const QStringList campos = P::decodifica(texto);
    const std::vector<rendak::HojaNomina> hojas = corre(false);
    ASSERT_EQ(grabadora->documents().size(), 1);
    const QList<printer::RecordedPage> paginas = grabadora->documents()[0].pages;
    ASSERT_EQ(paginas.size(), 2);
    for (int t = 0; t < 2; ++t) {
        const rendak::HojaNomina& hoja = hojas[t];
        // The run placed the base salary (concept 1) on the layout's first salary line and the transport
        // allowance (concept 4) on its first non-salary line, the one after the extra pay's.
        EXPECT_EQ(hoja.texto(N::campo22), "1");
        EXPECT_EQ(hoja.texto(N::campo73), "4");
        const auto en = [&](int caja, int campo) {
            const QString valor = hoja.texto(caja);
            ASSERT_FALSE(valor.isEmpty()) << "box " << caja;
            const int alineacion = hoja.Text1(caja)->alineacion;
            bool hallado = false;
            for (const printer::RecordedText& impreso : paginas[t].texts) {
                if (impreso.text != valor) continue;
                printer::Printer medidor(grabadora);
                medidor.setScaleMode(printer::ScaleMillimetres);
                medidor.setFont(impreso.font);
                const double x =
                    campos[campo].left(3).toDouble() - alineacion * std::floor(medidor.TextWidth(valor));
                hallado = hallado || (std::abs(impreso.xMm() - x) < 0.01 &&
                                      std::abs(impreso.yMm() - campos[campo].right(3).toDouble()) < 0.01);
            }
            EXPECT_TRUE(hallado) << "box " << caja << " \"" << valor.toStdString() << "\" at field " << campo;
        };
        en(N::campo4, 0);
        en(N::campo8, 4);
        en(N::campo24, P::campoFila(0) + 3);
        en(N::campo75, P::campoFila(17) + 3);
        en(N::campo118, P::TotalDevengado);
        en(N::campo121, P::BaseComunes);
        en(N::campo123, P::BaseComunes + 2);
        en(N::campo136, P::TotalAportaciones);
        en(N::campo139, P::BaseIRPF + 2);
        en(N::campo155, P::Liquido);
        en(N::campo178, P::DiaRecibo + 2);
    }
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(hojas[t].texto(N::campo155), o.liquido[t]) << "the golden net pay";
        EXPECT_EQ(hojas[t].texto(N::campo118), o.devengado[t]) << "the golden total accrued";
    }
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("; ").toStdString();
}

TEST_P(NominasOroImpresas, TheRunOnBlankPaperMakesOneDocumentAPagePerPayslipAndTheWindowsLayoutsPrintThemToo) {
    rendak::grabaTextoRegistro(e.sesion.RutaDatos + "PAR00001.DAT", 1600, parametros(rendak::DefectoAntiguo));
    rendak::grabaTextoRegistro(e.sesion.RutaDatos + "FAC00001.DAT", 2200, parametros(rendak::DefectoFactura));
    const std::vector<rendak::HojaNomina> hojas = corre(true);
    ASSERT_EQ(grabadora->documents().size(), 1) << "blank paper: the run is one document";
    ASSERT_EQ(grabadora->documents()[0].pages.size(), 2);
    for (int t = 0; t < 2; ++t)
        EXPECT_TRUE(grabadora->documents()[0].pages[t].textList().contains(hojas[t].texto(N::campo155)));

    grabadora->clear();
    rendak::ImpresoraNominas impresora(prn, ajustes, textoConcepto, [&](const QString& a) { avisos << a; });
    for (const rendak::HojaNomina& hoja : hojas) {
        impresora.Imp_Antiguo(hoja);
        impresora.Imp_NomFact(hoja);
    }
    prn.EndDoc();
    ASSERT_EQ(grabadora->documents().size(), 1);
    const QList<printer::RecordedPage> paginas = grabadora->documents()[0].pages;
    ASSERT_EQ(paginas.size(), 4);
    const F::Parametrizacion factura = F::decodifica(parametros(rendak::DefectoFactura));
    for (int t = 0; t < 2; ++t) {
        const QString liquido = hojas[t].texto(N::campo155);
        const printer::RecordedPage& antiguo = paginas[2 * t];
        const printer::RecordedPage& facturada = paginas[2 * t + 1];
        EXPECT_TRUE(antiguo.textList().contains(liquido));
        EXPECT_TRUE(facturada.textList().contains(liquido));
        // The invoice style: the first line's text in the description column of the first row.
        bool salario = false;
        for (const printer::RecordedText& impreso : facturada.texts)
            salario = salario ||
                      (impreso.text == "SAL.BASE" &&
                       std::abs(impreso.xMm() - factura.inicios[F::Descripcion].left(3).toDouble()) < 0.01);
        EXPECT_TRUE(salario);
    }
    EXPECT_TRUE(avisos.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Monedas, NominasOroImpresas, ::testing::ValuesIn(kOro), [](const auto& info) {
    return QString(info.param.moneda) == "P" ? "Pesetas" : "Euros";
});

} // namespace
} // namespace impresion_prueba
