#include "employees/incidencias/incidencia_periodo.h"

#include "employees/incidencias/filas_clave.h"

#include "general/core/bas_general.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

namespace obrant {
namespace {

// An incident's days, for the overlap tests.
struct Periodo {
    double inicio;
    std::optional<double> fin;
};

ClaseIncidencia otra(ClaseIncidencia clase) {
    return clase == ClaseIncidencia::Baja ? ClaseIncidencia::Especial : ClaseIncidencia::Baja;
}

std::shared_ptr<dao::Recordset> delTrabajador(dao::Database& empresa, ClaseIncidencia clase,
                                              const QString& trabajador, const QString& condicion = {},
                                              std::vector<rt::Variant> parametros = {}) {
    parametros.insert(parametros.begin(), trabajador);
    return empresa.OpenRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE Campo0 = ?%2").arg(Tabla(clase).nombre, condicion),
        dao::dbOpenSnapshot, parametros);
}

std::vector<Periodo> periodos(dao::Database& empresa, ClaseIncidencia clase, const QString& trabajador) {
    std::vector<Periodo> lista;
    for (auto filas = delTrabajador(empresa, clase, trabajador); !filas->Eof(); filas->MoveNext()) {
        const rt::Variant fin = filas->value(incidencia::campo4);
        lista.push_back({filas->value(incidencia::campo3).toDate().serial,
                         fin.isNull() ? std::nullopt : std::optional(fin.toDate().serial)});
    }
    return lista;
}

// Whether a closed incident holds the day, both ends included.
bool contiene(const Periodo& p, double dia) {
    return p.fin && p.inicio <= dia && dia <= *p.fin;
}

rt::Variant valorTexto(const QString& texto) {
    return texto.isEmpty() ? rt::Variant(rt::Null) : rt::Variant(texto);
}

rt::Variant valorFecha(const QString& texto) {
    if (texto.isEmpty()) return rt::Null;
    const std::optional<rt::Date> fecha = FechaCaja(texto);
    if (!fecha) rt::raise(13);
    return *fecha;
}

bool buscaClave(dao::Recordset& tabla, const QString& trabajador, rt::Date inicio) {
    return BuscaClaveLibre(tabla, kIndiceIncidencia, {trabajador, inicio});
}

} // namespace

const TablaIncidencias& Tabla(ClaseIncidencia clase) {
    static const TablaIncidencias bajas{ranuras::TincidenciasIT,
                                        QStringLiteral("TincidenciasIT"),
                                        {{"1", "Enfermedad"},
                                         {"2", "Maternidad"},
                                         {"3", "Accidente"},
                                         {"4", "Recaída de Enfermedad"},
                                         {"5", "Recaída de Accidente"}}};
    static const TablaIncidencias especiales{
        ranuras::TincidenciasESP, QStringLiteral("TincidenciasESP"), {{"1", "Vacaciones"}, {"2", "Huelga"}}};
    return clase == ClaseIncidencia::Baja ? bajas : especiales;
}

std::optional<QString> NombreTipo(ClaseIncidencia clase, const QString& codigo) {
    for (const TipoIncidencia& tipo : Tabla(clase).tipos)
        if (tipo.codigo == codigo) return tipo.nombre;
    return std::nullopt;
}

FilaIncidencia FilaIncidenciaVacia() {
    return FilaIncidencia(incidencia::campo4 + 1);
}

std::optional<rt::Date> FechaCaja(const QString& texto) {
    if (texto.trimmed().isEmpty()) return std::nullopt;
    return rt::textToDate(texto.trimmed());
}

QString TextoFechaCaja(const rt::Variant& valor) {
    return valor.isNull() ? QString() : rt::Format(valor, QStringLiteral("dd/mm/yy"));
}

