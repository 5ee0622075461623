#pragma once

#include "contracts/impr_contrato/libreria_impr_contrato.h"
#include "contracts/modelo/tests/entorno_contratos.h"
#include "contracts/modelo/ventana_contrato.h"

#include "general/ui/sesion_libreria.h"
#include "testkit/library_entry.h"
#include "testkit/registry.h"
#include "testkit/schema_tables.h"
#include "testkit/window_actions.h"

#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace mudral::prueba {

// What a test needs to know of a contract library: its name (its target and the title of its windows), its
// public class, its module state and its models.
struct LibreriaContratos {
    const char* nombre;
    const char* claseId;
    store::Sesion& (*sesion)();
    LibreriaImprContrato& (*impresion)();
    // Puts the module state back as the library loads it.
    void (*reinicia)();
    const std::vector<const ModelSpec*>& (*modelos)();
};

// What one model shows of the payroll records and how it prints on its two sheets.
struct CasoModelo {
    const ModelSpec* modelo;
    const char* nombre; // the name of worker 00012 as the model's fill writes it
    int ultimoRotulo;   // the last caption of the first sheet
    int ultimaCaja;     // the last box of the first sheet
};
inline void PrintTo(const CasoModelo& caso, std::ostream* os) {
    *os << caso.modelo->nombre;
}

// A name handed to the library's entry and the windows it opens: its model's, or none.
struct NombreQueAbre {
    const char* nombre;
    QStringList abre;
};

// How the worker reaches the window: typed into his box and left, picked from the workers' list while another
// box has the focus, or picked from the list opened with F2 in his box.
enum class ViaTrabajador { Tecleado, ListaDesdeOtraCaja, ListaDesdeSuCaja };

// A worker's name as a model writes it, once he has reached its window by one road.
struct CasoNombre {
    const ModelSpec& modelo;
    const char* trabajador; // his code as typed, or as the list's line begins
    ViaTrabajador via;
    const char* nombre;
};

// The sheet on which a text prints at the place its control's tag gives it, or further along its line where
// a text printed before it stood there; -1 when it prints there on none.
int hojaDe(const QList<printer::RecordedPage>& hojas, const forms::Control& control, const QString& texto);

// A contract library's module state over a temporary program folder whose registry names the library: the
// payroll records of ponEmpresaDeContratos and the empty tables of its models; reset before and after each
// test.
class EntornoLibreria : public ::testing::Test {
protected:
    explicit EntornoLibreria(const LibreriaContratos& libreria);
    ~EntornoLibreria() override;

    store::Sesion& estado() { return libreria_.sesion(); }
    void tabla(ranuras::Ranura ranura, const testkit::Rows& filas);
    // The contracts a model keeps, in key order, every field (the date as "dd/mm/yy").
    std::vector<QStringList> contratos(const ModelSpec& modelo);

    // The model's window over the module state, shown.
    std::unique_ptr<VentanaContrato> abre(const ModelSpec& modelo);
    // The model opened as the main program opens it, through the library's entry, and worked by `usuario`.
    void porLaEntrada(const ModelSpec& modelo, const std::function<void(VentanaContrato&)>& usuario);
    // A user's whole round on the model, opened through the library's entry: worker 00012 fills the window
    // for his latest situation, a start date and some boxes typed, the contract saved and shown again by its
    // key, then printed: the name at its tag on the first sheet, the sheets parted where the model parts
    // them, the key never printed; the basic copy without the worker's affiliation, birth date, identity
    // number and address.
    void cicloCompleto(const CasoModelo& caso);
    // The worker's name box of a newly opened window of the model once the worker `trabajador` has reached it
    // by `via` (his code as typed, or as the list's line begins).
    QString nombreTras(const ModelSpec& modelo, const char* trabajador, ViaTrabajador via);
    // Each case's name box once its worker has reached the window, among workers 00021 JUAN PEREZ LOPEZ,
    // 00022 EVA ROS (no second surname), 00023 ANA (no surnames) and 00024 ANA BELEN ALVAREZ DE TOLEDO RUIZ
    // (a first surname that runs across the columns where a short one ends); nothing is said.
    void nombresSegun(const std::vector<CasoNombre>& casos);
    // In every model of the library, a delete seeks the key on screen even in a table that keeps no
    // contract, and says there is none to delete.
    void borrarSinContratoLoDice();
    // In every model of the library the save, exit and clause buttons say what they do once the pointer
    // passes over them.
    void botonesSeExplicanAlPasar();
    // Every model of the library as a user prints it, every sheet of every print read whole (the shared
    // cadaHojaSeLee of lectura_hojas.h).
    void cadaHojaSeLee();
    // Every page of every model of the library, scrolled through: nothing clipped, nothing outside its page.
    // With TOVEL_SMOKE_SHOTS naming a folder, each screenful is saved there as a picture.
    void cadaPaginaSeVeEntera();

    const LibreriaContratos& libreria_;
    testkit::TempRegistry programa;
    forms::ScriptedMessages mensajes;
    forms::ApplicationTitleScope titulo;
    general::SesionLibreria sesion;
};

// The library's entry called as the main program calls it, over the module state of EntornoLibreria and the
// session values of ponSesionDeContratos.
class EntradaLibreria : public EntornoLibreria {
protected:
    explicit EntradaLibreria(const LibreriaContratos& libreria);

    // Each name opens the windows its case gives: names are matched exactly. Nothing is said, and the
    // library's currency flag goes back into EUROS after every call (the test's window changes the flag
    // to show it).
    void abrenPorSuNombre(const std::vector<NombreQueAbre>& casos);
    // A step of the entry that fails is passed over without a word and the window still opens: a caller's
    // array short of slots leaves the library's later slots as they were (the table of `primero` among
    // them), and a missing session object leaves the company the library held (`segundo` opens).
    void unPasoQueFallaSePasaPorAlto(const ModelSpec& primero, const ModelSpec& segundo);
    // A window whose load step fails is not shown: the error box says why and the call returns as usual,
    // handing the currency flag back. The advertising banner, which the test's program folder does not
    // install, is no failure.
    void unaVentanaQueNoCargaNoSeMuestra(const ModelSpec& modelo);

    testkit::LibraryEntry entrada;
    session::RecordsetArray& MiT = entrada.MiT;
    std::shared_ptr<session::ClsEstadol>& ObjEstadol = entrada.ObjEstadol;
};

} // namespace mudral::prueba
