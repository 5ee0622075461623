// Golden payslips: a small company in pesetas (2001) and one in euros (2002), each with a full-time
// worker, a part-time worker, one on sick leave for the whole month, one with arrears and one with an extra
// pay, run through the real run loop; the history rows the runs write and the payslips the viewer shows are
// compared field by field with the figures worked out by hand in nominas_oro/*.txt.

#include "empresa_nominas.h"

#include "payroll/calculo/calcula_nomina.h"
#include "platform/runtime/dates.h"
#include "store/schema/campos.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace empresa_nominas;
namespace it = campos::TincidenciasIT;
namespace tc = campos::HistoricoTc;

// One expected row or payslip of a golden file: its section header and its fields with their derivation.
struct Seccion {
    QString tabla;
    // The key parts in the order of the table's key fields, so they can be compared directly with
    // the key taken from a written row.
    QStringList clave;
    std::map<QString, std::pair<QString, QString>> campos; // name -> value, derivation
};

// Reads a golden file line by line. Blank lines and lines starting with '#' are skipped, a line in
// brackets opens a section, and every other line is "name = value # derivation" belonging to the
// last section opened. A file that cannot be opened throws, so that it does not pass as an empty
// list of expectations.
std::vector<Seccion> leeOro(const QString& fichero) {
    QFile f(QStringLiteral(NOMINAS_ORO) + "/" + fichero);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(fichero.toStdString());
    std::vector<Seccion> secciones;
    for (const QString& linea : QString::fromUtf8(f.readAll()).split('\n')) {
        if (linea.trimmed().isEmpty() || linea.startsWith('#')) continue;
        if (linea.startsWith('[')) {
            // The first part is the table and the rest are the key. The parts are not trimmed,
            // because a key such as "1 " ends in a blank that counts.
            QStringList partes = linea.mid(1, linea.lastIndexOf(']') - 1).split('|');
            secciones.push_back({partes.takeFirst(), partes, {}});
            continue;
        }
        const qsizetype igual = linea.indexOf('=');
        // The search starts at the equals sign, and the first '#' after it ends the value; a value
        // therefore cannot contain that character itself.
        const qsizetype almohadilla = linea.indexOf('#', igual);
        const QString valor =
            (almohadilla < 0 ? linea.mid(igual + 1) : linea.mid(igual + 1, almohadilla - igual - 1));
        // Goes to the section opened last, so a header has to come before the first field line.
        secciones.back().campos[linea.left(igual).trimmed()] = {
            valor.trimmed(), almohadilla < 0 ? QString() : linea.mid(almohadilla + 1).trimmed()};
    }
    return secciones;
}

rt::Variant fecha(int anio, int mes, int dia) {
    return rt::Variant(rt::Date{rt::daySerial(anio, mes, dia)});
}

// The amounts of one company, in its currency.
struct Cifras {
    // Two digits; the fixture adds 2000 to get the full year for dates.
    QString anio;   // "01" or "02"
    QString moneda; // "P" or "E"
    QString fichero;
    const char* salario; // 00001, 00003 and 00005
    const char* salarioParcial;
    const char* salarioMarzo; // 00004
    const char* salarioMayo;
    const char* plus;
    const char* plusMayo;
    const char* baseEnero; // 00003's history of January
};

const Cifras kPesetas{"01",     "P",      "pesetas.txt", "120000", "60000",
                      "100000", "106000", "500",         "520",    "123000"};
const Cifras kEuros{"02", "E", "euros.txt", "900,00", "450,00", "700,00", "742,00", "3,00", "3,20", "930,00"};

