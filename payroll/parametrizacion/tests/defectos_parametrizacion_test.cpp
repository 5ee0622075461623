#include "payroll/parametrizacion/defectos_parametrizacion.h"
#include "payroll/parametrizacion/fichero_parametros.h"
#include "payroll/parametrizacion/parametros_factura.h"
#include "payroll/parametrizacion/parametros_nomina.h"
#include "payroll/parametrizacion/texto_registro.h"
#include "store/templates/template_sources.h"

#include "testkit/temp_program_folder.h"

#include <QDir>
#include <QRegularExpression>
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
        if (tipos[i] != TipoCampo::Coordenada || campos[i].isEmpty()) continue;
        ++posiciones;
        EXPECT_TRUE(forma.match(campos[i]).hasMatch()) << nombre.toStdString() << " box " << i;
        EXPECT_LE(campos[i].right(3).toInt(), papel) << nombre.toStdString() << " box " << i;
        EXPECT_LE(campos[i].left(3).toInt(), 210) << nombre.toStdString() << " box " << i;
    }
    EXPECT_GT(posiciones, 25) << nombre.toStdString();
}

TEST(DefectosParametrizacion, TheShippedLayoutsBuildFromTheirSourcesAndReadBackWhole) {
    testkit::TempProgramFolder carpeta;
    construyeDefectos(Fuentes, carpeta.dataFolder());
    for (const QString& fichero : {QString(DefectoOficial), QString(DefectoAntiguo)}) {
        const std::optional<QString> texto = leeTextoRegistro(carpeta.dataFolder() + fichero, 1600);
        ASSERT_TRUE(texto) << fichero.toStdString();
        ASSERT_EQ(texto->size(), parametros_nomina::LongitudTexto);
        const QStringList campos = parametros_nomina::decodifica(*texto);
        EXPECT_EQ(parametros_nomina::codifica(campos), *texto);
        std::vector<TipoCampo> tipos;
        for (int i = 0; i < parametros_nomina::NumeroCampos; ++i) tipos.push_back(parametros_nomina::tipo(i));
        comprueba(fichero, campos, tipos, campos[parametros_nomina::Papel].toDouble());
        EXPECT_EQ(campos[parametros_nomina::campoFila(0)], "001") << "salary line 1 is the base salary";
        // The extra pay is a salary perception: one of the 16 lines of the salary column.
        int pagaExtra = -1;
        for (int k = 0; k < 32; ++k)
            if (campos[parametros_nomina::campoFila(k)] == QLatin1String("170")) pagaExtra = k;
        EXPECT_TRUE(pagaExtra >= 0 && pagaExtra < 16) << fichero.toStdString() << " line " << pagaExtra;
    }
    const std::optional<QString> factura = leeTextoRegistro(carpeta.dataFolder() + DefectoFactura, 2200);
    ASSERT_TRUE(factura);
    ASSERT_EQ(factura->size(), parametros_factura::LongitudTexto);
    const parametros_factura::Parametrizacion p = parametros_factura::decodifica(*factura);
    EXPECT_EQ(parametros_factura::codifica(p.campos, p.inicios), *factura);
    std::vector<TipoCampo> tipos;
    for (int i = 0; i < parametros_factura::NumeroCampos; ++i) tipos.push_back(parametros_factura::tipo(i));
    comprueba(DefectoFactura, p.campos, tipos, p.campos[parametros_factura::Papel].toDouble());
    EXPECT_EQ(p.inicios[parametros_factura::Descripcion], "020,052");
}

TEST(DefectosParametrizacion, ASourceFieldTheLayoutLacksIsRefusedByName) {
    testkit::TempProgramFolder carpeta;
    const QString fuente = carpeta.writeFile("fuentes/ParAnt.rec", "[record]\n200 = 1\n");
    try {
        textoDefecto(fuente);
        ADD_FAILURE() << "built";
    } catch (const templates::SourceError& error) {
        EXPECT_TRUE(QString(error.what()).contains("ParAnt.rec")) << error.what();
    }
    const QString ancho = carpeta.writeFile("fuentes/Parametrizacion.rec", "[record]\n0 = 0150,019\n");
    EXPECT_THROW(textoDefecto(ancho), templates::SourceError);
}

} // namespace
} // namespace rendak
