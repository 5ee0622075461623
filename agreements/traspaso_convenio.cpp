/*
 * Copies the company's agreement lines and extra pays into the employees' tables for one month.
 * TraspasaConvenio goes through the range of codes; for each one on file, Traspaso queries the
 * situations in force that month and writes each from the lines of its agreement and category. It
 * reads from the company's database and writes to the one of the active year. One Traspaso serves
 * the whole range, so its open tables and the answer that silences the questions carry over from
 * one employee to the next.
 */
#include "agreements/traspaso_convenio.h"

#include "agreements/escrituras_convenio.h"
#include "agreements/extras/extras_convenio.h"
#include "agreements/lineas/convenio_trabajador.h"
#include "employees/incidencias/busquedas_trabajador.h"
#include "store/schema/database_files.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"

#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace pactor {
namespace {

constexpr int PrimerCampoPagasEmpresa = 1;

// The columns of the situations' query.
enum Columna { Trabajador, Situacion, Texto, Convenio, Categoria };

QString texto(dao::Recordset& filas, int campo) {
    return general::QuitaNulo(filas.value(campo));
}

// On success the table is left on the row found, which is what LeeExtras then reads. The index has
// to be set before Seek, and an empty table answers false without a search.
bool busca(dao::Recordset& tabla, const QString& indice, const std::vector<rt::Variant>& clave) {
    if (tabla.RecordCount() == 0) return false;
    tabla.setIndex(indice);
    tabla.Seek(QStringLiteral("="), clave);
    dao::DBEngine::Idle();
    return !tabla.NoMatch();
}

// Opened as a table because Seek works only on recordsets of that type.
std::shared_ptr<dao::Recordset> tabla(dao::Database& base, const char* nombre) {
    return base.OpenRecordset(QString::fromLatin1(nombre), dao::dbOpenTable);
}

// The run over one month: the databases it reads and writes, and the answer "Todos" once given.
class Traspaso {
public:
    Traspaso(store::Sesion& sesion, const RangoTraspaso& rango, const AvisosTraspaso& avisos)
        : rango_(rango), avisos_(avisos), empresa_(dao::DBEngine::OpenDatabase(schema::databasePath(
                                              sesion, schema::DatabaseKind::Company, rango.empresa))),
          anio_(dao::DBEngine::OpenDatabase(schema::databasePath(sesion, schema::DatabaseKind::CompanyYear,
                                                                 rango.empresa, sesion.empresa().anio))),
          trabajadores_(tabla(*empresa_, "TrabajadoresFijo")),
          lineasEmpresa_(tabla(*empresa_, "ConEmpresaConceptos")),
          pagasEmpresa_(tabla(*empresa_, "ConEmpresaPagas")),
          conceptos_(tabla(*anio_, "ConTrabajadorConceptos")), pagas_(tabla(*anio_, "ConTrabajadorPagas")) {
        const QString anio = sesion.empresa().anio;
        const int anioCompleto = general::AnioCompleto(static_cast<int>(rt::Val(anio)));
        const int mes = static_cast<int>(rt::Val(rango.mes));
        primerDia_ = rt::DateSerial(anioCompleto, mes, 1);
        ultimoDia_ =
            rt::DateSerial(anioCompleto, mes, static_cast<int>(rt::Val(general::DiasMes(rango.mes, anio))));
    }

