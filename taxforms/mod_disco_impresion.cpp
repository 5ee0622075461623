// The printout of a model's file on the diskette: a heading with the year, then record by record the
// presenter's data, each declarant's data with its titles, and one line per record of the declarant; the
// form-190 file's blocks.
#include "taxforms/mod_disco.h"
#include "taxforms/mod_disco_impreso.h"

#include "taxforms/modulo_fiscarn.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "store/records/reg_datos_generales.h"

#include "platform/files/record_file.h"
#include "platform/forms/text_box.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_list.h"

#include <cmath>

namespace fiscarn {
namespace {

constexpr double MilimetrosPorLinea = 4.233333334;
constexpr double TwipsPorMilimetro = 56.71;
// The three font sizes of the printout: its heading, the section titles, and the columns' titles
// and values.
constexpr int Titulo = 12;
constexpr int Seccion = 9;
constexpr int Dato = 7;

const Columna Presentador[] = {
    {1, "N.I.F.", 1, 9, 17},          {20, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 20, 18, 57},
    {73, "SG", 73, 58, 59},           {78, "NOMBRE VIA PUBLICA", 78, 60, 79},
    {117, "NUM", 117, 80, 84},        {125, "POSTAL", 125, 91, 95},
    {136, "MUNICIPIO", 136, 96, 107}, {160, "TELEFONO", 160, 125, 133},
    {177, "RETEN.", 177, 110, 114},   {190, "PERCEPT.", 190, 115, 123},
};

const Columna Declarante[] = {
    {1, "N.I.F.", 1, 9, 17},
    {20, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 20, 18, 57},
    {100, "PERCEPTORES", 100, 136, 144},
    {130, "S IMP. DINERARIAS", 130, 145, 160},
    {165, "IMP. RETENCION.", 165, 161, 175},
};

// Amounts are marked as numbers and so pass through cifras. Their values start a little to the
// right of their titles, 100 against 98 for the first. Both are printed from their left edge, so
// it is the common eight digits that keep amounts aligned.
const Columna Perceptor[] = {
    {1, "CLAVE", 1, 78, 78},
    {10, "SUB CL", 10, 79, 80},
    {20, "N.I.F.", 20, 18, 26},
    {37, "APELLIDOS Y NOMBRE O RAZON SOCIAL", 37, 36, 75},
    {98, "PERCEPCION", 100, 81, 94, true},
    {117, "RETENCION ", 119, 95, 107, true},
    {135, "VALORACION", 138, 109, 121, true},
    {155, "ING.CUENTA", 157, 122, 134, true},
    {174, "ING.REPERC", 177, 135, 147, true},
    {191, "DEVENGO", 195, 148, 151},
};

const Paso PasosDeclarante[] = {
    {Paso::Vacia},
    {Paso::Seccion, "DATOS DEL RETENEDOR - CARATULA"},
    {Paso::Titulos, nullptr, Declarante},
    {Paso::Datos, nullptr, Declarante},
    {Paso::Vacia},
    {Paso::Seccion, "DATOS DEL PERCEPTOR - RELACIONADOS"},
    {Paso::Titulos, nullptr, Perceptor},
};

// The members left out keep their defaults. With posicionClase at 0, each type-2 record prints as
// one Perceptor line. Of the 252 bytes, 187 are read, which covers the last column at 151.
const ImpresoDisco Impreso190{"IMPRESION DEL CONTENIDO DEL DISCO DEL 190",
                              252,
                              187,
                              1,
                              '0',
                              '1',
                              '2',
                              Presentador,
                              PasosDeclarante,
                              Perceptor};

// "00000000": a text that reads as a whole number (leading blanks allowed) with at least eight digits; any
// other text as it stands.
QString cifras(const QString& texto) {
    // Only the test and the digits use the trimmed text. A blank field, or one with a sign letter
    // before its digits, comes back with its blanks in place.
    const QString digitos = texto.trimmed();
    const bool numero = !digitos.isEmpty() &&
                        std::all_of(digitos.begin(), digitos.end(), [](QChar c) { return c.isDigit(); });
    if (!numero) return texto;
    // Stops before the last digit, so "000" keeps one zero and becomes "00000000". rightJustified
    // pads but does not cut: "0000000123456" gives "00123456", while "0001234567890" keeps its ten
    // digits as "1234567890".
    qsizetype ceros = 0;
    while (ceros < digitos.size() - 1 && digitos[ceros] == u'0') ++ceros;
    return digitos.mid(ceros).rightJustified(8, u'0');
}

} // namespace

// Takes `y` in lines and `x` in millimetres. With `alfaNum` the text starts at `x`; without it the
// text ends there, as a right-aligned number needs.
void ModDisco::ImprimeLinea(printer::Printer& impresora, float y, float x, const QString& texto, int tamano,
                            bool raya, bool alfaNum) {
    // The size has to be set before TextWidth is asked, since the width depends on the font in
    // force.
    impresora.setFontSize(float(tamano));
    impresora.setFontUnderline(raya);
    impresora.setCurrentX(alfaNum ? x : x - impresora.TextWidth(texto));
    impresora.setCurrentY(float(y * MilimetrosPorLinea));
    impresora.Print({texto});
}

void ModDisco::Imprime190(modelo190::RunDisco& run) {
    // A collective file carries the numbers reached so far.
    DSalir190(run);
    imprimeDisco(Impreso190, rutaFichero());
}

// Prints any model's file from its description alone. The lambdas below share the printer and the
// current line by reference, so each print lands on the line last reached.
void ModDisco::imprimeDisco(const ImpresoDisco& impreso, const QString& ruta) {
    SetMousePointer(11);
    printer::Printer impresora(printer::defaultPrinter());
    try {
        const int lineasPapel = int(general::ConvierteNumero(
            records::datos_generales::LineasPapel.lee(modulo_.sesion.RegDatosGenerales)));
        // A page has to hold the heading and a declarant's block.
        if (lineasPapel < 10) rt::raise(380);
        impresora.setPrintQuality(-1);
        impresora.setOrientation(1);
        // The paper size is given in twips and the coordinates afterwards in millimetres. For 72
        // lines the height is 304.8 mm, or 17285 twips.
        impresora.setHeight(int(std::lround(lineasPapel * MilimetrosPorLinea * TwipsPorMilimetro)));
        impresora.setWidth(int(std::lround(210 * TwipsPorMilimetro)));
        impresora.setScaleMode(printer::ScaleMillimetres);
        impresora.setFontName(QStringLiteral("Arial"));
        impresora.setFontBold(false);
        impresora.setFontSize(Dato);
        impresora.setFontUnderline(false);

        // All records are in memory before the first line is printed, so a read that raises an
        // error leaves no heading on paper.
        const std::vector<files::Record> registros =
            files::RecordFile(ruta, impreso.longitud).readLeading(impreso.leidos);

        float linea = 0;
        const auto imprime = [&](float x, const QString& texto, int tamano, bool raya) {
            ImprimeLinea(impresora, linea, x, texto, tamano, raya, true);
        };
        imprime(30, QString::fromUtf8(impreso.titulo), Titulo, true);
        linea = 1;
        imprime(1, QStringLiteral("EJERCICIO.:") + get<forms::TextBox>("Text1", 5).Text(), Seccion, true);
        const auto avanza = [&] {
            if (++linea > float(lineasPapel - 7)) {
                impresora.NewPage();
                linea = 0;
            }
        };
        const auto titulos = [&](std::span<const Columna> columnas) {
            for (const Columna& c : columnas)
                imprime(c.columnaTitulo, QString::fromUtf8(c.titulo), Dato, true);
        };
        const auto datos = [&](std::span<const Columna> columnas, const files::Record& registro, bool raya) {
            for (const Columna& c : columnas) {
                // From inclusive positions counted from 1 to an offset and a length: 9 to 17
                // becomes offset 8, length 9.
                const QString valor = registro.field(c.desde - 1, c.hasta - c.desde + 1);
                imprime(c.columnaDato, c.numero ? cifras(valor) : valor, Dato, raya);
            }
        };
        const auto pasos = [&](std::span<const Paso> lineas, const files::Record& registro) {
            for (const Paso& paso : lineas) {
                // Each step advances before it prints, so an empty line is the advance and nothing
                // more. A block can also break across pages between any two of its steps.
                avanza();
                switch (paso.tipo) {
                case Paso::Vacia:
                    break;
                case Paso::Seccion:
                    imprime(1, QString::fromUtf8(paso.seccion), Seccion, true);
                    break;
                case Paso::Titulos:
                    titulos(paso.columnas);
                    break;
                case Paso::Datos:
                    datos(paso.columnas, registro, paso.raya);
                    break;
                }
            }
        };
        bool cabeceraOtro = false;
        for (const files::Record& registro : registros) {
            // A record whose type is none of the three prints nothing and takes no line.
            const QChar tipo = registro.field(impreso.posicionTipo - 1, 1).at(0);
            if (tipo == QLatin1Char(impreso.presentador)) {
                const float inicio = linea;
                linea = inicio + 1;
                imprime(1, QStringLiteral("DATOS DEL PRESENTADOR"), Seccion, true);
                linea = inicio + 2;
                titulos(impreso.columnasPresentador);
                linea = inicio + 3;
                datos(impreso.columnasPresentador, registro, false);
            } else if (tipo == QLatin1Char(impreso.declarante)) {
                pasos(impreso.pasosDeclarante, registro);
                // Set again for each declarant, so its first record of the second kind prints the
                // titles anew.
                cabeceraOtro = true;
            } else if (tipo == QLatin1Char(impreso.detalle)) {
                // The test for 0 has to come first: without a class position the offset would be
                // -1.
                if (impreso.posicionClase == 0 ||
                    registro.field(impreso.posicionClase - 1, 1).at(0) == QLatin1Char(impreso.claseDetalle)) {
                    avanza();
                    datos(impreso.columnasDetalle, registro, false);
                    continue;
                }
                // Reads the flag and clears it in one step, so the titles come before the first
                // such record only.
                if (std::exchange(cabeceraOtro, false)) pasos(impreso.pasosCabeceraOtro, registro);
                pasos(impreso.pasosOtro, registro);
            }
        }
        impresora.EndDoc();
    } catch (const rt::Error& error) {
        // The document is ended on failure too, before the message is shown, and the pointer is
        // restored below on both paths.
        impresora.EndDoc();
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

} // namespace fiscarn
