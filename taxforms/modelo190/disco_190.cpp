/*
 * Collects the records of a range of companies and hands them to one writing step. Generadisco190
 * makes the presenter record, EmpresasDelRango calls back for each company with a summary, and
 * RegistrosDetalle walks that company's detail rows. GrabaGeneracion then checks the whole
 * generation, counts it and passes it to EscribeGeneracionDisco together with the run state, which
 * DSalir190 later uses to finish a collective file. The model's name, index and callbacks are
 * parameters, so other forms can use the same steps.
 */
#include "taxforms/modelo190/disco_190.h"

#include "taxforms/core/fichero_hacienda.h"
#include "taxforms/modelo190/declaracion_190.h"
#include "taxforms/modelo190/linea_190.h"
#include "taxforms/modelo190/registros_190.h"

#include "store/records/reg_presentador.h"
#include "store/schema/campos.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/runtime/error.h"

#include <QDir>

#include <algorithm>

namespace modelo190 {
namespace {

namespace P = records::presentador;

[[noreturn]] void rechaza(const QString& motivo) {
    throw rt::Error(5, motivo);
}

} // namespace

QString RegistroPresentador(const files::Record& presentador, const QString& ejercicio, const QString& modelo,
                            FormaPresentador forma) {
    const auto lee = [&](const records::Campo& campo) { return campo.lee(presentador); };
    const bool limpia = forma == FormaPresentador::Limpia;
    Linea190 linea(QStringLiteral("Presentador"), Soporte::Disquete);
    linea.fijo(QStringLiteral("0") + modelo).texto(ejercicio, 4);
    // The entry box takes twelve characters of the thirteen the record keeps.
    linea.nif(lee(P::Nif).left(12)).nombre(lee(P::Nombre), 40).fijo(QStringLiteral("CL"));
    linea.nombre(lee(P::Via), 20).digitos(QStringLiteral("  ") + lee(P::Numero), 5);
    for (const records::Campo* campo : {&P::Escalera, &P::Piso, &P::Puerta}) {
        if (limpia)
            linea.digitos(lee(*campo).left(2), 2);
        else
            linea.texto(lee(*campo), 2);
    }
    linea.texto(lee(P::CodigoPostal), 5).nombre(lee(P::Municipio).left(12), 12);
    // The fourteen zeros hold the places of the counters that the leaving step fills in, so a
    // change of width in any field before them moves the counters as well.
    linea.texto(lee(P::CodigoPostal), 2).fijo(QString(14, u'0')).fijo(QStringLiteral("D"));
    linea.texto(SoloDigitos(lee(P::Telefono)), 9);
    if (limpia)
        linea.nombre(lee(P::PersonaContacto), 40);
    else
        linea.texto(lee(P::PersonaContacto), 40);
    return linea.blancos(77).termina(kLongitudRegistro);
}

// Codes are compared as text, which agrees with the order of Icampo0 only while they are padded
// alike: "00010" comes before "9". A range whose end lies before its start gives no companies.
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
        // The rows come in code order, so the first code past the end finishes the walk.
        if (codigo > peticion.hasta) break;
        // Only the leading column of the index is given, and one row is taken: a company yields
        // one set of records however many summaries match.
        resumen->Seek(QStringLiteral("="), {codigo});
        dao::DBEngine::Idle(dao::dbFreeLocks);
        // The loop's own step still runs after this, so a company without a summary also moves the
        // cursor on and frees the locks.
        if (resumen->NoMatch()) continue;
        companias.push_back(registros(*empresa, *resumen));
    }
    return companias;
}

