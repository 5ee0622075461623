#pragma once

#include <QString>

namespace dao {
class Recordset;
}

namespace fiscarn {

class VentanaModelo;

// The three annexes of the certificate of withholdings, each printed from a layout window of its own.
enum class Anexo { I = 1, II = 2, III = 3 };

// What the layout windows of the annexes differ in: the boxes and labels they hold (Text1 and Label1, each
// numbered from 1 without gaps), the amount boxes, the signature block and the label that names the year.
struct DisenoAnexo {
    QString ventana;     // "MCReNAn1"
    QString plantilla;   // its layout file, "mcrenan1"
    int cajas;           // Text1(1) to Text1(cajas)
    int rotulos;         // Label1(1) to Label1(rotulos)
    int ultimoImporte;   // the amount boxes are Text1(15) to Text1(ultimoImporte)
    int firma;           // Text1(firma) to Text1(firma + 4): place, day, month, year, signer
    int rotuloEjercicio; // Label1 that names the year of the certificates
    int planesPensiones; // the box of the payer's pension-plan contributions; 0 when the annex has none
};

inline constexpr int PrimerImporte = 15;

const DisenoAnexo& diseno(Anexo anexo);

// The page height in millimetres: on blank paper the printer's lines of a sixth of an inch; on the official
// form annex I takes 12 inches, annex III 8, and annex II 11 on continuous paper and the lines on loose
// sheets.
double AltoPagina(Anexo anexo, bool papelBlanco, bool hojasSueltas, double lineasPapel);

// DatoExiste: whether an amount box of the layout holds an amount above zero, read with the decimal comma.
bool DatoExiste(const VentanaModelo& hoja, const DisenoAnexo& anexo);
// BorraModelo: every box of the layout emptied.
void BorraModelo(VentanaModelo& hoja, const DisenoAnexo& anexo);
// AsignaEmpresa: the payer block (Text1(3) to Text1(14)) from the current record of the companies table.
void AsignaEmpresa(VentanaModelo& hoja, dao::Recordset& empresas);

} // namespace fiscarn
