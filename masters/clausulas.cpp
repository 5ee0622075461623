/*
 * Builds the contract clause window from a fixed description of its boxes, messages and
 * navigation, which the general master window takes in its constructor. What is added here is the
 * clause lookup, the trimming of a row's fields and the handling of Escape. A lookup fills the
 * code and title from the chosen line first and then loads the stored clause over them.
 */
#include "masters/clausulas.h"

#include "masters/copia_consulta.h"

#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/consulta_vistor.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <QApplication>

namespace basteo {
namespace {

namespace C = campos::Clausulas;

// The first of the ten lines of a clause's text.
constexpr int kPrimeraLinea = 3;

// The order of the boxes gives their numbers, counted from 1: campo0 is box 1 (the code), campo1
// box 2 (the title) and campo2 to campo11 boxes 3 to 12 (the text). Moving an entry would break
// the fixed numbers used in the lookup and on Escape.
const FichaMaestra& fichaClausulas() {
    static const FichaMaestra ficha{
        .nombre = "Clausulas",
        .layout = "clausulas",
        .titulo = "Claúsulas",
        .contextoAyuda = 0,
        .ranura = ranuras::Clausulas,
        .ayudaGrabar = " Graba cláusula ",
        .ayudaBorrar = " Borra cláusula ",
        .ayudaPendientes = {},
        .cajas = {{C::campo0},
                  {C::campo1},
                  {C::campo2},
                  {C::campo3},
                  {C::campo4},
                  {C::campo5},
                  {C::campo6},
                  {C::campo7},
                  {C::campo8},
                  {C::campo9},
                  {C::campo10},
                  {C::campo11}},
        .mascaraClave = "000;; ",
        .faltaClave = "Es preciso introducir el Código de claúsula",
        .faltaDescripcion = {},
        .navegacion = Navegacion::DesdeActual,
        .indiceAlDejar = false,
        .copia = CopiaConsulta::CargaRegistroConsulta,
        .camposListado = {},
        .columnas = {},
        .tituloListado = {},
        .listadoYCalculadora = false,
        .iconoAvisos = forms::vbExclamation,
        .cajaTrasNavegar = kPrimeraLinea,
    };
    return ficha;
}

} // namespace

Clausulas::Clausulas(general::SesionLibreria& sesion)
    : VentanaMaestra(fichaClausulas(), sesion, SinTablaDeCampos{}) {
    std::vector<forms::FieldRow> filas = VentanaMaestra::filas();
    // The box number is captured by value, since `fila` is gone when the lookup runs.
    for (forms::FieldRow& fila : filas) fila.lookup = [this, caja = fila.index] { consulta(caja); };
    defineFilas(std::move(filas));
}

// The contract windows take the lines as stored: a line keeps no leading blanks.
void Clausulas::completaFila(QStringList& fila) {
    for (QString& campo : fila) campo = campo.trimmed();
}

void Clausulas::consulta(int caja) {
    general::ConReloj(*this, [this, caja] {
        dao::Recordset& t = tabla();
        // From another box, or with no clauses stored, no list opens and the focus just returns.
        if (caja == 1 && t.RecordCount() > 0) {
            const QString linea = general::ConsultaTabla(
                estado(), estado().OrdenLista, {QStringLiteral("001"), QStringLiteral("010")},
                QStringLiteral(
                    "SELECT campo0, campo1 FROM Clausulas GROUP BY Campo0, Campo1 ORDER BY campo1"),
                schema::activeDatabasePath(estado(), schema::DatabaseKind::General),
                QStringLiteral("Clausulas"));
            if (!linea.isEmpty()) {
                // The line's code and title stand even when the clause has been deleted meanwhile.
                ponTexto(1, linea.left(3).trimmed());
                ponTexto(2, linea.right(35).trimmed());
                // Clears the text boxes first, so that a clause that can't be loaded doesn't show
                // the previous one's lines under the new code.
                LimpiaCampos(kPrimeraLinea, numeroCajas());
                recuerdaClave(texto(1));
                if (CargaClausula(t, linea)) MuestraRegistro();
            }
        }
        campo(caja).SetFocus();
    });
}

// The clause is saved only with its code and title, and the window closes unless the save was refused.
void Clausulas::teclaEscape() {
    if (!dejaCajaActual()) return;
    // The save is tried only when both conditions hold: code 12 with a blank title goes straight
    // to closing.
    if (cifra(1) != 0 && !rt::LTrim(texto(2)).isEmpty() && !Grabar()) return;
    Salir();
}

} // namespace basteo
