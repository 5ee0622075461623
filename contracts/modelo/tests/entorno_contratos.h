#pragma once

#include "contracts/impresion/estado_impr_contrato.h"
#include "store/session/sesion.h"

#include "platform/printer/recording_printer.h"

#include <QPointF>
#include <QStringList>

namespace forms {
class Ventana;
}
namespace session {
class ClsEstadol;
}

namespace mudral::prueba {

// The payroll records a contract window fills from, put into the session's slots: company 00001 "Talleres
// Zubiri, S.L." in year 01, with its payroll data, its work centre 001 and its three contribution accounts
// (general 31 1234567 76, training 31 7654321 79, assimilated 31 1111111 04), and worker 00012, JUAN PEREZ
// LOPEZ, with situations 001 and 002 in centre 001.
void ponEmpresaDeContratos(store::Sesion& s);
// The session values the main program hands a library for that company: code, name (with blanks before it),
// year, date, euro rate, euros and the working date, 15 March 2001.
void ponSesionDeContratos(session::ClsEstadol& ObjEstadol);

// What a user does on a contract window: types into a box and leaves it for the next one.
void tecleaYDeja(forms::Ventana& v, int caja, const QString& texto);
// Boxes Text1(desde) to Text1(hasta), as shown.
QStringList cajas(const forms::Ventana& v, int desde, int hasta);
bool enfocada(const forms::Ventana& v, int caja);

// The recording printer every print of the tests goes to.
const std::shared_ptr<printer::RecordingPrinter>& impresoraDePruebas();
// The window's contract printed as a user prints it: the print button, and in the print dialog one copy
// on the recording printer, with the basic copy or without it; the pages of the last document, the basic
// copy when it is asked for. Anything else than one dialog and a document each fails the test.
QList<printer::RecordedPage> hojasImpresas(forms::Ventana& v, bool copiaBasica = false);
// Every model's back begins at y 12 on its tags, nearer the top than page 1's 12.7 mm adjustment allows: the
// back prints 7 mm higher than its tags, its first line the back's margin below the sheet's top.
inline constexpr double AjusteDorso = 12 - MargenHoja;
// Where a text prints on a sheet, in millimetres as the tags give them (the sheet printed `ajuste` mm
// higher);
// (-1, -1) when it does not.
QPointF impresoEn(const printer::RecordedPage& hoja, const QString& texto,
                  double ajuste = AjusteVerticalContratos);
// How much higher than its tags a printed sheet of window `v` stands, read off its highest text, a caption
// of the window whose tag gives its line; the dialog's adjustment when it is none.
double ajusteDe(const printer::RecordedPage& hoja, const forms::Ventana& v);

} // namespace mudral::prueba
