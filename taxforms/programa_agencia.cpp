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

// The processes named as the user is told of them.
QString nombres(const QList<sys::RunningProcess>& procesos) {
    QStringList nombres;
    for (const sys::RunningProcess& p : procesos)
        nombres << QStringLiteral("%1 (proceso %2)").arg(p.name).arg(p.pid);
    return nombres.join(QStringLiteral(", "));
}

// What a cancel or the limit ended, told after what was left undone: the program and what it had started,
// and what of that could not be ended.
QString siguenEnMarcha(const sys::ProcessTracker::Ended& fin) {
    QString dicho;
    if (!fin.stopped.isEmpty())
        dicho += QStringLiteral(" Se ha cerrado lo que seguía en marcha: %1.").arg(nombres(fin.stopped));
    if (!fin.survivors.isEmpty())
        dicho +=
            QStringLiteral(" No se ha podido cerrar, y sigue en marcha: %1.").arg(nombres(fin.survivors));
    return dicho;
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
    const QString quedan = siguenEnMarcha(fin);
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
