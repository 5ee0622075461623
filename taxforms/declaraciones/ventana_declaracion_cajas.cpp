// The return window's boxes: the field table over the company and return rows, and what entering, typing in
// and leaving a box does.
#include "taxforms/declaraciones/ventana_declaracion.h"

#include "taxforms/periodo/caja_periodo.h"
#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/core/firma_periodo.h"
#include "taxforms/core/forma_pago.h"
#include "taxforms/declaraciones/calculos_declaracion.h"
#include "taxforms/declaraciones/grabacion_declaracion.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"
#include "store/schema/campos.h"
#include "store/schema/field_code.h"
#include "store/schema/ranuras.h"
#include "store/schema/table_schema.h"

#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "platform/forms/events.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace fiscarn {
namespace {

namespace empresa = campos::Empresas;

// A field of a slot's table by its position, as a field table reads and writes it.
schema::Campo campoDe(int ranura, int posicion) {
    const schema::TableSchema* tabla = schema::tableForSlot(ranura);
    if (!tabla || posicion < 0 || posicion >= tabla->fieldCount()) rt::raise(3265);
    const schema::FieldSpec campo = schema::fieldFromCode(tabla->codes[posicion]);
    return {"", posicion, campo.type, campo.size};
}

int numeroCampos(int ranura) {
    const schema::TableSchema* tabla = schema::tableForSlot(ranura);
    return tabla ? tabla->fieldCount() : 0;
}

// The field of the companies table a declarant's box shows: boxes 1 to 3 the fields 1 to 3, boxes 7 to 18
// the fields 4 to 15.
int campoEmpresa(int caja) {
    return caja < CajaEmpresa ? caja : caja - 3;
}

} // namespace

std::vector<forms::FieldRow> VentanaDeclaracion::filas() {
    filaModelo_ = QStringList(numeroCampos(diseno_.tabla), QString());
    // The companies table of slot 3 is the general database's Empresas, opened a second time.
    filaEmpresa_ = QStringList(numeroCampos(ranuras::Empresas), QString());
    std::vector<forms::FieldRow> filas;
    for (int i = 1; i <= diseno_.cajas; ++i) {
        forms::FieldRow fila{.control = "Text1",
                             .index = i,
                             .leave = [this](forms::Control& c) { deja(c); },
                             .enter = [this](forms::Control& c) { entra(c); }};
        if (i < CajaEmpresa || (i >= PrimeraCajaDeclarante && i <= UltimaCajaDeclarante))
            fila.source = general::enFila(filaEmpresa_, campoDe(ranuras::Empresas, campoEmpresa(i)));
        else
            fila.source = general::enFila(
                filaModelo_, campoDe(diseno_.tabla, i <= CajaPeriodo ? i - 3 : i - DesfaseCampo));
        // A figure of the return, in cents as typed, with a sign where its amount may fall below zero.
        if (i >= PrimeraCajaModelo && get<forms::TextBox>(QStringLiteral("Text1"), i).Alignment() == 1) {
            const std::vector<int>& conSigno = diseno_.conSigno;
            fila.figure = std::find(conSigno.begin(), conSigno.end(), i) != conSigno.end()
                              ? general::ImporteConSigno
                              : general::Importe;
        }
        // The company's code and the year are whole figures, and a month's period the figure of a month; a
        // quarter's is a code ("1T", "0A") with its rule.
        if (i == CajaEmpresa || i == CajaEjercicio) fila.figure = general::Entero;
        if (i == CajaPeriodo && QLatin1String(diseno_.periodicidad) == u"Mensual") fila.figure = general::Mes;
        if (i == CajaPeriodo && !fila.figure)
            ReglaDePeriodo(get<forms::TextBox>(QStringLiteral("Text1"), i),
                           QString::fromLatin1(diseno_.periodicidad));
        filas.push_back(std::move(fila));
    }
    return filas;
}

