// The transfer window's print and disk flows, its lookups and its checks.
#include "listings/lis_transferencia.h"

#include "listings/imprime_comprobacion_disco.h"
#include "listings/imprime_transferencias.h"
#include "listings/lis_transferencia_controles.h"
#include "listings/transferencias/condicion_transferencia.h"
#include "listings/transferencias/datos_empresa.h"
#include "listings/transferencias/extrae_transferencias.h"
#include "store/schema/database_files.h"
#include "store/schema/template_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/files/drive_settings.h"
#include "platform/files/safe_names.h"
#include "platform/forms/buttons.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/small_controls.h"
#include "platform/runtime/dates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace relavo {
namespace {

using namespace controles;

// The first day of a month "mm/yy".
rt::Date primerDia(const QString& mesAnio) {
    // A month typed as "03/24" is read as the date text "01/03/24". Text that makes no date raises
    // error 13 instead of giving a value, so whoever calls this must expect an exception.
    const auto fecha = rt::textToDate(QStringLiteral("01/") + mesAnio.trimmed());
    if (!fecha) rt::raise(13);
    return *fecha;
}

} // namespace

// Returns false in every case, so a check can tell its fault, move the focus and fail in a single
// return statement. The message is decoded as UTF-8, which its accented letters need.
bool LisTransferencia::falta(int caja, const char* mensaje) {
    forms::MsgBox(QString::fromUtf8(mensaje), forms::vbExclamation);
    campo(caja).SetFocus();
    return false;
}

bool LisTransferencia::ValidaSeleccion() {
    // The active company's code is written into the box, not just used here, because later steps
    // such as Imprime read the company from the box again.
    if (texto(Empresa).trimmed().isEmpty()) {
        const QString codigo = sesion_.empresa().codigo;
        ponTexto(Empresa, codigo);
        ponTexto(NombreEmpresa, nombreEmpresa(codigo));
    }
    if (texto(FormaPagoDesde).trimmed().isEmpty())
        return falta(FormaPagoDesde, "Debe introducir la forma de pago inicial");
    if (texto(FormaPagoHasta).trimmed().isEmpty())
        return falta(FormaPagoHasta, "Debe introducir la forma de pago final");
    // Equal codes pass, so a single payment method is chosen by giving it in both boxes.
    if (importe(FormaPagoHasta) < importe(FormaPagoDesde))
        return falta(FormaPagoHasta, "El código de Forma de pago inicial no puede ser mayor que el final");
    // Without arrears only the month has to be present; the boxes for the arrears are not looked
    // at, whatever they hold.
    if (!opcion(SubtipoAtrasos)) {
        if (texto(Mes).trimmed().isEmpty()) return falta(Mes, "Debe introducir el mes");
        return true;
    }
    if (texto(MesDesde).trimmed().isEmpty())
        return falta(MesDesde, "Debe introducir la la fecha inicial para listar atrasos");
    if (texto(MesHasta).trimmed().isEmpty())
        return falta(MesHasta, "Debe introducir la la fecha final para listar atrasos");
    // The months are compared as dates because their texts would sort wrongly: "12/23" to "01/24"
    // is a right range although "12" is greater than "01". The same month in both boxes is
    // accepted. A month that makes no date leaves this method as error 13, not as false.
    if (primerDia(texto(MesDesde)).serial > primerDia(texto(MesHasta)).serial)
        return falta(MesDesde, "El fecha de atrasos inicial no puede ser mayor que la final");
    // The arrears are worked out up to the end of the month they are paid in.
    if (texto(MesPago).trimmed().isEmpty())
        return falta(MesPago, "Debe introducir el mes y año de pago de los atrasos");
    return true;
}

bool LisTransferencia::extrae() {
    const SeleccionTransferencia s = seleccion();
    // The condition has to be built before either extraction, since both work from estado_. The
    // same state is read again afterwards by Imprime and GeneraDisco.
    ConstruyeCondicion(s, estado_);
    if (!s.atrasos) return ExtraeTransferencias(sesion_, s, estado_, *this) == Extraccion::Filas;
    const Extraccion resultado = ExtraeTransferenciasAtrasos(sesion_, s, estado_, *this);
    // Only an arrears search that found nothing is told here. Any result other than Filas gives
    // false, so the callers just stop without a message of their own.
    if (resultado == Extraccion::Ninguna) Aviso(SinRegistros);
    return resultado == Extraccion::Filas;
}

