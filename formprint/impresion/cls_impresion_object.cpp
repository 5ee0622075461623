/*
 * Fills the library's shared print job and session from one caller's arguments, then opens the
 * print window if the name asks for it. Both entry points take the same path: the module state,
 * the job's fields, the handles and table slots, and the window last, because it reads that state
 * as it opens. What a call does not write stays from the call before.
 */
#include "formprint/impresion/cls_impresion_object.h"

#include "formprint/impresion/modulo_impresion.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/message_box.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

namespace impresion {
namespace {

constexpr int UltimaRanuraCopiada = 300;

// The caller's handles and slots 1 to 300 of its array, as many as it has.
void tomaBasesYTablas(store::Sesion& sesion, const std::shared_ptr<dao::Database>& MiBD,
                      const std::shared_ptr<dao::Database>& MiBE, const session::RecordsetArray& MiT) {
    sesion.MiBD = MiBD;
    sesion.MiBE = MiBE;
    // The last index the caller's array can give, at most 300: an array of 5 elements gives 4, an
    // empty one gives -1 and copies nothing. Session slots above it keep their earlier tables.
    const int ultima = std::min<int>(UltimaRanuraCopiada, int(MiT.size()) - 1);
    for (int i = 1; i <= ultima; ++i) sesion.MiT[i] = MiT[i];
}

// The print window for the name "Imprimir", in any case; a window that cannot open is said.
void abre(tipral::LibreriaImprimir& modulo, const QString& NombreForm) {
    // Case is the one freedom: "Imprimir " with a trailing blank opens nothing, though the job has
    // been stored by then.
    if (NombreForm.toUpper() != u"IMPRIMIR") return;
    const forms::ApplicationTitleScope titulo(QStringLiteral("Impresion"));
    try {
        tipral::AbreImprimir(modulo);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace

void ClsImpresionObject::Carga_Impresion_MultiPagina(
    forms::Ventana* Formularius, const std::vector<forms::Ventana*>& MultiPag, const QString& NombreForm,
    std::shared_ptr<dao::Database>& MiBD, std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
    const QString& TP, std::int16_t Mode, const QString& NomFormulario, const QString& NumEmp,
    const QString& NomEmp, const QString& FechaModelo) {
    tipral::LibreriaImprimir& modulo = moduloImpresion();
    tipral::TrabajoImpresion& t = modulo.trabajo;
    // A null window leaves the job on the window of an earlier call.
    if (Formularius) t.FormularioModelo = Formularius;
    // The null takes index 0, so that page n sits at index n and the print window can use size() -
    // 1 as the last page.
    t.PaginasModelo = {nullptr};
    for (std::size_t i = 1; i < MultiPag.size(); ++i) t.PaginasModelo << MultiPag[i];
    t.NombreFormularioModelo = NomFormulario;
    t.Periodicidad = TP;
    t.TablaModelo = Mode;
    t.EmpresaModelo = NumEmp;
    t.NombreEmpresaModelo = NomEmp;
    // There is no period among these arguments; without the clearing, one left by Carga_Impresion
    // would show in box 5.
    t.PeriodoModelo.clear();
    // An empty or unreadable date leaves the earlier text. "31/12/2000" becomes "31/12/00", which
    // fits the 8 characters of box 6.
    if (!FechaModelo.isEmpty())
        if (const std::optional<rt::Date> fecha = rt::textToDate(FechaModelo))
            t.FechaModeloTexto = rt::Format(rt::Variant(*fecha), QStringLiteral("dd/mm/yy"));
    tomaBasesYTablas(modulo.sesion, MiBD, MiBE, MiT);
    abre(modulo, NombreForm);
}

void ClsImpresionObject::Carga_Impresion(forms::Ventana* Formularius, const QString& NombreForm,
                                         std::shared_ptr<dao::Database>& MiBD,
                                         std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                                         const QString& TP, std::int16_t Mode, const QString& NumEmp,
                                         const QString& NomEmp, const QString& Peri) {
    tipral::LibreriaImprimir& modulo = moduloImpresion();
    tipral::TrabajoImpresion& t = modulo.trabajo;
    if (Formularius) t.FormularioModelo = Formularius;
    t.Periodicidad = TP;
    t.TablaModelo = Mode;
    t.EmpresaModelo = NumEmp;
    t.NombreEmpresaModelo = NomEmp;
    // The pages, the form name and the date are not touched here, so a periodicity with pages
    // shows those of the last multi-page call.
    t.PeriodoModelo = Peri;
    tomaBasesYTablas(modulo.sesion, MiBD, MiBE, MiT);
    abre(modulo, NombreForm);
}

} // namespace impresion