FilaIncidencia LeeIncidencia(dao::Recordset& filas) {
    FilaIncidencia fila = FilaIncidenciaVacia();
    for (const schema::Campo& campo : {incidencia::campo0, incidencia::campo1, incidencia::campo2})
        fila[campo] = general::QuitaNulo(filas.value(campo));
    for (const schema::Campo& campo : {incidencia::campo3, incidencia::campo4})
        fila[campo] = TextoFechaCaja(filas.value(campo));
    return fila;
}

std::optional<FilaIncidencia> IncidenciaAbierta(dao::Database& empresa, ClaseIncidencia clase,
                                                const QString& trabajador) {
    for (auto filas = delTrabajador(empresa, clase, trabajador); !filas->Eof(); filas->MoveNext())
        if (filas->value(incidencia::campo4).isNull()) return LeeIncidencia(*filas);
    return std::nullopt;
}

std::optional<FilaIncidencia> IncidenciaDelDia(dao::Database& empresa, ClaseIncidencia clase,
                                               const QString& trabajador, rt::Date inicio,
                                               const std::optional<QString>& tipo) {
    const auto filas =
        tipo ? delTrabajador(empresa, clase, trabajador, QStringLiteral(" AND Campo3 = ? AND Campo2 = ?"),
                             {inicio, *tipo})
             : delTrabajador(empresa, clase, trabajador, QStringLiteral(" AND Campo3 = ?"), {inicio});
    if (filas->Eof()) return std::nullopt;
    return LeeIncidencia(*filas);
}

Choque CompruebaChoques(dao::Database& empresa, ClaseIncidencia clase, const QString& trabajador,
                        rt::Date inicio, std::optional<rt::Date> fin) {
    const std::vector<Periodo> propias = periodos(empresa, clase, trabajador);
    const std::vector<Periodo> otras = periodos(empresa, otra(clase), trabajador);
    for (const Periodo& p : propias)
        if (!p.fin && p.inicio == inicio.serial) return Choque::CompletaAbierta;
    std::vector<Periodo> todas = propias;
    todas.insert(todas.end(), otras.begin(), otras.end());
    for (const Periodo& p : todas)
        if (!p.fin) return Choque::HayAbierta;
    // Every incident left is closed: its first day inside one, its last day inside one, or one inside it.
    for (const Periodo& p : todas)
        if (contiene(p, inicio.serial)) return Choque::Solapa;
    if (!fin) return Choque::Ninguno;
    for (const Periodo& p : todas)
        if (contiene(p, fin->serial) || (inicio.serial < p.inicio && *p.fin < fin->serial))
            return Choque::Solapa;
    return Choque::Ninguno;
}

namespace {

// The boxes into the row being added or edited: an empty text box leaves its field empty.
void GrabaCampos(dao::Recordset& tabla, const FilaIncidencia& fila, const rt::Variant& inicio,
                 const rt::Variant& fin) {
    tabla.setValue(incidencia::campo0, valorTexto(fila[incidencia::campo0]));
    tabla.setValue(incidencia::campo1, valorTexto(fila[incidencia::campo1]));
    tabla.setValue(incidencia::campo2, fila[incidencia::campo2]);
    tabla.setValue(incidencia::campo3, inicio);
    tabla.setValue(incidencia::campo4, fin);
}

} // namespace

void GrabaIncidencia(dao::Recordset& tabla, const FilaIncidencia& fila) {
    const rt::Variant inicio = valorFecha(fila[incidencia::campo3]);
    if (inicio.isNull()) rt::raise(13);
    const rt::Variant fin = valorFecha(fila[incidencia::campo4]);
    EscribeFila(tabla, buscaClave(tabla, fila[incidencia::campo0], inicio.toDate()),
                [&] { GrabaCampos(tabla, fila, inicio, fin); });
}

bool BorraIncidencia(dao::Recordset& tabla, const QString& trabajador, rt::Date inicio) {
    if (!buscaClave(tabla, trabajador, inicio)) return false;
    tabla.Delete();
    return true;
}

} // namespace obrant
