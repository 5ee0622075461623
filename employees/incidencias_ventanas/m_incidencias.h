#pragma once

#include "employees/incidencias/incidencia_periodo.h"
#include "employees/incidencias_ventanas/ventana_incidencias.h"

namespace obrant {

// The window of a worker's sick leave ("MIncidencias", over TincidenciasIT) or special situations
// ("MIncidenciasESP", over TincidenciasESP): the worker, the type with its name, the first and the last day.
// The worker's code brings up the worker's open incident, to be closed with its last day; a new incident is
// refused while the worker has one open of either class or when it shares a day with a closed one.
class MIncidencias : public VentanaIncidencias {
    Q_OBJECT
public:
    // `trabajador`: the worker number that the employee window hands over, shown in the worker box.
    MIncidencias(ClaseIncidencia clase, general::SesionLibreria& sesion, const QString& trabajador = {});

    // The worker's open incident into the boxes, the focus on its last day; without one, the incident's
    // boxes emptied. The worker box holds the code of a worker on file.
    void Poneregistro();
    void MuestraRegistro() override;
    // The type's name beside the type box; a code the window does not have leaves it as it was.
    void NombreTipoIncidencia(const QString& codigo);
    // Empties the boxes from index `primero` to `ultimo` (3 is the type box), the type and its name always.
    void LimpiaCampos(int primero, int ultimo) override;

protected:
    void onLoad() override;
    void escribe() override;
    bool compruebaAntesDeGrabar() override;
    bool borra() override;
    void limpia(bool trasGrabar) override;
    bool hayClave() const override;
    void muestraTrabajador(const QString& nombre) override;

private:
    // m_incidencias_campos.cpp: the field table and what entering, typing and leaving the boxes does.
    std::vector<forms::FieldRow> filas();
    bool CompruebaObligatorios();
    void dejaInicio();
    bool dejaFin();
    void teclaTipo(forms::EventArgs& a);
    void clicTipo();
    void ponTipo(const QString& codigo);
    void muestraFila(const FilaIncidencia& fila);

    // m_incidencias_consultas.cpp: the lookups behind the pictures and F2.
    void consultaTipos();
    void consultaTrabajadores();
    void consultaIncidencias();

    ClaseIncidencia clase_;
    QString trabajadorEntregado_;
    FilaIncidencia fila_ = FilaIncidenciaVacia();
};

} // namespace obrant