void LisTransferencia::Imprime() {
    // Runs under the same Ejecucion key that AbrePanelDisco and CierraPanelDisco ask about.
    // Progreso handles pending events during the extraction, so clicks can arrive while this
    // method is still at work.
    forms::LongRun run(*this, Ejecucion,
                       {&control(QStringLiteral("Pendientes")), &control(QStringLiteral("CrearDisco")),
                        &control(QStringLiteral("Salir"))},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    general::ConReloj(*this, [this] {
        // The checks come first because they may fill in the company, which the extraction then
        // reads from the box.
        if (!ValidaSeleccion() || !extrae()) return;
        printer::Printer& impresora = modulo_.impresora();
        try {
            // The database name is taken from estado_ only now, after extrae has worked on that
            // state for the current selection.
            const auto base =
                dao::DBEngine::OpenDatabase(files::plainNameIn(sesion_.RutaDatos, estado_.BaseEmpresa));
            // The names of the payment methods are looked up through the window, in the chosen
            // company's database, when the listing asks for them; the callback holds this window
            // and must not outlive it.
            ListadoTransferencias listado{BuscaEmpresa(sesion_, texto(Empresa)),
                                          LeeTransferencias(*base, QStringLiteral("Campo5, Campo1")),
                                          [this](const QString& codigo) { return nombreFormaPago(codigo); },
                                          sesion_.FechaTrabajo, estado_.MonedaEmpresa == QLatin1String("P")};
            ImprimeTransferencias(impresora, pagina(), listado);
        } catch (const rt::Error&) {
            // The page left half printed is not sent with a later print.
            impresora.KillDoc();
            // Passed on after the page is dropped, so that a failed print is not taken for a
            // finished one.
            throw;
        }
    });
}

void LisTransferencia::AbrePanelDisco() {
    // The panel is not opened nor closed under a run.
    if (forms::LongRun::running(*this, Ejecucion)) return;
    // Error 13 from a month that makes no date is shown here, and the panel stays closed just as
    // after a failed check.
    try {
        if (!ValidaSeleccion()) return;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return;
    }
    // Made visible before the last line sets the focus, because a hidden box cannot take it.
    control(QStringLiteral("PanelDisco")).SetVisible(true);
    // With the selection frame disabled, the selection just checked is still the one in the boxes
    // when GeneraDisco extracts, and GeneraDisco does not check it again. CierraPanelDisco enables
    // the same three controls, so both lists must change together.
    for (const char* nombre : {"FrameDatos", "CrearDisco", "Pendientes"})
        control(QLatin1String(nombre)).SetEnabled(false);
    // Each opening starts from the same two options and from empty dates, so nothing answered for
    // an earlier file is carried into the next one.
    eligeOpcion(SinRelacion);
    eligeOpcion(AlOrdenante);
    ponTexto(FechaEnvio, QString());
    ponTexto(FechaEmision, QString());
    campo(FechaEnvio).SetFocus();
}

void LisTransferencia::GeneraDisco() {
    forms::LongRun run(*this, Ejecucion,
                       {&control(QStringLiteral("CmdAceptar")), &control(QStringLiteral("CmdCancelar")),
                        &control(QStringLiteral("Salir"))},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    // Both dates are asked for before the extraction starts, so a forgotten date costs no long
    // run. Only their presence is checked at this point.
    if (texto(FechaEnvio).trimmed().isEmpty())
        return (void)falta(FechaEnvio, "Debe introducir la fecha de envio");
    if (texto(FechaEmision).trimmed().isEmpty())
        return (void)falta(FechaEmision, "Debe introducir la fecha de emisión");
    general::ConReloj(*this, [this] {
        if (!extrae()) return;
        const PanelDisco panel{texto(FechaEnvio), texto(FechaEmision), opcion(ConRelacion),
                               opcion(AlBeneficiario)};
        // seleccion() reads the boxes a second time; it matches what extrae used, and so what
        // estado_ describes, because the frame is disabled while the panel is open.
        GeneraDiscoTransferencias(sesion_, seleccion(), estado_, panel, files::configuredDrives, *this);
    });
}

void LisTransferencia::CierraPanelDisco() {
    // Closing during a run would enable the print and disk buttons again while the file is still
    // being written.
    if (forms::LongRun::running(*this, Ejecucion)) return;
    control(QStringLiteral("PanelDisco")).SetVisible(false);
    for (const char* nombre : {"FrameDatos", "CrearDisco", "Pendientes"})
        control(QLatin1String(nombre)).SetEnabled(true);
}

void LisTransferencia::consultaEmpresas() {
    general::ConReloj(*this, [this] {
        const auto empresa = eligeEmpresa();
        // When nothing is chosen both boxes keep their contents; otherwise code and name are
        // replaced together, so they stay a pair.
        if (!empresa) return;
        ponTexto(Empresa, empresa->first);
        ponTexto(NombreEmpresa, empresa->second);
    });
    QCoreApplication::processEvents();
}

// `caja` is the code box, FormaPagoDesde or FormaPagoHasta. The name goes into the box numbered
// one higher, 3 for box 2 and 5 for box 4, so this depends on the numbering of Caja.
void LisTransferencia::consultaFormasPago(int caja) {
    const QString empresa = texto(Empresa).trimmed();
    // Payment methods are kept in each company's own database, so there is nothing to list until a
    // company is given.
    if (empresa.isEmpty())
        return (void)forms::MsgBox(QStringLiteral("Debe seleccionar una empresa"), forms::vbExclamation);
    general::ConReloj(*this, [&] {
        const QString base = schema::ficheroEnDatos(
            sesion_.RutaDatos, schema::databaseFileName(schema::DatabaseKind::Company, empresa, {}));
        // An empty path is taken to mean that the typed company has no database in the data
        // folder.
        if (base.isEmpty()) {
            forms::MsgBox(QStringLiteral("La empresa seleccionada no es válida"), forms::vbExclamation);
            return;
        }
        const QString linea =
            general::ConsultaTabla(sesion_, 0, {QStringLiteral("001"), QStringLiteral("010")},
                                   QStringLiteral("SELECT Campo0, Campo1 FROM FPago ORDER BY Campo0"), base,
                                   QStringLiteral("Formas de Pago"));
        if (linea.isEmpty()) return;
        // The chosen row comes back as one line of text: the code is cut from its first 3
        // characters and the name from its last 30. A change to the query's columns or their order
        // has to keep this split right.
        ponTexto(caja, linea.left(3).trimmed());
        ponTexto(caja + 1, linea.right(30).trimmed());
    });
    QCoreApplication::processEvents();
}

void LisTransferencia::Aviso(const QString& texto) {
    forms::MsgBox(texto, forms::vbExclamation);
}

void LisTransferencia::MuestraError(const rt::Error& error) {
    general::MuestraError(error);
}

void LisTransferencia::MuestraProgreso() {
    auto& barra = get<forms::ProgressBar>(QStringLiteral("PBarra"));
    barra.SetMin(0);
    barra.SetMax(100);
    barra.SetValue(1);
    barra.SetVisible(true);
    control(QStringLiteral("lbPor")).setProp("Caption", QStringLiteral("0%"));
    control(QStringLiteral("lbPor")).SetVisible(true);
}

void LisTransferencia::Progreso(int valor, int maximo) {
    auto& barra = get<forms::ProgressBar>(QStringLiteral("PBarra"));
    // The maximum is set before the value, so that the value is never tried against the limit left
    // by an earlier call.
    barra.SetMax(maximo);
    barra.SetValue(valor);
    // Whole-number division drops the fraction: 3 of 8 gives 300 / 8, shown as "37%". `maximo`
    // must be greater than zero.
    control(QStringLiteral("lbPor")).setProp("Caption", QString::number(valor * 100 / maximo) + u'%');
    // Lets the bar repaint during the work. It also lets the user's clicks through, which is why
    // the panel methods test for a running Ejecucion.
    QCoreApplication::processEvents();
}

void LisTransferencia::OcultaProgreso() {
    control(QStringLiteral("PBarra")).SetVisible(false);
    control(QStringLiteral("lbPor")).SetVisible(false);
}

bool LisTransferencia::DiscoNuevo() {
    return forms::MsgBox(PreguntaDiscoNuevo, forms::vbOKCancel, TituloAtencion) == forms::vbOK;
}

std::optional<QString> LisTransferencia::OtraCarpeta(const QString& fichero) {
    // The folder of the file already written is shown in the message and is also where the folder
    // choice starts.
    const QString carpeta = QDir::toNativeSeparators(QFileInfo(fichero).absolutePath());
    const QString aviso =
        QStringLiteral("La carpeta %1 tiene aún el fichero %2 del banco anterior, grabado ahora: no se "
                       "sustituye.\nPulse Aceptar para elegir otra carpeta para el fichero del siguiente "
                       "banco, o Cancelar para no grabarlo.")
            .arg(carpeta, QFileInfo(fichero).fileName());
    // No value means that the next bank's file is not written, as the message tells the user.
    if (forms::MsgBox(aviso, forms::vbOKCancel | forms::vbExclamation, TituloAtencion) != forms::vbOK)
        return std::nullopt;
    return forms::FolderBox({QStringLiteral("Carpeta del fichero del siguiente banco:"), carpeta});
}

bool LisTransferencia::QuiereComprobacion() {
    return forms::MsgBox(PreguntaComprobacion, forms::vbYesNo | forms::vbQuestion, TituloAtencion) ==
           forms::vbYes;
}

bool LisTransferencia::Reintenta(const rt::Error& error) {
    return forms::MsgBox(QString::number(error.number()) + QStringLiteral("  ") + error.description(),
                         forms::vbRetryCancel) == forms::vbRetry;
}

void LisTransferencia::ImprimeComprobacionDisco(const QString& fichero, int registros) {
    printer::Printer& impresora = modulo_.impresora();
    try {
        // The namespace is needed: inside this method the plain name finds the member, which hides
        // the free function and takes other arguments.
        relavo::ImprimeComprobacionDisco(impresora, pagina(), fichero, registros);
    } catch (const rt::Error&) {
        // As in Imprime, a half-printed page is dropped so that it does not come out with a later
        // print.
        impresora.KillDoc();
        throw;
    }
}

} // namespace relavo
