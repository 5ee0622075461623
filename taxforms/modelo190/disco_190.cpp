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

#include <algorithm>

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

QString contadores(int declarantes, int perceptores) {
    return QString::number(declarantes).rightJustified(AnchoDeclarantes, u'0') +
           QString::number(perceptores).rightJustified(AnchoPerceptores, u'0');
}

QByteArray contenido(const QString& ruta) {
    const std::optional<files::PosixFile> fichero = files::PosixFile::openIfPresent(files::findPath(ruta));
    return fichero ? fichero->readAt(0, fichero->size()) : QByteArray();
}

} // namespace

QString RegistroPresentador(const files::Record& presentador, const QString& ejercicio,
                            const QString& modelo) {
    const auto lee = [&](const records::Campo& campo) { return campo.lee(presentador); };
    Linea190 linea(QStringLiteral("Presentador"), Soporte::Disquete);
    linea.fijo(QStringLiteral("0") + modelo).texto(ejercicio, 4);
    // The entry box takes twelve characters of the thirteen the record keeps.
    linea.nif(lee(P::Nif).left(12)).nombre(lee(P::Nombre), 40).fijo(QStringLiteral("CL"));
    linea.nombre(lee(P::Via), 20).digitos(QStringLiteral("  ") + lee(P::Numero), 5);
    linea.texto(lee(P::Escalera), 2).texto(lee(P::Piso), 2).texto(lee(P::Puerta), 2);
    linea.texto(lee(P::CodigoPostal), 5).nombre(lee(P::Municipio).left(12), 12);
    linea.texto(lee(P::CodigoPostal), 2).fijo(contadores(0, 0)).fijo(QStringLiteral("D"));
    linea.texto(SoloDigitos(lee(P::Telefono)), 9).texto(lee(P::PersonaContacto), 40);
    return linea.blancos(77).termina(kLongitudRegistro);
}

std::vector<QStringList> EmpresasDelRango(dao::Recordset& empresas, dao::Recordset& resumenes,
                                          const QString& indiceResumen, const PeticionDisco& peticion,
                                          const RegistrosEmpresa& registros) {
    const auto empresa = empresas.Clone();
    empresa->setIndex(QStringLiteral("Icampo0"));
    const auto resumen = resumenes.Clone();
    resumen->setIndex(indiceResumen);
    std::vector<QStringList> companias;
    empresa->Seek(QStringLiteral(">="), {peticion.desde});
    dao::DBEngine::Idle(dao::dbFreeLocks);
    if (empresa->NoMatch()) return companias;
    for (; !empresa->Eof(); empresa->MoveNext(), dao::DBEngine::Idle(dao::dbFreeLocks)) {
        const QString codigo = general::QuitaNulo(empresa->value(campos::Empresas::campo0));
        if (codigo > peticion.hasta) break;
        resumen->Seek(QStringLiteral("="), {codigo});
        dao::DBEngine::Idle(dao::dbFreeLocks);
        if (resumen->NoMatch()) continue;
        companias.push_back(registros(*empresa, *resumen));
    }
    return companias;
}

void CompruebaAnio(const QString& anio) {
    const bool cifras = std::all_of(anio.begin(), anio.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (anio.size() != 4 || !cifras)
        rechaza(QStringLiteral("El año del disco ha de tener cuatro cifras: no se ha grabado nada."));
}

int GrabaGeneracion(const QString& ruta, const PeticionDisco& peticion, const Generacion& generacion,
                    RunDisco& run) {
    CompruebaAnio(peticion.anio);
    const std::vector<QStringList>& companias = generacion.companias;
    if (companias.empty())
        rechaza(QStringLiteral("Ninguna empresa de las elegidas tiene hoja resumen del modelo %1: no se ha "
                               "grabado nada.")
                    .arg(generacion.modelo));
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
        lineas << generacion.presentador;
    }
    int detalles = 0;
    for (const QStringList& compania : companias) {
        lineas += compania;
        detalles += int(compania.size()) - 1;
    }
    if (!continua && run.ruta != ruta && generacion.termina) generacion.termina(run);
    const QByteArray bytes = anteriores + fiscarn::BytesHacienda(lineas);
    const auto anota = [&] {
        if (!continua) run = RunDisco{peticion.colectiva, 0, 0, ruta};
        if (!peticion.colectiva || !generacion.termina) return;
        run.declarantes += int(companias.size());
        run.perceptores += detalles;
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

int Generadisco190(const TablasDisco& tablas, const files::Record& presentador, const QString& ruta,
                   const PeticionDisco& peticion, RunDisco& run) {
    CompruebaAnio(peticion.anio);
    const auto registros = [&](dao::Recordset& empresa, dao::Recordset& resumen) {
        return LineasDeclaracion190(empresa, resumen, tablas.perceptores, peticion.anio, Soporte::Disquete);
    };
    Generacion generacion{
        QStringLiteral("190"), RegistroPresentador(presentador, Ejercicio(peticion.anio)),
        EmpresasDelRango(tablas.empresas, tablas.resumenes, QStringLiteral("Icampo1"), peticion, registros),
        DSalir190};
    return GrabaGeneracion(ruta, peticion, generacion, run);
}

bool DSalir190(const RunDisco& run) {
    if (!run.presentador || run.declarantes == 0 || run.perceptores == 0) return false;
    if (!files::PosixFile::openIfPresent(files::findPath(run.ruta))) return false;
    files::putBytes(run.ruta, InicioContadores, contadores(run.declarantes, run.perceptores).toLatin1());
    return true;
}

} // namespace modelo190
