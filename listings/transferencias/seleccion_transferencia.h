#pragma once

#include "platform/runtime/error.h"
#include "platform/runtime/variant.h"

#include <QString>
#include <vector>

namespace relavo {

// What the user chose in the transfer window, as its boxes hold them once checked and filled with zeros.
struct SeleccionTransferencia {
    QString empresa;        // "Empresa:", five digits
    QString formaPagoDesde; // "De Forma de Pago:", two digits
    QString formaPagoHasta; // "A Forma de Pago:"
    QString mes;            // "Mes:", two digits (subtype Normal)
    QString mesDesde;       // "De Mes:", "mm/yy" (subtype Atrasos)
    QString mesHasta;       // " a Mes:"
    QString mesPago;        // "Mes y año de pago:"
    bool paga = false;      // type "Paga" (an extra pay) rather than "Normal"
    bool atrasos = false;   // subtype "Atrasos" rather than "Normal"
};

// The condition tail and ordering the extractions append to their query, with the values that fill its "?"
// marks in order: what the user typed is bound, never spliced into the text.
struct CondicionListado {
    QString sql;
    std::vector<rt::Variant> parametros;
};

// The transfer window's form variables: set by the selection and the extraction, read by the file and the
// listing of the same button press.
struct EstadoTransferencia {
    QString BaseEmpresa; // "Nom" + company code + ".MDB", in the data folder
    CondicionListado condicion;
    QString MonedaEmpresa; // "P" pesetas or "E" euros, of the company chosen
};

// The message given when no payslip matches the selection.
inline const QString SinRegistros =
    QStringLiteral("No se ha encontrado ningún registro que coincida con el criterio de búsqueda");

// What the transfer routines tell the user through the window: a message box with the exclamation icon and
// an OK button, and the standard error box.
class AvisosTransferencia {
public:
    virtual ~AvisosTransferencia() = default;
    virtual void Aviso(const QString& texto) = 0;
    virtual void MuestraError(const rt::Error& error) = 0;
};

} // namespace relavo
