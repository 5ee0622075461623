#pragma once

#include "contracts/impresion/impresora_contratos.h"

#include <QList>

namespace mudral {

// One cell of a listing's page or line table.
struct CeldaListado {
    QString x; // millimetres, read as a number in the regional format (a text that is not one raises 13)
    QString y;
    QString texto;
    // The share of the text's printed width that lies left of x: "0" starts at x, "1" ends there, "0.5"
    // centres; the number at the front, with a decimal point.
    QString alineacion;
};

// The company a new sheet of a listing is asked for.
struct EmpresaListado {
    QString nombre;
    QString codigo;
    QString nif;
};

// The contract print dialog's procedures that print a paged listing from a page table (its last row the
// page's footer) and a line table, on the printer as it is set up, in the font chosen in the dialog at the
// size of its font-size field. On continuous paper everything moves by fixed millimetres chosen by the
// listing code (case counts). None of them ends the job.
class ListadoImprContrato {
public:
    // `tamanoFuente`: the dialog's font-size field; when it reads 0 (or no number) it becomes "9".
    ListadoImprContrato(ImpresoraContratos& impresora, QString& tamanoFuente);

    // The page table's rows but the last; on continuous paper with a listing code of no offsets of its own,
    // `cabecera` first at the top right of the sheet (nothing when it is empty).
    void ImprimeCab(const QString& codigo, const QList<CeldaListado>& pagina, const QString& cabecera);
    // Every row of the page table, the footer included, then a new page.
    void ImprimeCabPie(const QString& codigo, const QList<CeldaListado>& pagina, const QString& cabecera);
    // One body line, `linea` lines of `alto` mm below the line table's positions (0: the page's first, for
    // which loose sheets first ask for a new sheet). For the codes "A2", "C2" and "194A2" the first cell
    // becomes the line's number from 1. Every error goes to the error box and ends the line.
    void ImprimeCuerpo(int linea, float alto, const QString& codigo, QList<CeldaListado>& cuerpo,
                       const EmpresaListado& empresa);

private:
    void fuente();

    ImpresoraContratos& impresora_;
    printer::Printer& prn_;
    QString& tamanoFuente_;
};

} // namespace mudral
