#include "listings/transferencias/disco_transferencias.h"

#include "listings/transferencias/datos_empresa.h"
#include "listings/transferencias/fila_transferencia.h"
#include "store/records/reg_datos_generales.h"

#include "platform/files/drive_settings.h"
#include "platform/files/posix_file.h"
#include "platform/files/safe_names.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace relavo {
namespace {

// The file and device errors the user can mend and retry: bad file name, device I/O error, disk full, device
// unavailable, permission denied, disk not ready, disk-media error.
bool esErrorDeDisco(int numero) {
    return numero == 52 || numero == 57 || numero == 61 || numero == 68 || numero == 70 || numero == 71 ||
           numero == 72;
}

// Runs a step until it succeeds or the user gives up: a file or device error asks Retry or Cancel, any other
// error is shown. False when the writer is to end.
template <class Paso> bool conReintento(PantallaDisco& pantalla, Paso&& paso) {
    for (;;) {
        try {
            paso();
            return true;
        } catch (const rt::Error& error) {
            if (!esErrorDeDisco(error.number())) {
                pantalla.MuestraError(error);
                return false;
            }
            if (!pantalla.Reintenta(error)) return false;
        }
    }
}

// The new file is written beside its place and takes it whole in one step, so the last group's file stands
// until then. What a writer stopped part-way left beside it goes first.
void escribe(const QString& ruta, const QByteArray& bytes) {
    files::PosixFile::removeAbandoned(QFileInfo(ruta).absolutePath());
    files::PosixFile fichero = files::PosixFile::createBeside(ruta);
    fichero.append(bytes);
    fichero.replace(ruta);
    fichero.close();
}

// Whether `ruta` holds one of the files this run wrote: the disk was not changed after the new-disk question
// (a folder standing for a drive letter stays as it was), and writing there would lose the last bank's file.
// No two banks' files have the same bytes.
bool esDeEstaEjecucion(const QString& ruta, const std::vector<QByteArray>& escritos) {
    const std::optional<files::PosixFile> fichero = files::PosixFile::openIfPresent(ruta);
    if (!fichero) return false;
    const QByteArray bytes = fichero->readAt(0, fichero->size());
    return std::find(escritos.begin(), escritos.end(), bytes) != escritos.end();
}

OpcionesDisco opcionesDe(const store::Sesion& sesion, const SeleccionTransferencia& seleccion,
                         const EstadoTransferencia& estado, const PanelDisco& panel) {
    OpcionesDisco o;
    o.fechaEnvio = panel.fechaEnvio;
    o.fechaEmision = panel.fechaEmision;
    o.conRelacion = panel.conRelacion;
    o.gastosBeneficiario = panel.gastosBeneficiario;
    o.periodo = seleccion.atrasos ? seleccion.mesPago.trimmed()
                                  : seleccion.mes.trimmed() + u'/' + sesion.empresa().anio;
    o.pesetas = estado.MonedaEmpresa == QLatin1String("P");
    return o;
}

} // namespace

void GeneraDiscoTransferencias(const store::Sesion& sesion, const SeleccionTransferencia& seleccion,
                               const EstadoTransferencia& estado, const PanelDisco& panel,
                               const std::function<files::DriveMap()>& unidades, PantallaDisco& pantalla) {
    pantalla.MuestraProgreso();
    // Every way out hides the progress.
    struct Oculta {
        PantallaDisco& p;
        ~Oculta() { p.OcultaProgreso(); }
    } oculta{pantalla};
    try {
        const DatosEmpresa empresa = BuscaEmpresa(sesion, seleccion.empresa);
        const auto base =
            dao::DBEngine::OpenDatabase(files::plainNameIn(sesion.RutaDatos, estado.BaseEmpresa));
        const std::vector<FilaTransferencia> filas =
            LeeTransferencias(*base, QStringLiteral("Campo5, Campo1, Campo12"));
        if (filas.empty()) {
            pantalla.Aviso(SinRegistros);
            return;
        }
        const OpcionesDisco opciones = opcionesDe(sesion, seleccion, estado, panel);
        const QStringList defectos = DefectosDisco(filas, opciones.pesetas);
        if (!defectos.isEmpty()) {
            pantalla.Aviso(QStringLiteral("No se ha grabado el disco de transferencias:\n") +
                           defectos.join(u'\n'));
            return;
        }
        const QString unidad = records::datos_generales::UnidadDisquete.lee(sesion.RegDatosGenerales);
        const int maximo = int(filas.size()) + 1;
        int hechas = 0;
        std::vector<QByteArray> escritos;
        for (auto inicio = filas.begin(); inicio != filas.end();) {
            if (inicio != filas.begin() && !pantalla.DiscoNuevo()) return;
            const auto fin = std::find_if(inicio, filas.end(), [&](const FilaTransferencia& f) {
                return f.formaPago != inicio->formaPago;
            });
            FicheroNorma34 fichero(empresa, opciones, inicio->cuentaCargo);
            for (auto fila = inicio; fila != fin; ++fila) {
                fichero.anade(*fila);
                pantalla.Progreso(++hechas, maximo);
            }
            const QStringList registros = fichero.registros();
            const QByteArray bytes = files::encodeLines(registros, PaginaNorma34);
            QString ruta;
            // The drive's folder, or the one the user chose because it still holds a file of this run.
            std::optional<QString> carpeta;
            for (bool ocupada = true; ocupada;) {
                // Each try reads the drive folders again: the user may have chosen one meanwhile.
                if (!conReintento(pantalla, [&] {
                        ruta = carpeta ? files::plainNameIn(*carpeta, NombreFicheroDisco)
                                       : files::diskettePath(unidades(), unidad, NombreFicheroDisco);
                        ocupada = esDeEstaEjecucion(ruta, escritos);
                        if (!ocupada) escribe(ruta, bytes);
                    }))
                    return;
                if (ocupada) {
                    carpeta = pantalla.OtraCarpeta(ruta);
                    if (!carpeta) return;
                }
            }
            escritos.push_back(bytes);
            pantalla.Aviso(QStringLiteral("Se ha grabado el fichero ") + QDir::toNativeSeparators(ruta));
            if (fin == filas.end()) pantalla.Progreso(maximo, maximo);
            if (pantalla.QuiereComprobacion() && !conReintento(pantalla, [&] {
                    pantalla.ImprimeComprobacionDisco(ruta, int(registros.size()));
                }))
                return;
            inicio = fin;
        }
    } catch (const rt::Error& error) {
        pantalla.MuestraError(error);
    }
}

} // namespace relavo