// The order matters: the fixture numbers the workers by it and matches the first four with their
// salaries by position.
const Trabajador kTrabajadores[] = {
    {"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"},
    {"00002", "SANCHEZ", "RUIZ", "LUIS", "22222222J", "AUXILIAR ADMIN.", "200", "LMXJV", "4", "5"},
    {"00003", "MARTIN", "PEREZ", "EVA", "33333333P", "OFICIAL ADMIN.", "100", "", "", "8"},
    {"00004", "FERNANDEZ", "GIL", "JOSE", "44444444A", "OFICIAL ADMIN.", "100", "", "", "10"},
    {"00005", "DIAZ", "MORA", "ROSA", "55555555K", "OFICIAL ADMIN.", "100", "", "", "10"},
};

// Sets up one company for each set of figures. The constructor fills the tables with workers, pay
// lines, extra pays, one sick leave and earlier contribution rows; the tests then carry out the
// runs and compare what they leave with the golden file.
class NominasOro : public ::testing::TestWithParam<Cifras> {
protected:
    NominasOro() : c(GetParam()), e(c.anio, c.moneda) {
        anio = 2000 + c.anio.toInt();
        dialogo.fechaRecibo = "31/03/" + c.anio;
        e.centro();
        int n = 0;
        for (const Trabajador& t : kTrabajadores) e.anadeTrabajador(t, ++n);
        // Four salaries for five workers: 00005 gets its lines below, under month "06".
        const char* salarioPorTrabajador[] = {c.salario, c.salarioParcial, c.salario, c.salarioMarzo};
        for (int i = 0; i < 4; ++i) e.lineas(kTrabajadores[i].codigo, "03", salarioPorTrabajador[i], c.plus);
        // A second set of lines for the same worker, with higher amounts than in March (106000
        // against 100000 in pesetas). The arrears state refers to this month.
        e.lineas("00004", "05", c.salarioMayo, c.plusMayo);
        e.lineas("00005", "06", c.salario, c.plus);
        e.pagas("00001", "03", {{"06", "0101", "3006"}, {"12", "0107", "3112"}});
        e.pagas("00005", "06", {{"06", "0101", "3006"}});
        // The leave starts on 15 February, before the month that is run, so it already covers
        // March from its first day.
        e.anade(ranuras::TincidenciasIT, {{it::campo0, "00003"},
                                          {it::campo1, "MARTIN PEREZ, EVA"},
                                          {it::campo2, "1"},
                                          {it::campo3, fecha(anio, 2, 15)}});
        historiaPrevia("00003", "01", c.baseEnero);
        // Six months of history at the plain salary, for the worker whose extra pay is run in
        // June.
        for (const char* mes : {"01", "02", "03", "04", "05", "06"}) historiaPrevia("00005", mes, c.salario);
    }

    // A normal payslip's contribution line of an earlier month, as a run of that month would have left it.
    void historiaPrevia(const char* trabajador, const char* mes, const char* base) {
        const Campos linea = {{tc::campo0, "1 "},     {tc::campo1, mes},   {tc::campo2, trabajador},
                              {tc::campo3, "001"},    {tc::campo7, "01"},  {tc::campo8, "127"},
                              {tc::campo9, "30"},     {tc::campo10, "00"}, {tc::campo11, base},
                              {tc::campo19, c.moneda}};
        e.anade(ranuras::HistoricoTc, linea);
        // As wide as the table's last field used here, campo19; fields that are not set stay
        // empty, as they are expected to read back.
        QStringList fila(20);
        for (const auto& [campo, valor] : linea) fila[campo] = valor.toString();
        previas.push_back(fila);
    }

    // Kind 3 for March, with the agreement reference set to May of the same year. Both the arrears
    // run and its check on the viewer take their state from here, so they cannot drift apart.
    rendak::EstadoCalculo atrasos() const {
        rendak::EstadoCalculo estado = e.estado("03", "3");
        estado.AnioConvenioRef = c.anio;
        estado.MesConvenioRef = QStringLiteral("05");
        return estado;
    }

