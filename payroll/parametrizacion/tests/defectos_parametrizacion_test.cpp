/*
 * Builds the shipped default layouts from their sources into a temporary data folder and checks
 * what comes out. Each text is read from its record, decoded and encoded again, and must come back
 * unchanged. The decoded values then go through two shared checks, one on the printed positions
 * and one on the order of the accrual concepts. The second test feeds bad sources to the builder
 * and expects it to refuse them.
 */
#include "payroll/parametrizacion/defectos_parametrizacion.h"
#include "payroll/parametrizacion/fichero_parametros.h"
#include "payroll/parametrizacion/parametros_factura.h"
#include "payroll/parametrizacion/parametros_nomina.h"
#include "payroll/parametrizacion/texto_registro.h"
#include "store/templates/template_sources.h"

#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace rendak {
namespace {

const QString Fuentes = QStringLiteral(TOVEL_PARAMETRIZACION_SOURCES);

// Every position of a layout reads as CCC,LLL and lies on the sheet.
void comprueba(const QString& nombre, const QStringList& campos, const std::vector<TipoCampo>& tipos,
               double papel) {
    static const QRegularExpression forma("^\\d{3},\\d{3}$");
    int posiciones = 0;
    for (int i = 0; i < int(campos.size()); ++i) {
        // An empty coordinate box is passed over and not counted.
        if (tipos[i] != TipoCampo::Coordenada || campos[i].isEmpty()) continue;
        ++posiciones;
        EXPECT_TRUE(forma.match(campos[i]).hasMatch()) << nombre.toStdString() << " box " << i;
        // The digits after the comma are held against the layout's own paper value and those
        // before it against a fixed 210: "020,052" gives 52 and 20.
        EXPECT_LE(campos[i].right(3).toInt(), papel) << nombre.toStdString() << " box " << i;
        EXPECT_LE(campos[i].left(3).toInt(), 210) << nombre.toStdString() << " box " << i;
    }
    // Without this floor a layout with its coordinates blank would pass, since the loop would have
    // nothing to check.
    EXPECT_GT(posiciones, 25) << nombre.toStdString();
}

// The accrual rows of a shipped layout put every salary perception, the extra pay and structural overtime
// among them, before the other accruals, which the sheets print after them or in their own column: the
// concepts out of place, or nothing.
QString salarialesPrimero(const std::function<QString(int)>& fila) {
    const QStringList salariales{"001", "002", "003", "006", "007", "008", "009", "010", "011",
                                 "012", "013", "014", "015", "016", "017", "170", "172"};
    QStringList fuera;
    // With 17 salary codes in the list, rows 0 to 16 must hold one of them and rows 17 to 31 must
    // not; a code on the wrong side of that border is collected.
    for (int k = 0; k < 32; ++k)
        if (salariales.contains(fila(k)) != (k < salariales.size())) fuera << fila(k);
    return fuera.join(u' ');
}

TEST(DefectosParametrizacion, TheShippedLayoutsBuildFromTheirSourcesAndReadBackWhole) {
    testkit::TempProgramFolder carpeta;
    construyeDefectos(Fuentes, carpeta.dataFolder());
    for (const QString& fichero : {QString(DefectoOficial), QString(DefectoAntiguo)}) {
        const std::optional<QString> texto = leeTextoRegistro(carpeta.dataFolder() + fichero, 1600);
        ASSERT_TRUE(texto) << fichero.toStdString();
        // The exact size matters before decoding: a shorter text would decode without complaint,
        // its last fields simply empty.
        ASSERT_EQ(texto->size(), parametros_nomina::LongitudTexto);
        const QStringList campos = parametros_nomina::decodifica(*texto);
        EXPECT_EQ(parametros_nomina::codifica(campos), *texto);
        std::vector<TipoCampo> tipos;
        for (int i = 0; i < parametros_nomina::NumeroCampos; ++i) tipos.push_back(parametros_nomina::tipo(i));
        comprueba(fichero, campos, tipos, campos[parametros_nomina::Papel].toDouble());
        EXPECT_EQ(campos[parametros_nomina::campoFila(0)], "001") << "salary line 1 is the base salary";
        EXPECT_EQ(salarialesPrimero([&](int k) { return campos[parametros_nomina::campoFila(k)]; }), "")
            << fichero.toStdString();
    }
    const std::optional<QString> factura = leeTextoRegistro(carpeta.dataFolder() + DefectoFactura, 2200);
    ASSERT_TRUE(factura);
    ASSERT_EQ(factura->size(), parametros_factura::LongitudTexto);
    const parametros_factura::Parametrizacion p = parametros_factura::decodifica(*factura);
    // The column starts are decoded apart from the fields, so both parts must be handed back to
    // rebuild the text.
    EXPECT_EQ(parametros_factura::codifica(p.campos, p.inicios), *factura);
    std::vector<TipoCampo> tipos;
    for (int i = 0; i < parametros_factura::NumeroCampos; ++i) tipos.push_back(parametros_factura::tipo(i));
    comprueba(DefectoFactura, p.campos, tipos, p.campos[parametros_factura::Papel].toDouble());
    EXPECT_EQ(p.inicios[parametros_factura::Descripcion], "020,052");
    EXPECT_EQ(salarialesPrimero([&](int k) { return p.campos[parametros_factura::campoFila(k)]; }), "");
}

TEST(DefectosParametrizacion, ASourceFieldTheLayoutLacksIsRefusedByName) {
    testkit::TempProgramFolder carpeta;
    // Box 200 is one past the last index, 199.
    const QString fuente = carpeta.writeFile("fuentes/ParAnt.rec", "[record]\n200 = 1\n");
    try {
        textoDefecto(fuente);
        ADD_FAILURE() << "built";
    } catch (const templates::SourceError& error) {
        EXPECT_TRUE(QString(error.what()).contains("ParAnt.rec")) << error.what();
    }
    // "0150,019" has eight characters and field 0 holds seven; the builder must report it as a
    // SourceError too.
    const QString ancho = carpeta.writeFile("fuentes/Parametrizacion.rec", "[record]\n0 = 0150,019\n");
    EXPECT_THROW(textoDefecto(ancho), templates::SourceError);
}

} // namespace
} // namespace rendak
