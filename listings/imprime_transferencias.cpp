/*
 * Prints bank transfers grouped by payment method, then a summary of the groups as a separate
 * print job. ImprimeTransferencias walks the rows once, opening a TotalBanco whenever the payment
 * method changes and adding each amount to the latest one. The same vector then feeds
 * ImprimeResumenBancos, so the summary lists the banks in the order they were printed. Both jobs
 * pass their totals through textoTotal, which keeps the rounding alike.
 */
#include "listings/imprime_transferencias.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"

#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace relavo {
namespace {

using printer::Tab;

// One paying bank of the listing, as the summary lists it (TotalesBancos).
struct TotalBanco {
    QString nombre;
    QString cuenta;
    double total = 0;
};

// A total as a plain number rounded to the currency's decimals: whole pesetas, or cents.
QString textoTotal(double total, bool pesetas) {
    const QString redondeado =
        general::ImporteImpreso(total, pesetas ? QStringLiteral("100 S") : QStringLiteral("112 S"));
    // The formatted amount is turned back into a number, so the printed text carries no formatting
    // from ImporteImpreso.
    return rt::CStr(general::ConvierteNumero(redondeado));
}

void cabeceraBanco(printer::Printer& p, const ListadoTransferencias& l, const TotalBanco& banco,
                   bool primero) {
    const DatosEmpresa& e = l.empresa;
    // The company texts are cut to 30 characters to stay clear of the second part at column 60.
    p.Print({e.nombre.left(30), Tab{60},
             QStringLiteral("Relación de Transferencias Bancarias de la nómina del Banco: ") +
                 banco.nombre.left(15)});
    p.Print({e.domicilio.left(30), Tab{60}, QStringLiteral("C.C.C.") + banco.cuenta});
    p.Print(
        {e.poblacion.left(30), Tab{60},
         QStringLiteral("Fecha Listado: ") + rt::Format(rt::Variant(l.fecha), QStringLiteral("Short Date"))});
    p.Print();
    p.setFontBold(true);
    p.Print({"Matr.", Tab{8}, "N.I.F.", Tab{24}, "Apellidos y Nombre", Tab{primero ? 110 : 100}, "C.C.C.",
             Tab{130}, "Importe"});
    p.setFontBold(false);
}

void totalBanco(printer::Printer& p, const TotalBanco& banco, bool pesetas) {
    p.Print();
    p.Print({Tab{120}, "Total Banco:", Tab{139}, textoTotal(banco.total, pesetas)});
}

// ImprimeResumenBancos: one line per bank and the grand total.
void ImprimeResumenBancos(printer::Printer& p, const PaginaTransferencias& pagina,
                          const std::vector<TotalBanco>& bancos, const ListadoTransferencias& l) {
    PreparaPagina(p, pagina);
    p.setFontUnderline(true);
    p.Print({Tab{30}, "RESUMEN DE TRANSFERENCIAS Y PAGOS"});
    p.setFontUnderline(false);
    p.Print();
    p.Print({l.empresa.nombre});
    p.Print({l.empresa.domicilio});
    p.Print({l.empresa.poblacion});
    p.Print();
    p.setFontBold(true);
    p.Print({Tab{10}, "Banco", Tab{70}, "Cuenta", Tab{91}, "IMPORTE"});
    p.setFontBold(false);
    double total = 0;
    for (const TotalBanco& banco : bancos) {
        const QString importe = textoTotal(banco.total, l.pesetas);
        p.Print({banco.nombre, Tab{60}, banco.cuenta, Tab{100}, importe});
        // Adds the rounded figures, so the grand total matches the lines above it. In cents, two
        // banks of 10.004 print as 10 each and add up to 20, where the raw sum 20.008 would round
        // to 20.01.
        total += general::ConvierteNumero(importe);
    }
    p.Print();
    p.Print({"Total Bancos:", Tab{98}, textoTotal(total, l.pesetas)});
    p.EndDoc();
}

} // namespace

void ImprimeTransferencias(printer::Printer& p, const PaginaTransferencias& pagina,
                           const ListadoTransferencias& l) {
    // Without rows nothing is printed, not even the summary; the front() calls below need at least
    // one row.
    if (l.filas.empty()) return;
    PreparaPagina(p, pagina);
    p.setScaleMode(printer::ScaleMillimetres);
    std::vector<TotalBanco> bancos;
    const auto empiezaBanco = [&](const FilaTransferencia& fila) {
        // The charge account comes from the group's first row and stands for the whole group.
        bancos.push_back({l.nombreBanco(fila.formaPago), fila.cuentaCargo, 0});
        cabeceraBanco(p, l, bancos.back(), bancos.size() == 1);
    };
    QString formaPago = l.filas.front().formaPago;
    empiezaBanco(l.filas.front());
    for (const FilaTransferencia& fila : l.filas) {
        // Compares with the previous row only, so the rows must arrive sorted by payment method:
        // 01, 01, 02 gives two groups, but 01, 02, 01 gives three, with 01 twice in the summary.
        if (fila.formaPago != formaPago) {
            totalBanco(p, bancos.back(), l.pesetas);
            p.NewPage();
            formaPago = fila.formaPago;
            empiezaBanco(fila);
        }
        p.Print({fila.matricula.trimmed(), Tab{8}, fila.nif.right(14), Tab{25}, fila.nombre.trimmed(),
                 Tab{105}, fila.cuenta.trimmed(), Tab{140}, fila.importe.trimmed()});
        bancos.back().total += general::ConvierteNumero(fila.importe);
    }
    // The last group has no following change of method to close it, so its total is printed here.
    totalBanco(p, bancos.back(), l.pesetas);
    p.EndDoc();
    ImprimeResumenBancos(p, pagina, bancos, l);
}

} // namespace relavo
