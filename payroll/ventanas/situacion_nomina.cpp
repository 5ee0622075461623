/*
 * Fills the payslip boxes from the rows of the worker's situation, centre, company and
 * contribution rates. CargaSituacion leads: it takes worker and situation from their boxes, finds
 * the row and hands it, or values from it, to the helpers, which write through PantallaNomina. The
 * boxes also carry data between steps, so the period has to be written before its days are
 * counted. An unknown situation stops the load with a message, while a missing centre, company or
 * worker row just leaves its boxes as they were. Obtener_Desempleo works out its rate from its own
 * queries and uses the screen only for messages.
 */
#include "payroll/ventanas/situacion_nomina.h"

#include "employees/incidencias/busquedas_trabajador.h"
#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "general/core/importes.h"
#include "payroll/calculo/cuenta_cotizacion.h"
#include "payroll/calculo/datos_nomina.h"
#include "payroll/ventanas/cajas_nomina.h"
#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "store/schema/database_files.h"

namespace rendak {
namespace {

using general::TextoCampo;

namespace tv = campos::TrabajadoresVar;
namespace tf = campos::TrabajadoresFijo;
namespace ce = campos::Centros;
namespace em = campos::Empresas;
namespace cot = campos::Cotizacion;
namespace con = campos::Contratos;

std::shared_ptr<dao::Database> abre(const store::Sesion& sesion, schema::DatabaseKind tipo) {
    return dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, tipo));
}

// The first row of a query, or nothing.
std::shared_ptr<dao::Recordset> primera(dao::Database& base, const QString& sql,
                                        const std::vector<rt::Variant>& parametros = {}) {
    // A snapshot is read-only, so the rows returned from here serve for reading and not for
    // editing.
    auto filas = base.OpenRecordset(sql, dao::dbOpenSnapshot, parametros);
    // A recordset just opened stands on its first row, so being at the end already means that the
    // query found nothing.
    if (filas->Eof()) return nullptr;
    return filas;
}

// Day, month and two-digit year of a "dd/mm/yy" text.
struct Partes {
    QString dia, mes, anio;
};
// The cut goes by position, without checking the date: "15/03/24" gives "15", "03" and "24". An
// empty text gives three empty parts, which enMesNomina turns down.
Partes partes(const QString& fecha) {
    return {fecha.left(2), fecha.mid(3, 2), fecha.right(2)};
}

// The start or end of the period, from the joining or leaving date when it falls in the payslip's month.
bool enMesNomina(const Partes& p, const QString& mes, const QString& anioEmpresa) {
    // Month and year are compared as texts: "3" does not match "03", and the company's year must
    // have two digits as in the date. The first test keeps a missing date from matching an empty
    // month box.
    return !p.mes.isEmpty() && p.mes == mes && p.anio == anioEmpresa;
}

// Each end is settled on its own. For month 03 of year 24, joining on 15/03/24 with no leaving
// date gives a period from day 15 to day 31; joining in an earlier month gives one from day 01.
void periodo(PantallaNomina& p, const QString& alta, const QString& baja, const QString& anio) {
    const QString mes = p.caja(caja::Mes);
    const Partes desde = partes(alta);
    if (enMesNomina(desde, mes, anio)) {
        p.ponCaja(caja::DiaDesde, desde.dia);
        p.ponCaja(caja::MesDesde, desde.mes);
        p.ponCaja(caja::AnioDesde, general::AnioConSiglo(desde.anio));
    } else {
        p.ponCaja(caja::DiaDesde, QStringLiteral("01"));
        p.ponCaja(caja::MesDesde, mes.trimmed());
        p.ponCaja(caja::AnioDesde, general::AnioConSiglo(anio));
    }
    const Partes hasta = partes(baja);
    if (enMesNomina(hasta, mes, anio)) {
        p.ponCaja(caja::DiaHasta, hasta.dia);
        p.ponCaja(caja::MesHasta, hasta.mes);
        p.ponCaja(caja::AnioHasta, general::AnioConSiglo(anio));
    } else {
        // Month and year are written before the day because DiasMes reads them back from their
        // boxes.
        p.ponCaja(caja::MesHasta, mes.trimmed());
        p.ponCaja(caja::AnioHasta, general::AnioConSiglo(anio));
        p.ponCaja(caja::DiaHasta, general::DiasMes(p.caja(caja::MesHasta), p.caja(caja::AnioHasta)));
    }
}

