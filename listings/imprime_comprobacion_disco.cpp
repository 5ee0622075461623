/*
 * Prints a check listing of a transfer file so that its contents can be compared with what was
 * meant to be sent. LeeComprobacionDisco turns the file into one structure first, and the rest
 * only lays that structure out: title, header, beneficiaries and totals. The two helpers print the
 * label rows and the underlined section titles, and EndDoc closes the job.
 */
#include "listings/imprime_comprobacion_disco.h"

#include "listings/transferencias/comprobacion_disco.h"

namespace relavo {
namespace {

using printer::Tab;

// Labels at the margin, values at column 40.
void lineas(printer::Printer& p, std::initializer_list<std::pair<const char*, QString>> filas) {
    // The labels are UTF-8 literals with accents, so they are converted explicitly before
    // printing.
    for (const auto& [etiqueta, valor] : filas) p.Print({QString::fromUtf8(etiqueta), Tab{40}, valor});
}

void apartado(printer::Printer& p, const char* titulo) {
    p.setFontUnderline(true);
    p.Print({titulo});
    p.setFontUnderline(false);
}

} // namespace

void ImprimeComprobacionDisco(printer::Printer& p, const PaginaTransferencias& pagina, const QString& fichero,
                              int registros) {
    // Read before the page is prepared, so an error raised while reading leaves no listing begun.
    const ComprobacionDisco c = LeeComprobacionDisco(fichero, registros);
    PreparaPagina(p, pagina);
    p.setScaleMode(printer::ScaleMillimetres);
    p.setFontBold(true);
    p.setFontUnderline(true);
    p.Print({Tab{30}, "LISTADO DE COMPROBACIÓN DEL DISCO DE TRANSFERENCIAS"});
    p.setFontBold(false);
    p.setFontUnderline(false);
    p.Print();
    apartado(p, "CABECERA DEL ORDENANTE");
    p.Print();
    lineas(p, {{"NIF del ordenante: ", c.nif},
               {"Fecha de envio del soporte: ", c.fechaEnvio},
               {"Fecha de emisión del soporte: ", c.fechaEmision},
               {"Cuenta de cargo del ordenante: ", c.cuentaCargo},
               {"Nombre del ordenante: ", c.nombre},
               {"Domicilio del ordenante: ", c.domicilio},
               {"Plaza del ordenante: ", c.plaza}});
    p.Print();
    apartado(p, "REGISTRO DE BENEFICIARIOS");
    p.Print();
    QString gastos;
    for (const BeneficiarioDisco& b : c.beneficiarios) {
        lineas(p, {{"Número de S.S: ", b.numeroSS},
                   {"Importe: ", b.importe},
                   {"Cuenta del beneficiario: ", b.cuenta},
                   {"Nombre del beneficiario: ", b.nombre},
                   {"Domicilio del beneficiario: ", b.domicilio},
                   {"Plaza del beneficiario: ", b.plaza},
                   {"Provincia del beneficiario: ", b.provincia}});
        // Printed apart from lineas, which takes one value per label: this row carries two, at
        // columns 40 and 70.
        p.Print({"N.I.F, Número de beneficiario: ", Tab{40}, b.nif, Tab{70}, b.codigo});
        p.Print();
        // Overwritten on each pass, so the totals section shows the charges of the last
        // beneficiary, or a blank when there are none.
        gastos = b.gastos;
    }
    apartado(p, "REGISTRO DE TOTALES");
    p.Print();
    lineas(p, {{"Suma de Importes: ", c.suma},
               {"Gastos a cargo de ordenante: ", gastos},
               {"Detalle del cargo: ", c.detalle},
               {"Número de registros individuales: ", c.transferencias},
               {"Número total de registros: ", c.registros}});
    p.EndDoc();
}

} // namespace relavo
