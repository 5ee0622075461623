#include "main/app/menu_keys.h"

namespace app {
namespace {

const QString kAbajo = QStringLiteral("{DOWN}");
const QString kDerecha = QStringLiteral("{RIGHT}");

int entradasVisibles(const std::vector<EntradaMenu>& entradas) {
    int n = 0;
    for (const EntradaMenu& e : entradas) n += e.accion == Accion::Separador ? 0 : 1;
    return n;
}

const EntradaMenu& visible(const std::vector<EntradaMenu>& entradas, int lugar) {
    for (const EntradaMenu& e : entradas) {
        if (e.accion == Accion::Separador) continue;
        if (lugar-- == 0) return e;
    }
    return entradas.front();
}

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
    for (std::size_t nivel = 0; nivel < posicion.lugar.size(); ++nivel) {
        if (nivel > 0) teclas << kDerecha;
        for (int i = 0; i < posicion.lugar[nivel]; ++i) teclas << kAbajo;
    }
    return teclas;
}

bool enviaTeclasAlVolver(Accion accion) {
    switch (accion) {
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

std::optional<PosicionMenu> menuAbiertoPor(const QStringList& teclas) {
    const auto& barra = barraMenus();
    PosicionMenu estado;
    bool abierto = false;

    auto nivelActual = [&]() -> const std::vector<EntradaMenu>& {
        const std::vector<EntradaMenu>* entradas = &barra.at(estado.menu).entradas;
        for (std::size_t i = 0; i + 1 < estado.lugar.size(); ++i)
            entradas = &visible(*entradas, estado.lugar[i]).submenu;
        return *entradas;
    };
    auto abre = [&] {
        abierto = !barra.at(estado.menu).entradas.empty();
        estado.lugar = abierto ? std::vector<int>{0} : std::vector<int>{};
    };

    for (const QString& tecla : teclas) {
        if (tecla.startsWith(u'%')) {
            const std::vector<int> menus = menusConLetra(tecla.mid(1));
            if (menus.empty()) return std::nullopt;
            estado = {menus.front(), {}};
            abierto = false;
            if (menus.size() == 1) abre();
        } else if (tecla == kAbajo) {
            if (estado.menu < 0) continue;
            if (!abierto) {
                abre();
            } else {
                const int n = entradasVisibles(nivelActual());
                estado.lugar.back() = (estado.lugar.back() + 1) % n;
            }
        } else if (tecla == kDerecha) {
            if (!abierto) continue;
            if (!visible(nivelActual(), estado.lugar.back()).submenu.empty()) estado.lugar.push_back(0);
        }
    }
    if (!abierto) return std::nullopt;
    return estado;
}

} // namespace app
