#pragma once

#include "formprint/imprimir/libreria_imprimir.h"
#include "general/ui/ventana_campos.h"

namespace tipral {

// Imprimir, the print window of an official form or tax return: the range of companies, the period or the
// model's date, pending models only or all, the paper, the printer, its font and size, the pages and, for
// the transfer-tax models, the administration whose form is used. Its print button prints the job's model
// for each company of the range and marks each return printed. The paper and the administration are kept
// per model in the general settings, written back whole as the window closes. One window for both printing
// libraries, their differences in the library's variant.
class Imprimir : public general::VentanaCampos {
    Q_OBJECT
public:
    explicit Imprimir(LibreriaImprimir& libreria);

    // The Text1 box that had the focus last; 0 for none.
    int INDICE = 0;
    // Whether the window has been activated once: from then on the box the user enters is INDICE.
    bool activada_ = false;

    // LimpiaEmpresa: empties company box n and its name box n + 1. PoneEmpresa: fills them from the
    // companies table's current row.
    void LimpiaEmpresa(int n);
    void PoneEmpresa(int n);

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(int& cancel) override;
    void onResize() override;
    void onKeyDown(int& keyCode, int shift) override;

private:
    // imprimir.cpp: the window's steps and controls.
    QString modelo() const;
    void activa();
    void ponAdministraciones();
    void llenaImpresoras();
    void llenaFuentes();
    void eligeAdministracion();
    void eligePapel();
    void guardaGenerales();
    bool opcion(const QString& nombre, int indice) const;
    bool visible(int caja) const;
    void foco(int caja);

    // imprimir_empresas.cpp: the company boxes and their lookup.
    bool dejaCodigo(forms::Control& caja);
    void dejaPeriodo(forms::Control& caja);
    void consultaEmpresa(int caja);
    bool CompruebaEmpresa(const QString& devuelto);

    // imprimir_ejecucion.cpp: the print run.
    void imprime();
    bool faltanDatos();
    void recorreEmpresas(const std::function<bool()>& porEmpresa);
    void recorreEmpresas(forms::Ventana& modelo, forms::Ventana* formulario);
    bool modeloDeLaEmpresa(int numTabla);
    void ImpresionModelo(forms::Ventana& modelo, int numTabla);
    void imprimePaginas(int numTabla, bool marca);
    void imprimeYMarca(forms::Ventana& pagina, int numTabla, bool marca, bool& marcado);
    void rellena(forms::Ventana& modelo, int numTabla);
    bool MarcaImpreso(int numTabla);
    bool ImprimePagina(forms::Ventana& pagina, int numTabla);
    QString avisoHoja(const forms::Ventana& pagina, int numTabla);

    LibreriaImprimir& libreria_;
    TrabajoImpresion& trabajo_;
    // "N" loose sheets, "C" continuous paper.
    QString TipoPapel;
    // ConsultaEnCurso: set by a lookup, it makes the next box that loses the focus keep its text unchecked.
    bool consultaEnCurso_ = false;
    // The general settings were read as the window loaded, so that the unload writes back what it read.
    bool generalesLeidos_ = false;
};

} // namespace tipral
