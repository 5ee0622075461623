#pragma once

#include "main/app/pantalla.h"
#include "main/app/sesion_programa.h"

#include <QPoint>
#include <array>
#include <cstdint>

namespace app {

// What the start-up and the shutdown ask of the main window besides the message boxes.
class VentanaArranque : public Pantalla {
public:
    // The window's handle as the advertising component is given it.
    virtual std::uintptr_t manejador() const = 0;
    // The banner rectangle (left, top, width, height in twips); it lives as long as the window.
    virtual std::array<std::int32_t, 4>& rectanguloBanner() = 0;
    // Where the advertising component's link bar goes, in twips.
    virtual QPoint posicionBarra() const = 0;
    // Shows the window and lets it paint before the long database work.
    virtual void muestra() = 0;
    // The end of the load: the logo panel in front, the caption with the version, the default pointer.
    virtual void cargaTerminada(const QString& caption) = 0;
};

inline const QString kCaptionPrograma = QStringLiteral("Pellindo Orvik  Ver 4.1.02  ");

// The main window's start-up after the single-copy check, step by step: session values, paths, the data
// folder put in order after a program that stopped part-way (schema::SaneaCarpetaDatos; a failure is shown
// and the load goes on), the shipped templates, the advertising component (passed over when missing), the
// configuration records (an active-company record whose code or year can name no file is said once and taken
// for no company), the working year, the window shown, the databases and the currency of the active company,
// the general-data record and the caption. Database errors 3044 and 3170 abandon the operation that raised
// them and the load goes on; any other error is shown in the standard error box and ends the load where it
// stands, as does the first lock of the data folder that another program holds past its limit, met by any
// step, shown once. True when every step ran.
bool cargaPrograma(SesionPrograma& sesion, VentanaArranque& ventana);

// The four opening routines in order; the company's two only when a company is active, so that a blank
// code never opens databases named after no company, and on file: an active company missing from the
// companies table is said once and the session goes on without an active company. Errors as in the start-up,
// each shown once however many routines meet it; true when all ran. A damaged database met on the way is kept
// in the session's baseDanada, for the entries that need the company's tables; without one, a working year
// whose reference tables are empty is told once (avisaAnioSinTablas).
bool abreDatos(SesionPrograma& sesion, Pantalla& pantalla);

// The shutdown: stops the advertising component and writes back the general-data record that the start-up
// read, unless another window has saved the file since, so that its settings are not overwritten, or the
// file holds those bytes already. A write
// that fails (the file became a symbolic link, the folder is read-only) is shown in the session's error box
// and the shutdown goes on.
void cierraPrograma(SesionPrograma& sesion, std::uintptr_t manejador);

} // namespace app
