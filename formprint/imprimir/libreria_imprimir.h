#pragma once

#include "formprint/paginas/tablas_posicion.h"
#include "general/ui/sesion_libreria.h"
#include "store/session/sesion.h"

#include "platform/printer/printer.h"

#include <QList>
#include <QPointer>
#include <cstdint>
#include <memory>

namespace forms {
class Ventana;
} // namespace forms

namespace tipral {

// The print job that a library's entry hands its print window Imprimir before showing it; the window and
// its print run only read it. The windows are the caller's: a window closed since is no window here.
struct TrabajoImpresion {
    QPointer<forms::Ventana> FormularioModelo;
    // The page windows of a model printed page by page, elements 1 to the last; element 0 stays empty.
    QList<QPointer<forms::Ventana>> PaginasModelo;
    // Page window `i`; none beyond the last.
    QPointer<forms::Ventana> pagina(int i) const { return PaginasModelo.value(i); }
    QString Periodicidad;
    std::int16_t TablaModelo = 0;
    QString EmpresaModelo;
    QString NombreEmpresaModelo;
    QString PeriodoModelo;
    QString FechaModeloTexto; // "dd/mm/yy"
    QString NombreFormularioModelo;
};

// What sets apart the print windows of the two printing libraries, the official-form one (Tipral) and the
// tax-form one (Impresion).
struct VarianteImprimir {
    QString disposicion; // the window's layout
    int ancho;           // twips
    int alto;
    int bordes;             // the window's BorderStyle
    int ranuraEmpresas;     // the slot of the companies table in MiT
    bool publicidad;        // the advertising banner over SSPanel1(25)
    bool compruebaConsulta; // the company lookup's line is checked against the table (CompruebaEmpresa)
                            // rather than written straight into the boxes
    bool iconosConsulta;    // "Vodavova.Ico" of the program folder on the lookup pictures
};

VarianteImprimir varianteTipral();
VarianteImprimir varianteImpresion();

// What one printing library keeps of its print window, in its module state: its session (paths, general
// settings, the caller's tables), the job, the printer its pages go to, the font object that every page
// sets up again, and the position tables of the fixed layouts. As the window's session it places the banner
// when its variant has one.
class LibreriaImprimir : public general::SesionVentanas {
public:
    explicit LibreriaImprimir(VarianteImprimir variante);

    general::EstadoGeneral& estado() override { return sesion; }
    void ventanaAbierta(general::VentanaEstandar& ventana) override;
    void ventanaCerrada(general::VentanaEstandar& ventana) override;

    printer::Printer& impresora();
    // The companies table, open in the variant's slot (91 while it is not).
    dao::Recordset& empresas() const;

    const VarianteImprimir variante;
    store::Sesion sesion;
    TrabajoImpresion trabajo;
    printer::Font fuente;
    std::shared_ptr<TablasPosicion> tablas = std::make_shared<TablasPosicion>();

private:
    general::SesionLibreria banner_{sesion};
    std::unique_ptr<printer::Printer> impresora_;
};

// The text of a field of the table's current row, by name; empty for Null.
QString textoCampo(dao::Recordset& tabla, const char* campo);

// The print button of a library's entry: the job is set, and the print window opens modally and returns when
// it has been closed.
void AbreImprimir(LibreriaImprimir& libreria);

} // namespace tipral
