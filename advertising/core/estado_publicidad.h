#pragma once

#include "advertising/core/linea_publicidad.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

namespace publicidad {

// The clock the component reads; tests give a fake one.
using Reloj = std::function<QDateTime()>;
// The runtime's clock (rt::Now), which the program's own tests can fix.
QDateTime AhoraRuntime();

// The tables keep a banner line and a rotating link's line as they were read: the line's fixed-width texts,
// not trimmed.
using RegistroBanner = LineaPublicidad;
using RegistroEnlace = LineaPublicidad;

// What the banner data file leaves when it is loaded (CargaPublicidad).
struct DatosPublicidad {
    std::vector<RegistroBanner> TablaBanners;
    std::vector<RegistroEnlace> TablaEnlaces;
    int NumBannersFijos = 0;
    int NumBannersRotativos = 0;
    int NumEnlacesFijos = 0;
    int NumEnlacesRotativos = 0;
    bool HayBanners = false;
    bool HayUltimo = false;
    QString UltimoBanner;
    // The index the rotation resumes at; kept from one loading to the next when no banner matches.
    int PosicionUltimo = 0;
    QString FechaInicio; // ddmmyy
    QString HoraInicio;  // hhmm
    // The link bar's scroll position: the rotating links shown end before entry FinVentanaEnlaces - E.
    int FinVentanaEnlaces = 0;
};

// The rotation's own state.
struct EstadoRotacion {
    // The entry of TablaBanners to try next; the one on show is the one before it.
    int IndiceBanner = 0;
    // Seconds since the banner on show or the pause began.
    qint64 ContadorSegundos = 0;
    bool EnReposo = false;
    // A selection is under way (it lets events run between candidates): the ticks meanwhile do nothing.
    bool Seleccionando = false;
};

// The component's state, one for the program.
struct EstadoPublicidad {
    // Two characters while the component runs; part of every file name.
    QString CodigoProgramaPublicidad;
    // Where the banner files are; ends with "/".
    QString CarpetaBanner;
    QString CarpetaAplicacion;
    // The idle wait "hh:mm:ss"; "13:00:00" when there is no idle watch.
    QString TiempoEspera;
    QDateTime UltimaActividad;
    // The component's key (ClavePublicidad), read once at the start.
    QString Clave;
    Reloj reloj = AhoraRuntime;

    DatosPublicidad datos;
    EstadoRotacion rotacion;
};

} // namespace publicidad
