#pragma once

#include "contracts/impr_contrato/libreria_impr_contrato.h"
#include "contracts/modelo/model_spec.h"
#include "session/module_library.h"
#include "store/session/sesion.h"

#include <functional>
#include <memory>

namespace general {
class SesionLibreria;
}

namespace mudral {

class VentanaContrato;

// Builds the window of a model found by its name.
using AbreModelo = std::function<std::unique_ptr<VentanaContrato>(const ModelSpec&, general::SesionLibreria&,
                                                                  LibreriaImprContrato&)>;

// The entry of a contract library whose failing steps are passed over without a word: takes the caller's
// handles, tables and session values into the library's state, opens the model of that exact name among
// `modelos` modally (another name opens nothing; a window that cannot load is not shown, and the error box
// says why) and hands the library's currency flag back through EUROS. `libreria` titles its messages.
void CargaModelo(const QString& NombreForm, const std::vector<const ModelSpec*>& modelos,
                 const QString& libreria, store::Sesion& sesion, LibreriaImprContrato& impresion,
                 std::shared_ptr<dao::Database>& MiBD, std::shared_ptr<dao::Database>& MiBE,
                 session::RecordsetArray& MiT, std::shared_ptr<session::ClsEstadol>& ObjEstadol);
// The same for a library whose window is a kind of its own, which `abre` builds.
void CargaModelo(const QString& NombreForm, const std::vector<const ModelSpec*>& modelos,
                 const QString& libreria, store::Sesion& sesion, LibreriaImprContrato& impresion,
                 std::shared_ptr<dao::Database>& MiBD, std::shared_ptr<dao::Database>& MiBE,
                 session::RecordsetArray& MiT, std::shared_ptr<session::ClsEstadol>& ObjEstadol,
                 const AbreModelo& abre);

} // namespace mudral
