/*
 * Turns the records of a history query into text rows, with totals at four nested levels. Each
 * record enters through anade, which first closes the groups that the record ends, then opens or
 * reuses a detail row and lets the definition's importes fill it through a Fila. Amounts go into
 * the innermost totals, and escribeTotal carries them outward when that level closes. Records must
 * arrive sorted by the grouping positions, outermost first, or a group would be closed more than
 * once. termina closes the levels and hands the rows over, so one object serves one listing.
 */
#include "listings/listados/agrupa_listado.h"

#include "general/core/bas_general.h"
#include "listings/transferencias/tabla_listados.h"

#include "platform/runtime/numbers.h"

#include <cmath>

namespace relavo {
// A detail row and the running totals of its worker or month, in the record's currency.
class AgrupaListado::Fila final : public ImportesFila {
public:
    // Holds a reference to a row inside filas_, which adding another row may move. A Fila is
    // therefore valid only within the anade call that made it.
    Fila(AgrupaListado& listado, QStringList& celdas, const QString& moneda)
        : listado_(listado), celdas_(celdas), moneda_(moneda) {}

    double convertido(const QString& texto) const override {
        return listado_.conversion_.importe(general::ConvierteNumero(texto), moneda_);
    }
    const ConversionMoneda& conversion() const override { return listado_.conversion_; }
    dao::Database& base() const override { return listado_.base_; }
    double numero(int columna) const override { return general::ConvierteNumero(celdas_[columna]); }

    void sumaImporte(int columna, double importe) override {
        celdas_[columna] = listado_.conversion_.texto(numero(columna) + importe);
        // The total grows by the new amount, not by the cell's sum: adding 50 to a cell of 100
        // leaves 150 in the cell and raises the total by 50.
        suma(columna, importe);
    }
    void ponImporte(int columna, double importe) override {
        celdas_[columna] = listado_.conversion_.texto(importe);
        suma(columna, importe);
    }
    void ponNumero(int columna, double importe) override {
        celdas_[columna] = rt::CStr(importe);
        suma(columna, importe);
    }
    void sumaDias(int columna, double dias) override {
        celdas_[columna] = rt::CStr(std::round(numero(columna) + dias));
    }

private:
    void suma(int columna, double importe) {
        const DefinicionListado& d = listado_.definicion_;
        // Columns outside the range have no total. Inside it the index counts from the first
        // column: with totals in columns 4 to 9, column 6 uses index 2.
        if (columna < d.primeraTotal || columna > d.ultimaTotal) return;
        double& total = listado_.totales_[0][std::size_t(columna - d.primeraTotal)];
        total = listado_.conversion_.redondea(total + importe);
    }

