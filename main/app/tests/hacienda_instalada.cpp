/*
 * Sets up a test scenario on the installed program and drives its menu. The constructor creates
 * the company, the two worker helpers insert rows through anade, and disqueteEnA saves the drive
 * setting. desdeElMenu then runs a menu entry and plays the user in each modal window, traspasa
 * being such a run with fixed keystrokes. Data has to be in place before the run, because the
 * windows are handled inside the menu call.
 */
#include "hacienda_instalada.h"

#include "main/app/menu_table.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "testkit/window_actions.h"

#include "platform/files/drive_settings.h"
#include "platform/forms/modal.h"

#include <QDir>

namespace app::prueba {

HaciendaInstalada::HaciendaInstalada(const QStringList& librerias) : ProgramaInstalado(librerias) {
    creaEmpresa();
    eligeEmpresa();
}

QStringList HaciendaInstalada::desdeElMenu(const char* entrada,
                                           const std::function<void(forms::Ventana&)>& usuario) {
    QStringList vistas;
    // The interceptor works while it is in scope, so it must be declared before ejecuta. Names are
    // noted before usuario runs, so a window opened from within another comes after it in the
    // list.
    forms::InterceptModal intercepta([&](forms::Ventana& v) {
        vistas << v.Name();
        usuario(v);
    });
    EXPECT_TRUE(llamada.ejecuta(*buscaEntrada(entrada))) << entrada;
    return vistas;
}

void HaciendaInstalada::anadeTrabajadoraPagada(
    const std::vector<std::pair<const char*, const char*>>& mesesYCotizacion) {
    namespace F = campos::TrabajadoresFijo;
    namespace V = campos::TrabajadoresVar;
    namespace H = campos::Historico;
    anade(ranuras::TrabajadoresFijo, {{F::campo0, "00001"},
                                      {F::campo1, "URIARTE"},
                                      {F::campo2, "GOÑI"},
                                      {F::campo3, "MIREN"},
                                      {F::campo25, "1998"},
                                      {F::campo77, "5"}});
    anade(ranuras::TrabajadoresVar, {{V::campo0, "00001"}, {V::campo1, "001"}});
    // One row per month, alike except for the month and cotizacion. The pairs 92,12 and 40,5 give
    // two rows, which the transfer test expects summed as 132,62 and stored as 133.
    for (const auto& [mes, cotizacion] : mesesYCotizacion)
        anade(ranuras::Historico, {{H::campo0, "1"},
                                   {H::campo1, mes},
                                   {H::campo2, "00001"},
                                   {H::campo3, "001"},
                                   {H::campo5, "44444444A"},
                                   {H::campo6, "G"},
                                   {H::campo7, "1450,75"},
                                   {H::campo8, "217,61"},
                                   {H::campo9, "0"},
                                   {H::campo13, "2002"},
                                   {H::campo14, mes},
                                   {H::campo18, cotizacion},
                                   {H::campo23, "1450,75"}});
}

QStringList HaciendaInstalada::traspasa() {
    return desdeElMenu("mnu_tdm", [](forms::Ventana& v) {
        // Tab leaves the box, which makes the window take the code; box 4 is expected to show the
        // company's name afterwards.
        for (int caja : {1, 3}) {
            testkit::setBox(v, caja, "7");
            testkit::pressKey(v, Qt::Key_Tab);
        }
        EXPECT_EQ(testkit::boxText(v, 4), "Talleres Zubiri, S.L.");
        testkit::press(v, "Grabar");
        testkit::press(v, "Salir");
    });
}

void HaciendaInstalada::disqueteEnA(files::Record generales) {
    records::datos_generales::UnidadDisquete.graba(generales, "A");
    records::grabaRegistro(sesion.RutaDatos, records::datos_generales::Fichero, generales);
    QDir().mkpath(programa.path("disqueteA"));
    files::setConfiguredDrive('A', programa.path("disqueteA"));
}

void HaciendaInstalada::anadePerceptora(const std::map<int, rt::Variant>& ademas) {
    namespace M = campos::Man190;
    std::map<int, rt::Variant> campos{{M::campo0, "00007"},
                                      {M::campo1, "44444444A"},
                                      {M::campo2, "2002"},
                                      {M::campo3, "A"},
                                      {M::campo4, "00"},
                                      {M::campo5, "1"},
                                      {M::campo6, "URIARTE GOÑI, MIREN"}};
    // map::insert keeps keys already present, so ademas can add fields such as campo7 but cannot
    // replace the seven above: a campo2 of 2003 would still leave 2002.
    campos.insert(ademas.begin(), ademas.end());
    anade(ranuras::Man190, campos);
}

} // namespace app::prueba