void CompruebaAnio(const QString& anio) {
    // all_of answers true for an empty text, so it is the size test that refuses an empty box. The
    // explicit range keeps out digits of other scripts, which QChar::isDigit would accept.
    const bool cifras = std::all_of(anio.begin(), anio.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (anio.size() != 4 || !cifras)
        rechaza(QStringLiteral("El año del disco ha de tener cuatro cifras: no se ha grabado nada."));
}

QStringList RegistrosDetalle(dao::Recordset& detalles, const QString& indice,
                             const std::vector<rt::Variant>& clave,
                             const std::function<QString(dao::Recordset&)>& registro) {
    QStringList lineas;
    // `clave` must not be empty, and its first value must be the company code, because it also
    // ends the walk.
    const QString codigo = clave.front().toString();
    const std::shared_ptr<dao::Recordset> tabla = detalles.Clone();
    tabla->setIndex(indice);
    tabla->Seek(QStringLiteral(">="), clave);
    dao::DBEngine::Idle(dao::dbFreeLocks);
    if (tabla->NoMatch()) return lineas;
    // The search for the first row at or after the key may land on the next company: one without
    // details between two others gets that neighbour's row, and this comparison then yields no
    // records. Man190's campo0 serves for every model, so each detail table has to keep the
    // company code in that same place.
    while (!tabla->Eof() && general::QuitaNulo(tabla->value(campos::Man190::campo0)) == codigo) {
        lineas << registro(*tabla);
        tabla->MoveNext();
        dao::DBEngine::Idle(dao::dbFreeLocks);
    }
    return lineas;
}

int GrabaGeneracion(const QString& ruta, const PeticionDisco& peticion, const Generacion& generacion,
                    RunDisco& run) {
    CompruebaAnio(peticion.anio);
    const std::vector<QStringList>& companias = generacion.companias;
    if (companias.empty())
        rechaza(QStringLiteral("Ninguna empresa de las elegidas tiene hoja resumen del modelo %1%2: no se ha "
                               "grabado nada.")
                    .arg(generacion.modelo,
                         generacion.origen.isEmpty()
                             ? QString()
                             : QStringLiteral(" en ") + QDir::toNativeSeparators(generacion.origen)));
    if (!peticion.colectiva && companias.size() > 1)
        rechaza(QStringLiteral("La presentación individual es de una sola empresa: elija la presentación "
                               "colectiva para grabar varias en un disco."));

    int detalles = 0;
    QStringList lineas;
    for (const QStringList& compania : companias) {
        lineas += compania;
        // The first record is the declarant's, so a company with two payees has three records and
        // adds 2. An empty list would subtract one.
        detalles += int(compania.size()) - 1;
    }
    // A model without a leaving step counts nothing, so that nothing is ever written into its records.
    const bool cuenta = bool(generacion.termina);
    // The presenter's bytes are passed apart from the companies' lines, with the kind of
    // presentation beside them. `declarados`, when given, replaces the count of detail records.
    fiscarn::GeneracionDisco escritura{
        peticion.colectiva,
        {{ruta, fiscarn::BytesHacienda({generacion.presentador}), fiscarn::BytesHacienda(lineas)}},
        cuenta ? int(companias.size()) : 0,
        cuenta ? generacion.declarados.value_or(detalles) : 0};
    escritura.ficheros.insert(escritura.ficheros.end(), generacion.anejos.begin(), generacion.anejos.end());
    // The last value marks the entry as a removal, so deletions go through the same step as the
    // writes.
    for (const QString& quitado : peticion.quita) escritura.ficheros.push_back({quitado, {}, {}, true});
    fiscarn::EscribeGeneracionDisco(escritura, run);
    return int(companias.size());
}

int Generadisco190(const TablasDisco& tablas, const files::Record& presentador, const QString& ruta,
                   const PeticionDisco& peticion, RunDisco& run) {
    // GrabaGeneracion checks the year again, but only after the tables have been read; here a bad
    // year stops the work first.
    CompruebaAnio(peticion.anio);
    const auto registros = [&](dao::Recordset& empresa, dao::Recordset& resumen) {
        return LineasDeclaracion190(empresa, resumen, tablas.perceptores, peticion.anio, Soporte::Disquete);
    };
    // The initialisers run from left to right, so a presenter that is refused stops the work
    // before any company is read. Passing DSalir190 is what makes the run count its declarants and
    // payees.
    Generacion generacion{
        QStringLiteral("190"), RegistroPresentador(presentador, Ejercicio(peticion.anio)),
        EmpresasDelRango(tablas.empresas, tablas.resumenes, QStringLiteral("Icampo1"), peticion, registros),
        DSalir190};
    generacion.origen = tablas.origen;
    return GrabaGeneracion(ruta, peticion, generacion, run);
}

bool DSalir190(RunDisco& run) {
    return fiscarn::TerminaRunDisco(run);
}

} // namespace modelo190