// The centre's address and the contribution account that applies to the situation, its parts joined.
void centro(const store::Sesion& sesion, PantallaNomina& p, dao::Recordset& situacion) {
    const auto anioEmpresa = abre(sesion, schema::DatabaseKind::CompanyYear);
    const auto c = primera(*anioEmpresa, QStringLiteral("SELECT * FROM Centros WHERE campo0 = ?"),
                           {TextoCampo(situacion, tv::campo49)});
    // Without a centre, neither the address nor the account box is touched.
    if (!c) return;
    p.ponCaja(caja::DomicilioCentro, TextoCampo(*c, ce::campo2));
    const QString contrato = TextoCampo(situacion, tv::campo19);
    // The contract codes are compared as texts, so the leading zero counts: "085" matches and "85"
    // does not.
    const bool formacion = contrato == QLatin1String("085") || contrato == QLatin1String("087") ||
                           contrato == QLatin1String("097") || contrato == QLatin1String("421");
    // CuentasCentro gives the first field of each account in order of preference as used here:
    // just the front one is taken, so the list must not be empty. The account fills three
    // consecutive fields; starting at 10 it would be 10, 11 and 12, joined without separators.
    const int primerCampo =
        CuentasCentro(formacion, TextoCampo(situacion, tv::campo48) == QLatin1String("1")).front();
    p.ponCaja(caja::CuentaCotizacion, TextoCampo(*c, primerCampo) + TextoCampo(*c, primerCampo + 1) +
                                          TextoCampo(*c, primerCampo + 2));
}

void trabajador(dao::Database& empresa, PantallaNomina& p) {
    const auto t =
        primera(empresa, QStringLiteral("SELECT * FROM TrabajadoresFijo WHERE campo0 = ? ORDER BY campo3"),
                {p.caja(caja::Trabajador).trimmed()});
    if (!t) return;
    // The outer trim removes the blanks left at either end when the first or last field is empty;
    // the gaps between the names stay.
    p.ponCaja(caja::NombreTrabajador,
              (TextoCampo(*t, tf::campo3) + QStringLiteral("  ") + TextoCampo(*t, tf::campo1) +
               QStringLiteral("   ") + TextoCampo(*t, tf::campo2))
                  .trimmed());
    p.ponCaja(caja::NifTrabajador, TextoCampo(*t, tf::campo5).trimmed());
    p.ponCaja(
        caja::Afiliacion,
        (TextoCampo(*t, tf::campo6) + TextoCampo(*t, tf::campo7) + TextoCampo(*t, tf::campo8)).trimmed());
}

// `dia` is the index of a day box, and its month and year must be the two boxes that follow. The
// same code thus serves both ends of the period.
QString fechaPeriodo(const PantallaNomina& p, int dia) {
    return p.caja(dia).trimmed() + u'/' + p.caja(dia + 1).trimmed() + u'/' + p.caja(dia + 2).trimmed();
}

} // namespace

// The database pointer is a temporary that lives until the whole expression ends, so it lasts
// through the search.
QString UltimaSituacion(const store::Sesion& sesion, const QString& trabajador) {
    return obrant::SituacionUltima(*abre(sesion, schema::DatabaseKind::Company), trabajador.trimmed());
}

