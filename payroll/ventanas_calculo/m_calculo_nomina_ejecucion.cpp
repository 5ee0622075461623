// The run dialog's runs: the check of the selection, the selection itself, the screen run with the viewer
// and the print run through the print dialog.
#include "payroll/ventanas_calculo/m_calculo_nomina.h"

#include "payroll/ventanas_calculo/mcdnomina.h"
#include "payroll/ventanas_calculo/seleccion_calculo.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/buttons.h"
#include "platform/forms/long_run.h"
#include "platform/forms/modal.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace rendak {
namespace {

constexpr int UltimaCaja = 18;

} // namespace

bool MCalculoNomina::ValidaSeleccion() {
    const auto valor = [this](int i) { return cifra(i); };
    const auto visible = [this](int i) { return campo(i).Visible(); };
    const auto falta = [this](int i, const QString& mensaje) {
        if (!mensaje.isEmpty()) Aviso(mensaje);
        foco(i);
        return false;
    };
    const QString empresa = QStringLiteral("Es preciso introducir una Empresa");
    const QString trabajador = QStringLiteral("Es preciso introducir el trabajador");
    const QString fecha = QStringLiteral("Es preciso introducir la fecha");
    // Rows 3 and 4 hold a centre, a section or a worker: the message names what the row holds.
    const auto pide = [&](int fila, const char* seccion) {
        const QString e = etiqueta(fila);
        if (e.endsWith(QLatin1String("Trabajador"))) return trabajador;
        if (e.endsWith(QStringLiteral("Sección"))) return QString::fromUtf8(seccion);
        return QStringLiteral("Es preciso introducir un centro");
    };

    if (valor(1) == 0 || texto(1).size() != 5) return falta(1, empresa);
    if (valor(3) == 0) {
        // Three zeros in the centre box of a single company stop the run without a word.
        if (etiqueta(1) == QLatin1String("Empresa"))
            return falta(3, texto(3).size() != 3 ? QStringLiteral("Es preciso introducir un centro")
                                                 : QString());
        return falta(3, texto(3).size() != 5 ? empresa : QString());
    }
    if (visible(5) && valor(5) == 0) return falta(5, pide(3, "Es preciso introducir una seccion"));
    if (visible(7) && valor(7) == 0) return falta(7, pide(4, "Es preciso introducir el seccion"));
    if (visible(9)) {
        if (valor(9) == 0 || texto(9).size() != 5) return falta(9, trabajador);
        if (visible(11) && (valor(11) == 0 || texto(11).size() != 5)) return falta(11, trabajador);
    }
    if (rt::Trim(texto(13)).isEmpty()) return falta(13, fecha);
    if (visible(15) && rt::Trim(texto(15)).isEmpty()) return falta(15, fecha);
    if (visible(17) && rt::Trim(texto(17)).isEmpty())
        return falta(17, QStringLiteral("Es preciso introducir la fecha del convenio de referencia"));
    return true;
}

bool MCalculoNomina::HazSeleccion() {
    const auto opcion = [this](const QString& nombre, int indice) {
        return get<forms::OptionButton>(nombre, indice).Value();
    };
    PeticionCalculo peticion;
    peticion.empresaDesde = empresaDesde_;
    peticion.empresaHasta = empresaHasta_;
    peticion.anio = anio();
    peticion.paga = opcion(QStringLiteral("opcion"), 1);
    peticion.atrasos = opcion(QStringLiteral("Option1"), 2);
    peticion.porMes = opcion(QStringLiteral("Option3"), 1);
    peticion.mes = texto(13);
    peticion.mesHasta = texto(15);
    peticion.mesConvenio = texto(17);
    SelectorNominas selector(s_, apertura_, consulta_, [this](const QString& texto) { Aviso(texto); });
    try {
        const bool hecha = selector.Selecciona(peticion, estado_, empresaAbierta_);
        bdEmpresas_ = selector.BDEmpresas();
        if (!hecha) return false;
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
        return false;
    }
    // The dialog starts again as it opened, its kinds too: the next run is no extra-pay or arrears run
    // unless the user picks it again.
    get<forms::OptionButton>(QStringLiteral("opcion"), 0).SetValue(true);
    get<forms::OptionButton>(QStringLiteral("Option3"), 1).SetValue(true);
    get<forms::OptionButton>(QStringLiteral("Option1"), 0).SetValue(true);
    BorraCampos(1, UltimaCaja);
    PonerLabels1();
    return true;
}

// Each run calculates with a calculation of its own: the dialog has opened other companies' tables since
// the last one.
void MCalculoNomina::nuevaEjecucion() {
    visor_.reset();
    calculo_ = std::make_unique<CalculoNominas>(s_, estado_, *this);
}

void MCalculoNomina::Pantalla_Click() {
    forms::LongRun run(*this, Ejecucion,
                       {&control(QStringLiteral("Pantalla")), &control(QStringLiteral("Impresora")),
                        &control(QStringLiteral("Salir"))},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    if (!ValidaSeleccion()) {
        SetMousePointer(0);
        return;
    }
    imprimir_ = false;
    SetMousePointer(11);
    // A selection that failed keeps the dialog as it is, for the user to mend.
    bool seleccionada = false;
    try {
        nuevaEjecucion();
        seleccionada = HazSeleccion();
        if (seleccionada) calculo_->CalculaSeleccion(consulta_.Filas());
        if (seleccionada) {
            // The viewer pages the payslips the run calculated, by company, worker and situation, from the
            // first; a run that calculated none opens no viewer.
            QuitaSinCalcular(*bdEmpresas_, calculo_->SinCalcular());
            estado_.SeleccionCalculo = bdEmpresas_->OpenRecordset(
                QStringLiteral("SELECT * FROM Listados ORDER BY campo4, campo0, campo1, campo2, campo3"),
                dao::dbOpenDynaset);
            dao::Recordset* seleccion = estado_.SeleccionCalculo.get();
            if (!(seleccion->Bof() && seleccion->Eof())) {
                dao::DBEngine::Idle(dao::dbFreeLocks);
                TomaClaveSeleccion(estado_, *seleccion);
                calculo_->CalculaNomina(CalculoNominas::Historia::SoloPresenta);
                auto& visor = dynamic_cast<McdNomina&>(Visor());
                SetMousePointer(0);
                forms::showModal(visor);
            }
        }
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
    }
    visor_.reset();
    SetMousePointer(0);
    if (seleccionada) foco(1);
}

void MCalculoNomina::Impresora_Click() {
    forms::LongRun run(*this, Ejecucion,
                       {&control(QStringLiteral("Pantalla")), &control(QStringLiteral("Impresora")),
                        &control(QStringLiteral("Salir"))},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    if (!ValidaSeleccion()) {
        SetMousePointer(0);
        return;
    }
    imprimir_ = true;
    try {
        dialogoImpresion_(*this);
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
    }
    foco(1);
}

bool MCalculoNomina::CalculaSeleccion(ImpresionNomina& impresion) {
    imprimir_ = true;
    impresion_ = &impresion;
    bool calculada = true;
    try {
        nuevaEjecucion();
        calculo_->CalculaSeleccion(consulta_.Filas());
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
        calculada = false;
    }
    impresion_ = nullptr;
    return calculada;
}

} // namespace rendak
