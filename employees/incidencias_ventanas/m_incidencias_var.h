#pragma once

#include "employees/incidencias/incidencia_variable.h"
#include "employees/incidencias_ventanas/ventana_incidencias.h"

namespace obrant {

// The window of the variable concepts of a month ("MIncidenciasVAR", over TIncidenciasVar): month, worker,
// situation and concept make the key; the amount and the units are what the payroll calculation takes for
// that concept. A concept of the worker's agreement line shows its text and proposes its amount, or shows
// the incident stored under the key.
class MIncidenciasVar : public VentanaIncidencias {
    Q_OBJECT
public:
    // `trabajador`, `situacion`: what the employee window hands over, shown in their boxes.
    explicit MIncidenciasVar(general::SesionLibreria& sesion, const QString& trabajador = {},
                             const QString& situacion = {});

    // The worker's situation with the highest number into the situation box; the worker box holds the code
    // of a worker on file.
    void Poneregistro();
    void MuestraRegistro() override;
    // Empties the boxes from index `primero` to `ultimo`; what was remembered of them is forgotten.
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
    // m_incidencias_var_campos.cpp: the field table and what typing and leaving the boxes does.
    std::vector<forms::FieldRow> filas();
    bool CompruebaObligatorios();
    void teclaEnMes(forms::EventArgs& a);
    void dejaMes();
    bool dejaSituacion();
    bool dejaConcepto();
    // A refused number leaves its box empty, and the empty box as what was last checked.
    bool rechaza(int indice, QString& comprobado, const QString& mensaje);
    ClaveVariable clave() const;

    // m_incidencias_var_consultas.cpp: the lookups behind the pictures and F2.
    void consultaTrabajadores();
    void consultaSituaciones();
    void consultaConceptos();

    QString trabajadorEntregado_;
    QString situacionEntregada_;
    // The month, situation and concept as their boxes were last left, to tell a change.
    QString MesComprobado;
    QString SituacionComprobada;
    QString ConceptoComprobado;
    FilaVariable fila_ = FilaVariableVacia();
};

} // namespace obrant
