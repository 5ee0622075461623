// The summary window's boxes: the field table over the company row and the sheet row, and what entering,
// typing in and leaving a box does.
#include "taxforms/m190_pa01.h"

#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/core/firma_periodo.h"
#include "taxforms/modelo190/totales_190.h"
#include "taxforms/modulo_fiscarn.h"
#include "taxforms/totales_hoja_190.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/events.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fiscarn {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C190;

// The fields of the company row the window shows: code and tax office, then the declarant.
constexpr std::array<schema::Campo, 16> kEmpresa = {
    E::campo0, E::campo1, E::campo2,  E::campo3,  E::campo4,  E::campo5,  E::campo6,  E::campo7,
    E::campo8, E::campo9, E::campo10, E::campo11, E::campo12, E::campo13, E::campo14, E::campo15};
// The fields of the sheet row: the company, the year and boxes 19 to 37 in fields 3 to 21.
constexpr std::array<schema::Campo, 23> kModelo = {
    C::campo0,  C::campo1,  C::campo2,  C::campo3,  C::campo4,  C::campo5,  C::campo6,  C::campo7,
    C::campo8,  C::campo9,  C::campo10, C::campo11, C::campo12, C::campo13, C::campo14, C::campo15,
    C::campo16, C::campo17, C::campo18, C::campo19, C::campo20, C::campo21, C::campo22};

constexpr int Marcas[] = {19, 20, 21, 22, 24, 25, 34, 35};

bool esMarca(int caja) {
    return std::find(std::begin(Marcas), std::end(Marcas), caja) != std::end(Marcas);
}

} // namespace

std::vector<forms::FieldRow> M190Pa01::filas() {
    filaEmpresa_ = QStringList(int(kEmpresa.size()), QString());
    filaModelo_ = QStringList(int(kModelo.size()), QString());
    std::vector<forms::FieldRow> filas;
    for (int i = 1; i <= Cajas; ++i) {
        forms::FieldRow fila{
            .control = "Text1", .index = i, .enter = [this](forms::Control& c) { entra(c); }};
        if (i <= 3)
            fila.source = general::enFila(filaEmpresa_, kEmpresa[i]);
        else if (i == CajaEmpresa)
            fila.source = general::enFila(filaModelo_, C::campo1);
        else if (i == CajaEjercicio)
            fila.source = general::enFila(filaModelo_, C::campo2);
        else if (i >= 7 && i <= 18)
            fila.source = general::enFila(filaEmpresa_, kEmpresa[i - 3]);
        else if (i >= 19)
            fila.source = general::enFila(filaModelo_, kModelo[i - 16]);
        // The signature's date box takes fewer characters than its field, and a date with its year whole.
        if (i == 33) {
            fila.width = 20;
            fila.enter = [this](forms::Control& c) {
                general::EntraFechaEntera(c);
                entra(c);
            };
            fila.check = general::DejaFechaConSiglo;
        }
        if (i == CajaEmpresa) fila.leave = [this](forms::Control&) { dejaEmpresa(); };
        if (i == CajaEjercicio) fila.leave = [this](forms::Control&) { dejaEjercicio(); };
        if (i >= PrimerTotal && i <= PrimerTotal + 2)
            fila.leave = [this](forms::Control&) { cuadraTotales(Cuadre::Mostrada); };
        // The counts and totals; the payees' perceptions and withholdings add up below zero where theirs do.
        if (i >= PrimerTotal && i <= 32)
            fila.figure =
                i == PrimerTotal + 1 || i == PrimerTotal + 2 ? general::ImporteConSigno : general::Importe;
        // The company's code and the year.
        if (i == CajaEmpresa || i == CajaEjercicio) fila.figure = general::Entero;
        filas.push_back(std::move(fila));
    }
    return filas;
}

