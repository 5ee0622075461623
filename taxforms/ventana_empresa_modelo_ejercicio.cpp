// A form window's stored rows that name another year than the database they lie in: shown as what they are,
// with each way out that can be taken.
#include "taxforms/ventana_empresa_modelo.h"

#include "taxforms/declaraciones/grabacion_declaracion.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/text.h"

#include <QDir>

namespace fiscarn {
namespace {

// The year of a form, field 2 of the table of every form a company files.
constexpr int CampoEjercicio = 2;

QString nativa(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

} // namespace

QString GrabadaEnOtroEjercicio(const QString& forma, const QString& ruta, const QString& ejercicioBase) {
    // The three texts go in through one arg() call, which replaces the markers in a single pass; a
    // path that itself contained "%3" would stay as it is.
    return QStringLiteral("%1, se había grabado en %2, la base de datos de Hacienda del ejercicio %3.")
        .arg(FraseEnMayuscula(forma), nativa(ruta), ejercicioBase);
}

QString SalidasDeOtroEjercicio(const QString& ventana, const QString& ejercicioBase) {
    // The text starts with a space because it is joined directly to the end of another sentence.
    return QStringLiteral(" Escriba de nuevo su clave en %1, que ofrece darle el ejercicio %2, el de la base "
                          "de datos que lo guarda, pasarlo a la base de datos de su propio ejercicio cuando "
                          "la tenga, o sustituir con él el registro de esa clave que esta guarde; Borrar lo "
                          "borra.")
        .arg(ventana, ejercicioBase);
}

// Compares the year in the row with that of the table it was read from, so modelos_ must still be
// that table. A row that says 2023 in the 2024 database sets ajena_ and gives 2023; a row that
// says 2024, or has a blank year, clears ajena_ and gives 2024.
QString VentanaEmpresaModelo::ejercicioDeLaFila(const QString& guardado) {
    const QString anio = rt::Trim(guardado);
    // The table goes into ajena_ along with the year, so the row can still be reached after
    // modelos_ moves on to another year.
    if (!anio.isEmpty() && anio != modelos_.ejercicio)
        ajena_ = FilaAjena{modelos_, anio};
    else
        ajena_.reset();
    ejercicioCifras_ = ajena_ ? anio : modelos_.ejercicio;
    return ejercicioCifras_;
}

void VentanaEmpresaModelo::muestraGuardado() {
    // Must come first: the test below depends on what loading the row noted in ajena_.
    AsignaModelo();
    if (!ajena_) return;
    // Shown as of its own year, the form lies in no database of that year.
    modulo_.ModeloNuevo = true;
    // The lookup was made in the database's year, but the form is shown under its own; without
    // this, otroEjercicio() would take the year shown for one newly typed.
    ejercicioBuscado_ = ajena_->ejercicio;
    try {
        ofreceSalidas();
    } catch (const rt::Error& error) {
        // An error while offering the ways out is shown and goes no further: the form stays on
        // screen with ajena_ as it was left.
        general::MuestraError(error);
    }
}

QString VentanaEmpresaModelo::rechazoDeOtroEjercicio() const {
    const FilaAjena& fila = *ajena_;
    return GrabadaEnOtroEjercicio(formaGrabada(), fila.donde.ruta, fila.donde.ejercicio) +
           QStringLiteral(" No se ha impreso nada.") +
           SalidasDeOtroEjercicio(QStringLiteral("la ventana \"%1\"").arg(windowTitle()),
                                  fila.donde.ejercicio);
}

// Needs ajena_ set and a search kept in busqueda_. Without a database for the form's own year
// there are two answers, give it the year of the database that holds it or leave it; with one
// there are three. The default button is the one that changes nothing, No in the first question
// and Cancel in the second.
void VentanaEmpresaModelo::ofreceSalidas() {
    // A copy, because daleSuEjercicio() and pasa() clear ajena_.
    const FilaAjena fila = *ajena_;
    const QString base = fila.donde.ejercicio;
    const QString origen = nativa(fila.donde.ruta);
    const QString donde = GrabadaEnOtroEjercicio(formaGrabada(), fila.donde.ruta, base);
    TablaEjercicio destino = TablaDelEjercicio(modulo_.sesion, fila.ejercicio, ranuraModelo());
    if (!destino.tabla) {
        const int respuesta = forms::MsgBox(
            QStringLiteral("%1 %2. ¿Desea darle el ejercicio %3, el de la base de datos que lo guarda? Si "
                           "responde No, se deja como está, y Borrar lo borra.")
                .arg(donde, SinBaseDelEjercicio(modulo_.sesion, fila.ejercicio), base),
            forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
        if (respuesta == forms::vbYes) daleSuEjercicio();
        return;
    }
    const QString ruta = nativa(destino.ruta);
    // The same search that found the form tells whether its key is already taken in the
    // destination, which decides the question asked and whether pasa() replaces a row.
    const bool ocupada = busqueda_(*destino.tabla);
    const QString pregunta =
        ocupada
            ? QStringLiteral("%1 La base de datos del ejercicio %2 (%3) ya tiene un registro con esa clave. "
                             "¿Desea sustituirlo por este? Sí lo sustituye, y este sale de %4; No da a "
                             "este el ejercicio %5 y lo deja donde está; Cancelar deja los dos como "
                             "están, y Borrar borra este y conserva aquel.")
            : QStringLiteral("%1 ¿Desea pasar este registro a la base de datos del ejercicio %2 (%3)? Sí "
                             "lo pasa, y sale de %4; No le da el ejercicio %5 y lo deja donde está; "
                             "Cancelar lo deja como está, y Borrar lo borra.");
    const int respuesta = forms::MsgBox(pregunta.arg(donde, fila.ejercicio, ruta, origen, base),
                                        forms::vbYesNoCancel + forms::vbQuestion + forms::vbDefaultButton3);
    if (respuesta == forms::vbYes) pasa(std::move(destino), ocupada);
    if (respuesta == forms::vbNo) daleSuEjercicio();
}

void VentanaEmpresaModelo::daleSuEjercicio() {
    const FilaAjena fila = *ajena_;
    dao::Recordset& tabla = *fila.donde.tabla;
    // The search is repeated to make the row current again before it is edited; 3021 is the DAO
    // error for no current record, raised when the row has gone meanwhile.
    if (!busqueda_(tabla)) rt::raise(3021);
    tabla.Edit();
    tabla.setValue(CampoEjercicio, fila.donde.ejercicio);
    tabla.Update();
    dao::DBEngine::Idle(dao::dbFreeLocks);
    // The window's state changes only after Update has succeeded, so an error before this point
    // leaves the form still marked as belonging to another year. From here on, the year looked up,
    // the year of the figures and the year box all name the database's year.
    ajena_.reset();
    modelos_ = fila.donde;
    ejercicioBuscado_ = ejercicioCifras_ = fila.donde.ejercicio;
    modulo_.ModeloNuevo = false;
    ponTexto(CajaEjercicio, fila.donde.ejercicio);
    forms::MsgBox(QStringLiteral("Se ha dejado %1, en %2.").arg(formaGrabada(), nativa(fila.donde.ruta)),
                  forms::vbInformation);
}

void VentanaEmpresaModelo::pasa(TablaEjercicio destino, bool sustituye) {
    const FilaAjena fila = *ajena_;
    if (!busqueda_(*fila.donde.tabla)) rt::raise(3021);
    // An empty function tells PasaModelo that there is no row to replace; otherwise it gets the
    // search that finds it.
    PasaModelo(*fila.donde.tabla, *destino.tabla,
               sustituye ? busqueda_ : std::function<bool(dao::Recordset&)>());
    ajena_.reset();
    modelos_ = std::move(destino);
    ejercicioBuscado_ = ejercicioCifras_ = fila.ejercicio;
    modulo_.ModeloNuevo = false;
    // Makes the moved form the current row of the table now in modelos_, the one modeloAbierto()
    // hands out.
    busqueda_(*modelos_.tabla);
    forms::MsgBox(
        QStringLiteral("Se ha pasado %1, a %2%3; ya no está en %4.")
            .arg(formaGrabada(), nativa(modelos_.ruta),
                 sustituye ? QStringLiteral(", en lugar del registro de esa clave que tenía") : QString(),
                 nativa(fila.donde.ruta)),
        forms::vbInformation);
}

bool VentanaEmpresaModelo::borraDeOtroEjercicio() {
    dao::Recordset& tabla = *ajena_->donde.tabla;
    // When the row is no longer there, ajena_ is kept and the caller learns of it through the
    // false result.
    if (!busqueda_(tabla)) return false;
    tabla.Delete();
    dao::DBEngine::Idle(dao::dbFreeLocks);
    ajena_.reset();
    return true;
}

} // namespace fiscarn
