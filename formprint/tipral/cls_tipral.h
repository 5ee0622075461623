#pragma once

#include "platform/runtime/variant.h"

#include <cstdint>

namespace forms {
class Ventana;
} // namespace forms

// The public classes of the official form printing library Tipral, IPagNom (default interface _IPagNom,
// {0912F474-977D-4359-9F11-543BCB4EA87B}) and IprimePag (_IprimePag, {EDAADEAE-4214-4D22-86A2-597E5F5FBEDB}).
// Both behave alike: create either with com::CreateObject<tipral::ImpresionTabla>(its class identifier).
namespace tipral {

inline constexpr const char* kIPagNomClassId = "{C930FAC6-E7AE-4577-ADD8-7F60C6E7C629}";
inline constexpr const char* kIPagNomProgId = "Tipral.IPagNom";
inline constexpr const char* kIprimePagClassId = "{B7AD2CC0-678A-415C-B3B4-7C84782AD944}";
inline constexpr const char* kIprimePagProgId = "Tipral.IprimePag";

class ImpresionTabla : public rt::Object {
public:
    // ImpTab: the page window on one sheet of continuous paper, at its tags' positions, on the printer and
    // in the font of the general settings, size 9; its captions on the pages after the first. The page
    // ends, the document stays open: the library's printer sends it at the program's end. NumTabla is not
    // read. Nothing is trapped: a failure reaches the caller.
    virtual void ImpTab(forms::Ventana& Modelo, std::int16_t& NumTabla) = 0;
};

} // namespace tipral
