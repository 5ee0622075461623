#include "modelo_prueba.h"

#include "formprint/imprimir/libreria_imprimir.h"
#include "formprint/paginas/tablas_posicion.h"

namespace tipral::prueba {

const QList<Caja>& cajasModelo110() {
    static const QList<Caja> cajas = {
        {1, "1,N1[020,030] D1[000,004]"}, {4, "1,N1[150,030] "},
        {5, "1,N1[100,040] R"},           {6, "1,N1[120,040] "},
        {7, "1,N1[190,100] ", 1},
    };
    return cajas;
}

ModeloPrueba::ModeloPrueba(const QString& nombre, store::Sesion& tablas, int ranuraEmpresas,
                           const QList<Caja>& cajas, int ranuraModelo, int cabeceras)
    : Ventana(nombre) {
    std::vector<forms::ControlSpec> controles;
    int ultima = 0;
    // The highest index decides how many boxes exist: 7 for cajasModelo110, none for an empty
    // list.
    for (const Caja& c : cajas) ultima = std::max(ultima, c.indice);
    for (int i = 1; i <= ultima; ++i) {
        const auto caja =
            std::find_if(cajas.cbegin(), cajas.cend(), [i](const Caja& c) { return c.indice == i; });
        // Indexes missing from the list, such as 2 and 3, still get a box, but without a tag.
        // Boxes are 300 apart and 288 high, so they do not overlap.
        forms::ControlSpec spec{forms::Tipo::TextBox, QStringLiteral("Text1"), i, 100, 300 * i, 2000, 288};
        if (caja != cajas.cend()) {
            spec.tag = caja->tag;
            spec.props = {{"Alignment", caja->alineacion}, {"MaxLength", caja->maxLength}};
        }
        controles.push_back(spec);
    }
    for (int j = 0; j < cabeceras; ++j)
        controles.push_back({forms::Tipo::Label, QStringLiteral("Cabe"), j, 2200, 300 * j, 2000, 240,
                             QStringLiteral("Cabe(%1)").arg(j),
                             QStringLiteral("2,N1[100,%1] ").arg(200 + j)});
    build(controles);
    const auto pon = [this](int caja, const QString& valor) {
        control(QStringLiteral("Text1"), caja).setProp("Text", valor);
    };
    // The session is captured by reference and must outlive this window; the fixture declares
    // modelo after libreria, so the window is destroyed first.
    defineProcedure(QStringLiteral("AsignaEmpresas"),
                    [this, &tablas, ranuraEmpresas, pon](std::vector<rt::Variant>&) {
                        llamadas << QStringLiteral("AsignaEmpresas");
                        dao::Recordset& empresas = tablas.tablaAbierta(ranuraEmpresas);
                        pon(1, textoCampo(empresas, "campo5"));
                        pon(4, textoCampo(empresas, "campo0"));
                        return rt::Variant();
                    });
    defineProcedure(QStringLiteral("AsignaModelo"),
                    [this, &tablas, ranuraModelo, pon](std::vector<rt::Variant>&) {
                        llamadas << QStringLiteral("AsignaModelo");
                        // For company 00001 and period 2T of the fixture's rows this puts "100,00"
                        // in box 7.
                        pon(7, textoCampo(tablas.tablaAbierta(ranuraModelo), "campo4"));
                        return rt::Variant();
                    });
    for (int n = 1; n <= 15; ++n)
        defineProcedure(QStringLiteral("Formato%1").arg(n),
                        [this, n, ultima](std::vector<rt::Variant>& args) {
                            llamadas << QStringLiteral("Formato%1").arg(n);
                            // Results go back through the object passed as first argument, not
                            // through the return value.
                            auto tablas = std::dynamic_pointer_cast<TablasPosicion>(args.at(0).toObject());
                            tablas->MatrizPosiciones.ReDim(ultima, 2);
                            // Box 1 gets "11" and "22", box 7 "17" and "34". The fifteen formats
                            // give the same numbers, so only llamadas tells them apart.
                            for (int i = 1; i <= ultima; ++i) {
                                tablas->MatrizPosiciones(i, 1) = QString::number(10 + i);
                                tablas->MatrizPosiciones(i, 2) = QString::number(20 + 2 * i);
                            }
                            tablas->MatrizCabeceras.ReDim(0, 2);
                            return rt::Variant();
                        });
}

} // namespace tipral::prueba
