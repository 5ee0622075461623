#pragma once

#include "lookup/core/lookup_session.h"
#include "platform/forms/message_box.h"

namespace lookup {

// The lookup members that both libraries share; a library gives its title, its line flavour and its own
// lookup state, kept while the library is loaded.
template <class Interface> class LookupDialogObject : public Interface {
public:
    using Interface::Carga_Consulta;
    void Carga_Consulta(const std::vector<rt::Variant>& ArrayCampos2, const QString& ConsultaSql2,
                        std::shared_ptr<dao::Database>& MiBD, const session::RecordsetArray& MiT,
                        const QString& Base2, const QString& NombreConsulta2, std::int16_t Orden2,
                        QString& Devuelto2, const std::vector<rt::Variant>& Parametros) override {
        const forms::ApplicationTitleScope title(libraryTitle());
        Devuelto2 = lookupQuery(libraryState(), flavour(), ArrayCampos2, ConsultaSql2, Parametros, MiBD, MiT,
                                Base2, NombreConsulta2, Orden2);
    }
    void Carga_ConsultaMatriz(const std::vector<rt::Variant>& MatrizConsulta2, const QString& NombreConsulta2,
                              std::int16_t Orden2, QString& Devuelto2) override {
        const forms::ApplicationTitleScope title(libraryTitle());
        Devuelto2 = lookupLines(libraryState(), flavour(), MatrizConsulta2, NombreConsulta2, Orden2);
    }

protected:
    virtual QString libraryTitle() const = 0;
    virtual const LookupFlavour& flavour() const = 0;
    virtual LookupState& libraryState() const = 0;
};

} // namespace lookup
