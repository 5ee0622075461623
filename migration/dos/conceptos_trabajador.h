#pragma once

#include "migration/dos/datos_trabajador.h"
#include "migration/dos/temp_dos.h"

#include <QString>
#include <functional>

namespace dao {
class Recordset;
}

// A worker's agreement concepts of the DOS program, one line a month and concept, into ConTrabajadorConceptos.
namespace traspaso {

// The concept record's number and short text.
struct ConceptoDos {
    QString numero;
    QString texto;
};
ConceptoDos ConceptoDeRegistro(const QString& registro);

// The concept records of the worker's rows, each onto its line (month, Traba, Situ, concept): written over
// where the key is there, else added. The migration translates kinds and marks as for the agreements and
// leaves the twelfth mark empty; the import copies them as they stand and writes "0" there. `progreso`, when
// given, is told of each line. Returns how many lines it wrote.
int GrabarDatosConceptos(dao::Recordset& conceptos, const std::vector<FilaTemp3>& filas, const QString& Traba,
                         const QString& Situ, Origen origen, const std::function<void()>& progreso = {});

// Each concept number of the records that a catalogue holding at least one row lacks, added with its short
// text as both of its texts; an empty catalogue stays empty.
void AnadeConceptosQueFaltan(dao::Recordset& catalogo, const std::vector<ConceptoDos>& conceptos);

} // namespace traspaso
