#pragma once

#include "listings/modulo_relavo.h"

#include "general/ui/sesion_libreria.h"
#include "general/ui/ventana_campos.h"

#include <optional>
#include <utility>

namespace relavo {

// A window of the listings library: typing inserts at the caret while it is open (the library's windows have
// no overwrite mode), and its right-aligned code boxes take the figures of their field rows.
class VentanaRelavo : public general::VentanaCampos {
    Q_OBJECT
protected:
    VentanaRelavo(const QString& nombre, general::MarcoEstandar marco, ModuloRelavo& modulo,
                  general::SesionLibreria& ventanas);

    // The window's controls from its layout, and its field table.
    void construye(const QString& disposicion, std::vector<forms::FieldRow> filas);

    void onLoad() override;
    // The insert state goes back to what it was before the window opened.
    void onUnload(int& cancel) override;
    // Resizing centres the window on the screen.
    void onResize() override;

    // The option button Option1(indice): whether it is chosen; choosing it.
    bool opcion(int indice) const;
    void eligeOpcion(int indice);

    // A month-and-year box "mm/yy" is edited as mmyy; leaving it, "301" becomes "03/01", and a month outside
    // 1 to 12 says "La fecha introducida no es valida" and empties the box (false).
    void entraMesAnio(forms::Control& caja);
    bool compruebaMesAnio(forms::Control& caja);

    // The companies lookup: the code and name of the line chosen; none when the active company's table of
    // companies is empty or nothing was chosen.
    std::optional<std::pair<QString, QString>> eligeEmpresa();

    // The name of the window's runs (its listing, its file) as forms::LongRun knows them: they let events
    // through (their messages, their progress), and one at a time runs on a window.
    static inline const QString Ejecucion = QStringLiteral("Ejecucion");

    ModuloRelavo& modulo_;
    store::Sesion& sesion_;

private:
    bool insercionAnterior_ = false;
};

} // namespace relavo
