#pragma once

#include "masters/dias_festivos.h"
#include "masters/ventana_maestra.h"

namespace forms {
class MonthView;
}

namespace basteo {

// "MCentros": the company's work centres of the working year (Centros): number, description, address and
// telephone, the three social-security contribution accounts, the accident-insurance entity (checked against
// the entities on file, with a lookup of its own), the CNAE code, and the centre's holidays marked on a
// calendar of the working year. A button copies another centre's holidays into the centre shown and saves it.
class MCentros : public VentanaMaestra {
    Q_OBJECT
public:
    explicit MCentros(general::SesionLibreria& sesion);

    // The boxes and the holidays of the table's current record.
    void MuestraRegistro() override;
    // The holidays of the centre chosen in the lookup replace those shown, and the centre shown is saved with
    // them at once; nothing happens while it lacks its number or description.
    void TrasladarDatos_Click();
    // The holidays of the table's current record, marked on the calendar.
    void CargaFestivos();
    // Forgets and unmarks every holiday.
    void LimpiaFestivos();
    const DiasFestivos& festivos() const { return festivos_; }

protected:
    void onLoad() override;
    void olvidaLoQueNoEsCaja() override { LimpiaFestivos(); }
    // The boxes, then the holidays, into the record being saved.
    void AsignaCampos(dao::Recordset& t) override;

private:
    std::vector<forms::FieldRow> filasCentros();
    bool dejaEntidad();
    void consultaEntidad();
    // The holidays into the holiday fields of the record being saved.
    void AsignaFestivos(dao::Recordset& t);
    void pulsaDia(const QDate& dia);
    // The calendar asks for its bold days as it is drawn: marking the holidays held also unmarks those no
    // longer held (DesmarcaFestivos), so every change of the holidays is a redraw.
    void MarcaFestivos(forms::EventArgs& a) const;
    forms::MonthView& calendario() const;

    DiasFestivos festivos_;
};

} // namespace basteo
