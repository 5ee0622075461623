#include "entorno_dos.h"

#include "migration/dos/temp_dos.h"
#include "testkit/printers.h"

#include "platform/dao/transaction.h"
#include "platform/runtime/dates.h"

namespace traspaso::prueba {
namespace {

using Fila = QStringList;

// Temp's rows: the DOS code, the social-security number, the name, the hire, leave and birth dates and the
// collective-agreement code.
std::vector<Fila> temp(store::Sesion& s) {
    std::vector<Fila> filas;
    for (const Fila& f : testkit::rowsOf(*s.tabla(ranuras::Temp), 77, "dd/mm/yyyy"))
        filas.push_back({f[0], f[1] + f[2] + f[3], f[4], f[23], f[26], f[32], f[75]});
    return filas;
}

class Escenificacion : public EntornoDos {
protected:
    Escenificacion() { entorno.putTable(ranuras::Temp); }
    QStringList carga(const QList<QByteArray>& registros, const QByteArray& cola = {}) {
        escribeDos("Trab001.Asc", registros, cola);
        QStringList rechazados;
        dao::inTransaction([&] {
            rechazados = CargaTemp(*s.tabla(ranuras::Temp), carpeta.lee(TrabajadoresDos("001")), s.topeNacimiento());
        });
        return rechazados;
    }
};

// Positions of the record table: code 1, social-security number 4-15, name 16, hire date 245, leave date 286,
// birth date 303, agreement 729; a record of 1002 bytes.
QByteArray trabajador(const QString& codigo, const QString& ss, const QString& nombre, const QString& alta,
                      const QString& baja, const QString& nacimiento) {
    return registroDos(1002, {{1, codigo},
                              {4, ss},
                              {16, nombre},
                              {245, alta},
                              {286, baja},
                              {303, nacimiento},
                              {729, "0000099"},
                              {745, "NO LEIDO"}});
}

TEST_F(Escenificacion, EveryRecordBecomesATempRowAndABadHireOrLeaveDateLeavesItOut) {
    const QString n = QString::fromUtf8("NÚÑEZ PEÑA, IÑAKI");
    const QStringList rechazados = carga(
        {trabajador("001", "281234567890", "GARCIA LOPEZ JUAN", "010390", "      ", "250260"),
         trabajador("002", "000000000000", n, "000000", "      ", "250260"),
         trabajador("003", "            ", "DE LA FUENTE ANA", "150301", "320101", "      "),
         trabajador("004", "            ", "RUIZ ANA", "150301", "311201", "310202")},
        "005 SHORT");
    EXPECT_EQ(rechazados, QStringList({"002", "003"}));
    const std::vector<Fila> esperadas = {
        {"004", "            ", QString("RUIZ ANA").leftJustified(35), "15/03/2001", "31/12/2001", "", "0000099"},
        {"001", "281234567890", QString("GARCIA LOPEZ JUAN").leftJustified(35), "01/03/1990", "", "25/02/1960",
         "0000099"}};
    EXPECT_EQ(temp(s), esperadas) << "the index sorts blank numbers first";
}

// The birth dates of the DOS workers migrated into the 2002 payroll on a machine whose clock says 28 December
// 2026 fall on or before the payroll year; the hire and leave dates keep the runtime's window.
TEST_F(Escenificacion, ABirthDateIsNeverAfterThePayrollYear) {
    s.FechaTrabajo = rt::DateSerial(2026, 12, 28);
    carga({trabajador("001", "", "GARCIA LOPEZ JUAN", "010102", "      ", "100526"),
           trabajador("002", "", "RUIZ ANA", "010102", "      ", "010105"),
           trabajador("003", "", "PEREZ LUIS", "010102", "      ", "311202")});
    QStringList nacimientos;
    for (const Fila& f : temp(s)) nacimientos << f[0] + ' ' + f[3] + ' ' + f[5];
    EXPECT_EQ(nacimientos, (QStringList{"001 01/01/2002 10/05/1926", "002 01/01/2002 01/01/1905",
                                        "003 01/01/2002 31/12/2002"}));
}

TEST_F(Escenificacion, AFileOfNoBytesGivesNoRow) {
    EXPECT_TRUE(carga({}).isEmpty());
    EXPECT_TRUE(temp(s).empty());
}

QByteArray concepto(const QString& mes, const QString& trabajadorDos, const QString& numero) {
    return registroDos(98, {{1, mes}, {3, trabajadorDos}, {6, numero}});
}
QByteArray nomina(const QString& mes, const QString& tipo, const QString& trabajadorDos) {
    return registroDos(602, {{1, mes}, {3, tipo}, {4, trabajadorDos}, {7, "NOMINA"}});
}
QByteArray incidencia(const QString& trabajadorDos, const QString& clase) {
    return registroDos(226, {{1, trabajadorDos}, {4, clase}});
}

// A worker's rows as the readers see them, each slot named by the first characters of its record.
std::vector<Fila> filasDe(dao::Recordset& temp3, const QString& trabajadorDos) {
    std::vector<Fila> filas;
    for (const FilaTemp3& f : LeeTemp3(temp3, trabajadorDos))
        filas.push_back({f.concepto.left(8), f.normal.left(3), f.otra.left(3), f.incidencia.left(5)});
    return filas;
}

TEST_F(EntornoDos, Temp3GathersAWorkersRecordsByMonthAndIncidentsIntoFreeRows) {
    escribeDos("Con001.asc", {concepto("01", "012", "001"), concepto("01", "012", "002"),
                              concepto("02", "013", "001")});
    escribeDos("Hist001.asc", {nomina("01", "N", "012"), nomina("02", "N", "012"), nomina("01", "P", "012"),
                               nomina("01", "N", "013"), nomina("02", "N", "013"), nomina("02", "N", "013"),
                               nomina("02", "n", "013")});
    escribeDos("Inc001.asc", {incidencia("012", "02"), incidencia("012", "03"), incidencia("012", "07"),
                              incidencia("012", "08"), incidencia("014", "02")});
    entorno.putTable(ranuras::Temp3);
    Temp3Dos temp3;
    temp3.conceptos(carpeta.lee(ConceptosTrabajadoresDos("001")));
    temp3.historico(carpeta.lee(HistoricoDos("001")));
    temp3.incidencias(carpeta.lee(IncidenciasDos("001")));
    dao::Recordset& tabla = *s.tabla(ranuras::Temp3);
    dao::inTransaction([&] { temp3.graba(tabla); });

    // Worker 012: January's payslip and extra payslip join the first concept row of January, February's
    // payslip the second row (its concept is of January), the incidents fill the rows in order, then one
    // more row.
    const std::vector<Fila> doce = {{"01012001", "01N", "01P", "01202"},
                                    {"01012002", "", "", "01203"},
                                    {"", "02N", "", "01207"},
                                    {"", "", "", "01208"}};
    EXPECT_EQ(filasDe(tabla, "012"), doce);
    // Worker 013: the concept of February is the first row; January goes to a new row; the second payslip
    // of February takes the first one's place; a lower-case type is no "N".
    const std::vector<Fila> trece = {{"02013001", "02N", "02n", ""}, {"", "01N", "", ""}};
    EXPECT_EQ(filasDe(tabla, "013"), trece);
    EXPECT_EQ(filasDe(tabla, "014"), (std::vector<Fila>{{"", "", "", "01402"}}));
    EXPECT_TRUE(filasDe(tabla, "015").empty());
}

} // namespace
} // namespace traspaso::prueba
