#include "impresion_prueba.h"

#include "payroll/parametrizacion/defectos_parametrizacion.h"
#include "payroll/parametrizacion/texto_registro.h"
#include "store/schema/campos.h"

#include <QFile>
#include <cmath>

namespace impresion_prueba {
namespace {

namespace N = campos::Nomina;

} // namespace

void rellena(rendak::ModeloNomina& hoja) {
    const std::map<int, const char*> valores{
        {N::campo0, "03"},
        {N::campo1, "N"},
        {N::campo2, "00007"},
        {N::campo3, "001"},
        {N::campo4, "TALLERES PEÑA SL"},
        {N::campo5, "C/ MAYOR 1"},
        {N::campo6, "B12345678"},
        {N::campo7, "28/1234567/89"},
        {N::campo8, "GARCIA LOPEZ, ANA"},
        {N::campo9, "12345678Z"},
        {N::campo10, "12"},
        {N::campo11, "28/12345678/90"},
        {N::campo12, "OFICIAL 1A"},
        {N::campo13, "8"},
        {N::campo14, "01/02/99"},
        {N::campo15, "01"},
        {N::campo16, "03"},
        {N::campo17, "2002"},
        {N::campo18, "31"},
        {N::campo19, "04"},
        {N::campo20, "2003"},
        {N::campo21, "30"},
        {N::campo22, "1"},
        {N::campo23, "SAL.BASE"},
        {N::campo24, "1000,00"},
        {N::campo25, "2"},
        {N::campo26, "PL.CONV."},
        {N::campo27, "150,00"},
        {N::campo73, "4"},
        {N::campo74, "PL.TRANS"},
        {N::campo75, "60,00"},
        {N::campo118, "1210,00"},
        {N::campo119, "1150,00"},
        {N::campo120, "191,60"},
        {N::campo121, "1341,67"},
        {N::campo122, "4,70"},
        {N::campo123, "63,06"},
        {N::campo124, "1341,66"},
        {N::campo125, "1,55"},
        {N::campo126, "20,80"},
        {N::campo127, "1341,65"},
        {N::campo128, "0,10"},
        {N::campo129, "1,34"},
        {N::campo136, "85,20"},
        {N::campo137, "1210,01"},
        {N::campo138, "10,00"},
        {N::campo139, "121,00"},
        {N::campo140, "50,00"},
        {N::campo141, "3,00"},
        {N::campo142, "153"},
        {N::campo143, "C.SINDIC"},
        {N::campo144, "10,01"},
        {N::campo154, "266,20"},
        {N::campo155, "943,80"},
        {N::campo176, "28"},
        {N::campo177, "02"},
        {N::campo178, "2004"},
        {N::campo179, "30,00"},
        {N::campo180, "10,00"},
    };
    for (const auto& [campo, valor] : valores) hoja.PonTexto(campo, QString::fromUtf8(valor));
}

QString textoConcepto(const QString& numero) {
    static const std::map<QString, QString> catalogo{{"001", "SALARIO BASE"},
                                                     {"002", "PLUS CONVENIO"},
                                                     {"004", "PLUS TRANSPORTE"},
                                                     {"153", "CUOTA SINDICAL"}};
    const QString codigo = numero.trimmed().isEmpty() ? QString() : numero.trimmed().rightJustified(3, u'0');
    const auto it = catalogo.find(codigo);
    return it == catalogo.end() ? QString() : it->second;
}

Impresion::Impresion()
    : ajustes{grabadora, "Arial", true, {"297", "", ""}, {"297", "", ""}, "E", "    ", carpeta.dataFolder(),
              "00001"},
      impresora(prn, ajustes, textoConcepto, [this](const QString& aviso) { avisos << aviso; }) {
    rellena(hoja);
}

void Impresion::ponParametros(const rendak::FormatoParametros& formato, const QString& texto) {
    rendak::grabaTextoRegistro(rendak::ficheroParametros(carpeta.dataFolder(), formato, "00001"),
                               formato.longitudRegistro, texto);
}

void Impresion::ponDefecto(const char* defecto, const rendak::FormatoParametros& formato) {
    const QString fuente = QStringLiteral(TOVEL_PARAMETRIZACION_SOURCES "/") +
                           QString::fromLatin1(defecto).replace(".DAT", ".rec");
    ponParametros(formato, rendak::textoDefecto(fuente));
}

QList<printer::RecordedPage> Impresion::paginas() const {
    QList<printer::RecordedPage> todas;
    for (const printer::RecordedDocument& documento : grabadora->documents()) todas += documento.pages;
    return todas;
}

const printer::RecordedText& Impresion::texto(const printer::RecordedPage& pagina,
                                              const QString& texto) const {
    const printer::RecordedText* hallado = nullptr;
    int veces = 0;
    for (const printer::RecordedText& t : pagina.texts)
        if (t.text == texto) {
            hallado = &t;
            ++veces;
        }
    EXPECT_EQ(veces, 1) << texto.toStdString() << " printed " << veces << " times";
    static const printer::RecordedText ninguno;
    return hallado ? *hallado : ninguno;
}

QList<printer::RecordedText> Impresion::todos(const printer::RecordedPage& pagina,
                                              const QString& texto) const {
    QList<printer::RecordedText> hallados;
    for (const printer::RecordedText& t : pagina.texts)
        if (t.text == texto) hallados << t;
    return hallados;
}

double Impresion::xAlineada(double x, const QString& texto, int alineacion) const {
    printer::Printer medidor(grabadora);
    medidor.setScaleMode(printer::ScaleMillimetres);
    printer::Font fuente;
    fuente.name = ajustes.fuente;
    fuente.size = 9;
    medidor.setFont(fuente);
    return x - alineacion * std::floor(medidor.TextWidth(texto));
}

} // namespace impresion_prueba
