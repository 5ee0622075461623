#include "taxforms/programa_agencia.h"

#include "taxforms/informe_errores.h"

#include "general/ui/espera_marcha.h"

#include "platform/forms/message_box.h"
#include "platform/system/processes.h"

#include <QDir>
#include <chrono>

namespace fiscarn {
namespace {

// The agency's programs are worked in until the user closes them (a print looked through page by page, a
// validation's report read), which a working day leaves far behind: one still open after it was left open,
// and waiting on would hold the window for good.
constexpr std::chrono::hours LimiteAgencia{8};

// The command as the wait names it, its end kept when it is too long for the window.
QString ordenVisible(sys::Programa programa) {
    constexpr int Largo = 100;
    const QString orden = QDir::toNativeSeparators(sys::programCommand(programa).join(u' '));
    return orden.size() <= Largo ? orden : QStringLiteral("…") + orden.right(Largo);
}

// What the cancel or the limit could not end, told after what was left undone: what the program started
// that had left its group.
QString siguenEnMarcha(const QList<sys::RunningProcess>& quedan, const QString& descripcion) {
    if (quedan.isEmpty()) return QString();
    QStringList nombres;
    for (const sys::RunningProcess& p : quedan)
        nombres << QStringLiteral("%1 (proceso %2)").arg(p.name).arg(p.pid);
    return QStringLiteral(
               " Se ha cerrado %1, pero sigue en marcha lo que puso en marcha fuera de su grupo de "
               "procesos: %2.")
        .arg(descripcion, nombres.join(QStringLiteral(", ")));
}

} // namespace

FinAgencia EjecutaProgramaAgencia(forms::Ventana& ventana, sys::Programa programa,
                                  const QStringList& argumentos, const QString& carpeta,
                                  const TrabajoAgencia& trabajo) {
    const QString descripcion = sys::programDescription(programa);
    general::Marcha marcha;
    marcha.empieza(-1);
    marcha.paso(QStringLiteral("Esperando a que termine %1 (orden «%2»). Al cerrarlo, el programa sigue.")
                    .arg(descripcion, ordenVisible(programa)));
    sys::ProcessTracker::Ended fin;
    // Only the wait goes on the other thread: the databases stay with the window's.
    general::EsperaMarcha::Ejecuta(ventana, trabajo.nombre, true, marcha, [&] {
        fin = sys::processes().run(programa, argumentos, carpeta, {LimiteAgencia, &marcha.cancelacion()});
    });
    using How = sys::ProcessTracker::Ended::How;
    const QString quedan = siguenEnMarcha(fin.survivors, descripcion);
    const auto sinTerminar = [&](const QString& como) {
        forms::MsgBox(QStringLiteral("%1 sin terminar: %2 %3; %4.%5")
                          .arg(trabajo.nombre, descripcion, como, trabajo.sinHacer, quedan),
                      forms::vbExclamation);
        return FinAgencia::Interrumpido;
    };
    switch (fin.how) {
    case How::Cancelled:
        forms::MsgBox(QStringLiteral("%1 cancelada: %2.%3").arg(trabajo.nombre, trabajo.sinHacer, quedan),
                      forms::vbInformation);
        return FinAgencia::Interrumpido;
    case How::TimedOut:
        return sinTerminar(QStringLiteral("seguía abierto pasadas %1 horas y se ha cerrado")
                               .arg(QString::number(LimiteAgencia.count())));
    case How::Crashed:
        return sinTerminar(QStringLiteral("se ha interrumpido de forma anómala"));
    case How::Exited:
        break;
    }
    if (HayInformeErrores(trabajo.informe)) return FinAgencia::ConErrores;
    if (fin.exitCode != 0)
        return sinTerminar(
            QStringLiteral("ha terminado con el código de error %1 sin dejar informe de errores")
                .arg(fin.exitCode));
    return FinAgencia::SinErrores;
}

} // namespace fiscarn