void M190Pa01::entra(forms::Control& caja) {
    try {
        if (guardaTabulacion(caja)) return;
        const int i = caja.Index();
        if (i == CajaEmpresa) EmpresaAnterior = texto(i);
        if (i == CajaEjercicio && texto(i).trimmed().isEmpty()) ponTexto(i, EjercicioEnUso(modulo_.sesion));
        // The declarant and the sheet are typed once company and year are there.
        if (i >= 7 && i <= 36 && !CompruebaEmpresaAnio()) return;
        muestraEnfocada(caja);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Pa01::teclaEnCaja(forms::EventArgs& args) {
    const int i = args.index;
    if (args.keyCode == forms::vbKeyF2 && (i == 1 || i == 2 || i == CajaEmpresa || i == 9)) Image1_Click(i);
}

// A mark box toggles with every key and keeps none; the totals and counts take their figures' keys.
void M190Pa01::teclaPulsada(forms::EventArgs& a) {
    try {
        auto& caja = get<forms::TextBox>(QStringLiteral("Text1"), a.index);
        if (esMarca(a.index)) {
            general::MarcaCasilla(caja);
            a.keyAscii = 0;
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The company typed: its row and its sheet, or a new company. A code that clashed with another terminal's
// (box 4 red) keeps what was typed for the company under it.
void M190Pa01::dejaEmpresa() {
    try {
        forms::Control& caja = campo(CajaEmpresa);
        const double numero = cifra(CajaEmpresa);
        ponTexto(CajaEmpresa, rt::Format(numero, QStringLiteral("00000;; ")));
        if (texto(CajaEmpresa) == EmpresaAnterior) return;
        EmpresaAnterior = texto(CajaEmpresa);
        dao::Recordset& tabla = empresas();
        if (numero == 0 || tabla.RecordCount() == 0) {
            LimpiaCasillas(6, Cajas);
            caja.SetForeColor(Negro);
            modulo_.EmpresaNueva = true;
            return;
        }
        const bool rojo = caja.ForeColor() == Rojo;
        if (!busca(tabla, texto(CajaEmpresa))) {
            if (!rojo) LimpiaCasillas(CajaEjercicio, Cajas);
            caja.SetForeColor(Negro);
            modulo_.EmpresaNueva = true;
        } else if (rojo) {
            forms::MsgBox(general::QuitaNulo(tabla.value(E::campo0)) + u' ' +
                          general::QuitaNulo(tabla.value(E::campo5)) + u'\r' +
                          QStringLiteral("Codigo Existente"));
            caja.SetFocus();
        } else {
            AsignaEmpresas();
            LimpiaCasillas(19, Cajas);
            BuscaModelo();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Pa01::BuscaModelo() {
    if (buscaHoja()) {
        muestraGuardado();
        return cuadraTotales(Cuadre::Mostrada);
    }
    modulo_.ModeloNuevo = true;
    LimpiaCasillas(19, Cajas);
    if (automatico()) AlEntrar();
    AsignaFechaFirma(modulo_, cajas_, cajas_.Indices().CampoFecha, QStringLiteral("F"), 1);
}

// Another year typed over a sheet shows that year's stored sheet of the company; without one, the sheet on
// screen becomes that year's new one, its boxes kept: its totals the year's in automatic mode, and in manual
// mode a save waits until they are.
void M190Pa01::dejaEjercicio() {
    try {
        if (!otroEjercicio() || texto(CajaEmpresa).size() != 5 || cifra(CajaEmpresa) == 0 ||
            modulo_.EmpresaNueva)
            return;
        if (buscaHoja())
            muestraGuardado();
        else
            modulo_.ModeloNuevo = true;
        cuadraTotales(Cuadre::Mostrada);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Pa01::AlEntrar() {
    // Each year's payees lie in its own database: another year's never make the sheet's totals.
    const QString ejercicio = EjercicioDeLaCaja(modulo_.sesion, texto(CajaEjercicio));
    const PerceptoresEjercicio perceptores = PerceptoresDelEjercicio(modulo_.sesion, ejercicio);
    anotaCifras(ejercicio);
    if (!perceptores.tabla) {
        ponTotales({});
        forms::MsgBox(SinBaseDelEjercicio(modulo_.sesion, ejercicio) +
                          QStringLiteral(": no se ha extraído nada de los perceptores del Modelo 190 y los "
                                         "totales de la hoja resumen quedan vacíos."),
                      forms::vbInformation);
        return;
    }
    const auto totales = modelo190::TotalesResumen190(*perceptores.tabla, texto(CajaEmpresa));
    if (totales) ponTotales(*totales);
    // The payees come from the payroll only through the transfer; a code not on file has none to look for.
    if ((totales && rt::Val((*totales)[0]) != 0) || modulo_.EmpresaNueva) return;
    forms::MsgBox(QStringLiteral("La empresa %1 no tiene perceptores del Modelo 190 en el ejercicio %2: los "
                                 "totales de la hoja resumen %3. Los perceptores se toman de las nóminas con "
                                 "Hacienda › \"Traspaso de Datos a Modelo I.R.P.F.\"; después, F5 extrae de "
                                 "nuevo los datos.")
                      .arg(texto(CajaEmpresa), ejercicio,
                           totales ? QStringLiteral("quedan vacíos") : QStringLiteral("no cambian")),
                  forms::vbInformation);
}

void M190Pa01::cuadraTotales(Cuadre cuadre) {
    const bool manual = !automatico();
    if (deOtroEjercicio() || (manual && cuadre != Cuadre::Fichero)) return;
    if (texto(CajaEmpresa).size() != 5 || cifra(CajaEmpresa) == 0 || cifra(CajaEjercicio) == 0) return;
    // In manual mode the save refuses totals typed for another year, and says so.
    if (manual && cifrasDeOtroEjercicio()) return;
    // A year without its database is told by the save.
    const PerceptoresEjercicio perceptores = PerceptoresDelEjercicio(modulo_.sesion, ejercicio());
    if (!perceptores.tabla) return;
    const TotalesHoja enHoja = totales();
    const TotalesHoja lleva =
        CuadraTotalesHoja(enHoja, TotalesDelFichero(*perceptores.tabla, texto(CajaEmpresa)), manual,
                          formaGrabada(), enHoja != totalesPuestos_);
    if (lleva != enHoja) ponTotales(lleva);
    if (!manual) anotaCifras(ejercicio());
}

void M190Pa01::AsignaModeloImpreso() {
    AsignaModelo();
    // A sheet stored under another year than its database's is refused by the print's check.
    if (deOtroEjercicio()) return;
    try {
        const PerceptoresEjercicio perceptores = PerceptoresDelEjercicio(modulo_.sesion, ejercicioAbierto());
        if (!perceptores.tabla) return;
        const TotalesHoja lleva =
            CuadraTotalesHoja(totales(), TotalesDelFichero(*perceptores.tabla, texto(CajaEmpresa)),
                              !automatico(), formaGrabada());
        if (lleva == totales()) return;
        ponTotales(lleva);
        GuardaTotales(modeloAbierto(), lleva);
        dao::DBEngine::Idle(dao::dbFreeLocks);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace fiscarn
