#pragma once

#include "general/ui/ventana_registro.h"

#include "platform/dao/recordset.h"

// A record window for the field table's tests. Boxes 1 to 4 show a 20-byte record: a code of 5 in upper case
// with a lookup (F2 or the picture Image1(1)), whose leave loads the stored record "CD" when it holds it, a
// name of 10 that refuses "NADIE", a flag of 1 that becomes "N" when left empty, a number of 4 typed as
// "0000". Box 5 shows the first field of the current row of a table. A 4-byte record `otros` holds the list's
// entry (A, B or C), the check box's mark and the text of the grid's cell in row 1, column 1. The write step
// keeps a copy of the record and updates the table's row, or fails with error 75.
class RegistroDemo : public general::VentanaRegistro {
public:
    RegistroDemo(general::SesionVentanas& sesion, std::shared_ptr<dao::Recordset> tabla);

    void muestra() { campos().show(); }

    files::Record registro{20};
    files::Record escrito{20};
    files::Record otros{4};
    bool fallar = false;
    int consultas = 0;

protected:
    void escribe() override;

private:
    std::shared_ptr<dao::Recordset> tabla_;
};
