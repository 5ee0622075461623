#pragma once

#include "general/core/estado_general.h"
#include "general/core/fechas_nomina.h"
#include "platform/dao/dao.h"
#include "platform/runtime/error.h"
#include "session/module_library.h"
#include "store/schema/ranuras.h"

#include <QString>
#include <memory>

namespace store {

// What the database routines ask of the main window: the standard error box, and the progress labels that
// the general table builder shows while the window is enabled. The main program connects MuestraError to
// the general helper module's error box.
class Avisos {
public:
    virtual ~Avisos() = default;
    virtual void MuestraError(const rt::Error& error) = 0;
    virtual bool ventanaHabilitada() const { return false; }
    // Captions of the labels Labelbase and Labeltabla; both empty clears them.
    virtual void muestraTabla(const QString& fichero, const QString& tabla) {
        (void)fichero;
        (void)tabla;
    }
    // Lets the window process its pending events.
    virtual void DoEvents() {}
    // A message box with the buttons and icon of `estilo`, as the window's message boxes take them; the
    // button chosen. Without a window nothing is asked and the answer is No (7).
    virtual int mensaje(const QString& texto, int estilo) {
        (void)texto;
        (void)estilo;
        return 7;
    }
};

// The notices of a routine run without a window, whose failures go to its caller: each error told is raised.
class AvisosQueLanzan final : public Avisos {
public:
    void MuestraError(const rt::Error& error) override;
};

using BaseDatos = std::shared_ptr<dao::Database>;
using Tabla = std::shared_ptr<dao::Recordset>;

// The fields of the active-company record, read from it: the database names are built from code and year.
struct EmpresaActiva {
    QString codigo;     // five characters, as stored (00001)
    QString nombre;     // 53
    QString anio;       // two characters, "yy"
    QString fecha;      // "dd/mm/yy"
    QString imputacion; // one character
    QString cambioEuro; // seven characters
};

// Whether the companies table, on its code index, holds a company of the code.
bool hayEmpresa(dao::Recordset& empresas, const QString& codigo);

// The session of a program or library, one copy of each value: the general module's state (paths, the
// configuration records with the active company, the working date and year, the currency flag, the marks)
// and the database side (the three database handles, the recordset array and where errors are shown).
// The main program holds one for the whole session and passes it to every routine of the database layer;
// each library holds its own in its module state.
struct Sesion : general::EstadoGeneral {
    BaseDatos MiBD;
    BaseDatos MiBE;
    BaseDatos BDAuxiliar;
    session::RecordsetArray MiT = session::RecordsetArray(session::kRecordsetSlots);
    Avisos* avisos = nullptr;

    // The table of a slot; empty while it is not open.
    Tabla& tabla(ranuras::Ranura ranura) { return MiT.at(ranura); }
    const Tabla& tabla(ranuras::Ranura ranura) const { return MiT.at(ranura); }
    // The table open in a slot (one of ranuras or a library's own slot number); 9 for a slot outside the
    // array, 91 while the slot holds none, as an unset object would.
    dao::Recordset& tablaAbierta(int ranura) const;

    // The active company as its record RegEmpresaActiva holds it now.
    EmpresaActiva empresa() const;
    // Puts a year into the active-company record.
    void ponAnioEmpresa(const QString& anio);
    // The last day anyone of the active company's payroll can have been born: the working date, or the end
    // of the company's payroll year when that comes first.
    general::TopeNacimiento topeNacimiento() const;
    // The currency flag of company `codigo`, from its row of the EmpresasNom slot's table; kept when the
    // table is not open, is empty or lacks the company.
    void leeIndicadorEuros(const QString& codigo);

    // Tells the error where the session shows them. A lock that another program holds past its limit is no
    // notice: it is raised again, ending the routine that met it and the run around it, whose step tells it
    // once, rather than every file after it waiting for the same holder.
    void muestraError(const rt::Error& error) const;
};

} // namespace store
