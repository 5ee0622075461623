#pragma once

#include "session/module_library.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace forms {
class Ventana;
} // namespace forms

// The public class of the tax-form printing library Impresion, ClsImpresion (default interface
// _ClsImpresion, {37A12FD2-7F77-4D25-9D2C-EE187B3BA755}). A return window creates it with
// com::CreateObject<impresion::ClsImpresion>(kClsImpresionClassId) for each print and hands it itself and its
// print job; the print window Imprimir opens over it.
namespace impresion {

inline constexpr const char* kClsImpresionClassId = "{BB04BD64-4242-495F-8E2A-F991B2CDA163}";
inline constexpr const char* kClsImpresionProgId = "Impresion.ClsImpresion";

// The two members, in the order of the interface. Both keep what they are given in the library's module
// state, where it stays from one call to the next (a value a call does not set keeps the earlier one):
// the model window, the periodicity (TP), the table's slot (Mode), the company and its name, the period or
// the model's date, the handles and slots 1 to 300 of the array. Each step that fails is passed over. The
// name "Imprimir", in any case, opens the print window modally; any other opens nothing. The caller's
// window comes back filled with the last company printed, and its tables where the run left them.
class ClsImpresion : public rt::Object {
public:
    // MultiPag: the page windows, from index 1 (index 0 is not taken).
    virtual void
    Carga_Impresion_MultiPagina(forms::Ventana* Formularius, const std::vector<forms::Ventana*>& MultiPag,
                                const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                const QString& TP, std::int16_t Mode, const QString& NomFormulario,
                                const QString& NumEmp, const QString& NomEmp, const QString& FechaModelo) = 0;
    virtual void Carga_Impresion(forms::Ventana* Formularius, const QString& NombreForm,
                                 std::shared_ptr<dao::Database>& MiBD, std::shared_ptr<dao::Database>& MiBE,
                                 session::RecordsetArray& MiT, const QString& TP, std::int16_t Mode,
                                 const QString& NumEmp, const QString& NomEmp, const QString& Peri) = 0;
};

} // namespace impresion
