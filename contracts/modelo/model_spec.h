#pragma once

#include "contracts/modelo/cajas_modelo.h"
#include "store/schema/ranuras.h"

#include "general/ui/comprueba_identificacion.h"

#include <QString>
#include <vector>

namespace mudral {

// Boxes `desde` to `hasta` of a model window are kept in the fields of its table from `primerCampo` on, one
// box a field in order. A box that no stretch names is shown and not kept.
struct TramoCampos {
    int desde;
    int hasta;
    int primerCampo;
};

// A box that takes fewer characters than its field holds; every other box takes as many as its field.
struct CajaEstrecha {
    int caja;
    int ancho;
};

// The boxes one page of the document holds, an unbroken run: the first page is Panel1, the next Panel2, and
// so on.
struct PaginaModelo {
    int desde;
    int hasta;
};

// The boxes the payroll records fill (one index each; the contribution account is three boxes side by side).
struct DestinosRelleno {
    int cuentaCotizacion; // province code; the account number and check digits follow it
    int representante, dniRepresentante, cargoRepresentante, actividad;
    int razonSocial, cifEmpresa, domicilioSocial, localidadEmpresa, postalEmpresa;
    int domicilioCentro, localidadCentro, postalCentro;
    int nombreTrabajador, afiliacion, nacimiento, dniTrabajador, domicilioTrabajador;
    bool operator==(const DestinosRelleno&) const = default;
};

// Where the payroll records land on the first page most models share: the account from box 4, the
// representative in 7 to 9, the company in 10 to 16, the centre in 18 to 20 and the worker in 22 to 28.
inline constexpr DestinosRelleno RellenoComun{.cuentaCotizacion = 4,
                                              .representante = 7,
                                              .dniRepresentante = 8,
                                              .cargoRepresentante = 9,
                                              .actividad = 12,
                                              .razonSocial = 10,
                                              .cifEmpresa = 11,
                                              .domicilioSocial = 14,
                                              .localidadEmpresa = 15,
                                              .postalEmpresa = 16,
                                              .domicilioCentro = 18,
                                              .localidadCentro = 19,
                                              .postalCentro = 20,
                                              .nombreTrabajador = 22,
                                              .afiliacion = 23,
                                              .nacimiento = 26,
                                              .dniTrabajador = 27,
                                              .domicilioTrabajador = 28};

// Where the save button stands in the tab order once the window has loaded.
enum class LugarGrabar { AntesDeLasCajas, TrasLaUltimaCaja, ComoEnElDiseno };

// When Escape saves the contract rather than closing the window: the worker's number is not 0, and the
// situation and the start date are there as these say.
struct ReglaEscape {
    bool situacionRecortada; // a situation not blank once trimmed (else: any situation text at all)
    bool fechaPorNumero;     // a start date whose leading number is not 0 (else: not blank once trimmed)
};

// A date typed in three boxes: the day, the month (its number or its name) and the year (the two digits after
// a printed "20", or the whole year).
struct FechaEnPartes {
    int dia;
    int mes;
    int anio;
};

// What box 3 holds.
enum class TerceraCaja {
    // The contract's start date, typed as DDMMAA: the third part of the key, kept in a date field.
    FechaDeInicio,
    // The date the document was last edited, hidden: today's date whenever a box takes the focus, kept in a
    // text field of 8. The key is the worker and the situation, and leaving the situation box shows the
    // document kept under them.
    FechaDeEdicion,
    // A box of the document like the others, part of no key, in a window that keeps nothing.
    Libre,
};

// The slot of a window that keeps nothing: a document made only to be printed.
inline constexpr ranuras::Ranura SinTabla = ranuras::Ranura{0};

// What tells one contract or document model from another: the window is one, and each model is this data
// beside its layout (the captions, boxes and pictures on their pages, with their tags and fonts). Boxes are
// Text1(1..cajas); boxes 1 to 3 are the key: worker, situation and start date.
struct ModelSpec {
    const char* nombre; // the window's name, the one the library entry and the contract printer know
    const char* layout; // its layout file
    const char* titulo; // the title the window bears in the system's window lists (it shows no caption)
    ranuras::Ranura tabla;
    int cajas;
    std::vector<TramoCampos> campos;
    std::vector<CajaEstrecha> estrechas;
    std::vector<PaginaModelo> paginas;
    std::vector<int> rotulosDePantalla; // Label1 members shown and never printed
    // The ten additional-clause lines, one after another; 0 and 0 for a model without them.
    int primeraClausula;
    int ultimaClausula;
    DestinosRelleno relleno;
    // The scroll bar's value with the document at its top (the top of the document in the window).
    int topeDesplazamiento;
    // The field-entry limit: entering a box from this one on glides the document to its bottom.
    int ultimoCampoDeslizamiento;
    // Whether a box entered above the view brings the document down to show it 200 twips below the top edge
    // (else the view stays, but for the first box, which glides to the top).
    bool bajaCajaDeArriba;
    LugarGrabar grabar;
    ReglaEscape escape;
    // Whether the window, each time it is activated, sends the focus to the first key box still empty (the
    // worker, else the situation).
    bool activacionBuscaClave;
    // Whether a delete on an empty table does nothing at all (else it says the contract does not exist).
    bool borrarCallaSinFilas;
    // Whether a mouse button pressed on a lookup picture chooses the order of the list it opens (else the
    // order stays as the last lookup left it).
    bool ordenConRaton;
    // Whether the clause button takes its tooltip as the pointer passes over it (else as it is clicked).
    bool ayudaClausulasAlPasar;
    int contextoAyuda;
    // The frame the model's layout extends: the button bar and the banner area as the model places them.
    const char* marco = "ventana_contrato";
    // The window holds no payroll data (its `relleno` names no box): leaving the worker box takes the number
    // as typed, on file or not, without a word and without emptying a box, and only proposes the worker's
    // latest situation; leaving the situation box fills nothing.
    bool sinRelleno = false;
    // Whether a delete of a key that keeps no contract does nothing at all (else it says the contract does
    // not exist).
    bool borrarCallaSinContrato = false;
    // The clause button's tooltip; empty, it has none.
    const char* ayudaClausulas = "Traspasa Cláusulas";
    // The tooltip the exit button bears until the pointer first passes over it; empty, none.
    const char* ayudaInicialSalir = "";
    // Leaving the situation box: the text itself formatted "000;" (a number to three digits, 0 as "000", any
    // other text as typed), filling for any text not blank; else its number to three digits, 0 and no number
    // a blank, filling for a number only.
    bool situacionComoTexto = false;
    // The fill reads the worker by a bound query on the company database, which it opens every time, rather
    // than by a seek on the shared table.
    bool trabajadorPorConsulta = false;
    // The worker's name surnames first as ComponeNombre writes it ("GARCIA LOPEZ, ANA"), else the given name
    // first ("ANA GARCIA LOPEZ").
    bool nombreApellidosPrimero = false;
    // Whether a box's look rules the keys typed into it: a box in the inactive grey foreground refuses them,
    // and a right-aligned one takes only what an amount takes.
    bool teclasSegunAspecto = false;
    TerceraCaja tercera = TerceraCaja::FechaDeInicio;
    // The model's own fill-in from the payroll records, in place of the one `relleno` places (which then
    // names no box).
    RellenoModelo rellenoPropio = nullptr;
    // Leaving the worker box with a new number, in a model with its own fill-in: whether boxes 2 on are
    // emptied before the fill, and whether a number no worker has empties every box once the user is told.
    bool trabajadorNuevoVacia = true;
    bool desconocidoVacia = true;
    // Whether a save whose key is complete forgets the worker whose data the window holds, saved or not, so
    // that entering the same number fills the window again.
    bool grabarOlvidaTrabajador = false;
    // The step in twips of the glide of the document to its ends.
    int pasoDesplazamiento = 250;
    // The boxes whose F2 opens their lookup (Image1_Click with the box's number).
    std::vector<int> cajasConConsulta = {1, 2};
    // Whether a Tab from the last box that lands in the first goes back to the last (the other end's guard,
    // Shift+Tab from the first box, always holds).
    bool guardaPrimeraCaja = true;
    // Whether the model's own fill-in runs only for a worker on file, a number no worker has being said and
    // refused as in the contracts (else it runs for any new number).
    bool rellenoSoloConocido = false;
    // The dates beyond the key besides the boxes of date fields, those kept as text or by a window that keeps
    // nothing: typed as DDMMAA, shown as "dd/mm/yy".
    std::vector<int> otrasFechas = {};
    // Dates typed in three boxes each: a part that makes the date impossible is refused as a date box refuses
    // one, and its box gets back what it held.
    std::vector<FechaEnPartes> fechasEnPartes = {};
    // The model's own step as a box from 4 on is left, after the box's check.
    AccionCaja alDejar = nullptr;
    // The boxes that hold a tax or social-security number besides those `relleno` fills: those of a model
    // with its own fill-in, the D.N.I. of whoever assists the worker.
    std::vector<general::NumeroIdentificacion> numeros = {};

    // Whether the window keeps its documents in a table: one that keeps none has no save or delete, closes on
    // Escape whatever it holds and asks nothing as it closes.
    bool guarda() const { return tabla != SinTabla; }
};

// The model of that exact name (case counts) among `modelos`, or nullptr.
const ModelSpec* modeloDeNombre(const std::vector<const ModelSpec*>& modelos, const QString& nombre);

// The field a box is kept in, or -1 for a box shown and not kept.
int campoDeCaja(const ModelSpec& modelo, int caja);

// A D.N.I., N.I.F. or C.I.F. in box `caja`, and whose it is, as the message says it ("del trabajador").
general::NumeroIdentificacion numeroFiscal(int caja, const char* deQue);
// A social-security number or contribution account written whole in box `caja`.
general::NumeroIdentificacion numeroSeguridadSocial(int caja, const char* deQue);
// Every tax and social-security number of a model: the contribution account, the representative's D.N.I.,
// the company's C.I.F. and the worker's affiliation number and D.N.I. where `relleno` puts them, then the
// model's own `numeros`.
std::vector<general::NumeroIdentificacion> numerosDelModelo(const ModelSpec& modelo);

} // namespace mudral
