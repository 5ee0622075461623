#pragma once

#include "employees/ventanas/listado_trabajadores.h"
#include "general/ui/sesion_libreria.h"

#include "general/ui/ventana_campos.h"

namespace obrant {

// ListadoTrabajador: the criteria of the employee listing (fixed data or situations, all or active ones, a
// range of work centres and one of sections, the order) and the print button that builds the listing and
// shows it in the listing grid. The window stays open for further listings.
class ListadoTrabajador : public general::VentanaCampos {
    Q_OBJECT
public:
    explicit ListadoTrabajador(general::SesionLibreria& sesion);

    // The empty bounds of both ranges: the lowest and highest code of the table, "001" and "999" when it has
    // none.
    void RellenaRangos();
    // False, after its warning, when a range starts above its end.
    bool CompruebaRangos();
    // The listing built and shown; no line, no grid.
    void GeneraListado();
    CriteriosListado criterios() const;

protected:
    void onLoad() override;
    void onResize() override;

private:
    std::vector<forms::FieldRow> filas();
    void dejaCodigo(int indice);
    void consulta(int indice);
    QString BuscaDescripcion(ranuras::Ranura ranura, const QString& codigo);
    void imprime();
    bool opcion(int indice) const;

    store::Sesion& estado() const { return sesion_.sesion; }

    general::SesionLibreria& sesion_;
};

} // namespace obrant
