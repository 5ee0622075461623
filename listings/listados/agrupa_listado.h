#pragma once

#include "listings/listados/definicion_listado.h"
#include "listings/listados/seleccion_listado.h"

namespace relavo {

// The rows of a history listing from its records, in the order of the listing query: a detail row per
// record (or per worker and month, for a listing that joins lines), the worker's name on the first of
// consecutive rows of one worker; and the totals. A change of an outer group closes the groups within it
// first, so every total holds all the amounts of its group: an empty row and "Total Trabajador" or "Total
// Mes", then "Total Sección " or "Total Centro " with the group's name, and "Total General" at the end. A
// total row shows its non-zero totals as numbers. Amounts are rounded as they are added, and held exactly.
class AgrupaListado {
public:
    AgrupaListado(const DefinicionListado& definicion, const std::array<int, 3>& orden, bool porMes,
                  const ConversionMoneda& conversion, dao::Database& base);

    void anade(const Registro& registro);
    // The rows, closed by the last totals: empty when no record was added.
    std::vector<QStringList> termina();

private:
    class Fila;
    using Totales = std::vector<double>;

    void cierraGrupos(const Registro& registro);
    void escribeTotal(int nivel);
    QStringList& nuevaFila();
    QString nombre(const Registro& registro) const;
    QString textoTipo(const QString& tipo) const;
    int columnaEtiqueta() const { return porMes_ ? 2 : 1; }

    const DefinicionListado& definicion_;
    std::array<int, 3> orden_;
    bool porMes_;
    const ConversionMoneda& conversion_;
    dao::Database& base_;

    std::vector<QStringList> filas_;
    std::array<Totales, 4> totales_; // worker or month, inner group, outer group, general
    std::array<QString, 3> previos_;
    bool empezado_ = false;
    QString ultimoTrabajador_;
    QString centro_;
    QString seccion_;
    // The rows of the worker or month being listed, by month and worker, for a listing that joins lines.
    std::map<std::pair<QString, QString>, std::size_t> abiertas_;
};

} // namespace relavo
