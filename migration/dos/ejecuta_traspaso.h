#pragma once

#include "platform/runtime/error.h"

#include <QString>
#include <array>

namespace store {
struct Sesion;
}

// The run of the migration window (its button PasoW): the checks of the window's boxes, the target company
// made the library's active company with its databases opened, the steps of the groups ticked in their
// order, and the session's company given back.
namespace traspaso {

// The data groups of the window, Check1(0) to Check1(6).
enum Grupo {
    ConveniosGenerales,
    Empresas,
    ConveniosEmpresas,
    Trabajadores,
    ConveniosTrabajadores,
    Historico,
    Incidencias,
    NumeroGrupos
};

// The window's boxes as they stand when the run starts.
struct PeticionTraspaso {
    QString empresaDos;     // Text1(1), three digits
    QString empresaWindows; // Text1(2), five digits
    QString anio;           // Text3, the year the data go into
    std::array<bool, NumeroGrupos> grupos{};
};

// What the employee pass asks of its window, the migration's or the employee import's.
class VentanaPaso {
public:
    virtual ~VentanaPaso() = default;
    virtual int mensaje(const QString& texto, int estilo) = 0;
    virtual void reloj(bool encendido) = 0;
    // The progress of the employee pass, the status line, shown at once.
    virtual void progreso(const QString& texto) = 0;
};

// What the run asks of the migration window.
class VentanaTraspaso : public VentanaPaso {
public:
    // ValidaCampo: when code box `caja` (1 the DOS company, 2 the target) is shown and blank: gives it the
    // focus, says "Es preciso especificar " followed by its label and answers true.
    virtual bool faltaCodigo(int caja) = 0;
    virtual void muestraError(const rt::Error& error) = 0;
    // The DOS company is not in the DOS file: its boxes emptied, the focus on its code.
    virtual void olvidaEmpresaDos() = 0;
    // The run's banner, Label2(0).
    virtual void muestraEjecucion(const QString& texto) = 0;
    virtual void DoEvents() = 0;
    // The window cleared for the next company: boxes, names, groups, progress; the year stays.
    virtual void reinicia() = 0;
};

// One run over the library's session, reading the DOS files from the folder `rutaDos` (RutaDos). A year that
// is not two digits is refused first. Every way out after the checks puts the session's company back and
// opens its tables again. A step that meets a DOS folder that is not there ends there and the run goes on.
// The run ends saying what it wrote (company, agreement lines, workers, payslips) and where, what it could
// not bring (a folder or a file not there, a file cut short, a step that stopped), what it brought otherwise
// than it stood (control characters as blanks), and that the company needs a work centre before its
// workers are opened; a run that a refusal ended with nothing written says nothing more. Any other error
// is shown and ends the run, which gives the company back all the same.
void EjecutaTraspaso(store::Sesion& sesion, const QString& rutaDos, const PeticionTraspaso& peticion,
                     VentanaTraspaso& ventana);

} // namespace traspaso
