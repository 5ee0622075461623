/*
 * Turns a place in the menu table into the keystrokes that lead back to it, and says which kinds
 * of entry send them after running. Bar order, access letters and separator-free places come from
 * menu_table.cpp.
 */
#include "main/app/menu_keys.h"

namespace app {
namespace {

const QString kAbajo = QStringLiteral("{DOWN}");
const QString kDerecha = QStringLiteral("{RIGHT}");

// The menus whose access letter is `letra`, in bar order.
std::vector<int> menusConLetra(const QString& letra) {
    std::vector<int> menus;
    const auto& barra = barraMenus();
    for (int m = 0; m < static_cast<int>(barra.size()); ++m)
        if (!letra.isEmpty() && letraAcceso(barra[m].caption).compare(letra, Qt::CaseInsensitive) == 0)
            menus.push_back(m);
    return menus;
}

} // namespace

QStringList teclasRetorno(const PosicionMenu& posicion) {
    const QString letra = letraAcceso(barraMenus().at(posicion.menu).caption);
    QStringList teclas{QStringLiteral("%") + letra};
    if (menusConLetra(letra).size() > 1) teclas << kAbajo;
    // The first entry of a level is already selected, so place 2 takes two DOWN keys; {7, 1} gives
    // seven, then RIGHT, then one.
    for (std::size_t nivel = 0; nivel < posicion.lugar.size(); ++nivel) {
        if (nivel > 0) teclas << kDerecha;
        for (int i = 0; i < posicion.lugar[nivel]; ++i) teclas << kAbajo;
    }
    return teclas;
}

bool enviaTeclasAlVolver(Accion accion) {
    switch (accion) {
    case Accion::VentanaModal: // the main program's windows reopen the menu themselves as they close
    case Accion::VentanaSinEspera:
    case Accion::AyudaIndice:
    case Accion::AyudaContenido:
    case Accion::Salir:
    case Accion::Separador:
    case Accion::Submenu:
        return false;
    default:
        return true;
    }
}

} // namespace app