    // A code with no employee is passed over silently, so gaps in the numbering do no harm.
    void trabajador(const QString& codigo, int& escritos) {
        const std::optional<QString> nombreTrabajador = obrant::NombreTrabajador(*trabajadores_, codigo);
        if (!nombreTrabajador) return;
        // Takes the situations that overlap the month: begun by its last day and not ended before
        // its first, or with no end. For March, one from 10 to 20 March counts and one ended on 28
        // February does not. The order of the selected fields has to match Columna.
        const auto situaciones = empresa_->OpenRecordset(
            QStringLiteral(
                "SELECT campo0, campo1, campo2, campo10, campo12 FROM TrabajadoresVar WHERE campo0 = ? "
                "AND campo3 <= ? AND (campo4 >= ? OR campo4 IS NULL)"),
            dao::dbOpenSnapshot, {codigo, rt::Variant(ultimoDia_), rt::Variant(primerDia_)});
        // The count is of situations, not people: an employee with two of them written in the
        // month adds 2.
        for (; !situaciones->Eof(); situaciones->MoveNext())
            if (situacion(*situaciones, codigo, *nombreTrabajador)) ++escritos;
    }

private:
    // Whether the situation's month was written.
    bool situacion(dao::Recordset& fila, const QString& codigo, const QString& nombreTrabajador) {
        const QString convenio = texto(fila, Convenio);
        const QString categoria = texto(fila, Categoria);
        // Without company lines for this agreement and category there is nothing to copy, so the
        // month is left untouched and not counted.
        if (!busca(*lineasEmpresa_, QStringLiteral("ICampo0_2"), {convenio, categoria})) return false;
        const std::vector<LineaConcepto> lineas =
            LineasCategoria(*empresa_, QStringLiteral("ConEmpresaConceptos"), convenio, categoria);
        const ClaveMes clave{rango_.mes, codigo, texto(fila, Situacion)};
        TablasMes tablas{*conceptos_, *pagas_};
        const bool guardadas = TieneLineasMes(tablas.conceptos, clave);
        // Only a month that already holds lines updates the progress line and may raise the
        // question; an empty one is written straight away.
        if (guardadas) {
            avisos_.trabajador(codigo + QStringLiteral("   ") + nombreTrabajador);
            if (!todos_) {
                const QString respuesta = avisos_.pregunta(
                    QStringLiteral("En ") + general::NombreMes(static_cast<int>(rt::Val(rango_.mes))) +
                    QStringLiteral(" ya existe un convenio para el trabajador ") + nombreTrabajador +
                    QStringLiteral(", en su situación ") + clave.situacion + QStringLiteral(": ") +
                    texto(fila, Texto) + QStringLiteral(" \r\r ¿Desea Sobreescribir?"));
                // Answer 3 keeps the stored lines and moves on to the next situation. Answer 2
                // writes this one and asks no more; any other writes this one and asks again next
                // time.
                if (respuesta == QLatin1String("3")) return false;
                todos_ = respuesta == QLatin1String("2");
            }
        }
        // Stays without a value when the agreement has no row of extra pays, which TraspasaMes can
        // tell from a row that was read.
        std::optional<QStringList> pagas;
        if (busca(*pagasEmpresa_, QStringLiteral("ICampo0"), {convenio}))
            pagas = extras::LeeExtras(*pagasEmpresa_, PrimerCampoPagasEmpresa);
        TraspasaMes(tablas, *anio_, clave, lineas, pagas, guardadas);
        return true;
    }

    // Both are references to the caller's objects, which have to last as long as the run.
    const RangoTraspaso& rango_;
    const AvisosTraspaso& avisos_;
    // Members are initialized in the order declared here, so the databases must stay above the
    // tables opened from them.
    std::shared_ptr<dao::Database> empresa_;
    std::shared_ptr<dao::Database> anio_;
    std::shared_ptr<dao::Recordset> trabajadores_;
    std::shared_ptr<dao::Recordset> lineasEmpresa_;
    std::shared_ptr<dao::Recordset> pagasEmpresa_;
    std::shared_ptr<dao::Recordset> conceptos_;
    std::shared_ptr<dao::Recordset> pagas_;
    rt::Date primerDia_{};
    rt::Date ultimoDia_{};
    // Starts false with each call to TraspasaConvenio, so the answer never reaches a later run.
    bool todos_ = false;
};

} // namespace

void TraspasaConvenio(store::Sesion& sesion, const RangoTraspaso& rango, const AvisosTraspaso& avisos,
                      int& escritos) {
    Traspaso traspaso(sesion, rango, avisos);
    // Both ends are included, and nothing runs when desde is above hasta. Each number is padded to
    // the stored form of the code, 12 becoming 00012.
    for (int numero = rango.desde; numero <= rango.hasta; ++numero)
        traspaso.trabajador(rt::Format(static_cast<double>(numero), QStringLiteral("00000")), escritos);
}

} // namespace pactor