    // Three runs one after another on the same data: the normal March payslips of all five
    // workers, the March arrears of 00004, and the June extra pay of 00005. Their history rows
    // gather in the same tables, and the golden file describes the state after the last run.
    void ejecutaLasTres() {
        e.ejecuta(e.estado("03"), {"00001", "00002", "00003", "00004", "00005"}, dialogo);
        e.ejecuta(atrasos(), {"00004"}, dialogo);
        e.ejecuta(e.estado("06", "2"), {"00005"}, dialogo);
    }

    // The table's rows as the golden file and the fixture give them, beside what the runs left; rows are told
    // apart by the fields of their key.
    void compruebaTabla(const QString& tabla, const std::vector<int>& clave, const std::vector<Seccion>& oro,
                        const std::vector<QStringList>& fijas) {
        const auto claveDe = [&](const QStringList& fila) {
            QStringList partes;
            for (int campo : clave) partes << fila.at(campo);
            return partes;
        };
        const std::vector<QStringList> escritas = e.filas(tabla);
        // Rows are taken out as they are matched, so whatever is left at the end was written
        // without being expected.
        std::map<QStringList, QStringList> porClave;
        for (const QStringList& fila : escritas) porClave.emplace(claveDe(fila), fila);
        // The fixture's rows must come through the runs unchanged in every field.
        for (const QStringList& fila : fijas) {
            const auto hallada = porClave.find(claveDe(fila));
            ASSERT_NE(hallada, porClave.end()) << "fixture row gone: " << fila.join('|').toStdString();
            EXPECT_EQ(hallada->second, fila);
            porClave.erase(hallada);
        }
        for (const Seccion& s : oro) {
            if (s.tabla != tabla) continue;
            const QString nombreFila = tabla + "|" + s.clave.join('|');
            const auto hallada = porClave.find(s.clave);
            if (hallada == porClave.end()) {
                ADD_FAILURE() << "not written: " << nombreFila.toStdString();
                continue;
            }
            // Goes over all the fields of the written row and not just those in the golden file: a
            // field that the file does not name is expected to be empty.
            for (int campo = 0; campo < hallada->second.size(); ++campo) {
                const QString nombre = QStringLiteral("campo%1").arg(campo);
                QString esperado;
                QString derivacion;
                // Key fields take their expected value from the section header, so the golden file
                // need not repeat them as fields.
                const auto enClave = std::find(clave.begin(), clave.end(), campo);
                if (enClave != clave.end())
                    esperado = s.clave.at(enClave - clave.begin());
                else if (const auto f = s.campos.find(nombre); f != s.campos.end())
                    std::tie(esperado, derivacion) = f->second;
                EXPECT_EQ(hallada->second.at(campo), esperado)
                    << (nombreFila + " " + nombre + "  (" + derivacion + ")").toStdString();
            }
            porClave.erase(hallada);
        }
        for (const auto& [partes, fila] : porClave)
            ADD_FAILURE() << "written but not expected: " << (tabla + "|" + fila.join('|')).toStdString();
    }

