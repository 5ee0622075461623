/*
 * Carries payment data from the records to the shared state, and from there to the boxes of a
 * return window. The two loaders fill DatosPagoEmpresa and DatosPagoModelo; AsignaFormaPago reads
 * both, so what they hold at that moment decides what blank boxes receive. The sign of the result
 * picks aPagar or sinPago, and both reach the window through the box numbers of Indices(), where 0
 * or less means that the window has no such box. For accounts and payment marks, what the window
 * already shows comes before the return's data, and those before the company's.
 */
#include "taxforms/core/forma_pago.h"

#include "general/core/bas_general.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/recordset.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace fiscarn {
namespace {

namespace empresas = campos::Empresas;

constexpr int kPartesCuenta = 4;
constexpr int kCuentasEmpresa = 5;
// Box k of a return window shows field k - 15 of its record.
constexpr int kPrimeraCajaRegistro = 15;

bool enBlanco(const QString& texto) {
    return rt::LTrim(texto).isEmpty();
}

// The number of one of the company's accounts, rounded as the runtime rounds; 3265 for a field the record
// would not have.
int numeroCuenta(dao::Recordset& tabla, int campo) {
    const double numero = rt::roundHalfEven(rt::Val(general::TextoCampo(tabla, campo)));
    // The range is tested on the rounded number, before the cast: "4.5" rounds to the even 4 and
    // passes, while "4.6" becomes 5 and raises.
    if (numero < 0 || numero >= kCuentasEmpresa) rt::raise(3265);
    return static_cast<int>(numero);
}

// One part with text is enough for the account to count as typed, and completaCuenta then leaves
// it alone.
bool cuatroEnBlanco(const VentanaModelo& f, int primera) {
    for (int i = 0; i < kPartesCuenta; ++i)
        if (!enBlanco(f.Text1(primera + i))) return false;
    return true;
}

// Looks at the first four cells only, since the fifth column holds no part of an account.
bool algunaParte(const std::array<QString, 5>& fila) {
    for (int i = 0; i < kPartesCuenta; ++i)
        if (!enBlanco(fila[i])) return true;
    return false;
}

void escribeCuenta(VentanaModelo& f, int primera, const std::array<QString, 5>& fila) {
    for (int i = 0; i < kPartesCuenta; ++i) EscribeCaja(f, primera + i, fila[i]);
}

void vaciaCuenta(VentanaModelo& f, int primera) {
    escribeCuenta(f, primera, {});
}

// A box the window has; the steps on the others are passed over.
void escribeSiHay(VentanaModelo& f, int caja, const QString& texto) {
    if (caja > 0) EscribeCaja(f, caja, texto);
}

// A blank account of the window takes the return's own when it has one, else the company's.
void completaCuenta(const EstadoFiscarn& estado, VentanaModelo& f, int primera, int fila) {
    if (primera <= 0 || !cuatroEnBlanco(f, primera)) return;
    // The source is chosen for the account as a whole, so parts of two accounts never mix: a
    // return that has only the bank leaves the other three boxes blank, even if the company has
    // them.
    const bool delModelo = algunaParte(estado.DatosPagoModelo[fila]);
    escribeCuenta(f, primera, delModelo ? estado.DatosPagoModelo[fila] : estado.DatosPagoEmpresa[fila]);
}

void aPagar(const EstadoFiscarn& estado, VentanaModelo& f, const IndicesModelo& c, const QString& resultado) {
    escribeSiHay(f, c.ImporteC, {});
    escribeSiHay(f, c.ImporteD, {});
    escribeSiHay(f, c.ImporteI, resultado);
    escribeSiHay(f, c.Negativa, {});
    if (c.CuentaDevolver > 0) vaciaCuenta(f, c.CuentaDevolver);
    completaCuenta(estado, f, c.CuentaAdeudo, FilaAdeudo);
    // Both marks come from one source, and only while neither box holds an "X"; a return marked as
    // cash therefore never picks up the company's debit mark as well.
    if (c.Adeudo > 0 && c.Efectivo > 0 && f.Text1(c.Adeudo) != "X" && f.Text1(c.Efectivo) != "X") {
        const auto& marcasModelo = estado.DatosPagoModelo[FilaMarcas];
        const bool delModelo = marcasModelo[MarcaAdeudo] == "X" || marcasModelo[MarcaEfectivo] == "X";
        const auto& marcas = delModelo ? marcasModelo : estado.DatosPagoEmpresa[FilaMarcas];
        EscribeCaja(f, c.Adeudo, marcas[MarcaAdeudo]);
        EscribeCaja(f, c.Efectivo, marcas[MarcaEfectivo]);
    }
    // A cash payment carries no debit account.
    if (c.Efectivo > 0 && c.CuentaAdeudo > 0 && f.Text1(c.Efectivo) == "X") vaciaCuenta(f, c.CuentaAdeudo);
}

void sinPago(const EstadoFiscarn& estado, VentanaModelo& f, const IndicesModelo& c, const QString& resultado,
             const QString& periodo) {
    escribeSiHay(f, c.Efectivo, {});
    escribeSiHay(f, c.Adeudo, {});
    if (c.CuentaAdeudo > 0) vaciaCuenta(f, c.CuentaAdeudo);
    escribeSiHay(f, c.ImporteI, {});
    if (c.ImporteC > 0 && c.ImporteD > 0) {
        // "-125,30" becomes "125,30"; a result without a leading minus, such as "0,00", becomes
        // empty and leaves both amount boxes blank.
        const QString absoluto = resultado.startsWith(u'-') ? resultado.mid(1) : QString();
        const bool ultimoPeriodo = periodo == "12" || periodo == "4T";
        // The boxes are read before they are rewritten below, because an amount left in one of
        // them is the choice to keep. With both blank, "2T" goes to ImporteC and "4T" to ImporteD.
        const bool aCompensar =
            ultimoPeriodo ? !enBlanco(f.Text1(c.ImporteC)) : enBlanco(f.Text1(c.ImporteD));
        EscribeCaja(f, aCompensar ? c.ImporteC : c.ImporteD, absoluto);
        EscribeCaja(f, aCompensar ? c.ImporteD : c.ImporteC, {});
    }
    escribeSiHay(f, c.Negativa, "X");
    // This has to follow the writing of the amounts: the refund account depends on what ImporteD
    // holds now, and is emptied when the amount went to ImporteC.
    if (c.CuentaDevolver <= 0) return;
    // The box's number as far as it reads: a decimal comma ends it.
    if (c.ImporteD <= 0 || rt::Val(f.Text1(c.ImporteD)) <= 0)
        vaciaCuenta(f, c.CuentaDevolver);
    else
        completaCuenta(estado, f, c.CuentaDevolver, FilaDevolucion);
}

} // namespace

