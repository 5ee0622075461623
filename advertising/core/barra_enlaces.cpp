/*
 * Shows a sliding window of rotating links in the bar images that follow the fixed ones. One
 * number, FinVentanaEnlaces, holds the position: Ascender and Descender move it, ListarImagenes
 * turns it into table indexes and refills the images, and Botones derives from it which directions
 * are left. CambiaBarra makes the same page moves from a tick count.
 */
#include "advertising/core/barra_enlaces.h"

#include "advertising/core/ficheros_publicidad.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace publicidad {
namespace {

constexpr int kTicksPorPagina = 300;

// How many images the rotating links share: N - E.
int Rotativas(const EstadoPublicidad& estado, const BarraEnlaces& barra) {
    return barra.NumeroImagenesEnlace() - estado.datos.NumEnlacesFijos;
}

} // namespace

void LlenaEnlace(const EstadoPublicidad& estado, BarraEnlaces& barra, int indice,
                 const RegistroEnlace& enlace) {
    barra.CargaImagen(indice, EnCarpetaBanner(estado, rt::Trim(enlace.Imagen)));
    barra.PonTextos(indice, rt::Trim(enlace.Identificador), rt::Trim(enlace.Texto),
                    rt::Trim(enlace.Direccion));
}

// With 5 images, 2 fixed and 7 rotating links, fin is 9: position 5 shows only down, 8 shows both
// buttons and 9 only up.
BotonesBarra Botones(const EstadoPublicidad& estado, const BarraEnlaces& barra) {
    const DatosPublicidad& d = estado.datos;
    const int n = barra.NumeroImagenesEnlace();
    const int fin = d.NumEnlacesFijos + d.NumEnlacesRotativos;
    const int f = d.FinVentanaEnlaces;
    if (fin <= n) return {};
    return {f > n, f == n || (f > n && f < fin)};
}

void ComprobarBotones(const EstadoPublicidad& estado, BarraEnlaces& barra) {
    const BotonesBarra botones = Botones(estado, barra);
    barra.MuestraBotones(botones.ascender, botones.descender);
}

void ListarImagenes(const EstadoPublicidad& estado, BarraEnlaces& barra) {
    const DatosPublicidad& d = estado.datos;
    const int n = barra.NumeroImagenesEnlace();
    for (int i = d.NumEnlacesFijos; i < n; ++i) {
        // With 5 images, 2 fixed links and position 9, images 2 to 4 take entries 4 to 6.
        const int j = d.FinVentanaEnlaces - n + (i - d.NumEnlacesFijos);
        // An image whose entry falls outside the table keeps its present content.
        if (j < 0 || j >= static_cast<int>(d.TablaEnlaces.size())) continue;
        try {
            LlenaEnlace(estado, barra, i, d.TablaEnlaces[static_cast<std::size_t>(j)]);
        } catch (const rt::Error&) {
            // a link that cannot show is passed over
        }
    }
    ComprobarBotones(estado, barra);
}

void Ascender(EstadoPublicidad& estado, BarraEnlaces& barra) {
    DatosPublicidad& d = estado.datos;
    // The limit keeps the first page full, so the stops can differ by direction: with 3 rotating
    // images the bar goes down 5, 8, 9 and back up 6, 5.
    d.FinVentanaEnlaces =
        std::max(barra.NumeroImagenesEnlace(), d.FinVentanaEnlaces - Rotativas(estado, barra));
    ListarImagenes(estado, barra);
}

void Descender(EstadoPublicidad& estado, BarraEnlaces& barra) {
    DatosPublicidad& d = estado.datos;
    d.FinVentanaEnlaces =
        std::min(d.NumEnlacesFijos + d.NumEnlacesRotativos, d.FinVentanaEnlaces + Rotativas(estado, barra));
    ListarImagenes(estado, barra);
}

void CambiaBarra(EstadoPublicidad& estado, BarraEnlaces& barra, PaginacionBarra& paginacion) {
    if (++paginacion.ticks < kTicksPorPagina) return;
    // Reset before the direction is chosen, so a bar that stays still also waits a full period
    // before it is looked at again.
    paginacion.ticks = 0;
    const BotonesBarra botones = Botones(estado, barra);
    if (paginacion.SentidoBarra) {
        if (botones.descender) return Descender(estado, barra);
        paginacion.SentidoBarra = false;
        Ascender(estado, barra);
    } else {
        if (botones.ascender) return Ascender(estado, barra);
        // Neither button means that all links fit.
        if (!botones.descender) return;
        paginacion.SentidoBarra = true;
        Descender(estado, barra);
    }
}

} // namespace publicidad