void VentanaDeclaracion::entra(forms::Control& caja) {
    try {
        if (guardaTabulacion(caja)) return;
        const int i = caja.Index();
        if (i == CajaEmpresa) EmpresaAnterior = texto(i);
        if (i == CajaEjercicio && texto(i).trimmed().isEmpty()) ponTexto(i, EjercicioEnUso(modulo_.sesion));
        if (i == CajaPeriodo) PeriodoAnterior = texto(i);
        // The declarant and the return are typed once the key is there.
        if (i >= PrimeraCajaDeclarante && i < diseno_.cajas &&
            CompruebaSeleccion(CajaEmpresa, CajaEjercicio, CajaPeriodo))
            return;
        muestraEnfocada(caja);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaDeclaracion::teclaEnCaja(forms::EventArgs& args) {
    if (args.keyCode != forms::vbKeyF2) return;
    const int cuenta = diseno_.indices.CuentaAdeudo;
    const int i = args.index;
    if (i == 1 || i == 2 || i == CajaEmpresa || i == 9)
        Image1_Click(i);
    else if (cuenta > 0 && i >= cuenta && i <= cuenta + 3)
        Image1_Click(cuenta);
}

void VentanaDeclaracion::teclaPulsada(forms::EventArgs& a) {
    try {
        const int i = a.index;
        auto& caja = get<forms::TextBox>(QStringLiteral("Text1"), i);
        const std::vector<int>& marcas = diseno_.marcas;
        if (i == CajaPeriodo) {
            FiltraTeclaPeriodo(caja, a.keyAscii, QString::fromLatin1(diseno_.periodicidad));
        } else if (std::find(marcas.begin(), marcas.end(), i) != marcas.end()) {
            general::MarcaCasilla(caja);
            a.keyAscii = 0;
        }
        // Cash and debit exclude each other.
        const IndicesModelo& x = diseno_.indices;
        if (i != x.Efectivo && i != x.Adeudo) return;
        const int otra = i == x.Efectivo ? x.Adeudo : x.Efectivo;
        ponTexto(otra, texto(i) == u"X" ? QString() : QStringLiteral("X"));
        if (automatico()) AsignaFormaPago(modulo_, cajas_, ImporteFormateado, texto(CajaPeriodo));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaDeclaracion::deja(forms::Control& caja) {
    try {
        const int i = caja.Index();
        if (i == CajaEmpresa) return dejaEmpresa();
        if (i == CajaEjercicio) return dejaEjercicio();
        if (i == CajaPeriodo) return dejaPeriodo();
        if (i >= UltimaCajaDeclarante && automatico()) CALCULOS();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaDeclaracion::dejaEmpresa() {
    forms::Control& caja = campo(CajaEmpresa);
    const double numero = cifra(CajaEmpresa);
    ponTexto(CajaEmpresa, rt::Format(numero, QStringLiteral("00000;; ")));
    if (texto(CajaEmpresa) == EmpresaAnterior) return;
    EmpresaAnterior = texto(CajaEmpresa);
    dao::Recordset& tabla = empresas();
    const bool rojo = caja.ForeColor() == Rojo;
    const bool buscada = numero != 0 && tabla.RecordCount() > 0;
    if (buscada) {
        tabla.Seek(QStringLiteral("="), texto(CajaEmpresa));
        dao::DBEngine::Idle();
    }
    if (!buscada || tabla.NoMatch()) {
        // A code that clashed with another terminal's keeps what was typed for the company under it.
        if (!buscada || !rojo) LimpiaCasillas(CajaEjercicio, diseno_.cajas);
        caja.SetForeColor(Negro);
        modulo_.EmpresaNueva = true;
        LimpiaCuentasEmpresa(modulo_);
    } else if (!rojo) {
        AsignaEmpresas();
        ponTexto(CajaEjercicio, QString());
        ponTexto(CajaPeriodo, QString());
        olvidaModelo();
        LimpiaCasillas(PrimeraCajaModelo, diseno_.cajas);
    } else {
        forms::MsgBox(general::QuitaNulo(tabla.value(empresa::campo0)) + u' ' +
                      general::QuitaNulo(tabla.value(empresa::campo5)) + u'\r' +
                      QStringLiteral("Codigo Existente"));
        caja.SetFocus();
    }
}

// Another year typed over a return shows that year's stored return of the period; without one, the return on
// screen becomes that year's new one, its boxes kept: a save waits until its figures are the year's.
void VentanaDeclaracion::dejaEjercicio() {
    if (!otroEjercicio() || numeroDePeriodo() == 0) return;
    if (buscaModelo()) return muestraGuardado();
    modulo_.ModeloNuevo = true;
    LimpiaCuentasModelo(modulo_);
}

// The leading number of the period's code: a month, or a quarter's number.
double VentanaDeclaracion::numeroDePeriodo() const {
    return rt::Val(texto(CajaPeriodo));
}

void VentanaDeclaracion::dejaPeriodo() {
    if (QLatin1String(diseno_.periodicidad) == u"Mensual")
        ponTexto(CajaPeriodo, rt::Format(cifra(CajaPeriodo), QStringLiteral("00;; ")));
    if (texto(CajaPeriodo) == PeriodoAnterior) return;
    PeriodoAnterior = texto(CajaPeriodo);
    if (buscaModelo()) return muestraGuardado();
    modulo_.ModeloNuevo = true;
    LimpiaCasillas(PrimeraCajaModelo, diseno_.cajas);
    LimpiaCuentasModelo(modulo_);
    // A return is whole as soon as it is extracted: saved at once, it keeps its total and payment part.
    if (automatico()) {
        AlEntrar(false);
        CALCULOS();
    }
    AsignaFechaFirma(modulo_, cajas_, diseno_.indices.CampoFecha, QStringLiteral("S"), 4);
}

} // namespace fiscarn