    // Recalculates one payslip without the run loop and compares what the viewer received with a
    // "Pantalla" section, whose key is the payslip kind, month, worker and situation.
    void compruebaPantalla(const Seccion& s) {
        // A key of "30" means the arrears state with its agreement reference. Otherwise the first
        // character of the key is the kind, so "2 " gives kind "2".
        rendak::EstadoCalculo estado =
            s.clave.at(0) == QLatin1String("30") ? atrasos() : e.estado(s.clave.at(1), s.clave.at(0).left(1));
        // The state is handed straight to the calculation, so the worker and situation have to be
        // filled in here.
        estado.TrabajadorCalculo = s.clave.at(2);
        estado.SituacionCalculo = s.clave.at(3);
        // A recorder of its own, so that texts shown during the earlier runs do not mix with this
        // payslip. It needs the same receipt date as those runs.
        DialogoGrabado visor;
        visor.fechaRecibo = dialogo.fechaRecibo;
        rendak::CalculoNominas calculo(e.sesion, estado, visor);
        calculo.CalculaNomina(rendak::CalculoNominas::Historia::SoloPresenta);
        const QString nombre = "Pantalla|" + s.clave.join('|');
        // Boxes are numbered from 1. One that the golden file does not name must be empty, so a
        // stray text is caught too.
        for (int caja = 1; caja <= rendak::VisorNomina::kCajas; ++caja) {
            const auto f = s.campos.find(QStringLiteral("Text1(%1)").arg(caja));
            const QString esperado = f == s.campos.end() ? QString() : f->second.first;
            EXPECT_EQ(visor.visor.cajas[caja], esperado)
                << (nombre + QStringLiteral(" Text1(%1)").arg(caja)).toStdString();
        }
        std::map<std::pair<int, int>, QString> esperadas;
        // Picks the grid cells out of the section's fields: "Rejilla(3,2)" gives row 3 and column
        // 2. The box fields do not match and are passed over.
        static const QRegularExpression celda(QStringLiteral("^Rejilla\\((\\d+),(\\d+)\\)$"));
        for (const auto& [campo, valor] : s.campos)
            if (const auto m = celda.match(campo); m.hasMatch())
                esperadas[{m.captured(1).toInt(), m.captured(2).toInt()}] = valor.first;
        for (const auto& [posicion, texto] : visor.visor.celdas) {
            // Row 0 of the grid is not compared.
            if (posicion.first == 0) continue;
            const auto f = esperadas.find(posicion);
            EXPECT_EQ(texto, f == esperadas.end() ? QString() : f->second)
                << (nombre + QStringLiteral(" Rejilla(%1,%2)").arg(posicion.first).arg(posicion.second))
                       .toStdString();
        }
        // The loop above visits only cells that were written, so this one looks for expected cells
        // that the viewer never received.
        for (const auto& [posicion, texto] : esperadas)
            EXPECT_TRUE(visor.visor.celdas.count(posicion))
                << (nombre +
                    QStringLiteral(" Rejilla(%1,%2) not written").arg(posicion.first).arg(posicion.second))
                       .toStdString();
    }

    // Has to stay ahead of the company below: members are initialised in the order of their
    // declaration, and that one is built from the year and currency held here.
    Cifras c;
    EmpresaNominas e;
    int anio = 0;
    DialogoGrabado dialogo;
    // Contribution rows put in by the fixture, as texts, in the form in which the table is read
    // back.
    std::vector<QStringList> previas;
};

TEST_P(NominasOro, ElHistoricoEsElCalculadoAMano) {
    ejecutaLasTres();
    // A payslip that failed would make the comparisons below report many missing rows, so the test
    // stops here and shows the errors themselves.
    ASSERT_TRUE(e.avisos.errores.isEmpty()) << e.avisos.errores.join('\n').toStdString();
    const std::vector<Seccion> oro = leeOro(c.fichero);
    compruebaTabla(QStringLiteral("Historico"), {0, 1, 2, 3}, oro, {});
    compruebaTabla(QStringLiteral("HistoricoCon"), {0, 1, 2, 3, 4}, oro, {});
    // Only this table had rows before the runs. Its key takes field 7 as well as the first four,
    // and the golden headers must list the parts in this order.
    compruebaTabla(QStringLiteral("HistoricoTc"), {0, 1, 2, 3, 7}, oro, previas);
}

TEST_P(NominasOro, ElVisorMuestraLaNominaCalculadaAMano) {
    ejecutaLasTres();
    const std::vector<Seccion> oro = leeOro(c.fichero);
    for (const Seccion& s : oro)
        if (s.tabla == QLatin1String("Pantalla")) compruebaPantalla(s);
}

INSTANTIATE_TEST_SUITE_P(Empresas, NominasOro, ::testing::Values(kPesetas, kEuros),
                         [](const ::testing::TestParamInfo<Cifras>& info) {
                             // Names the two instances by currency, so a failing test shows which
                             // company it belongs to.
                             return info.param.moneda == QLatin1String("E") ? "Euros" : "Pesetas";
                         });

} // namespace
