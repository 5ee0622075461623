#pragma once

#include "main/settings/sesion_ajustes.h"
#include "main/settings/traspaso_anual.h"

#include "general/ui/ventana_campos.h"

#include "platform/dao/database.h"

#include <map>

namespace settings {

// The year roll-over: the year tables ticked and the work centres of a range of companies, copied from
// the previous year into the working one.
class Actualiz : public general::VentanaCampos, private AnfitrionTraspaso {
    Q_OBJECT
public:
    explicit Actualiz(SesionAjustes& sesion);

    // Runs the roll-over of what is ticked; errors are shown, with what was done before them.
    void Traspasar();
    // The company lookup of one side of the range (1 from, 2 to): true when a company was chosen.
    bool LEEEMPRESAS(int lado);

protected:
    void onLoad() override;

private:
    // The roll-over's host.
    QString rutaDatos() const override;
    QString anioTrabajo() const override;
    std::shared_ptr<dao::Recordset> empresas() override;
    std::shared_ptr<dao::Recordset> destino(TablaTraspaso tabla, const QString& empresa) override;
    std::shared_ptr<dao::Database>& baseOrigen() override;
    std::shared_ptr<dao::Recordset>& tablaOrigen() override;
    void aviso(const QString& texto) override;
    void empieza(const QString& rotulo, long filas) override;
    void avanza(long filas) override;
    void termina() override;

    void ajustaEmpresa(int lado);

    SesionAjustes& sesion_;
    // Databases of the working year opened for companies of the range other than the active one.
    std::map<QString, std::shared_ptr<dao::Database>> basesAbiertas_;
};

} // namespace settings
