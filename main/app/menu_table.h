#pragma once

#include "main/app/library_classes.h"

#include <QString>
#include <optional>
#include <vector>

namespace app {

// The checks an entry runs before anything else.
enum class Comprobacion {
    Ninguna,
    Empresa,       // "No hay empresa activa." when no company is active
    EmpresaCentro, // and then "Debe de dar de alta un Centro." when the company has no work centre
};

// What an entry does once its checks have passed.
enum class Accion {
    Separador,
    Submenu,
    Libreria,         // session fill, Carga_Formulario on the library's class, release, menu return
    Modelo,           // the tax-forms road through Carga_Modelo
    TraspasoDos,      // a library call, then the databases are opened again
    VentanaModal,     // a window of the main program shown modally, then the menu return
    VentanaSinEspera, // a window of the main program shown without waiting over the disabled main window;
                      // the window reopens the menu itself when it closes
    FechaEnCurso,     // the working date through the input box
    Descarga,         // the browser window on the download page
    PaginaPublicidad, // a page in the advertising component's browser
    Consultas,        // the advertising component's queries window
    Tarifas,          // the price list; every error passed over
    AyudaIndice,      // the contents of the help file
    AyudaContenido,   // the help key on the main window
    Salir,            // closes the main window
};

// How the pointer and the main window behave around a library call.
enum class Durante { Nada, Reloj, Deshabilitada };

struct EntradaMenu {
    QString control;
    QString caption;
    Accion accion = Accion::Separador;
    Comprobacion comprobacion = Comprobacion::Ninguna;
    std::optional<Libreria> libreria = {};
    QString ventana = {}; // window name handed to the library, or the main-program window / page path
    int numBas = 0;       // listing kind written into NumBas before the call; 0 writes nothing
    Durante durante = Durante::Nada;
    int estiloAviso = 0; // message-box style added to OK when a check refuses (an icon)
    std::vector<EntradaMenu> submenu = {};
};

struct MenuPrincipal {
    QString control;
    QString caption; // with "&" before its access letter
    std::vector<EntradaMenu> entradas;
    bool comando = false; // a command on the bar itself, without a drop-down
};

// The main window's menu bar, left to right, with every entry.
const std::vector<MenuPrincipal>& barraMenus();

// The seven operations that open library windows without a menu entry; they reopen no menu.
const std::vector<EntradaMenu>& operacionesSinMenu();

// Where an entry sits: the top-level menu, and the places counted among the entries that are not separators
// (the entry's own place, or its submenu's place followed by its place inside the submenu).
struct PosicionMenu {
    int menu = -1;
    std::vector<int> lugar;
    friend bool operator==(const PosicionMenu&, const PosicionMenu&) = default;
};

// The entry of a control name (case as written), or nothing.
const EntradaMenu* buscaEntrada(const QString& control, PosicionMenu* posicion = nullptr);

// The entry that opens a window of the main program by the window's name (any case), or nothing.
const EntradaMenu* buscaVentanaPrograma(const QString& ventana, PosicionMenu* posicion = nullptr);

// The access letter of a caption ("&Nóminas" gives "N"); empty when it has none.
QString letraAcceso(const QString& caption);

} // namespace app
