#pragma once

#include "empresa_creada.h"

#include "platform/files/record.h"
#include "platform/forms/ventana.h"

#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace app::prueba {

// The main program with the tax-forms libraries given, company 7 created and chosen, and the worker whose
// year the "Hacienda" menu's roads carry to form 190.
class HaciendaInstalada : public ProgramaInstalado {
protected:
    explicit HaciendaInstalada(const QStringList& librerias);

    // Each window the menu entry opens goes to `usuario`; their names.
    QStringList desdeElMenu(const char* entrada, const std::function<void(forms::Ventana&)>& usuario);
    // Worker 00001, MIREN URIARTE GOÑI, with a son born in 1998 and 5 as the record's deductible expenses,
    // paid 1450,75 with 217,61 withheld in each month of 2002 given, with that month's social security.
    void anadeTrabajadoraPagada(const std::vector<std::pair<const char*, const char*>>& mesesYCotizacion);
    // Hacienda › "Traspaso de Datos a Modelo I.R.P.F." of companies 7 to 7; the windows it opened.
    QStringList traspasa();
    // The general settings `generales` saved with drive A as the diskette's, and A given a folder of the
    // program folder that holds no file yet.
    void disqueteEnA(files::Record generales);
    // Her payee row of form 190 for 2002, key A, with the fields given besides.
    void anadePerceptora(const std::map<int, rt::Variant>& ademas);
};

} // namespace app::prueba