    AgrupaListado& listado_;
    QStringList& celdas_;
    QString moneda_;
};

AgrupaListado::AgrupaListado(const DefinicionListado& definicion, const std::array<int, 3>& orden,
                             bool porMes, const ConversionMoneda& conversion, dao::Database& base)
    : definicion_(definicion), orden_(orden), porMes_(porMes), conversion_(conversion), base_(base) {
    // Both ends of the range count, so columns 4 to 9 need 6 places at each level.
    for (Totales& t : totales_)
        t.assign(std::size_t(definicion.ultimaTotal - definicion.primeraTotal + 1), 0);
}

void AgrupaListado::anade(const Registro& r) {
    // Has to run before anything of the new record is stored, because the total rows are labelled
    // with the centre and section of the record before.
    cierraGrupos(r);
    const QString& mes = r[posicion::Mes];
    const QString& trabajador = r[posicion::Trabajador];
    // The position a new row will take, read before the row is added. It is replaced when the
    // record joins an open row.
    std::size_t indice = filas_.size();
    const auto abierta = abiertas_.find({mes, trabajador});
    if (definicion_.uneLineas && abierta != abiertas_.end()) {
        indice = abierta->second;
    } else {
        QStringList& fila = nuevaFila();
        fila[0] = porMes_ ? mes : trabajador;
        // By worker the first cells are worker, name, month; by month they are month, worker,
        // name. columnaEtiqueta gives the cell of the name in either layout.
        fila[porMes_ ? 1 : 2] = porMes_ ? trabajador : mes;
        if (trabajador != ultimoTrabajador_) fila[columnaEtiqueta()] = nombre(r);
        ultimoTrabajador_ = trabajador;
        fila[3] = textoTipo(r[0]);
        if (definicion_.uneLineas) abiertas_[{mes, trabajador}] = indice;
    }
    Fila fila(*this, filas_[indice], r[definicion_.moneda]);
    definicion_.importes(r, fila);
    centro_ = r[definicion_.nombreCentro];
    seccion_ = r[definicion_.nombreSeccion].trimmed();
    if (seccion_.isEmpty()) seccion_ = QStringLiteral("Sin Sección");
}

void AgrupaListado::cierraGrupos(const Registro& r) {
    std::array<QString, 3> valores;
    for (std::size_t i = 0; i < 3; ++i) valores[i] = r[orden_[i]];
    if (empezado_) {
        // The outermost group that changed closes, with every group within it.
        for (int nivel = 2; nivel >= 0; --nivel)
            if (valores[std::size_t(nivel)] != previos_[std::size_t(nivel)]) {
                // If the section changes within a centre at level 1, levels 0 and 1 close and
                // level 2 goes on. Level 0 must close first, as it passes its sums to the outer
                // levels before they are written.
                for (int cerrado = 0; cerrado <= nivel; ++cerrado) escribeTotal(cerrado);
                break;
            }
    }
    empezado_ = true;
    previos_ = valores;
}

void AgrupaListado::escribeTotal(int nivel) {
    if (nivel == 0) {
        nuevaFila();
        // Open rows are forgotten with their group, so the same worker and month met again in
        // another centre gets a row of its own.
        abiertas_.clear();
    }
    QStringList& fila = nuevaFila();
    QString etiqueta;
    if (nivel == 0)
        etiqueta = porMes_ ? QStringLiteral("Total Mes") : QStringLiteral("Total Trabajador");
    else if (nivel == 3)
        etiqueta = QStringLiteral("Total General");
    else if (orden_[std::size_t(nivel)] == posicion::Centro)
        etiqueta = QStringLiteral("Total Centro ") + centro_;
    else
        etiqueta = QStringLiteral("Total Sección ") + seccion_;
    fila[columnaEtiqueta()] = etiqueta.left(AnchoListadosNom);
    Totales& totales = totales_[std::size_t(nivel)];
    for (std::size_t i = 0; i < totales.size(); ++i) {
        if (totales[i] != 0) fila[definicion_.primeraTotal + int(i)] = rt::CStr(totales[i]);
        // Level 0 feeds the three outer levels directly, and those do not feed one another;
        // passing sums on from level 1 as well would count them twice.
        if (nivel == 0)
            for (std::size_t exterior = 1; exterior < totales_.size(); ++exterior)
                totales_[exterior][i] = conversion_.redondea(totales_[exterior][i] + totales[i]);
        totales[i] = 0;
    }
}

QStringList& AgrupaListado::nuevaFila() {
    return filas_.emplace_back(QStringList(ColumnasListadosNom));
}

std::vector<QStringList> AgrupaListado::termina() {
    // Without records there are no rows at all, not even a general total.
    if (!empezado_) return {};
    for (int nivel = 0; nivel <= 3; ++nivel) escribeTotal(nivel);
    return std::move(filas_);
}

QString AgrupaListado::nombre(const Registro& r) const {
    const std::array<int, 3>& partes = porMes_ ? definicion_.nombrePorMes : definicion_.nombrePorTrabajador;
    return (r[partes[0]] + u' ' + r[partes[1]] + u' ' + r[partes[2]]).left(AnchoListadosNom);
}

QString AgrupaListado::textoTipo(const QString& tipo) const {
    const QString codigo = tipo.trimmed();
    const double valor = general::ConvierteNumero(codigo);
    const bool nominas = definicion_.tipo == TextoTipo::Nominas;
    // Has to come before the test for "Paga", since code "2" reads "Normal" in the payslip
    // listings.
    if (codigo == QLatin1String("1") || (nominas && codigo == QLatin1String("2")))
        return QStringLiteral("Normal");
    if (codigo == QLatin1String("2")) return QStringLiteral("Paga");
    // Code "5" is arrears for the contribution lines but gives an empty text for the payslips,
    // while "31" is arrears for both.
    if (nominas ? valor >= 30 : valor > 4) return QStringLiteral("Atrasos");
    return {};
}

} // namespace relavo
