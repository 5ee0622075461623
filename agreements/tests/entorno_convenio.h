#pragma once

#include "agreements/ventana_convenio.h"

#include "entorno_pactor.h"

namespace pactor::prueba {

// The agreement windows over the library's tables: the concept catalogue (001 SALARIO BASE, 002 PLUS
// TRANSPORTE, 010 HORAS EXTRA, 020 PAGA EXTRA), the general formulas 03 and 07 of agreement 0000001, and the
// agreement tables of both levels, empty.
class EntornoConvenio : public EntornoPactor {
protected:
    EntornoConvenio();

    // A concept line of 21 fields, without flags.
    static testkit::Row linea(const char* convenio, const char* nombre, const char* categoria,
                              const char* nombreCategoria, const char* numero, const char* tipo,
                              const char* importe = "");
    // An extras record whose first pay is paid in the month given.
    static testkit::Row pagas(const char* convenio, const char* mes);
    // Into a level's tables: agreement 0000001 METAL with category 02 PEON (line 001) stored before category
    // 01 OFICIAL (lines 010, 001 and 002, in that order), 0000003 HOSTELERIA with category 01 CAMARERO (line
    // 001); extras for both agreements, their first pay in June and December.
    void siembra(ranuras::Ranura lineas, ranuras::Ranura extras);

    std::unique_ptr<VentanaConvenio> abreGeneral();
    std::unique_ptr<VentanaConvenio> abreEmpresa();

    // The focus into a control (its page shown first), its text emptied and the text typed key by key.
    static void teclea(VentanaConvenio& v, const QString& nombre, int indice, const QString& texto);
    // The same, then Tab, so that the control's leave steps run.
    static void deja(VentanaConvenio& v, const QString& nombre, int indice, const QString& texto);
    static QString texto(const VentanaConvenio& v, const QString& nombre, int indice);
    // The texts of the grid's rows under its captions: concept number, reduced text, type, credit or
    // deduction, flags, amount.
    static std::vector<QStringList> rejilla(const VentanaConvenio& v);
    // The rows of the grid that are marked.
    static std::vector<int> marcadas(const VentanaConvenio& v);
    // A line typed into the editor and stored with "Guardar Linea": the number, the type, the amount and the
    // flags ticked (1 to 12).
    static void guardaLinea(VentanaConvenio& v, const QString& numero, const QString& tipo,
                            const QString& importe, std::initializer_list<int> flags = {});

    // The concept lines of a level's table, by agreement, category and number: their first 21 fields.
    std::vector<QStringList> lineasDe(ranuras::Ranura ranura);
};

} // namespace pactor::prueba
