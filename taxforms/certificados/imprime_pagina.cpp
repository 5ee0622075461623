/*
 * Prints one filled layout as one page. Loose sheets bring the prompt and the first tag positions;
 * blank paper brings the labels and a height taken from the printer's lines. A Cancel returns
 * before the printer is touched. Each page sets the printer up anew and ends with a page break, so
 * the document stays open for the next.
 */
#include "taxforms/certificados/imprime_pagina.h"

#include "contracts/impresion/modelo_contrato.h"
#include "contracts/impresion/posicion_etiqueta.h"

#include "platform/printer/page_setup.h"
#include "platform/printer/printer.h"

namespace fiscarn {
namespace {

constexpr double AnchoPagina = 210;
// Every text prints this far above the position its tag gives.
constexpr double AjusteVertical = 12.7;
constexpr int SegundoPar = 12;
constexpr int CalidadBorrador = -1;
constexpr int Vertical = 1;
constexpr float TamanoCampos = 9;

} // namespace

bool ImprimePagina(printer::Printer& impresora, const mudral::ModeloContrato& modelo,
                   const AjustesPagina& ajustes, int& desplazamientoTag, const QString& destinatario,
                   const PreguntaHoja& pregunta) {
    desplazamientoTag = ajustes.hojasSueltas ? 0 : SegundoPar;
    // On blank paper 66 lines make 11 inches, or 279.4 mm.
    const double alto =
        AltoPagina(ajustes.anexo, ajustes.papelBlanco, ajustes.hojasSueltas, ajustes.lineasPapel);
    if (ajustes.hojasSueltas &&
        !pregunta(QStringLiteral("Introduzca modelo para: \r") + destinatario + QStringLiteral("\r")))
        return false;

    impresora.setDevice(ajustes.impresora);
    impresora.setPrintQuality(CalidadBorrador);
    impresora.setOrientation(Vertical);
    impresora.setHeight(printer::paperTwips(alto));
    impresora.setWidth(printer::paperTwips(AnchoPagina));
    impresora.setScaleMode(printer::ScaleMillimetres);

    mudral::PasadaEtiquetas pasada(impresora, desplazamientoTag, AjusteVertical, !ajustes.hojasSueltas);
    // The official form has its texts printed already.
    if (ajustes.papelBlanco) pasada.rotulos(modelo, 1, modelo.Count(mudral::Matriz::Label1));
    printer::Font campos;
    campos.name = impresora.Fonts(ajustes.fuente);
    campos.size = TamanoCampos;
    // Set after the labels, which print in fonts of their own.
    impresora.setFont(campos);
    // The boxes are numbered from 1 without gaps, so their count is also the last index.
    pasada.valores(modelo, 1, modelo.Count(mudral::Matriz::Text1));
    impresora.NewPage();
    return true;
}

} // namespace fiscarn
