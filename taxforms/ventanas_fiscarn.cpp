/*
 * Opens the library's windows by name, through one table that pairs each name with a function that
 * builds the window and shows it modally. AbreVentanaModelo() looks a name up and runs its
 * function, while SustituyeVentana swaps that function for as long as it lives and then puts the
 * old one back.
 */
#include "taxforms/ventanas_fiscarn.h"

#include "taxforms/certificados/imprime_cert_anexos_nuevos.h"
#include "taxforms/declaraciones/ventana_declaracion.h"
#include "taxforms/m190_ma01.h"
#include "taxforms/m190_pa01.h"
#include "taxforms/mod_disco.h"

#include "platform/forms/modal.h"
#include "platform/runtime/error.h"

#include <vector>

namespace fiscarn {
namespace {

struct Entrada {
    QString nombre;   // in capitals
    AbreVentana abre;
};

// The return window on one of its layouts.
AbreVentana declaracion(const DisenoDeclaracion& (*diseno)()) {
    // The layout function is kept and called at each opening, not when the table is built.
    return [diseno](ModuloFiscarn& m) {
        VentanaDeclaracion v(m, diseno());
        forms::showModal(v);
    };
}

// The windows the main program and the library's own windows open by name.
std::vector<Entrada>& tabla() {
    // Built on first use and handed out by reference, so a function swapped in by SustituyeVentana
    // is the one later openings run.
    static std::vector<Entrada> ventanas = {
        {"M110PA01", declaracion(Modelo110)},
        {"N110PA01", declaracion(ModeloN110)},
        {"E110PA01", declaracion(ModeloE110)},
        {"M111PA01", declaracion(Modelo111)},
        {"N111PA01", declaracion(ModeloN111)},
        {"M190MA01",
         [](ModuloFiscarn& m) {
             M190Ma01 v(m);
             forms::showModal(v);
         }},
        {"IMPRIMECERTANEXOSNUEVOS",
         [](ModuloFiscarn& m) {
             ImprimeCertAnexosNuevos v(m);
             forms::showModal(v);
         }},
        // Opened from the payee window: its summary sheet.
        {"M190PA01",
         [](ModuloFiscarn& m) {
             M190Pa01 v(m);
             forms::showModal(v);
         }},
        // Opened from the summary sheet: the form-190 diskette file.
        {"MODDISCO",
         [](ModuloFiscarn& m) {
             ModDisco v(m);
             v.Load();
             // Set after Load(), so that this caption is the one shown.
             v.SetCaption(QStringLiteral("Generación del 190 en Disco"));
             forms::showModal(v);
         }},
    };
    return ventanas;
}

Entrada* entrada(const QString& nombre) {
    // Only the name asked for is put in capitals, so a table entry with a small letter would never
    // be found.
    const QString buscado = nombre.toUpper();
    for (Entrada& e : tabla())
        if (e.nombre == buscado) return &e;
    return nullptr;
}

} // namespace

void AbreVentanaModelo(ModuloFiscarn& modulo, const QString& nombre) {
    const Entrada* e = entrada(nombre);
    if (e) e->abre(modulo);
}

SustituyeVentana::SustituyeVentana(const QString& nombre, AbreVentana abre) : nombre_(nombre) {
    Entrada* e = entrada(nombre);
    // Error 5 is Visual Basic's invalid procedure call. Unlike AbreVentanaModelo(), an unknown
    // name fails here, so the destructor can count on finding its entry.
    if (!e) rt::raise(5);
    anterior_ = std::exchange(e->abre, std::move(abre));
}

SustituyeVentana::~SustituyeVentana() {
    entrada(nombre_)->abre = std::move(anterior_);
}

} // namespace fiscarn
