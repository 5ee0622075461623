/*
 * Moves a table to its first, last, previous or next row for the browsing buttons, holding at the
 * end rows. Both MueveRegistro overloads come down to mueve, the first wrapping its code as a key
 * of one field or passing no key at all. mueve tries the plain step first and turns to the key
 * only when that step finds no current row. AlNavegar stands apart: it ties the four buttons to a
 * callback.
 */
#include "general/ui/navega_registro.h"

#include <algorithm>

namespace general {
namespace {

constexpr int kSinRegistroActual = 3021;

// A step beyond an end row sets Bof or Eof and leaves no current row, so the end row is made
// current again at once.
void mueveUna(dao::Recordset& tabla, bool atras) {
    if (atras) {
        if (!tabla.Bof()) tabla.MovePrevious();
        if (tabla.Bof()) tabla.MoveFirst();
    } else {
        if (!tabla.Eof()) tabla.MoveNext();
        if (tabla.Eof()) tabla.MoveLast();
    }
}

void aUnExtremo(dao::Recordset& tabla, bool alFinal) {
    if (alFinal)
        tabla.MoveLast();
    else
        tabla.MoveFirst();
}

// The row beside a key that names none: the one before it going back, after it going on.
void junto(dao::Recordset& tabla, const std::vector<rt::Variant>& clave, bool atras) {
    // A key with no fields counts as blank too, since all_of is true of an empty range.
    if (std::all_of(clave.cbegin(), clave.cend(),
                    [](const rt::Variant& valor) { return valor.toString().trimmed().isEmpty(); })) {
        aUnExtremo(tabla, atras);
        return;
    }
    tabla.Seek(atras ? QStringLiteral("<") : QStringLiteral(">"), clave);
    // Nothing lies on that side, so the nearest end row is taken: going on from 00025 when the
    // last row is 00020 stops at 00020.
    if (tabla.NoMatch()) aUnExtremo(tabla, !atras);
}

bool mueve(dao::Recordset& tabla, Movimiento movimiento, const std::vector<rt::Variant>* clave) {
    if (tabla.RecordCount() <= 0) return false;
    if (movimiento == Movimiento::Inicio || movimiento == Movimiento::Fin) {
        aUnExtremo(tabla, movimiento == Movimiento::Fin);
        return true;
    }
    const bool atras = movimiento == Movimiento::Anterior;
    try {
        mueveUna(tabla, atras);
    } catch (const rt::Error& error) {
        // Any other error, and 3021 when there is no key to go by, passes on to the caller.
        if (error.number() != kSinRegistroActual || !clave) throw;
        junto(tabla, *clave, atras);
    }
    return true;
}

} // namespace

void AlNavegar(forms::Ventana& ventana, const std::function<void(Movimiento)>& navega) {
    const struct {
        const char* boton;
        Movimiento movimiento;
    } botones[] = {{"Inicio", Movimiento::Inicio},
                   {"Anterior", Movimiento::Anterior},
                   {"Siguiente", Movimiento::Siguiente},
                   {"Fin", Movimiento::Fin}};
    // Each handler holds its own copy of `navega`, so the caller's function object need not
    // outlive this call.
    for (const auto& b : botones)
        ventana.on(QString::fromLatin1(b.boton), forms::Evento::Click,
                   [navega, movimiento = b.movimiento](forms::EventArgs&) { navega(movimiento); });
}

bool MueveRegistro(dao::Recordset& tabla, Movimiento movimiento, const std::optional<QString>& codigo) {
    // No code and a blank code differ: without one a step lacking a current row raises, with a
    // blank one it goes to an end row.
    if (!codigo) return mueve(tabla, movimiento, nullptr);
    const std::vector<rt::Variant> clave{*codigo};
    return mueve(tabla, movimiento, &clave);
}

bool MueveRegistro(dao::Recordset& tabla, Movimiento movimiento, const std::vector<rt::Variant>& clave) {
    return mueve(tabla, movimiento, &clave);
}

} // namespace general
