#pragma once

#include "masters/hoja_parametros.h"

#include "payroll/parametrizacion/campos_parametros.h"
#include "payroll/parametrizacion/fichero_parametros.h"

#include "general/ui/sesion_libreria.h"
#include "general/ui/ventana_registro.h"
#include "platform/runtime/figure.h"

#include <functional>
#include <optional>
#include <vector>

namespace basteo {

// A shipped default layout that the defaults button loads.
struct DefectoParametros {
    QString eleccion;    // its line in the choice, when there are several
    const char* fichero; // in the data folder
    QString sinFichero;  // what is said when the file is missing; empty: nothing is said
};

// The sheet's top that the focus brings as it enters one of `cajas`.
struct DesplazamientoHoja {
    std::vector<int> cajas;
    int arriba;
};

// What tells one payslip layout editor from the other: the window, its layout file and its boxes.
struct FichaParametros {
    QString nombre;
    QString titulo;      // of the caption bar
    int contextoAyuda;   // 0 for none
    QString ayudaGrabar; // the save button's tooltip
    rendak::FormatoParametros formato;
    int numeroCajas;
    rendak::TipoCampo (*tipo)(int caja);
    // The paper length's box; the vertical and the horizontal offsets follow it. The coordinates before it
    // are checked against it.
    int papel;
    // The settings the test print needs, by their boxes.
    std::vector<int> pruebaNecesita;
    int maximoHoja; // the scroll bar's far end, the lowest the sheet's top goes
    std::vector<DesplazamientoHoja> desplazamientos;
    std::vector<DefectoParametros> defectos;
    QString sinCopia; // what is said, followed by the code, of a company without a layout to copy
};

// The figure of a setting's box: a position "CCC,LLL" is two whole numbers about a comma, as a figure of
// three decimals is; a concept's number is whole; a length or an offset may go backwards; a text is none.
std::optional<rt::Figure> cifraDeParametro(rendak::TipoCampo tipo);

// The payslip layout editor: the company's layout file ("PAR" or "FAC" + its code + ".DAT" in the data
// folder) as boxes Text1(i) on a sheet laid out like the payslip, one box a field of the layout. It is read
// as the window opens (no file: empty boxes) and written whole by a save, once every coordinate is of the
// form CCC,LLL and no line passes the paper length; a shipped default or another company's layout can replace
// the boxes until the next save. A concept's number shows the concept's short text, and its picture (or F2)
// looks the concepts up. The test print puts one line 10 mm from the corner, with the offsets, on the printer
// and font of the two lists. Escape saves and closes; a save refused keeps the window open.
class VentanaParametros : public general::VentanaRegistro {
    Q_OBJECT
public:
    VentanaParametros(const FichaParametros& ficha, general::SesionLibreria& sesion);

    // The company's file into the boxes: false when there is none (nothing changes) or it cannot be read
    // (after the error box).
    bool LeeParametros();
    // The checks, then the layout written; false when any of it did not happen.
    bool Grabar() override;
    // Empties boxes `primera` to `ultima`.
    void LimpiaCampos(int primera, int ultima);
    void Defecto_Click();
    void cmdTraspasar_Click();
    void Prueba_Click();

    // The layout text of the boxes, and the boxes of a layout text.
    virtual QString AltasRegistro() const = 0;
    virtual void MuestraParametros(const QString& texto) = 0;

protected:
    // Builds the sheet with `bandas` and binds the boxes, with `otras` rows of the window's own.
    void defineHoja(const std::function<void(HojaParametros&)>& bandas, bool coordenadasALaDerecha,
                    std::vector<forms::FieldRow> otras = {});
    // The window's boxes beyond the layout's fields that a save checks; false after saying which is wrong.
    virtual bool compruebaOtras() { return true; }
    // The focus entering a box of the sheet: the sheet moves so that it shows, to `arriba` when given.
    void muestraEnHoja(forms::Control& caja, std::optional<int> arriba);

    void onLoad() override;
    void onResize() override { CenterOnScreen(); }
    // GrabarRegistro: the layout text written as the company's file, replacing it whole.
    void escribe() override;
    void teclaEscape() override;

    QStringList textos() const;
    store::Sesion& estado() const { return sesion_.sesion; }
    const FichaParametros& ficha_;

private:
    void entra(int caja, forms::Control& control);
    bool dejaConcepto(int caja);
    void consultaConcepto(int caja);
    bool compruebaCoordenadas();
    void llenaImpresoras();
    void llenaFuentes();
    QString ficheroEmpresa(const QString& codigo) const;
    void cargaFichero(const QString& ruta);

    general::SesionLibreria& sesion_;
};

} // namespace basteo
