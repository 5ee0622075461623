/*
 * Turns a run request into rows of Listados, one for each payslip to calculate, and points the run
 * state at them. Selecciona checks the months first, then walks the company range while
 * seleccionaEmpresa adds its rows to one list in memory. Only when that list has rows does escribe
 * replace Listados; the state's run values and ordered recordset are set after that. Inside,
 * months are one running number, so a period across a year's end is a plain loop. After the run,
 * QuitaSinCalcular deletes the rows that got no payslip.
 */
#include "payroll/ventanas_calculo/seleccion_calculo.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "lookup/listing_table.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "platform/dao/transaction.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include <optional>
#include <set>

namespace rendak {
namespace {

constexpr int ModoEmpresa = 1;

// The situations of the month that began by its last day and had not ended before its first; in arrears the
// same test on the dates of joining and leaving against the month of the reference agreement.
const QString FilasDelMes = QStringLiteral(
    "SELECT * FROM Consulta WHERE Consulta.TrabajadoresVar.campo3 <= ? AND (Consulta.campo4 >= ? OR "
    "Consulta.campo4 IS NULL)");
const QString FilasDeAtrasos = QStringLiteral("SELECT * FROM Consulta WHERE Consulta.campo5 <= ? AND "
                                              "(Consulta.campo6 >= ? OR Consulta.campo6 IS NULL)");

// A month as one number, so that months follow each other across the end of a year.
int mesContinuo(int anio, int mes) {
    // Taking 1 from the month keeps it in 0 to 11, which lets anioDe and mesDe undo the sum by
    // division and remainder: 12/2001 is 24023, 01/2002 is 24024, and 24023 gives back 2001 and
    // 12.
    return anio * 12 + mes - 1;
}

int anioDe(int continuo) {
    return continuo / 12;
}

int mesDe(int continuo) {
    return continuo % 12 + 1;
}

// The month of a date field; nothing for a date it does not hold.
std::optional<int> mesDeFecha(const rt::Variant& valor) {
    // The caller takes nothing as no limit on that side, so a situation without an end date stays
    // open.
    if (valor.isNull() || valor.isEmpty()) return std::nullopt;
    const rt::Date fecha = valor.toDate();
    return mesContinuo(rt::Year(fecha), rt::Month(fecha));
}

int numero(const QString& texto) {
    return static_cast<int>(rt::Val(texto));
}

struct Mes {
    int mes = 0;
    int anio = 0;
};

// A month box read by its month, in the year given.
Mes leeMes(const QString& texto, const QString& anio) {
    // Only the first two characters are read, so "03" and "03/01" both give month 3; the year
    // comes from `anio`, even when the box holds one.
    return {numero(rt::Left(texto, 2)), numero(general::AnioConSiglo(anio))};
}

// A month box of arrears: "mm/yy".
Mes leeMesAnio(const QString& texto) {
    return leeMes(texto, rt::Right(texto, 2));
}

} // namespace

// The session, the table opener and the saved query are held by reference and must outlive the
// selector. The database handle is not set until Selecciona runs.
SelectorNominas::SelectorNominas(store::Sesion& sesion, schema::AperturaTablas& apertura,
                                 ConsultaGuardada& consulta, AvisoSeleccion aviso)
    : s_(sesion), apertura_(apertura), consulta_(consulta), aviso_(std::move(aviso)) {}

bool SelectorNominas::Selecciona(const PeticionCalculo& peticion, EstadoCalculo& estado,
                                 QString& empresaAbierta) {
    bdEmpresas_ =
        dao::DBEngine::Workspaces(0).OpenDatabase(schema::databasePath(s_, schema::DatabaseKind::General));
    Periodo p;
    if (!periodo(peticion, p)) return false;

    std::vector<Fila> filas;
    const int desde = numero(peticion.empresaDesde);
    const int hasta = numero(peticion.empresaHasta);
    // A range of 1 to 3 tries "00001", "00002" and "00003" and passes over codes without a
    // database for the active year. A first code above the last adds no rows and ends at the
    // notice below.
    for (int c = desde; c <= hasta; ++c) {
        const QString empresa = rt::Format(c, QStringLiteral("00000"));
        if (!ExisteBaseDatos(RutaAnioEmpresa(s_, empresa, peticion.anio))) continue;
        // Set before the tables are opened, so the caller knows which company it was even when the
        // opening raises.
        empresaAbierta = empresa;
        seleccionaEmpresa(peticion, p, empresa, filas);
    }
    if (filas.empty()) {
        aviso_(QStringLiteral(
            "Ningún trabajador de la selección está de alta en el periodo: no hay nóminas que calcular."));
        return false;
    }
    escribe(filas);

    // "1" is the month's payslip, "2" an extra pay, "3" arrears of the month's payslip and "4"
    // arrears of an extra pay.
    estado.TipoCalculo = peticion.paga ? (peticion.atrasos ? QStringLiteral("4") : QStringLiteral("2"))
                                       : (peticion.atrasos ? QStringLiteral("3") : QStringLiteral("1"));
    estado.ModoAtrasos = peticion.porMes ? QStringLiteral("1") : QStringLiteral("2");
    estado.AnioConvenioRef = peticion.atrasos ? rt::Right(peticion.mesConvenio, 2) : QString();
    estado.MesConvenioRef = peticion.atrasos ? rt::Left(peticion.mesConvenio, 2) : QString();
    // Opened after escribe, so that it reads the rows of this selection.
    estado.SeleccionCalculo = bdEmpresas_->OpenRecordset(
        QStringLiteral("SELECT * FROM Listados ORDER BY campo0, campo1, campo2, campo3"), dao::dbOpenDynaset);
    return true;
}

bool SelectorNominas::periodo(const PeticionCalculo& peticion, Periodo& p) const {
    const Mes primero = peticion.atrasos ? leeMesAnio(peticion.mes) : leeMes(peticion.mes, peticion.anio);
    const Mes ultimo = peticion.atrasos ? leeMesAnio(peticion.mesHasta) : primero;
    std::vector<Mes> meses = {primero, ultimo};
    if (peticion.atrasos) meses.push_back(leeMesAnio(peticion.mesConvenio));
    // The months are checked before mesContinuo joins them with their years, because it would turn
    // month 13 of 2001 into January 2002 unnoticed.
    for (const Mes& m : meses) {
        if (m.mes >= 1 && m.mes <= 12) continue;
        aviso_(QStringLiteral("El mes %1 no existe.").arg(m.mes));
        return false;
    }
    p = {mesContinuo(primero.anio, primero.mes), mesContinuo(ultimo.anio, ultimo.mes)};
    if (p.primero <= p.ultimo) return true;
    aviso_(
        QStringLiteral("El primer mes de los atrasos es posterior al último: no hay nóminas que calcular."));
    return false;
}

void SelectorNominas::seleccionaEmpresa(const PeticionCalculo& peticion, const Periodo& p,
                                        const QString& empresa, std::vector<Fila>& filas) {
    apertura_.AbreTablasEmpresa(ModoEmpresa, empresa, peticion.anio);
    if (!consulta_.Abre(empresa)) consulta_.Fija(empresa, consulta_trabajadores::Todos());

    // The month whose situations count: the run's, or the reference agreement's in arrears.
    const Mes referencia =
        peticion.atrasos ? leeMesAnio(peticion.mesConvenio) : leeMes(peticion.mes, peticion.anio);
    const QString yy = rt::Right(rt::Format(referencia.anio, QStringLiteral("0000")), 2);
    const int dias = numero(general::DiasMes(QString::number(referencia.mes), yy));
    // Both queries take the last day first and the first day second: for 03/2001, a start no later
    // than 31/03/2001 and an end no earlier than 01/03/2001.
    const std::vector<rt::Variant> fechas = {
        rt::Variant(rt::DateSerial(referencia.anio, referencia.mes, dias)),
        rt::Variant(rt::DateSerial(referencia.anio, referencia.mes, 1))};
    const ConsultaSql consulta =
        consulta_.Sobre(empresa, peticion.atrasos ? FilasDeAtrasos : FilasDelMes, fechas);
    const auto situaciones = s_.MiBD->OpenRecordset(consulta.sql, dao::dbOpenSnapshot, consulta.parametros);

    // The payslips of a month live in the company's database of its year.
    std::set<int> aniosSinDatos;
    // Done before the workers are read, so a missing year is told once per company, not once per
    // worker. The active year needs no test, as Selecciona has already found its database.
    for (int anio = anioDe(p.primero); anio <= anioDe(p.ultimo); ++anio) {
        const QString anioCorto = rt::Right(QString::number(anio), 2);
        if (anioCorto == peticion.anio || ExisteBaseDatos(RutaAnioEmpresa(s_, empresa, anioCorto))) continue;
        aniosSinDatos.insert(anio);
        aviso_(
            QStringLiteral("La empresa %1 no tiene datos del año %2: sus atrasos de ese año no se calculan.")
                .arg(empresa)
                .arg(anio));
    }

    for (; !situaciones->Eof(); situaciones->MoveNext()) {
        const std::optional<int> inicio =
            mesDeFecha(situaciones->value(QStringLiteral("TrabajadoresVar.campo3")));
        const std::optional<int> fin = mesDeFecha(situaciones->value(QStringLiteral("campo4")));
        const QString trabajador =
            general::QuitaNulo(situaciones->value(QStringLiteral("TrabajadoresVar.campo0")));
        const QString situacion =
            general::QuitaNulo(situaciones->value(QStringLiteral("TrabajadoresVar.campo1")));
        // Whole months are compared, so a situation ending on 15 December and the next one
        // starting on the 16th both get a December row. In arrears the query tested joining and
        // leaving, so the situation's own dates first count here and may leave it without rows.
        for (int mes = p.primero; mes <= p.ultimo; ++mes) {
            if ((inicio && mes < *inicio) || (fin && mes > *fin) || aniosSinDatos.count(anioDe(mes)))
                continue;
            // Months are padded to two digits because Listados is ordered by text: "02" comes
            // before "10".
            filas.push_back({trabajador, situacion, rt::Right(QString::number(anioDe(mes)), 2),
                             rt::Format(mesDe(mes), QStringLiteral("00")), empresa});
        }
    }
}

void SelectorNominas::escribe(const std::vector<Fila>& filas) {
    lookup::rewriteListing(*bdEmpresas_, QStringLiteral("Listados"), [&filas](const lookup::WriteRow& fila) {
        // The values go in column order, campo0 to campo4; the ordering in Selecciona and the
        // deletion in QuitaSinCalcular rely on it.
        for (const Fila& f : filas) fila({f.trabajador, f.situacion, f.anio, f.mes, f.empresa});
    });
    s_.tabla(ranuras::Listados) = bdEmpresas_->OpenRecordset(QStringLiteral("Listados"), dao::dbOpenTable);
}

void QuitaSinCalcular(dao::Database& bdEmpresas, const std::vector<NominaSinCalcular>& sinCalcular) {
    if (sinCalcular.empty()) return;
    dao::inTransaction([&] {
        // Entries marked `calculada` keep their row: a payslip calculated but not stored, such as
        // one without net pay, can still be paged in the viewer.
        for (const NominaSinCalcular& n : sinCalcular)
            if (!n.calculada)
                bdEmpresas.Execute(QStringLiteral("DELETE FROM Listados WHERE campo0 = ? AND campo1 = ? AND "
                                                  "campo2 = ? AND campo3 = ? AND campo4 = ?"),
                                   {n.trabajador, n.situacion, n.anio, n.mes, n.empresa});
    });
}

} // namespace rendak
