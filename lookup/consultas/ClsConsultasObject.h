/*
 * Declares the concrete tax-forms lookup object, whose methods override the interface and report
 * the outcome through the Devuelto2 reference. It keeps no fields, so objects of this class differ
 * in nothing of their own.
 */
#pragma once

#include "lookup/ClsConsultas.h"

namespace lookup {

class ClsConsultasObject final : public ClsConsultas {
public:
    using ClsConsultas::Carga_Consulta;
    // Overriding one overload would hide the inherited ones of the same name; the using
    // declaration above keeps them callable on this class.
    void Carga_Consulta(const std::vector<rt::Variant>& ArrayCampos2, const QString& ConsultaSql2,
                        std::shared_ptr<dao::Database>& MiBD, const session::RecordsetArray& MiT,
                        const QString& Base2, const QString& NombreConsulta2, std::int16_t Orden2,
                        QString& Devuelto2, const std::vector<rt::Variant>& Parametros) override;
    void Carga_Consulta_DazirUroz(const std::vector<rt::Variant>& ArrayCampos2, const QString& ConsultaSql2,
                                  std::shared_ptr<dao::Database>& MiBD, const session::RecordsetArray& MiT,
                                  const QString& Base2, const QString& NombreConsulta2, std::int16_t Orden2,
                                  QString& Devuelto2) override;
    void Carga_ConsultaMatriz(const std::vector<rt::Variant>& MatrizConsulta2, const QString& NombreConsulta2,
                              std::int16_t Orden2, QString& Devuelto2) override;
};

} // namespace lookup
