#pragma once

#include "advertising/core/estado_publicidad.h"

#include <QString>

namespace publicidad {

// The banner control and the timer that ticks the rotation once a second, as the hidden banner window holds
// them.
class PantallaBanner {
public:
    virtual ~PantallaBanner() = default;

    // Loads the picture file; true when it was loaded.
    virtual bool CargaImagen(const QString& ruta) = 0;
    // Starts the picture just loaded (an animation plays); done after each banner, not after the blank one.
    virtual void Arranca() = 0;
    // "1" while a banner stands, "0" while the blank picture does, empty before the first banner.
    virtual QString Tag() const = 0;
    virtual void PonTag(const QString& tag) = 0;
    virtual void PonToolTip(const QString& texto) = 0;
    virtual void ActivaTemporizador(bool activo) = 0;
    // Lets pending user events run between two candidates of a long search.
    virtual void DejaPasarEventos() = 0;
    // The selection failed: the window tells "El programa ha efectuado una operación no válida y será
    // interrumpido" and closes, which ends the banner service.
    virtual void OperacionNoValida() = 0;
};

// The tick of the timer: the blank picture while the user is idle for TiempoEspera; otherwise a banner
// stands for its Duracion seconds (ended only by exact equality), its impression is recorded, the blank
// picture stands for the Pausa of the entry that comes next, and the selection runs. A failure ends the
// rotation for the run (HayBanners false).
void RotaPublicidad(EstadoPublicidad& estado, PantallaBanner& pantalla);
// Shows the next valid entry from IndiceBanner on (resuming at PosicionUltimo the first time it meets a
// rotating entry); none within two rounds of the table ends the rotation. A picture that will not load is
// deleted from the banner folder and the entry still counts as shown.
void SiguienteBanner(EstadoPublicidad& estado, PantallaBanner& pantalla);
// Whether the entry at IndiceBanner may show now: under its daily and total limits (its counter file), in
// its hour and date windows, and not refused by its own display time and pause against ContadorSegundos.
bool BannerValido(const EstadoPublicidad& estado);
// The blank picture "blanco.gif" of the banner folder.
void BannerEnBlanco(EstadoPublicidad& estado, PantallaBanner& pantalla);

} // namespace publicidad
