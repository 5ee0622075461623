// The boxes of the contract window: what each keeps, and the checks as the focus leaves the key boxes and the
// contribution account.
#include "contracts/modelo/ventana_contrato.h"

#include "store/schema/field_code.h"
#include "store/schema/table_schema.h"

#include "general/core/fechas_nomina.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QWidget>
#include <algorithm>

namespace mudral {
namespace {

const QString MascaraTrabajador = QStringLiteral("00000;; ");
const QString MascaraSituacion = QStringLiteral("000;; ");
const QString MascaraSituacionTexto = QStringLiteral("000;");
const QString MascaraDosCifras = QStringLiteral("00;; ");
const QString MascaraCuenta = QStringLiteral("0000000;; ");
// The start date is typed as DDMMAA and shown as "dd/mm/yy".
constexpr int AnchoFecha = 8;

} // namespace

schema::Campo VentanaContrato::campoDeLaTabla(int posicion) const {
    const schema::TableSchema* tabla = schema::tableForSlot(modelo_.tabla);
    if (!tabla || posicion < 0 || posicion >= tabla->fieldCount()) rt::raise(3265);
    const schema::FieldSpec campo = schema::fieldFromCode(tabla->codes[posicion]);
    return {"", posicion, campo.type, campo.type == schema::kTextType ? campo.size : 0};
}

bool VentanaContrato::campoDeFecha(int campo) const {
    const schema::TableSchema* tabla = schema::tableForSlot(modelo_.tabla);
    return tabla && campo < tabla->fieldCount() &&
           schema::fieldFromCode(tabla->codes[campo]).type == schema::kDateType;
}

std::vector<forms::FieldRow> VentanaContrato::filas() {
    const schema::TableSchema* tabla = schema::tableForSlot(modelo_.tabla);
    std::vector<forms::FieldRow> filas;
    for (int i = 1; i <= modelo_.cajas; ++i) {
        forms::FieldRow fila{
            .control = "Text1", .index = i, .enter = [this](forms::Control& c) { entra(c); }};
        const int campo = campoDeCaja(modelo_, i);
        if (tabla && campo >= 0 && campo < tabla->fieldCount())
            fila.source = general::enFila(fila_, campoDeLaTabla(campo));
        for (const CajaEstrecha& estrecha : modelo_.estrechas)
            if (estrecha.caja == i) fila.width = estrecha.ancho;
        // A date kept beyond the key is typed as DDMMAA and shown as "dd/mm/yy".
        if (i > 3 && ((campo >= 0 && campoDeFecha(campo)) || otraFecha(i))) {
            fila.width = AnchoFecha;
            fila.enter = [this](forms::Control& c) {
                general::EntraFecha(c);
                entra(c);
            };
            fila.check = [](forms::Control& c) { return general::DejaFecha(c); };
        }
        if (i > 3 && modelo_.alDejar) fila.leave = [this, i](forms::Control&) { accionAlDejar(i); };
        // A box the model takes an amount's keys in, by its look, is a figure of digits.
        if (modelo_.teclasSegunAspecto && get<forms::TextBox>(QStringLiteral("Text1"), i).Alignment() == 1)
            fila.figure = general::Entero;
        for (const FechaEnPartes& fecha : modelo_.fechasEnPartes) {
            if (i != fecha.dia && i != fecha.mes && i != fecha.anio) continue;
            fila.enter = [this](forms::Control& c) {
                general::RecuerdaFecha(c);
                entra(c);
            };
            fila.check = [this, fecha](forms::Control& c) {
                if (general::PartesDeFechaPosibles(texto(fecha.dia), texto(fecha.mes), texto(fecha.anio)))
                    return true;
                general::RechazaFecha(c);
                return false;
            };
        }
        filas.push_back(std::move(fila));
    }
    // The worker's and situation's codes, and the parts of the contribution account, are figures of digits,
    // a situation the model keeps as typed too; the third key box, where it is a date, is of a date's shape.
    filas[0].figure = general::Entero;
    filas[1].figure = general::Entero;
    filas[0].check = [this](forms::Control&) { return dejaTrabajador(); };
    filas[1].leave = [this](forms::Control&) { dejaSituacion(); };
    if (modelo_.tercera != TerceraCaja::Libre) {
        filas[2].width = AnchoFecha;
        filas[2].dateShaped = true;
    }
    if (modelo_.tercera == TerceraCaja::FechaDeInicio)
        filas[2].check = [this](forms::Control&) { return dejaFecha(); };
    if (modelo_.sinRelleno || modelo_.rellenoPropio) return filas;
    const int cuenta = modelo_.relleno.cuentaCotizacion;
    for (const auto& [caja, mascara] :
         {std::pair{cuenta, MascaraDosCifras}, std::pair{cuenta + 1, MascaraCuenta},
          std::pair{cuenta + 2, MascaraDosCifras}}) {
        filas[std::size_t(caja - 1)].figure = general::Entero;
        filas[std::size_t(caja - 1)].leave = [this, caja, mascara](forms::Control&) {
            normaliza(caja, mascara);
        };
    }
    return filas;
}

// The number at the front of the box, rounded to a whole number, in the picture; zero (and a box that holds
// no number) becomes a single blank.
void VentanaContrato::normaliza(int caja, const QString& mascara) {
    ponTexto(caja, rt::Format(cifra(caja), mascara));
}

// A worker on file fills the window; one who is not is said each time, and empties the window. A blank worker
// keeps the focus the first time, and lets it go the next. A window without payroll data takes any number.
bool VentanaContrato::dejaTrabajador() {
    try {
        normaliza(1, MascaraTrabajador);
        campo(1).widget()->repaint();
        const QString codigo = texto(1);
        if (codigo == clavefich) return true;
        if (modelo_.rellenoPropio && !modelo_.rellenoSoloConocido) {
            dejaTrabajadorConRelleno(codigo);
            return true;
        }
        dao::Recordset& trabajadores = tablaDe(ranuras::TrabajadoresFijo);
        if (trabajadores.RecordCount() == 0) {
            clavefich = codigo;
            return true;
        }
        if (modelo_.sinRelleno) {
            // Any number is taken: the window keeps nothing of the worker but his number.
            clavefich = codigo;
            Poneregistro(1);
            dao::DBEngine::Idle();
            return true;
        }
        trabajadores.setIndex(QStringLiteral("ICampo0"));
        trabajadores.Seek(QStringLiteral("="), codigo);
        if (trabajadores.NoMatch()) {
            // Only a worker found, or the blank, is remembered: a number no worker has is looked up again.
            clavefich = cifra(1) == 0 ? codigo : QString();
            if (!codigo.trimmed().isEmpty()) {
                forms::MsgBox(QStringLiteral("No existe trabajador con ese código"));
                LimpiaCampos(1, modelo_.cajas);
            }
            ponTexto(1, QString());
            return false;
        }
        clavefich = codigo;
        LimpiaCampos(2, modelo_.cajas);
        Poneregistro(1);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    return true;
}

// The number is remembered once looked up, known or not; the model's fill runs for it either way, and a
// number no worker has is said.
void VentanaContrato::dejaTrabajadorConRelleno(const QString& codigo) {
    clavefich = codigo;
    if (modelo_.trabajadorNuevoVacia) {
        LimpiaCampos(2, modelo_.cajas);
        // The document is being edited now, whether or not a box takes the focus before it is saved.
        fechaDeEdicion();
    }
    dao::Recordset& trabajadores = tablaDe(ranuras::TrabajadoresFijo);
    if (trabajadores.RecordCount() == 0) return;
    trabajadores.setIndex(QStringLiteral("ICampo0"));
    trabajadores.Seek(QStringLiteral("="), codigo);
    const bool conocido = !trabajadores.NoMatch();
    Poneregistro(1);
    dao::DBEngine::Idle();
    if (conocido || codigo.trimmed().isEmpty()) return;
    forms::MsgBox(QStringLiteral("No existe trabajador con ese código"));
    if (modelo_.desconocidoVacia) LimpiaCampos(1, modelo_.cajas);
}

// A document shows what it keeps for the worker and situation; a contract fills the window for the situation.
void VentanaContrato::dejaSituacion() {
    try {
        if (modelo_.situacionComoTexto)
            ponTexto(2, rt::Format(texto(2), MascaraSituacionTexto));
        else
            normaliza(2, MascaraSituacion);
        if (modelo_.tercera == TerceraCaja::FechaDeEdicion) {
            dao::Recordset& documentos = tabla();
            if (documentos.RecordCount() > 0 && buscaContrato(documentos)) AsignaRegistro();
            return;
        }
        if (modelo_.sinRelleno || texto(2).trimmed().isEmpty()) return;
        // The start date typed stays: the situation fills the rest again, and the contract kept under the
        // key shows, when there is one.
        const QString inicio = texto(3);
        Poneregistro(2);
        if (modelo_.tercera != TerceraCaja::FechaDeInicio || inicio.trimmed().isEmpty()) return;
        ponTexto(3, inicio);
        dao::Recordset& contratos = tabla();
        if (contratos.RecordCount() > 0 && buscaContrato(contratos)) AsignaRegistro();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaContrato::accionAlDejar(int caja) {
    try {
        modelo_.alDejar(cajas_, caja);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

bool VentanaContrato::otraFecha(int caja) const {
    return std::find(modelo_.otrasFechas.begin(), modelo_.otrasFechas.end(), caja) !=
           modelo_.otrasFechas.end();
}

// A refused date keeps the focus; a good one shows the contract kept under the key, when there is one.
bool VentanaContrato::dejaFecha() {
    try {
        if (!general::DejaFecha(campo(3))) return false;
        dao::Recordset& contratos = tabla();
        if (contratos.RecordCount() > 0 && buscaContrato(contratos)) AsignaRegistro();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    return true;
}

} // namespace mudral
