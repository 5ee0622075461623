/*
 * Gives the accounting reports their common steps: a clone of the work table, the parsing of typed
 * dates, range tests and field reading, then the writing of rows and the outcome. A report gathers
 * its rows in memory, hands them to Rellena and passes the count to Resultado, which picks the
 * window or the no-data message. Nothing here keeps state between calls.
 */
#include "employees/contables/informe.h"

#include "employees/listados/comprueba_contables.h"
#include "general/core/bas_general.h"
#include "store/schema/apertura_tablas.h"

#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace obrant::contables {

// A clone has a current row of its own, so moving it does not disturb the cursor held in the
// array.
std::shared_ptr<dao::Recordset> ClonTrabajo(const store::Sesion& sesion, int ranura, const QString& indice) {
    auto clon = sesion.tablaAbierta(ranura).Clone();
    clon->setIndex(indice);
    dao::DBEngine::Idle();
    return clon;
}

long Rellena(dao::Recordset& ClonListado, const std::vector<lookup::ListingRow>& filas) {
    return lookup::rewriteListing(ClonListado, [&](const lookup::WriteRow& escribe) {
        // Taken by copy, since cells are changed before writing; the caller's rows stay as
        // gathered.
        for (lookup::ListingRow fila : filas) {
            // An empty cell goes in as Null: the accounting program's tables may refuse zero-length texts.
            for (rt::Variant& valor : fila)
                if (valor.isString() && valor.toString().isEmpty()) valor = rt::Null;
            escribe(fila);
        }
    });
}

QString LineaTitulo(const QString& titulo, rt::Date fecha) {
    return titulo + rt::Space(5) + rt::dateText(fecha);
}

Informe Resultado(long filas, const QString& lineaTitulo, std::vector<lookup::GridColumn> columnas,
                  bool vacioEnVentana) {
    Informe informe;
    informe.filas = filas;
    if (filas == 0 && !vacioEnVentana) {
        informe.desenlace = Desenlace::SinDatos;
        return informe;
    }
    informe.desenlace = Desenlace::Ventana;
    informe.titulo = lineaTitulo;
    informe.columnas = std::move(columnas);
    return informe;
}

Informe Aviso(const QString& mensaje, int foco) {
    Informe informe;
    informe.desenlace = Desenlace::Aviso;
    informe.aviso = mensaje;
    informe.foco = foco;
    return informe;
}

std::optional<rt::Date> FechaCaja(const QString& texto) {
    return rt::textToDate(texto);
}

Informe AvisoFecha(int caja) {
    return Aviso(kFechaIncorrecta, caja);
}

rt::Variant Campo(dao::Recordset& tabla, const char* nombre) {
    return tabla.value(QLatin1String(nombre));
}

bool EntreTextos(const rt::Variant& valor, const QString& desde, const QString& hasta) {
    if (valor.isNull()) return false;
    const QString texto = valor.toString();
    // Codes of unequal length compare as texts, not numbers: "10" lies between "1" and "2".
    return rt::StrComp(texto, desde) >= 0 && rt::StrComp(texto, hasta) <= 0;
}

bool EntreFechas(const rt::Variant& valor, rt::Date desde, rt::Date hasta) {
    if (valor.isNull()) return false;
    const double dia = valor.toDate().serial;
    // Bounds typed in reverse order let no date through.
    return dia >= desde.serial && dia <= hasta.serial;
}

QString FechaCorta(const rt::Variant& fecha) {
    return fecha.isNull() ? QString() : rt::Format(fecha, QStringLiteral("dd/mm/yy"));
}

double Importe(dao::Recordset& tabla, const char* campo) {
    return general::ConvierteNumero(listados::TextoContable(tabla, campo));
}

store::BaseDatos AbreContable(store::Sesion& sesion, const QString& fichero) {
    store::BaseDatos base;
    // On failure the result is a null handle, which the client listings test before they open a
    // recordset.
    if (!schema::AbreBaseExistente(sesion, base, fichero)) return nullptr;
    return base;
}

} // namespace obrant::contables
