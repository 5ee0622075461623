#pragma once

#include <QString>
#include <optional>

// The payslip layout files of a company in the data folder, as the layout editors, the print dialog and
// the payslip printers open them.
namespace rendak {

struct FormatoParametros {
    const char* prefijo;  // of the company's file: "PAR" + code + ".DAT"
    int longitudRegistro; // record length of record 1
    int longitudTexto;    // characters of a text the editor writes
    const char* menu;     // the entry of the Utilidades menu whose window makes it
};

// The official and old official models share one file; the invoice style has its own.
inline constexpr FormatoParametros ParametrosOficial{"PAR", 1600, 1433, "Parametrización de Nómina"};
inline constexpr FormatoParametros ParametrosFactura{"FAC", 2200, 2189, "Parametrización de Nómina Tipo Factura"};

// The shipped default layouts, in the same formats.
inline constexpr const char* DefectoOficial = "Parametrizacion.DAT";
inline constexpr const char* DefectoAntiguo = "ParAnt.DAT";
inline constexpr const char* DefectoFactura = "NominaFac.DAT";

// The company's layout file: the data folder, the prefix, the five-character code and ".DAT", found
// without regard to case. A code that would name a file outside the data folder raises 52.
QString ficheroParametros(const QString& rutaDatos, const FormatoParametros& formato,
                          const QString& codigoEmpresa);

// The print settings that close every layout text: paper length, vertical offset and horizontal offset in
// millimetres, six characters each, right-aligned.
struct AjustesPapel {
    QString papel;
    QString vertical;
    QString horizontal;
};
inline constexpr int LongitudAjustes = 18;

// The settings of a text, each trimmed: the last 18 characters, the paper length first.
AjustesPapel leeAjustes(const QString& texto);
// The text with its last 18 characters replaced by the settings, each trimmed and right-aligned in 6.
QString conAjustes(const QString& texto, const AjustesPapel& ajustes);

// The settings of the file at `ruta`; nothing when it is missing.
std::optional<AjustesPapel> leeAjustesFichero(const QString& ruta, const FormatoParametros& formato);
// Writes the settings into the file at `ruta` when it exists and its text is not blank; false when the file
// was left alone.
bool grabaAjustesFichero(const QString& ruta, const FormatoParametros& formato, const AjustesPapel& ajustes);

} // namespace rendak
