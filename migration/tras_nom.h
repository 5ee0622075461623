#pragma once

#include "migration/dos/ejecuta_traspaso.h"
#include "migration/dos/fichero_dos.h"

#include "general/ui/sesion_libreria.h"
#include "general/ui/ventana_campos.h"

namespace traspaso {

// TrasNom: the migration of one company of the maker's MS-DOS programs. The user names the DOS company
// (three digits, F2 lists the DOS file's companies) and the company of this system that receives it (five
// digits, new or on file), the year the data go into and the groups of data, and PasoW runs the migration
// (migration/dos/ejecuta_traspaso.h). The program code chooses the DOS folder and the groups offered:
// "04" all seven, "05" the company, employees and history.
class TrasNom : public general::VentanaCampos, private VentanaTraspaso {
    Q_OBJECT
public:
    explicit TrasNom(general::SesionLibreria& sesion);

    void PasoW_Click();

protected:
    void onLoad() override;
    void teclaEscape() override;

private:
    // The boxes.
    void dejaEmpresaDos();
    void dejaEmpresaWindows();
    void consultaEmpresasDos();
    void consultaEmpresasWindows();
    void Todo_Click();
    void LimpiaTextos(int primera, int ultima);
    // An error of a handler: a DOS folder that is not there says what it did not find.
    void avisa(const rt::Error& error, const CarpetaDos& carpeta);

    // What the run asks of the window.
    bool faltaCodigo(int caja) override;
    int mensaje(const QString& texto, int estilo) override;
    void muestraError(const rt::Error& error) override;
    void olvidaEmpresaDos() override;
    void muestraEjecucion(const QString& texto) override;
    void DoEvents() override;
    void reloj(bool encendido) override;
    void reinicia() override;
    void progreso(const QString& texto) override;

    QString cajaTexto(const QString& nombre, int indice = -1) const;
    void ponCajaTexto(const QString& nombre, int indice, const QString& texto);

    general::SesionLibreria& sesion_;
    store::Sesion& estado_;
    const QString rutaDos_;
};

} // namespace traspaso
