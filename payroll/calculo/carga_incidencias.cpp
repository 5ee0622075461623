/*
 * Turns a worker's recorded incidents into the rows of MatrizIncidencias and the day totals of
 * CalendarioIncidencias for one payroll month. CargaIncidencias clears both, opens the company
 * database and runs a Cargador over the sick leaves and then over the special situations. The two
 * passes share one row counter, so sick leaves take the first rows and situations get what is
 * left. Each row's span is cut at the month's and the situation's end before its days are counted.
 * DiasIncapacidadMes reads the finished rows, so it has to come after the load.
 */
#include "payroll/calculo/carga_incidencias.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "payroll/calculo/calendario_trabajador.h"
#include "payroll/calculo/fechas_calculo.h"
#include "payroll/calculo/festivos_centro.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

namespace rendak {
namespace {

// Both incident tables have one layout.
namespace inc = campos::TincidenciasIT;

// CalculaComplementoIT walks the same rows with a 10 of its own, so the two limits have to change
// together.
constexpr int MaximoIncidencias = 10;

rt::Date menor(rt::Date a, rt::Date b) {
    return a.serial <= b.serial ? a : b;
}
rt::Date mayor(rt::Date a, rt::Date b) {
    return a.serial >= b.serial ? a : b;
}

// The worker's incidents of a table that overlap a period, by type and start.
QString seleccion(const QString& tabla) {
    // The start is compared with the period's end and the end with the period's start, which is
    // what makes the two overlap. An incident without an end is still open and passes the second
    // test.
    return QStringLiteral("SELECT * FROM %1 WHERE Campo0 = ? AND (Campo3 <= ?) AND "
                          "(Campo4 >= ? OR Campo4 Is Null) ORDER BY Campo2, Campo3")
        .arg(tabla);
}

class Cargador {
public:
    Cargador(EstadoCalculo& estado, const QString& fechaDesde, const QString& fechaHasta,
             const QString& diasParcial, const Festivos& festivos)
        : estado_(estado), fechaDesde_(fechaDesde), fechaHasta_(fechaHasta), diasParcial_(diasParcial),
          festivos_(festivos) {
        const QString mes = estado.MesCalculo.text();
        const QString anio = estado.AnioCalculo.text();
        primerDia_ = FechaDeTexto("01/" + mes + "/" + anio);
        ultimoDia_ = FechaDeTexto(general::DiasMes(mes, anio) + "/" + mes + "/" + anio);
        // A situation that begins or ends in another month gives way to the month's own first or
        // last day, so the search stays inside the payroll month.
        inicioPeriodo_ = delMes(fechaDesde) ? FechaDeTexto(fechaDesde) : primerDia_;
        finPeriodo_ = delMes(fechaHasta) ? FechaDeTexto(fechaHasta) : ultimoDia_;
    }

    void cargaBajas(dao::Database& base) {
        static const QString sql = seleccion(QStringLiteral("TIncidenciasIt"));
        const auto bajas = consulta(base, sql);
        for (; !bajas->Eof(); bajas->MoveNext()) {
            const QString tipo = general::QuitaNulo(bajas->value(inc::campo2));
            rt::Date inicio = bajas->value(inc::campo3).toDate();
            const int tipoNumero = static_cast<int>(general::ConvierteNumero(tipo));
            if (tipoNumero == 3 || tipoNumero == 5) {
                // An accident counts from the next day, and only within its own month.
                const rt::DateParts d = rt::dateParts(inicio);
                // An accident on 30 January counts from the 31st; for one on the 31st, 32 is above
                // 31 and the row is skipped. The test comes before a row number is taken, so a
                // skipped accident leaves no gap.
                if (d.day + 1 > general::DiasMes(QString::number(d.month), QString::number(d.year)).toInt())
                    continue;
                inicio.serial += 1;
            }
            if (filas_ >= MaximoIncidencias) continue;
            const int fila = ++filas_;
            auto& m = estado_.MatrizIncidencias;
            // Kept as text, while the special situations store a number; the complement compares
            // this column as text.
            m(fila, 1) = tipo;
            m(fila, 6) = TextoFecha(inicio);
            const rt::Date fin = finIncidencia(bajas->value(inc::campo4));
            // Counted from the leave's own start, even in an earlier month, so that it tells which
            // day of the leave the month ends on. Under the standard calendar, a leave open since
            // 20 January gives 12 + 28 = 40 here in a February of 28 days, and 28 in column 3.
            m(fila, 2) = diasParciales(inicio, fin);
            const rt::Date inicioMes = mayor(primerDia_, inicio);
            m(fila, 3) = diasParciales(inicioMes, fin);
            sumaCalendario(fila, inicioMes, fin);
        }
    }

