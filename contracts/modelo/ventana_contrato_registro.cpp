// The contract window's record keeping: showing, writing and deleting the contract of the key on screen.
#include "contracts/modelo/ventana_contrato.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QApplication>
#include <cstdint>

namespace mudral {
namespace {

constexpr int TypeMismatch = 13;
constexpr std::uint32_t Negro = 0x000000;
const QString IndiceClave = QStringLiteral("ICampo0_1_2");
const QString IndiceDocumento = QStringLiteral("ICampo0_1");

// A kept value as its box shows it: a date as "dd/mm/yy", nothing for none.
QString textoDeCampo(const rt::Variant& valor) {
    if (valor.type() == rt::VarType::Date) return rt::Format(valor, QStringLiteral("dd/mm/yy"));
    return general::QuitaNulo(valor);
}

} // namespace

rt::Date fechaDeClave(const QString& texto) {
    const std::optional<rt::Date> fecha = rt::textToDate(texto);
    if (!fecha) rt::raise(TypeMismatch);
    return *fecha;
}

bool VentanaContrato::buscaContrato(dao::Recordset& contratos) {
    if (modelo_.tercera == TerceraCaja::FechaDeEdicion) {
        contratos.setIndex(IndiceDocumento);
        contratos.Seek(QStringLiteral("="), texto(1), texto(2));
        return !contratos.NoMatch();
    }
    // A blank date is no key: no contract is kept under it.
    if (texto(3).trimmed().isEmpty()) return false;
    contratos.setIndex(IndiceClave);
    contratos.Seek(QStringLiteral("="), texto(1), texto(2), fechaDeClave(texto(3)));
    return !contratos.NoMatch();
}

void VentanaContrato::LimpiaCampos(int Desde, int Hasta) {
    try {
        for (int i = Desde; i <= Hasta; ++i) {
            ponTexto(i, QString());
            campo(i).SetForeColor(Negro);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaContrato::AsignaRegistro() {
    try {
        dao::Recordset& contratos = tabla();
        for (int i = 1; i <= modelo_.cajas; ++i) {
            const int campo = campoDeCaja(modelo_, i);
            if (campo < 0) continue;
            fila_[campo] = i <= 3 ? texto(i) : textoDeCampo(contratos.value(campo));
        }
        campos().show();
        for (int i = 4; i <= modelo_.cajas; ++i) campo(i).SetForeColor(Negro);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

bool VentanaContrato::FaltaClave() {
    const struct {
        int caja;
        bool falta;
        const char* aviso;
    } partes[] = {
        {1, cifra(1) == 0 || texto(1).size() != 5, "Es preciso introducir el Trabajador"},
        {2, situacionPorNumero() == 0 || texto(2).size() != 3, "Es preciso introducir la situación"},
        {3, texto(3).trimmed().isEmpty(), "Es preciso introducir la fecha de inicio"},
    };
    for (const auto& parte : partes) {
        if (!parte.falta) continue;
        forms::MsgBox(QString::fromUtf8(parte.aviso));
        // A document's date is hidden, and filled as soon as any box has had the focus.
        if (parte.caja != 3 || modelo_.tercera == TerceraCaja::FechaDeInicio) campo(parte.caja).SetFocus();
        return true;
    }
    return false;
}

bool VentanaContrato::Grabar() {
    if (!dejaCajaActual()) return false;
    QApplication::processEvents();
    // The key is checked before every save: a contract is never kept under a blank worker or situation.
    if (FaltaClave()) return false;
    const bool grabado = GrabarRegistro();
    if (modelo_.grabarOlvidaTrabajador) clavefich.clear();
    if (!grabado) return false;
    Cancela_Click();
    empiezaDeNuevo();
    return true;
}

// As after the window's opening: no worker's data held, the document where it opened and the focus in the
// worker box, so that the same worker typed again brings his documents back.
void VentanaContrato::empiezaDeNuevo() {
    clavefich.clear();
    documentoComoAlAbrir();
    enfocaClaveVacia();
}

bool VentanaContrato::GrabarRegistro() {
    return confirmaGrabacion() && VentanaRegistro::Grabar();
}

VentanaContrato::CamposRegistro VentanaContrato::CopiaCamposRegistro() {
    CamposRegistro valores;
    for (int i = 1; i <= modelo_.cajas; ++i) {
        const int campo = campoDeCaja(modelo_, i);
        if (campo < 0) continue;
        const QString& texto = fila_[campo];
        if (!campoDeFecha(campo))
            valores.emplace_back(campo, texto);
        else if (texto.trimmed().isEmpty())
            valores.emplace_back(campo, rt::Variant(rt::Null));
        else
            valores.emplace_back(campo, fechaDeClave(texto));
    }
    return valores;
}

// One update writes the whole contract over the one kept under its key, or adds it: the row is written whole
// or left as it was.
void VentanaContrato::escribe() {
    const CamposRegistro valores = CopiaCamposRegistro();
    dao::Recordset& contratos = tabla();
    const bool existe = contratos.RecordCount() > 0 && buscaContrato(contratos);
    dao::DBEngine::Idle();
    if (existe)
        contratos.Edit();
    else
        contratos.AddNew();
    try {
        for (const auto& [campo, valor] : valores) contratos.setValue(campo, valor);
        contratos.Update();
    } catch (...) {
        contratos.CancelUpdate();
        throw;
    }
}

void VentanaContrato::Borrar_Click() {
    SetMousePointer(11);
    try {
        dao::Recordset& contratos = tabla();
        if (contratos.RecordCount() > 0 || !modelo_.borrarCallaSinFilas) {
            if (contratos.RecordCount() > 0 && buscaContrato(contratos)) {
                contratos.Delete();
                Cancela_Click();
            } else if (!modelo_.borrarCallaSinContrato) {
                enfocaCampoActual();
                QApplication::processEvents();
                forms::MsgBox(QStringLiteral("No existe el Registro que se pretende borrar"));
            }
        }
        dao::DBEngine::Idle();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void VentanaContrato::Cancela_Click() {
    SetMousePointer(11);
    LimpiaCampos(1, modelo_.cajas);
    // A window that keeps nothing starts over from the worker.
    if (!modelo_.guarda()) campo(1).SetFocus();
    dao::DBEngine::Idle();
    SetMousePointer(0);
}

} // namespace mudral