// The worker and situation boxes must be filled before the call. `hoy` comes from the caller and
// serves only for the date of the payslip, not for choosing the situation or the period.
void CargaSituacion(const store::Sesion& sesion, PantallaNomina& p, rt::Date hoy) {
    const QString anio = sesion.empresa().anio;
    const auto empresa = abre(sesion, schema::DatabaseKind::Company);
    const auto s = primera(*empresa,
                           QStringLiteral("SELECT * FROM TrabajadoresVar WHERE campo0 = ? AND campo1 = ? "
                                          "ORDER BY campo3"),
                           {p.caja(caja::Trabajador).trimmed(), p.caja(caja::Situacion).trimmed()});
    // Nothing has been written yet at this point, so an unknown situation leaves the boxes intact.
    if (!s) {
        p.avisa(QStringLiteral("La situacion seleccionada para este trabajador no existe"));
        return;
    }
    p.ponCaja(caja::Situacion, TextoCampo(*s, tv::campo1));
    p.ponCaja(caja::LibroMatricula, TextoCampo(*s, tv::campo9));
    p.ponCaja(caja::Categoria, TextoCampo(*s, tv::campo13));
    p.ponCaja(caja::GrupoCotizacion, TextoCampo(*s, tv::campo17));
    p.ponCaja(caja::FechaAntiguedad, FechaCorta(s->value(tv::campo8)));
    // The base comes from the total already on the screen and not from the situation, so that box
    // must be up to date before the load.
    p.ponCaja(caja::BaseIRPF, rt::CStr(general::ConvierteNumero(p.caja(caja::TotalDevengado))));
    p.ponCaja(caja::PorcentajeIRPF, TextoCampo(*s, tv::campo44));
    p.ponCaja(caja::PorcentajeEspecie, TextoCampo(*s, tv::campo44));
    periodo(p, FechaCorta(s->value(tv::campo5)), FechaCorta(s->value(tv::campo6)), anio);

    p.ponCaja(caja::NombreEmpresa, sesion.empresa().nombre.trimmed());
    centro(sesion, p, *s);
    if (const store::Tabla& empresas = sesion.tabla(ranuras::Empresas);
        empresas && empresas->RecordCount() > 0) {
        // Seek searches by the table's current index, so the index by code has to be set first.
        empresas->setIndex(QStringLiteral("ICampo0"));
        empresas->Seek(QStringLiteral("="), sesion.empresa().codigo);
        if (!empresas->NoMatch()) p.ponCaja(caja::CifEmpresa, TextoCampo(*empresas, em::campo4));
    }
    trabajador(*empresa, p);

    // Both dates are read back from the boxes that periodo has written; moving this above that
    // call would count the days of the previous period.
    const QString desde = fechaPeriodo(p, caja::DiaDesde);
    const QString hasta = fechaPeriodo(p, caja::DiaHasta);
    // Both end days count, hence the 1 added: from day 15 to day 31 the difference is 16 and the
    // total 17. A period of a single day gives 1.
    p.ponCaja(
        caja::TotalDias,
        rt::CStr(double(rt::DateDiff(QStringLiteral("d"), rt::DateValue(desde), rt::DateValue(hasta)) + 1)));
    // When the rate cannot be found, the empty text returned clears the box, and the message has
    // already been shown through the same screen.
    p.ponCaja(caja::PorcentajeDesempleo,
              Obtener_Desempleo(sesion, p.caja(caja::Trabajador), p.caja(caja::Situacion), p));

    const auto anioReferencia = abre(sesion, schema::DatabaseKind::YearReference);
    // No message is needed here without a row: Obtener_Desempleo has just read the same table and
    // given it.
    if (const auto tarifa = primera(*anioReferencia, QStringLiteral("SELECT * FROM Cotizacion"))) {
        p.ponCaja(caja::PorcentajeComunes, TextoCampo(*tarifa, cot::campo54).trimmed());
        p.ponCaja(caja::PorcentajeFormacion, TextoCampo(*tarifa, cot::campo75).trimmed());
        p.ponCaja(caja::PorcentajeHorasEstructurales, TextoCampo(*tarifa, cot::campo57).trimmed());
        p.ponCaja(caja::PorcentajeHorasNoEstructurales, TextoCampo(*tarifa, cot::campo60).trimmed());
    }
    // Day and month take two digits, so 5 shows as "05"; the year is written in full.
    p.ponCaja(caja::DiaNomina, rt::Format(rt::Day(hoy), QStringLiteral("00;;")));
    p.ponCaja(caja::MesNomina, rt::Format(rt::Month(hoy), QStringLiteral("00;;")));
    p.ponCaja(caja::AnioNomina, QString::number(rt::Year(hoy)));
}

// The rate is reached in steps: the situation gives contract type and subtype, these give the
// contract, and its class picks a field of the contribution rates. Each missing row has its own
// message and ends with an empty text, which differs from a rate of zero.
QString Obtener_Desempleo(const store::Sesion& sesion, const QString& trabajador, const QString& situacion,
                          PantallaNomina& pantalla) {
    const auto empresa = abre(sesion, schema::DatabaseKind::Company);
    const auto s = primera(*empresa,
                           QStringLiteral("SELECT * FROM TrabajadoresVar WHERE campo0 = ? AND campo1 = ? "
                                          "ORDER BY campo3"),
                           {trabajador.trimmed(), situacion.trimmed()});
    if (!s) {
        pantalla.avisa(QStringLiteral("No existe la situacion indicada para este trabajador"));
        return QString();
    }
    const QString tipo = TextoCampo(*s, tv::campo19);
    const QString subtipo = TextoCampo(*s, tv::campo20);
    const auto anio = abre(sesion, schema::DatabaseKind::YearReference);
    const auto tarifa = primera(*anio, QStringLiteral("SELECT * FROM Cotizacion"));
    if (!tarifa) {
        pantalla.avisa(QStringLiteral("No hay registrada ninguna cotización"));
        return QString();
    }
    const auto contrato = primera(
        *anio, QStringLiteral("SELECT * FROM Contratos WHERE campo0 = ? AND campo1 = ?"), {tipo, subtipo});
    if (!contrato) {
        pantalla.avisa(QStringLiteral("El tipo de contrato indicado no existe"));
        return QString();
    }
    // The class must read as a number, as the original's conversion demanded.
    const int clase = rt::Variant(TextoCampo(*contrato, con::campo16)).toInt();
    // A class other than 1, 2 or 3 leaves zero here, so the result is campo72 alone. For class 2,
    // with 1.6 in campo66 and 0.1 in campo72, the sum formatted is 1.7.
    double porcentaje = 0;
    if (clase == 1) porcentaje = general::ConvierteNumero(TextoCampo(*tarifa, cot::campo63));
    if (clase == 2) porcentaje = general::ConvierteNumero(TextoCampo(*tarifa, cot::campo66));
    if (clase == 3) porcentaje = general::ConvierteNumero(TextoCampo(*tarifa, cot::campo69));
    return general::FormateaImporte(
        9, porcentaje + general::ConvierteNumero(TextoCampo(*tarifa, cot::campo72)), QStringLiteral("102 N"));
}

} // namespace rendak
