#include "taxforms/modelo190/disco_190.h"

#include "taxforms/core/fichero_hacienda.h"
#include "taxforms/modelo190/declaracion_190.h"
#include "taxforms/modelo190/linea_190.h"
#include "taxforms/modelo190/registros_190.h"

#include "store/records/reg_presentador.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"
#include "platform/files/record_file.h"
#include "platform/runtime/error.h"

namespace modelo190 {
namespace {

namespace P = records::presentador;

// Where the presenter record's counters stand (positions 110-114 and 115-123).
constexpr int InicioContadores = 109;
constexpr int AnchoDeclarantes = 5;
constexpr int AnchoPerceptores = 9;

[[noreturn]] void rechaza(const QString& motivo) {
    throw rt::Error(5, motivo);
}

bool anioValido(const QString& anio) {
    if (anio.size() != 4) return false;
    for (const QChar c : anio)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString contadores(int declarantes, int perceptores) {
    return QString::number(declarantes).rightJustified(AnchoDeclarantes, u'0') +
           QString::number(perceptores).rightJustified(AnchoPerceptores, u'0');
}

// The companies of the range that have a summary sheet, each as its records, in code order.
std::vector<QStringList> empresasDelRango(const TablasDisco& tablas, const PeticionDisco& peticion,
                                          int& perceptores) {
    const auto empresas = tablas.empresas.Clone();
    empresas->setIndex(QStringLiteral("Icampo0"));
    const auto resumenes = tablas.resumenes.Clone();
    resumenes->setIndex(QStringLiteral("Icampo1"));
    std::vector<QStringList> companias;
    perceptores = 0;
    empresas->Seek(QStringLiteral(">="), {peticion.desde});
    dao::DBEngine::Idle(dao::dbFreeLocks);
    if (empresas->NoMatch()) return companias;
    for (; !empresas->Eof(); empresas->MoveNext(), dao::DBEngine::Idle(dao::dbFreeLocks)) {
        const QString codigo = general::QuitaNulo(empresas->value(campos::Empresas::campo0));
        if (codigo > peticion.hasta) break;
        resumenes->Seek(QStringLiteral("="), {codigo});
        dao::DBEngine::Idle(dao::dbFreeLocks);
        if (resumenes->NoMatch()) continue;
        QStringList lineas =
            LineasDeclaracion190(*empresas, *resumenes, tablas.perceptores, peticion.anio, Soporte::Disquete);
        perceptores += int(lineas.size()) - 1;
        companias.push_back(std::move(lineas));
    }
    return companias;
}

QByteArray contenido(const QString& ruta) {
    const std::optional<files::PosixFile> fichero = files::PosixFile::openIfPresent(files::findPath(ruta));
    return fichero ? fichero->readAt(0, fichero->size()) : QByteArray();
}

} // namespace

QString RegistroPresentador(const files::Record& presentador, const QString& ejercicio) {
    const auto lee = [&](const records::Campo& campo) { return campo.lee(presentador); };
    Linea190 linea(QStringLiteral("Presentador"), Soporte::Disquete);
    linea.fijo(QStringLiteral("0190")).texto(ejercicio, 4);
    // The entry box takes twelve characters of the thirteen the record keeps.
    linea.nif(lee(P::Nif).left(12)).nombre(lee(P::Nombre), 40).fijo(QStringLiteral("CL"));
    linea.nombre(lee(P::Via), 20).digitos(QStringLiteral("  ") + lee(P::Numero), 5);
    linea.texto(lee(P::Escalera), 2).texto(lee(P::Piso), 2).texto(lee(P::Puerta), 2);
    linea.texto(lee(P::CodigoPostal), 5).nombre(lee(P::Municipio).left(12), 12);
    linea.texto(lee(P::CodigoPostal), 2).fijo(contadores(0, 0)).fijo(QStringLiteral("D"));
    linea.texto(SoloDigitos(lee(P::Telefono)), 9).texto(lee(P::PersonaContacto), 40);
    return linea.blancos(77).termina(kLongitudRegistro);
}

int Generadisco190(const TablasDisco& tablas, const files::Record& presentador, const QString& ruta,
                   const PeticionDisco& peticion, RunDisco& run) {
    if (!anioValido(peticion.anio))
        rechaza(QStringLiteral("El año del disco ha de tener cuatro cifras: no se ha grabado nada."));
    int perceptores = 0;
    const std::vector<QStringList> companias = empresasDelRango(tablas, peticion, perceptores);
    if (companias.empty())
        rechaza(QStringLiteral("Ninguna empresa de las elegidas tiene hoja resumen del modelo 190: no se ha "
                               "grabado nada."));
    if (!peticion.colectiva && companias.size() > 1)
        rechaza(QStringLiteral("La presentación individual es de una sola empresa: elija la presentación "
                               "colectiva para grabar varias en un disco."));

    // A collective run goes on in its own file; one that moves to another file is finished first.
    const bool continua = peticion.colectiva && run.presentador && run.ruta == ruta;
    QByteArray anteriores;
    QStringList lineas;
    if (continua) {
        anteriores = contenido(ruta);
        if (anteriores.isEmpty())
            rechaza(QStringLiteral("El fichero %1 de la presentación colectiva ya no está en el disco: no se "
                                   "ha grabado nada.")
                        .arg(ruta));
    } else if (peticion.colectiva) {
        lineas << RegistroPresentador(presentador, Ejercicio(peticion.anio));
    }
    for (const QStringList& compania : companias) lineas += compania;
    if (!continua && run.ruta != ruta) DSalir190(run);
    const QByteArray bytes = anteriores + fiscarn::BytesHacienda(lineas);
    const auto anota = [&] {
        if (!continua) run = RunDisco{peticion.colectiva, 0, 0, ruta};
        if (!peticion.colectiva) return;
        run.declarantes += int(companias.size());
        run.perceptores += perceptores;
    };
    try {
        fiscarn::EscribeFicheroHacienda(ruta, bytes);
    } catch (const rt::Error&) {
        // A failure once the new copy has taken the file's place (the flush of the folder) leaves the
        // generation in the file: the run counts it.
        if (contenido(ruta) == bytes) anota();
        throw;
    }
    anota();
    return int(companias.size());
}

bool DSalir190(const RunDisco& run) {
    if (!run.presentador || run.declarantes == 0 || run.perceptores == 0) return false;
    if (!files::PosixFile::openIfPresent(files::findPath(run.ruta))) return false;
    files::putBytes(run.ruta, InicioContadores, contadores(run.declarantes, run.perceptores).toLatin1());
    return true;
}

} // namespace modelo190
