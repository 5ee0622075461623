#pragma once

#include "platform/dao/dao.h"
#include "platform/runtime/error.h"
#include "store/schema/slot_map.h"

#include <QString>
#include <memory>
#include <vector>

namespace schema {

// The active-company record as the opening needs it: the database names are built from code and year.
struct EmpresaActiva {
    QString codigo;     // five characters, as stored (00001)
    QString nombre;     // 53
    QString anio;       // two characters, "yy"
    QString fecha;      // "dd/mm/yy"
    QString imputacion; // one character
    QString cambioEuro; // seven characters
};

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
};

using BaseDatos = std::shared_ptr<dao::Database>;
using Tabla = std::shared_ptr<dao::Recordset>;

// The session's database state, held by the main program for the whole session and passed to every
// routine of the database layer: data folder, active company, working year, the three database handles
// and the recordset array.
struct DatosSesion {
    QString RutaDatos; // ends with a separator
    EmpresaActiva RegEmpresaActiva;
    QString AnioTrabajo;
    BaseDatos MiBD;
    BaseDatos MiBE;
    BaseDatos BDAuxiliar;
    std::vector<Tabla> MiT = std::vector<Tabla>(kSlotCount);
    Avisos* avisos = nullptr;

    void muestraError(const rt::Error& error) const {
        if (avisos) avisos->MuestraError(error);
    }
};

} // namespace schema
