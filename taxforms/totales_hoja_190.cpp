/*
 * Brings the three totals of a form 190 summary sheet into line with the sums of its payees.
 * CuadraTotalesHoja takes the decision and writes to no table. A diskette generation goes in two
 * steps: CuadresResumenes190 walks the companies, asks where needed and collects the changes, and
 * GuardaCuadres then writes them in one transaction, so no question waits for its answer while
 * that is open.
 */
#include "taxforms/totales_hoja_190.h"

#include "taxforms/modelo190/disco_190.h"
#include "taxforms/modelo190/totales_190.h"
#include "taxforms/ventana_empresa_modelo.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"

#include "platform/dao/dao.h"
#include "platform/dao/transaction.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/text.h"

namespace fiscarn {
namespace {

namespace C = campos::C190;
namespace E = campos::Empresas;

// The totals sit in consecutive fields from campo11 on and are reached as this plus the index, so
// the order of TotalesHoja must be that of the fields.
constexpr int PrimerCampo = C::campo11;

// Serves the messages only: a blank total is told as 0.
QString cifra(const QString& texto) {
    const QString cifra = rt::Trim(texto);
    return cifra.isEmpty() ? QStringLiteral("0") : cifra;
}

// Compares numbers and not texts, so two spellings that convert to the same figure count as equal.
bool mismasCifras(const TotalesHoja& a, const TotalesHoja& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (general::ConvierteNumero(a[i]) != general::ConvierteNumero(b[i])) return false;
    return true;
}

} // namespace

QString HojaResumenNombrada(const QString& codigo, const QString& nombre, const QString& ejercicio) {
    return QStringLiteral("la hoja resumen del Modelo 190 de %1, ejercicio %2")
        .arg(EmpresaNombrada(codigo, nombre), ejercicio);
}

TotalesHoja TotalesDelFichero(dao::Recordset& perceptores, const QString& codigo) {
    return modelo190::TotalesResumen190(perceptores, codigo).value_or(TotalesHoja{});
}

TotalesHoja TotalesGuardados(dao::Recordset& resumen) {
    TotalesHoja guardados;
    for (std::size_t i = 0; i < guardados.size(); ++i)
        guardados[i] = general::QuitaNulo(resumen.value(PrimerCampo + int(i)));
    return guardados;
}

// The row to change must already be the current one. Edit has to come before the field writes, and
// without Update they would be lost.
void GuardaTotales(dao::Recordset& resumen, const TotalesHoja& totales) {
    resumen.Edit();
    for (std::size_t i = 0; i < totales.size(); ++i) resumen.setValue(PrimerCampo + int(i), totales[i]);
    resumen.Update();
}

TotalesHoja CuadraTotalesHoja(const TotalesHoja& enHoja, const TotalesHoja& delFichero, bool manual,
                              const QString& hoja, bool avisa) {
    // Returns the sheet's own texts and not the file's, so that CuadresResumenes190 does not take
    // a mere difference of spelling for a change.
    if (mismasCifras(enHoja, delFichero)) return enHoja;
    // Both messages share one numbering: %1 is the sheet, %2 to %4 its totals, %5 to %7 the
    // file's. A single arg call fills them all at once, so a percent sign in a company's name is
    // not taken for a place.
    const auto cifras = [&](const QString& texto) {
        return texto.arg(FraseEnMayuscula(hoja), cifra(enHoja[0]), cifra(enHoja[1]), cifra(enHoja[2]),
                         cifra(delFichero[0]), cifra(delFichero[1]), cifra(delFichero[2]));
    };
    if (!manual) {
        if (avisa)
            forms::MsgBox(
                cifras(QStringLiteral(
                    "%1 está en modo automático: lleva las sumas de sus perceptores, %5 perceptores, "
                    "%6 de percepciones y %7 de retenciones, en lugar de %2, %3 y %4. Para "
                    "escribir otros totales, pase a modo manual con F8.")),
                forms::vbInformation);
        return delFichero;
    }
    const int respuesta =
        forms::MsgBox(cifras(QStringLiteral(
                          "%1, lleva %2 perceptores, %3 de percepciones y %4 de retenciones, y el fichero "
                          "del modelo 190 lleva las sumas de sus perceptores: %5, %6 y %7. ¿Desea poner "
                          "en la hoja las sumas de los perceptores? Con No, la hoja conserva sus totales, "
                          "distintos de los del fichero.")),
                      forms::vbYesNo + forms::vbQuestion);
    // Any answer other than Yes keeps the sheet's totals.
    return respuesta == forms::vbYes ? delFichero : enHoja;
}

std::vector<CuadreHoja> CuadresResumenes190(const modelo190::TablasDisco& tablas,
                                            const modelo190::PeticionDisco& peticion) {
    std::vector<CuadreHoja> cuadres;
    modelo190::EmpresasDelRango(
        tablas.empresas, tablas.resumenes, QStringLiteral("Icampo1"), peticion,
        [&](dao::Recordset& empresa, dao::Recordset& resumen) {
            const QString codigo = general::QuitaNulo(empresa.value(E::campo0));
            const TotalesHoja enHoja = TotalesGuardados(resumen);
            const QString hoja = HojaResumenNombrada(codigo, general::QuitaNulo(empresa.value(E::campo5)),
                                                     general::QuitaNulo(resumen.value(C::campo2)));
            // Only an exact M means manual; an empty mode counts as automatic.
            const bool manual = general::QuitaNulo(resumen.value(C::campo22)) == u"M";
            // avisa stays false, so automatic sheets change without a message and manual ones ask.
            // A sheet with 2, 900 and 90 against sums of 3, 1200 and 120 is collected with the
            // latter if automatic, or on a Yes.
            const TotalesHoja lleva =
                CuadraTotalesHoja(enHoja, TotalesDelFichero(tablas.perceptores, codigo), manual, hoja);
            if (lleva != enHoja) cuadres.push_back({codigo, lleva});
            return QStringList();
        });
    return cuadres;
}

void GuardaCuadres(dao::Recordset& resumenes, const std::vector<CuadreHoja>& cuadres) {
    if (cuadres.empty()) return;
    // Seek moves the clone's current row, so that of resumenes stays where the caller left it.
    const std::shared_ptr<dao::Recordset> hojas = resumenes.Clone();
    hojas->setIndex(QStringLiteral("Icampo1"));
    dao::inTransaction([&] {
        for (const CuadreHoja& cuadre : cuadres) {
            hojas->Seek(QStringLiteral("="), {cuadre.empresa});
            // 3021 is DAO's error for no current record. Raised inside the transaction, it also
            // undoes the sheets written before the one not found.
            if (hojas->NoMatch()) rt::raise(3021);
            GuardaTotales(*hojas, cuadre.totales);
        }
    });
    dao::DBEngine::Idle(dao::dbFreeLocks);
}

} // namespace fiscarn
