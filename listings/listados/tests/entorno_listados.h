#pragma once

#include "entorno_transferencias.h"

#include "listings/listados/definicion_listado.h"
#include "listings/listados/seleccion_listado.h"

namespace relavo::prueba {

rt::Variant fecha(int anio, int mes, int dia);

// A contribution line of a payslip of situation 001 in euros: line number "01", heading, days, line code
// and base; the compensation's days, key and amount where given.
struct Linea {
    const char* tipo;
    const char* mes;
    const char* trabajador;
    const char* epigrafe;
    const char* dias;
    const char* clave;
    const char* base;
    const char* moneda = "E";
    const char* numero = "01";
    const char* diasCompensacion = nullptr;
    const char* claveCompensacion = nullptr;
    const char* compensacion = nullptr;
};

// The transfers' company 00001 in euros, with three workers of situation 001: Ana García López (00001) in
// centre 001 "TALLER", section 001 "MONTAJE"; Luis Pérez Ruiz (00002) in centre 001, section 002 "PINTURA";
// Eva Sanz Mora (00003) in centre 002 "OFICINA" without a section.
class EntornoListados : public EntornoTransferencias {
protected:
    EntornoListados();

    void moneda(const char* flag);
    // The payroll history of year 01: contribution lines and payslips.
    void historia(const std::vector<Linea>& lineas, const testkit::Rows& nominas = {});
    void trabajadores(const testkit::Rows& fijos, const testkit::Rows& situaciones);

    // The whole range of every box, by worker, ordered by centres, normal payrolls.
    static SeleccionListado todo();
    // The filter of the listing's source and the listing; the work table's rows as their texts joined by
    // "|" up to the last one written.
    std::vector<QString> lista(const DefinicionListado& definicion, const SeleccionListado& seleccion);
    std::vector<QString> tabla();

    EstadoListado estado;
    AvisosGrabados avisos;
};

} // namespace relavo::prueba
