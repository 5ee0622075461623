#pragma once

#include "listings/transferencias/norma34.h"
#include "listings/transferencias/seleccion_transferencia.h"
#include "store/session/sesion.h"

#include "platform/files/drive_map.h"

#include <functional>
#include <optional>

namespace relavo {

// The questions of the file writer, with the title they are asked under.
inline const QString TituloAtencion = QStringLiteral("!!ATENCION!!");
inline const QString PreguntaDiscoNuevo = QStringLiteral("INTRODUZCA UN DISCO NUEVO PARA EL SIGUIENTE BANCO");
inline const QString PreguntaComprobacion =
    QStringLiteral("IMPRIMIR LISTADO DE COMPROBACION DE LOS DATOS QUE VAN EN EL DISCO");

// The file every group is written to, on the diskette drive of the general settings.
inline const QString NombreFicheroDisco = QStringLiteral("CSB34.DAT");

// What the file writer shows and asks through the transfer window.
class PantallaDisco : public AvisosTransferencia {
public:
    // The progress bar and its percentage label: shown at 1 with "0%", moved to `valor` of `maximo`, hidden.
    virtual void MuestraProgreso() = 0;
    virtual void Progreso(int valor, int maximo) = 0;
    virtual void OcultaProgreso() = 0;
    // PreguntaDiscoNuevo with OK and Cancel: true for OK.
    virtual bool DiscoNuevo() = 0;
    // `fichero` still holds the file this run wrote for the last bank: says so and offers the standard folder
    // dialog or Cancel. The folder chosen for the next bank's file; nothing for Cancel.
    virtual std::optional<QString> OtraCarpeta(const QString& fichero) = 0;
    // PreguntaComprobacion with Yes and No: true for Yes.
    virtual bool QuiereComprobacion() = 0;
    // The box of a file or device error with Retry and Cancel: true for Retry.
    virtual bool Reintenta(const rt::Error& error) = 0;
    // Prints the check listing of the file just written, of `registros` records.
    virtual void ImprimeComprobacionDisco(const QString& fichero, int registros) = 0;
};

// The disk panel's choices.
struct PanelDisco {
    QString fechaEnvio;   // "dd/mm/yy"
    QString fechaEmision; // "dd/mm/yy"
    bool conRelacion = false;
    bool gastosBeneficiario = false;
};

// GeneraDiscoTransferencias: writes the transfers of the work table, in payment-method order, one file per
// payment method (the paying account), each after the new-disk question, with the check-listing question
// after each. A file this run wrote is never replaced: when the drive's folder still holds it after the
// question, the user is told and chooses another folder or cancels. Nothing is written when a transfer cannot
// be written right (the user is told which); each file is written beside its place and replaces the last one
// only whole, so an error or Cancel leaves the last file or the new one, and what a stopped writer left
// beside it goes with the next run. Each file written is told with its full path. File and device errors ask
// Retry or Cancel: Retry reads the drive folders (`unidades`) again and writes that file (or prints that
// listing) again.
void GeneraDiscoTransferencias(const store::Sesion& sesion, const SeleccionTransferencia& seleccion,
                               const EstadoTransferencia& estado, const PanelDisco& panel,
                               const std::function<files::DriveMap()>& unidades, PantallaDisco& pantalla);

} // namespace relavo
