#pragma once

#include "payroll/calculo/dialogo_calculo.h"
#include "payroll/calculo/estado_calculo.h"
#include "store/session/sesion.h"
#include "testkit/temp_program_folder.h"

#include <QStringList>
#include <map>
#include <vector>

namespace empresa_nominas {

// Keeps every error a database routine would show.
class AvisosGrabados : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override { errores << error.description(); }
    QStringList errores;
};

// Field values of a row by position; the fields not given stay Null.
using Campos = std::map<int, rt::Variant>;

class DialogoGrabado;

// A worker with one situation ("001", from 01/01/2000, tariff group 05, heading 127, agreement 0000001,
// centre 001), numbered n: social-security number 28/nnnnnnnn/nn, register number 000n.
struct Trabajador {
    const char* codigo;
    const char* apellido1;
    const char* apellido2;
    const char* nombre;
    const char* nif;
    const char* categoria;
    const char* contrato; // its subtype is "00"
    const char* diasParcial;
    const char* horasParcial;
    const char* irpf;
};

// An extra pay of the worker's agreement: its month and accrual period "DDMM" to "DDMM", both in the
// calculation year.
struct Paga {
    const char* mes;
    const char* origen;
    const char* final;
};

// A data folder of its own holding company 00001 in one year: the shipped template of that year and of
// 2001 built from their sources, and every database opened as the main program opens it, so the general,
// year-reference and tax-forms tables hold the shipped rows. The year reference database of a year that
// ships no rate or contract tables (2002) receives those of 2001, as the year roll-over copies them.
class EmpresaNominas {
public:
    // `anio` two digits; `moneda` "E" or "P"; the euro rate is the company's record's.
    EmpresaNominas(const QString& anio, const QString& moneda);
    ~EmpresaNominas();

    // Adds a row to the table of a slot of the session.
    void anade(ranuras::Ranura ranura, const Campos& campos);
    // A handle of the test's own on the company-year database of a year.
    std::shared_ptr<dao::Database> anioEmpresa(const QString& anio) const;
    // Every row of a table of the company-year database of the year, each field as text (Null as the
    // empty text, a date as "dd/mm/yyyy"), ordered by its first fields.
    std::vector<QStringList> filas(const QString& tabla, const QString& anio = {}) const;

    // A run state for the company, the year and a month, of the kind given.
    rendak::EstadoCalculo estado(const QString& mes, const QString& tipo = QStringLiteral("1")) const;

    // Work centre 001 with the general account 28/1234567/42 and its holiday of 19 March.
    void centro();
    void anadeTrabajador(const Trabajador& t, int n);
    // The agreement's base salary 001 (a monthly amount, marked CC DE FGS FP HA ENF ACC PAG VAC) and
    // transport allowance 004 (per working day, marked CC DE FGS FP HA) of a month, and the extra pays of a
    // month, of the worker's situation given.
    void lineas(const QString& trabajador, const QString& mes, const QString& salario, const QString& plus,
                const QString& situacion = QStringLiteral("001"));
    void pagas(const QString& trabajador, const QString& mes, std::initializer_list<Paga> bloques,
               const QString& situacion = QStringLiteral("001"));
    // A fixed deduction 152 "EMBARGO" of a month, in situation 001: large enough, it leaves no net pay.
    void embargo(const QString& trabajador, const QString& mes, const QString& importe);
    // Runs the selection of the workers given for the state's month, as the run dialog leaves it.
    void ejecuta(rendak::EstadoCalculo estado, const QStringList& trabajadores, DialogoGrabado& dialogo);

    testkit::TempProgramFolder carpeta;
    store::Sesion sesion;
    AvisosGrabados avisos;
    QString anio;
};

// The viewer, the print window and the run dialog, recording what the run writes and asks.
class VisorGrabado : public rendak::VisorNomina, public rendak::RejillaNomina {
public:
    void PonTexto(int caja, const QString& texto) override { cajas[caja] = texto; }
    void LimpiaRejilla() override { celdas.clear(); }
    rendak::RejillaNomina& Rejilla() override { return *this; }
    void SetRowHeight(int, int) override {}
    void SetRow(int f) override { fila = f; }
    void SetCol(int c) override { columna = c; }
    void SetColWidth(int, int) override {}
    void SetColAlignment(int, int) override {}
    void SetText(const QString& texto) override { celdas[{fila, columna}] = texto; }
    void SetRows(int) override {}
    void Refresh() override {}

    std::map<int, QString> cajas;
    std::map<std::pair<int, int>, QString> celdas;
    int fila = 0;
    int columna = 0;
};

class ImpresionGrabada : public rendak::ImpresionNomina {
public:
    void PonCasilla(int caja, const QString& texto) override { casillas[caja] = texto; }
    QString NumeroCopias() const override { return copias; }
    bool PapelEnBlanco() const override { return blanco; }
    void Asignar_Matriz() override { pasos << "Asignar_Matriz"; }
    void Blanco() override { pasos << "Blanco"; }
    void Imp_Parametros() override { pasos << "Imp_Parametros"; }

    std::map<int, QString> casillas;
    QString copias = QStringLiteral("1");
    bool blanco = true;
    QStringList pasos;
};

class DialogoGrabado : public rendak::DialogoCalculo {
public:
    bool Imprimir() const override { return imprimir; }
    bool RangoTrabajadores() const override { return rango; }
    QString FechaRecibo() const override { return fechaRecibo; }
    void Aviso(const QString& texto) override { avisos << texto; }
    bool Pregunta(const QString& texto, bool) override {
        avisos << texto;
        return si;
    }
    rendak::VisorNomina& Visor() override { return visor; }
    rendak::ImpresionNomina& Impresion() override { return impresion; }

    bool imprimir = false;
    bool rango = false;
    QString fechaRecibo = QStringLiteral("31/03/01");
    QStringList avisos; // the questions too
    bool si = true;     // the answer to every question
    VisorGrabado visor;
    ImpresionGrabada impresion;
};

} // namespace empresa_nominas