    void cargaSituaciones(dao::Database& base) {
        static const QString sql = seleccion(QStringLiteral("TIncidenciasESP"));
        const auto situaciones = consulta(base, sql);
        for (; !situaciones->Eof() && filas_ < MaximoIncidencias; situaciones->MoveNext()) {
            const int fila = ++filas_;
            auto& m = estado_.MatrizIncidencias;
            // The 10 added keeps these types apart from the sick-leave types 1 to 5 in the same
            // column: a recorded 1 becomes 11, which DiasIncapacidadMes and the complement pass
            // over.
            m(fila, 1) = general::ConvierteNumero(general::QuitaNulo(situaciones->value(inc::campo2))) + 10;
            const rt::Date inicio = situaciones->value(inc::campo3).toDate();
            const rt::Date fin = finIncidencia(situaciones->value(inc::campo4));
            // Unlike a sick leave, a special situation is not counted from before the worker's
            // situation began.
            m(fila, 2) = naturales(mayor(FechaDeTexto(fechaDesde_), inicio), fin);
            const rt::Date inicioMes = mayor(primerDia_, inicio);
            m(fila, 3) = naturales(inicioMes, fin);
            sumaCalendario(fila, inicioMes, fin);
        }
    }

private:
    bool delMes(const QString& fecha) const {
        // The run's year is compared as two digits, so the date's year is cut to its last two:
        // 2024 matches "24".
        const PartesFecha p = LeePartesFecha(fecha);
        return p.mes == general::ConvierteNumero(estado_.MesCalculo.text()) &&
               p.anio % 100 == general::ConvierteNumero(estado_.AnioCalculo.text());
    }

    // The worker's incidents that overlap the period, by the text of `seleccion`.
    std::shared_ptr<dao::Recordset> consulta(dao::Database& base, const QString& sql) const {
        // The values follow the order of the question marks: worker, period end for the incident's
        // start, period start for its end.
        return base.OpenRecordset(sql, dao::dbOpenSnapshot,
                                  {estado_.TrabajadorCalculo.text(), finPeriodo_, inicioPeriodo_});
    }

    // An incident ends at its recorded end, the month's end or the situation's end, whichever comes first.
    rt::Date finIncidencia(const rt::Variant& finRegistrado) const {
        const QString texto = general::QuitaNulo(finRegistrado);
        // An open incident runs to the month's last day, and one recorded as ending later is cut
        // there too, so no day of a later month is counted.
        rt::Date fin = texto.isEmpty() ? ultimoDia_ : menor(finRegistrado.toDate(), ultimoDia_);
        if (!fechaHasta_.isEmpty()) fin = menor(fin, FechaDeTexto(fechaHasta_));
        return fin;
    }

    double naturales(rt::Date desde, rt::Date hasta) {
        // Only the natural days are wanted, so no holidays are passed. The call also leaves the
        // span's weekday counts in CalendarioDias.
        return CuentaDiasSemana(TextoFecha(desde), TextoFecha(hasta), {}, estado_.CalendarioDias).Naturales;
    }

