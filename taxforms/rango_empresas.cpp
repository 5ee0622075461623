/*
 * Handles the company-range boxes: correcting a code on leaving its box, choosing a company from
 * the lookup, and checking the whole range before a run. The first two move the shared companies
 * table, while the range check works on a clone. DejaCajaRango is the step between the window's
 * focus events and SaleCodigoEmpresa, and uses SaltaValidacion to let one check pass.
 */
#include "taxforms/rango_empresas.h"

#include "taxforms/core/estado_fiscarn.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "lookup/cls_consultas.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/com/create_object.h"
#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace fiscarn {
namespace {

namespace empresas = campos::Empresas;

dao::Recordset& tablaEmpresas(EstadoFiscarn& estado) {
    return estado.sesion.tablaAbierta(ranuras::EmpresasModelos);
}

} // namespace

bool SaleCodigoEmpresa(EstadoFiscarn& estado, forms::TextBox& codigo, forms::TextBox& nombre, bool ultima) {
    const double numero = general::ConvierteNumero(codigo.Text());
    // The format's third section is for zero: 12 becomes \"00012\", while 0 becomes a single
    // blank.
    codigo.SetText(rt::Format(numero, QStringLiteral("00000;; ")));
    dao::Recordset& tabla = tablaEmpresas(estado);
    // An empty table counts as accepted, so DejaCajaRango does not hold the focus in a box that no
    // code could satisfy.
    if (tabla.RecordCount() == 0) return true;
    // With companies 00003 and 00010, a typed 5 becomes 00003 when `ultima` is true and 00010 when
    // it is false. A blank sorts before the digits, so `>=` from a blank code lands on the first
    // company.
    if (ultima)
        tabla.Seek("<=", numero == 0 ? QStringLiteral("99999") : codigo.Text());
    else
        tabla.Seek(">=", codigo.Text());
    dao::DBEngine::Idle();
    if (tabla.NoMatch()) {
        codigo.SetText(QString());
        nombre.SetText(QString());
        return false;
    }
    // Both boxes are filled from the row found, so the code may now differ from the one typed.
    codigo.SetText(general::TextoCampo(tabla, empresas::campo0));
    nombre.SetText(general::TextoCampo(tabla, empresas::campo5));
    return true;
}

bool ConsultaEmpresas(EstadoFiscarn& estado, forms::TextBox& codigo, forms::TextBox& nombre) {
    // Cleared first, because a line kept from an earlier lookup would otherwise read as a choice
    // when the user closes this one without choosing.
    estado.DevueltoConsulta.clear();
    if (tablaEmpresas(estado).RecordCount() == 0) return false;
    // The line holds the name in 53 characters, two blanks and the code.
    const std::vector<rt::Variant> columnas{QStringLiteral("050"), QStringLiteral("001")};
    std::shared_ptr<dao::Database> ninguna;
    {
        // The lookup object lives only in this block, so it is gone before DoEvents lets the
        // windows repaint.
        auto consultas = com::CreateObject<lookup::ClsConsultas>(lookup::kClsConsultasClassId);
        consultas->Carga_Consulta(columnas, QStringLiteral("Select * from Empresas"), ninguna,
                                  estado.sesion.MiT, estado.sesion.RutaDatos + QStringLiteral("Empresas.Mdb"),
                                  QStringLiteral("Empresas"), estado.OrdenConsulta, estado.DevueltoConsulta);
    }
    forms::DoEvents();
    const QString& linea = estado.DevueltoConsulta;
    if (rt::Trim(linea).isEmpty()) return false;
    // Name in 1 to 53, blanks in 54 and 55, so the code's five characters start at 56.
    codigo.SetText(rt::Mid(linea, 56, 5));
    nombre.SetText(rt::Mid(linea, 1, 55));
    return true;
}

void DejaCajaRango(EstadoFiscarn& estado, forms::Ventana& ventana, int indice, int desde, int hasta) {
    auto& caja = ventana.get<forms::TextBox>(QStringLiteral("Text1"), indice);
    caja.SetBackColor(0x00808080);
    // The flag is read and reset in one step: it excuses a single departure, and the next box left
    // is checked again. The colour is restored before this, so a skipped check still leaves the
    // box grey.
    if (std::exchange(estado.SaltaValidacion, false)) return;
    if (indice != desde && indice != hasta) return;
    try {
        // SaleCodigoEmpresa stands first in the condition so that it runs even when the window is
        // hidden; visibility only decides whether the focus goes back.
        if (!SaleCodigoEmpresa(estado, caja, ventana.get<forms::TextBox>(QStringLiteral("Text1"), indice + 1),
                               false) &&
            ventana.isVisible() && caja.canTakeFocus())
            caja.SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

bool CompruebaRangoEmpresas(EstadoFiscarn& estado, forms::Ventana& ventana, int desde, int hasta) {
    const QString de = ventana.get<forms::TextBox>(QStringLiteral("Text1"), desde).Text();
    const QString a = ventana.get<forms::TextBox>(QStringLiteral("Text1"), hasta).Text();
    // Codes compare as the numbers they are: "1" is 00001, before 00005.
    const double primera = general::ConvierteNumero(de);
    const double ultima = general::ConvierteNumero(a);
    QString motivo;
    try {
        if (primera > ultima) {
            motivo = QStringLiteral("está al revés: De Empresa va después de A Empresa.");
        } else {
            // The seek runs on a clone so that the shared companies table keeps its current row.
            const auto empresas = tablaEmpresas(estado).Clone();
            // One seek is enough: the first company at or after the lower bound must not lie
            // beyond the upper one. For 4 to 6 with companies 00003 and 00009 it stops at 00009,
            // and 9 > 6 means the range is empty.
            empresas->Seek(">=", rt::Format(primera, QStringLiteral("00000")));
            dao::DBEngine::Idle();
            if (empresas->NoMatch() ||
                general::ConvierteNumero(general::TextoCampo(*empresas, empresas::campo0)) > ultima)
                motivo = QStringLiteral("no tiene ninguna empresa.");
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
    if (motivo.isEmpty()) return true;
    forms::MsgBox(QStringLiteral("El rango de empresas %1 a %2 ").arg(LimiteRango(de), LimiteRango(a)) +
                      motivo,
                  forms::vbExclamation);
    // The focus goes to the first box for a reversed range and for an empty one alike.
    forms::Control& caja = ventana.control(QStringLiteral("Text1"), desde);
    if (caja.canTakeFocus()) caja.SetFocus();
    return false;
}

QString LimiteRango(const QString& texto) {
    return rt::Trim(texto).isEmpty() ? QStringLiteral("(en blanco)") : texto;
}

} // namespace fiscarn
