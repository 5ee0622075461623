#pragma once

#include "advertising/core/estado_publicidad.h"
#include "advertising/core/imagenes_enlace.h"

namespace publicidad {

// The link bar: with N images, E fixed links and D rotating links, images 0 to E-1 hold the fixed links and
// images E to N-1 the rotating entries FinVentanaEnlaces - N onward of TablaEnlaces, paged through with the
// two buttons.

// One link image: its picture from the banner folder (a picture that will not load is passed over), its
// identifier as tag, its text as tooltip, its address as second text.
void LlenaEnlace(const EstadoPublicidad& estado, BarraEnlaces& barra, int indice,
                 const RegistroEnlace& enlace);

// The buttons the bar shows at its position: up and down.
struct BotonesBarra {
    bool ascender = false;
    bool descender = false;
    friend bool operator==(const BotonesBarra&, const BotonesBarra&) = default;
};
BotonesBarra Botones(const EstadoPublicidad& estado, const BarraEnlaces& barra);

// Refills the rotating images at the bar's position, then shows its buttons (ComprobarBotones); a link that
// fails is passed over.
void ListarImagenes(const EstadoPublicidad& estado, BarraEnlaces& barra);
void ComprobarBotones(const EstadoPublicidad& estado, BarraEnlaces& barra);
// A page up or down, as far as the rotating links go.
void Ascender(EstadoPublicidad& estado, BarraEnlaces& barra);
void Descender(EstadoPublicidad& estado, BarraEnlaces& barra);

// The bar's own paging: every 300 ticks of a second it pages once, down to the last page, then back up to
// the first; it stays still when every link fits.
struct PaginacionBarra {
    int ticks = 0;
    // True while it pages down.
    bool SentidoBarra = false;
};
void CambiaBarra(EstadoPublicidad& estado, BarraEnlaces& barra, PaginacionBarra& paginacion);

} // namespace publicidad