void LimpiaCuentasEmpresa(EstadoFiscarn& estado) {
    estado.DatosPagoEmpresa = {};
}

void CargaCuentasEmpresa(EstadoFiscarn& estado) {
    LimpiaCuentasEmpresa(estado);
    try {
        dao::Recordset& tabla = estado.sesion.tablaAbierta(ranuras::EmpresasModelos);
        DatosPago& datos = estado.DatosPagoEmpresa;
        // Both numbers are checked before any cell is filled, so a bad debit number leaves the
        // refund account empty too.
        const int devolucion = numeroCuenta(tabla, empresas::campo39);
        const int adeudo = numeroCuenta(tabla, empresas::campo40);
        for (int i = 0; i < kPartesCuenta; ++i) {
            // The accounts lie one after another, four fields each: account 2 starts at campo16 +
            // 8, and account 4 ends at campo16 + 19.
            datos[FilaDevolucion][i] = general::TextoCampo(tabla, empresas::campo16 + 4 * devolucion + i);
            datos[FilaAdeudo][i] = general::TextoCampo(tabla, empresas::campo16 + 4 * adeudo + i);
        }
        datos[FilaMarcas][MarcaAdeudo] = general::TextoCampo(tabla, empresas::campo36);
        datos[FilaMarcas][MarcaEfectivo] = general::TextoCampo(tabla, empresas::campo37);
        datos[FilaMarcas][MarcaSinActividad] = general::TextoCampo(tabla, empresas::campo38);
    } catch (const rt::Error& error) {
        estado.sesion.muestraError(error);
    }
}

void LimpiaCuentasModelo(EstadoFiscarn& estado) {
    estado.DatosPagoModelo = {};
}

// Nothing is emptied here, so cells from a return shown earlier stay unless LimpiaCuentasModelo
// runs first.
void CargaCuentasModelo(EstadoFiscarn& estado, const VentanaModelo& formulario, dao::Recordset& registro) {
    const IndicesModelo c = formulario.Indices();
    DatosPago& datos = estado.DatosPagoModelo;
    const auto campo = [&](int caja) { return general::TextoCampo(registro, caja - kPrimeraCajaRegistro); };
    for (int i = 0; i < kPartesCuenta; ++i) {
        if (c.CuentaDevolver > 0) datos[FilaDevolucion][i] = campo(c.CuentaDevolver + i);
        if (c.CuentaAdeudo > 0) datos[FilaAdeudo][i] = campo(c.CuentaAdeudo + i);
    }
    if (c.Adeudo > 0) datos[FilaMarcas][MarcaAdeudo] = campo(c.Adeudo);
    if (c.Efectivo > 0) datos[FilaMarcas][MarcaEfectivo] = campo(c.Efectivo);
    if (c.SinActividad > 0) datos[FilaMarcas][MarcaSinActividad] = campo(c.SinActividad);
}

void AsignaFormaPago(const EstadoFiscarn& estado, VentanaModelo& formulario, const QString& resultado,
                     const QString& periodo) {
    const IndicesModelo c = formulario.Indices();
    // The number only picks the branch; the boxes are filled from the text of the result, which
    // keeps its formatting.
    if (general::ConvierteNumero(resultado) > 0)
        aPagar(estado, formulario, c, resultado);
    else
        sinPago(estado, formulario, c, resultado, periodo);
}

} // namespace fiscarn
