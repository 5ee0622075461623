#pragma once

#include "main/app/library_classes.h"
#include "session/module_library.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace app::prueba {

// One call received by the library double: the entry used, the arguments and the session values as the
// library saw them.
struct Llamada {
    Libreria libreria = Libreria::Rendak;
    QString entrada; // "Carga_Formulario" or "Carga_Modelo"
    QString ventana;
    dao::Database* MiBD = nullptr;
    dao::Database* MiBE = nullptr;
    session::RecordsetArray MiT;
    int numBas = 0;
    // Payroll session.
    QString CODEMPRE, NOMBREMPRE, ANOEMPRE, CAMBIOEURO, FECHAEMPRE, IMPUTACION, EUROS, TipoNomina;
    // Tax-forms session.
    QString AnioPrograma;
    bool VersionDaziruroz = true;
    rt::Variant Fecha;
};

// What the double does inside a call after recording it (set EUROS, raise an error, ...).
struct Doble {
    std::vector<Llamada> llamadas;
    std::function<void(session::ClsEstadol&)> alLlamar;
    // The members of the advertising component called, in order, with their arguments.
    QStringList publicidad;
    // The error the advertising component raises as it starts; 0 for none.
    int errorAlIniciarPublicidad = 0;
    void limpia() {
        llamadas.clear();
        alLlamar = nullptr;
        publicidad.clear();
        errorAlIniciarPublicidad = 0;
    }
};

Doble& doble();

} // namespace app::prueba