    // Sick-leave days of a span under the part-time days.
    double diasParciales(rt::Date desde, rt::Date hasta) {
        // Needed in the weekday form too, although its result is not used there: the call fills
        // the CalendarioDias that the marked weekdays are added up from.
        const double dias = naturales(desde, hasta);
        switch (LeeFormaDiasParcial(diasParcial_)) {
        case FormaDiasParcial::Estandar:
            return dias;
        case FormaDiasParcial::Numero: {
            const rt::DateParts a = rt::dateParts(desde);
            const rt::DateParts b = rt::dateParts(hasta);
            return ((b.year * 12 + b.month) - (a.year * 12 + a.month)) *
                   general::ConvierteNumero(diasParcial_);
        }
        case FormaDiasParcial::Semana: {
            const std::array<bool, 8> marcados = DiasSemanaMarcados(diasParcial_);
            double marcadas = 0;
            for (int dia = 1; dia <= 7; ++dia)
                if (marcados[dia]) marcadas += LeeDias(estado_.CalendarioDias(dia, 1));
            return marcadas;
        }
        }
        return dias;
    }

    void sumaCalendario(int fila, rt::Date desde, rt::Date hasta) {
        // CalendarioMensual is working space here, refilled for each incident, so its figures have
        // to be added to the totals before the next row is loaded.
        CalendarioTrabajador(estado_, TextoFecha(desde), TextoFecha(hasta), diasParcial_, festivos_,
                             estado_.CalendarioMensual);
        estado_.MatrizIncidencias(fila, 4) = estado_.CalendarioMensual(1, 1);
        // The totals run over all the rows of both tables: incidents of 5 and 3 natural days leave
        // 8 in row 1.
        for (int k = 1; k <= 7; ++k)
            estado_.CalendarioIncidencias(k, 1) =
                LeeDias(estado_.CalendarioIncidencias(k, 1)) + LeeDias(estado_.CalendarioMensual(k, 1));
    }

    EstadoCalculo& estado_;
    QString fechaDesde_;
    QString fechaHasta_;
    QString diasParcial_;
    Festivos festivos_;
    rt::Date primerDia_;
    rt::Date ultimoDia_;
    rt::Date inicioPeriodo_;
    rt::Date finPeriodo_;
    int filas_ = 0;
};

} // namespace

void CargaIncidencias(const store::Sesion& sesion, EstadoCalculo& estado, const QString& fechaDesde,
                      const QString& fechaHasta, const QString& diasParcial, const QString& centro) {
    // Reads the centre's holidays for the run's year and hands over to the overload below, which
    // does the loading.
    CargaIncidencias(sesion, estado, fechaDesde, fechaHasta, diasParcial,
                     FestivosCentro(sesion, centro, estado.AnioCalculo.text()));
}

void CargaIncidencias(const store::Sesion& sesion, EstadoCalculo& estado, const QString& fechaDesde,
                      const QString& fechaHasta, const QString& diasParcial, const Festivos& festivos) {
    // The rows are added to these totals, so without clearing them the days of an earlier load
    // would stay in.
    estado.CalendarioIncidencias.vacia();
    estado.MatrizIncidencias.vacia();
    Cargador cargador(estado, fechaDesde, fechaHasta, diasParcial, festivos);
    // Has to be set before the two passes, which read through it.
    estado.BDEmpresaCalculo = estado.Tablas.base(
        sesion.RutaDatos +
        schema::databaseFileName(schema::DatabaseKind::Company, estado.EmpresaCalculo.text(), QString()));
    cargador.cargaBajas(*estado.BDEmpresaCalculo);
    cargador.cargaSituaciones(*estado.BDEmpresaCalculo);
}

double DiasIncapacidadMes(const EstadoCalculo& estado) {
    double dias = 0;
    for (int fila = 1; fila <= MaximoIncidencias; ++fila) {
        const double tipo = EstadoCalculo::leeImporte(estado.MatrizIncidencias(fila, 1));
        // Column 3 holds only the days inside the payroll month, so a leave that began earlier
        // does not bring in its past days.
        if (tipo >= 1 && tipo <= 5) dias += LeeDias(estado.MatrizIncidencias(fila, 3));
    }
    return dias;
}

} // namespace rendak
