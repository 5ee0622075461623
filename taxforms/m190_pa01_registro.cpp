// The summary window's rows: showing the company and the sheet, the save of both with the guard against
// other terminals, deleting, emptying and the printed mark.
#include "taxforms/m190_pa01.h"

#include "taxforms/core/forma_pago.h"
#include "taxforms/declaraciones/grabacion_declaracion.h"
#include "taxforms/impreso/marca_impreso.h"
#include "taxforms/modelo190/declaracion_190.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/ui/bas_general_ventanas.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <QApplication>
#include <cstdint>

namespace fiscarn {
namespace {

namespace E = campos::Empresas;
namespace C = campos::C190;
namespace generales = records::datos_generales;

// "Fdo.": the signer's name.
constexpr int CajaFirmante = 36;

} // namespace

int M190Pa01::ranuraModelo() const {
    return ranuras::C190;
}

bool M190Pa01::busca(dao::Recordset& tabla, const QString& codigo) const {
    tabla.Seek(QStringLiteral("="), {codigo});
    dao::DBEngine::Idle(dao::dbFreeLocks);
    return !tabla.NoMatch();
}

bool M190Pa01::buscaHoja() {
    return buscaEnElEjercicio([this](dao::Recordset& tabla) {
        return tabla.RecordCount() > 0 && busca(tabla, texto(CajaEmpresa));
    });
}

TotalesHoja M190Pa01::totales() const {
    return {texto(PrimerTotal), texto(PrimerTotal + 1), texto(PrimerTotal + 2)};
}

void M190Pa01::ponTotales(const TotalesHoja& totales) {
    for (int i = 0; i < int(totales.size()); ++i) ponTexto(PrimerTotal + i, totales[std::size_t(i)]);
    totalesPuestos_ = totales;
}

std::optional<TotalesHoja> M190Pa01::totalesGuardados() {
    if (modulo_.ModeloNuevo || modulo_.EmpresaNueva || texto(CajaEmpresa).size() != 5 ||
        cifra(CajaEmpresa) == 0 || cifra(CajaEjercicio) == 0 || !buscaHoja())
        return std::nullopt;
    return TotalesGuardados(modeloAbierto());
}

void M190Pa01::AsignaEmpresas(const QString&) {
    try {
        modulo_.EmpresaNueva = false;
        dao::Recordset& tabla = empresas();
        rellena([&] {
            for (int c = 0; c < filaEmpresa_.size(); ++c)
                filaEmpresa_[c] = general::QuitaNulo(tabla.value(c));
            filaModelo_[C::campo1] = filaEmpresa_[E::campo0];
        });
        for (int i = 1; i <= 18; ++i)
            if (i != CajaEmpresa) campo(i).SetForeColor(Negro);
        CargaCuentasEmpresa(modulo_);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Pa01::AsignaModelo(const QString&) {
    try {
        modulo_.ModeloNuevo = false;
        dao::Recordset& tabla = modeloAbierto();
        rellena([&] {
            for (int c = C::campo2; c < filaModelo_.size(); ++c)
                filaModelo_[c] = general::QuitaNulo(tabla.value(c));
            filaModelo_[C::campo2] = ejercicioDeLaFila(filaModelo_[C::campo2]);
        });
        for (int i = 19; i <= Cajas; ++i) campo(i).SetForeColor(Negro);
        totalesPuestos_.reset();
        ponModo(filaModelo_[C::campo22] != u"M");
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The company row and the sheet row, which lie in two database files, in one transaction.
void M190Pa01::escribe() {
    filaEmpresa_[E::campo0] = filaModelo_[C::campo1];
    FilasDeclaracion filas{
        filaEmpresa_, filaModelo_, modulo_.EmpresaNueva, modulo_.ModeloNuevo, {filaModelo_[C::campo1]}};
    filas.modelo[C::campo22] = automatico() ? QStringLiteral("A") : QStringLiteral("M");
    // The files' records are made from the rows as stored, before they are committed.
    const PerceptoresEjercicio perceptores = PerceptoresDelEjercicio(modulo_.sesion, ejercicio());
    if (perceptores.tabla)
        filas.compruebaGuardadas = [&](dao::Recordset& empresa, dao::Recordset& hoja) {
            modelo190::CompruebaDeclaracion190(empresa, hoja, *perceptores.tabla, texto(CajaEjercicio));
        };
    const ResultadoGrabacion r = GrabaEmpresaModelo(empresas(), tablaDeRanura(ranuras::C190), filas);
    anota(r);
    // Stored now, unless another terminal's: the window's own rows on a save tried again.
    if (!r.empresaOcupada) modulo_.EmpresaNueva = false;
    if (!r.empresaOcupada && !r.modeloOcupado) modulo_.ModeloNuevo = false;
}

QString M190Pa01::formaGrabada() const {
    return HojaResumenNombrada(texto(CajaEmpresa), texto(8), texto(CajaEjercicio));
}

// A failed save keeps every box as typed; a save that stands, or gives the window's sheet up to another
// terminal's, empties the window.
bool M190Pa01::Grabar() {
    if (!dejaCajaActual()) return false;
    QApplication::processEvents();
    SetMousePointer(11);
    bool grabado = false;
    if (CompruebaEmpresaAnio()) {
        const Grabacion g = graba();
        grabado = g == Grabacion::Grabada;
        if (grabado || g == Grabacion::ModeloOcupado) Cancela_Click();
    }
    SetMousePointer(0);
    return grabado;
}

void M190Pa01::recarga(const QString& codigo, const QString& anio) {
    ponTexto(CajaEjercicio, anio);
    const bool hayEmpresa = busca(empresas(), codigo);
    // Kept for a later look in another year (muestraGuardado): the code by value.
    const bool hayModelo =
        buscaEnElEjercicio([this, codigo](dao::Recordset& tabla) { return busca(tabla, codigo); });
    if (hayEmpresa) AsignaEmpresas();
    if (hayModelo) AsignaModelo();
}

// The sheet shown goes at once, without a question, wherever it lies; the company stays.
void M190Pa01::Borrar_Click() {
    SetMousePointer(11);
    try {
        const bool ajena = deOtroEjercicio();
        if (ajena ? !borraDeOtroEjercicio() : !buscaHoja()) {
            enfocaCampoActual();
            QApplication::processEvents();
            forms::MsgBox(QStringLiteral("No existe el Registro que se pretende borrar"));
        } else {
            // A row another terminal stored for a sheet this window took for new is not this window's.
            if (!ajena && !modulo_.ModeloNuevo) modelos()->Delete();
            Cancela_Click();
        }
        dao::DBEngine::Idle(dao::dbFreeLocks);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void M190Pa01::Cancela_Click() {
    SetMousePointer(11);
    LimpiaCasillas(1, Cajas);
    AsignaDatosGenerales();
    try {
        campo(CajaEmpresa).SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void M190Pa01::LimpiaCasillas(int primera, int ultima) {
    for (int i = primera; i <= ultima; ++i) {
        ponTexto(i, QString());
        campo(i).SetForeColor(Negro);
        if (i == CajaEmpresa) EmpresaAnterior.clear();
        if (i == CajaEmpresa || i == CajaEjercicio) olvidaModelo();
        if (i == PrimerTotal) {
            olvidaCifras();
            totalesPuestos_ = TotalesHoja{};
        }
    }
}

bool M190Pa01::antesDeGrabar() {
    cuadraTotales(Cuadre::Grabacion);
    if (!cifrasDelEjercicio(
            QStringLiteral("Los totales de la hoja resumen son del ejercicio %1, y la hoja es del "
                           "ejercicio %2: no se ha grabado nada. Pulse F5 para extraerlos del "
                           "ejercicio %2, o escriba %1 en el ejercicio.")))
        return false;
    if (!rt::Trim(texto(CajaFirmante)).isEmpty() ||
        forms::MsgBox(QStringLiteral("La hoja resumen no lleva el nombre de quien la firma (Fdo.), que el "
                                     "fichero del modelo 190 lleva en el registro del declarante. ¿Desea "
                                     "grabarla sin firmante?"),
                      forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2) == forms::vbYes)
        return true;
    campo(CajaFirmante).SetFocus();
    return false;
}

bool M190Pa01::ficheroAdmitido(Paso paso) {
    // The sheet a step stores is made into its files' records inside its save (escribe), before it is
    // committed; a stored one the print dialog loaded, from its rows.
    if (paso == Paso::Grabacion) return true;
    try {
        const PerceptoresEjercicio perceptores = PerceptoresDelEjercicio(modulo_.sesion, ejercicio());
        if (perceptores.tabla)
            modelo190::CompruebaDeclaracion190(empresas(), modeloAbierto(), *perceptores.tabla,
                                               texto(CajaEjercicio));
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

void M190Pa01::AsignaDatosGenerales() {
    const files::Record& registro = modulo_.sesion.RegDatosGenerales;
    ponTexto(1, generales::Delegacion.lee(registro));
    ponTexto(2, generales::Administracion.lee(registro));
    ponTexto(3, generales::CodigoDelegacion.lee(registro));
}

bool M190Pa01::CompruebaEmpresaAnio() {
    const QString codigo = texto(CajaEmpresa);
    const char* aviso = nullptr;
    int falta = 0;
    if (codigo.size() != 5 || rt::Val(codigo) == 0)
        falta = CajaEmpresa, aviso = "Es preciso seleccionar empresa";
    else if (cifra(CajaEjercicio) == 0)
        falta = CajaEjercicio, aviso = "Es preciso seleccionar Año";
    if (!aviso) return true;
    forms::MsgBox(QString::fromUtf8(aviso));
    campo(falta).SetFocus();
    return false;
}

bool M190Pa01::MarcaImpreso(int tabla) {
    try {
        return fiscarn::MarcaImpreso(tablaDeRanura(tabla), empresas(), texto(CajaEjercicio));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

} // namespace fiscarn
