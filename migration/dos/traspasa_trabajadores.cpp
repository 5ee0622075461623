/*
 * Takes the workers of one company from DOS files into the session's databases, for both the
 * migration and the import, which share the class PasoTrabajadores and differ by its importa_
 * flag. The files are first staged in Temp, Temp3 and in-memory maps. empresa() then walks Temp in
 * index order, writes the company file and notes in hechos_ which worker and situation each record
 * went to. catalogo() and anual() work from that list, so they must come after it, and avisos()
 * reports what was left out. Each writing stage has its own transaction.
 */
#include "migration/dos/traspasa_trabajadores.h"

#include "migration/dos/conceptos_trabajador.h"
#include "migration/dos/datos_trabajador.h"
#include "migration/dos/fin_traspaso.h"
#include "migration/dos/incidencias_dos.h"
#include "migration/dos/pagas_dos.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "store/session/sesion.h"

#include "general/core/bas_general.h"
#include "general/core/compone_nombre.h"
#include "general/core/recuento.h"

#include "platform/dao/transaction.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

#include <QFileInfo>
#include <unordered_map>

namespace traspaso {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace T = campos::Temp;

// A record taken over, with the name its worker's incidents carry.
struct Hecho {
    TrabajadorTraspasado trabajador;
    // Filled only when the incidents group is ticked, and empty otherwise.
    QString nombre;
};

// The worker each staged record joins, walking Temp in index order: the record before it's when both have
// the same social-security number (for the migration, a blank one with the same name as well), else a new
// worker coded by its DOS code.
class Agrupacion {
public:
    explicit Agrupacion(bool importa) : importa_(importa) {}

    // Of the current row of Temp.
    QString trabajador(dao::Recordset& temp) {
        // The three fields are joined before comparing, so a number counts as blank only if all
        // three parts are.
        const QString clave = general::QuitaNulo(temp.value(T::campo1)) +
                              general::QuitaNulo(temp.value(T::campo2)) +
                              general::QuitaNulo(temp.value(T::campo3));
        const QString nombre = rt::Trim(general::QuitaNulo(temp.value(T::campo4)));
        // Without primero_, a first record with a blank number could match the empty clave_ of a
        // new object and be given an empty worker code.
        bool nuevo = primero_ || clave != clave_;
        // The import joins the records of one number alone, a blank one as well.
        if (!nuevo && !importa_ && rt::Trim(clave).isEmpty() && nombre != nombre_) nuevo = true;
        // The code is set only when a group starts, so later records get that of the group's
        // first. With DOS codes 12, 15 and 20, all with blank numbers and names A, A and B, the
        // migration gives 00012, 00012 and 00020; the import gives 00012 three times.
        if (nuevo) {
            clave_ = clave;
            nombre_ = nombre;
            Traba_ =
                rt::Format(rt::Variant(general::QuitaNulo(temp.value(T::campo0))), QStringLiteral("00000;;"));
            primero_ = false;
        }
        return Traba_;
    }

private:
    const bool importa_;
    bool primero_ = true;
    QString clave_, nombre_, Traba_;
};

// One object serves one run, because its lists and totals only grow. It keeps references to the
// session, folder, request and window, which must outlive it, but holds its own copies of the two
// callbacks.
class PasoTrabajadores {
public:
    PasoTrabajadores(store::Sesion& s, const CarpetaDos& carpeta, const PeticionTraspaso& p, VentanaPaso& v,
                     Origen origen, const TraspasoHistorico& historico = {}, const Avance& avance = {})
        : s_(s), carpeta_(carpeta), p_(p), v_(v), historico_(historico), avance_(avance), origen_(origen),
          importa_(origen == Origen::Importacion),
          conceptos_(p.grupos[ConveniosTrabajadores] &&
                     (importa_ || s.CodigoPrograma == QLatin1String("04"))) {}

    TrabajadoresTraspasados corre();

private:
    bool marcado(Grupo g) const { return p_.grupos[g]; }
    bool escenifica();
    QStringList trabajadoresEnLaEmpresa();
    bool sustituye(const QStringList& trabajadores);
    void empresa(const QStringList& sustituidos);
    void catalogo();
    void anual();
    void avisos();
    QString nombreDe(const QString& Traba);
    std::vector<FilaTemp3> filasDe(const QString& trabajadorDos);

    store::Sesion& s_;
    const CarpetaDos& carpeta_;
    const PeticionTraspaso& p_;
    VentanaPaso& v_;
    const TraspasoHistorico historico_;
    const Avance avance_;
    const Origen origen_;
    // Has to stay declared before conceptos_, whose initialiser reads it: members are initialised
    // in the order of declaration.
    const bool importa_;
    const bool conceptos_;
    // Keyed by DOS worker code, and filled only by a migration that takes concepts.
    std::unordered_map<QString, std::vector<RegistroDos>> pagas_;
    // The import's concept records, by DOS worker code, as the migration's concept records stand.
    std::unordered_map<QString, std::vector<FilaTemp3>> conceptosImportados_;
    // In the order of the walk over Temp, so the records of one worker stand together; empresa()
    // relies on that to count workers.
    std::vector<Hecho> hechos_;
    // DOS codes of records skipped because the employees are not being taken and their worker is
    // not on file.
    QStringList faltan_;
    QStringList omitidas_;
    TrabajadoresTraspasados traspasados_;
};

// What fails while a DOS record is taken over names the record.
template <class Paso> void delRegistro(const QString& trabajadorDos, Paso&& paso) {
    try {
        paso();
    } catch (const rt::Error& error) {
        // The error number is kept and only the description grows. Exceptions of other types pass
        // through as they are.
        throw rt::Error(error.number(),
                        error.description() + QStringLiteral(" (trabajador D.O.S. %1)").arg(trabajadorDos));
    }
}

QString lista(const QStringList& elementos) {
    return elementos.join(QStringLiteral(", "));
}

// Staging, and the checks of the groups that need workers. False when the pass ends there.
bool PasoTrabajadores::escenifica() {
    const QString& c = p_.empresaDos;
    const std::vector<RegistroDos> trabajadores =
        carpeta_.lee(importa_ ? TrabajadoresImportacion(c) : TrabajadoresDos(c));
    dao::Recordset& var = s_.tablaAbierta(ranuras::TrabajadoresVar);
    const QString anual =
        schema::databasePath(s_, schema::DatabaseKind::CompanyYear,
                             rt::Format(rt::Variant(p_.empresaWindows), QStringLiteral("00000;; ")), p_.anio);
    // The dependent groups are refused only when there are no situations on file, the employees
    // are not ticked and the company-year database already exists.
    const bool hayTrabajadores =
        var.RecordCount() > 0 || marcado(Trabajadores) || !schema::databaseExists(anual);
    Temp3Dos temp3;
    QString falta;
    // The first refusal wins: once falta has a text, the groups after it are neither loaded nor
    // reported.
    const auto grupo = [&](Grupo g, const QString& mensaje, auto&& carga) {
        if (!falta.isEmpty() || !marcado(g)) return;
        if (hayTrabajadores)
            carga();
        else
            falta = mensaje;
    };
    // The import's concepts are its own file's, read below.
    if (!importa_)
        grupo(ConveniosTrabajadores,
              QStringLiteral("Debe traspasar los trabajadores antes que los convenios"),
              [&] { temp3.conceptos(carpeta_.lee(ConceptosTrabajadoresDos(c))); });
    grupo(Historico, QStringLiteral("Debe Traspasar los trabajadores antes que los históricos"),
          [&] { temp3.historico(carpeta_.lee(HistoricoDos(c))); });
    grupo(Incidencias, QStringLiteral("Debe Traspasar los trabajadores antes que las Incidencias"),
          [&] { temp3.incidencias(carpeta_.lee(IncidenciasDos(c))); });
    if (importa_) {
        // Dropping three characters moves the worker code from position 6 to position 3. The other
        // three members of the row stay empty, as an import has no history or incidents here.
        for (const RegistroDos& r : carpeta_.lee(ConceptosImportacion(c)))
            conceptosImportados_[r.texto(6, 3)].push_back({r.texto().mid(3), {}, {}, {}});
    } else if (falta.isEmpty() && conceptos_) {
        // The loop variable is not const so that each record can be moved into the map instead of
        // copied.
        for (RegistroDos& r : carpeta_.lee(PagasTrabajador(c))) pagas_[r.texto(3, 3)].push_back(std::move(r));
    }

    // The DOS files have all been read by now, so a read error leaves the staging tables
    // untouched.
    s_.MiBD = dao::DBEngine::OpenDatabase(schema::activeDatabasePath(s_, schema::DatabaseKind::Company));
    QStringList rechazados;
    // Clearing and refilling share a transaction, so a failure in the load does not leave the
    // tables half filled.
    dao::inTransaction([&] {
        s_.MiBD->Execute(QStringLiteral("delete * from Temp"));
        s_.MiBD->Execute(QStringLiteral("delete * from Temp3"));
        rechazados = CargaTemp(s_.tablaAbierta(ranuras::Temp), trabajadores, s_.topeNacimiento(), importa_ ? 6 : 1);
        temp3.graba(s_.tablaAbierta(ranuras::Temp3));
    });
    dao::DBEngine::Idle();
    // Rejected records are reported, but they do not stop the pass: the others go on.
    if (rechazados.size() == 1)
        v_.mensaje(
            QStringLiteral("El Trabajador %1 no se puede traspasar porque su fecha alta/baja no es válida")
                .arg(rechazados.front()),
            forms::vbOKOnly);
    else if (!rechazados.isEmpty())
        v_.mensaje(
            QStringLiteral("Los trabajadores %1 no se pueden traspasar porque su fecha alta/baja no es "
                           "válida")
                .arg(lista(rechazados)),
            forms::vbOKOnly);
    // Tested only after staging, so the user also hears of rejected workers before the pass ends
    // here.
    if (!falta.isEmpty()) {
        v_.mensaje(falta, forms::vbOKOnly);
        return false;
    }
    return true;
}

// Leaves fijo on another record, so a caller cannot count on its position afterwards. A worker not
// on file gives an empty name.
QString PasoTrabajadores::nombreDe(const QString& Traba) {
    dao::Recordset& fijo = s_.tablaAbierta(ranuras::TrabajadoresFijo);
    fijo.setIndex(QStringLiteral("ICampo0"));
    fijo.Seek(QStringLiteral("="), Traba);
    if (fijo.NoMatch()) return {};
    QString ape1 = general::QuitaNulo(fijo.value(F::campo1));
    QString ape2 = general::QuitaNulo(fijo.value(F::campo2));
    QString nombre = general::QuitaNulo(fijo.value(F::campo3));
    return general::ComponeNombre(ape1, ape2, nombre);
}

// The company file's writes: the situations of the workers `sustituidos` removed, then each staged record in
// index order.
void PasoTrabajadores::empresa(const QStringList& sustituidos) {
    dao::Recordset& temp = s_.tablaAbierta(ranuras::Temp);
    dao::Recordset& fijo = s_.tablaAbierta(ranuras::TrabajadoresFijo);
    dao::Recordset& var = s_.tablaAbierta(ranuras::TrabajadoresVar);
    dao::Recordset& temp3 = s_.tablaAbierta(ranuras::Temp3);
    TrabajadoresTraspasados escritos;
    dao::inTransaction([&] {
        // Only the situations are deleted. The worker's row in TrabajadoresFijo stays and is
        // edited in place during the walk.
        for (const QString& Traba : sustituidos)
            s_.MiBD->Execute(QStringLiteral("delete * from trabajadoresvar where campo0 = ?"), {Traba});
        // Agrupacion compares each record with its predecessors, so it needs this order.
        // trabajadoresEnLaEmpresa() must use the same index, or the codes it lists would not match
        // those written here.
        temp.setIndex(QStringLiteral("ICampo1_2_3_23"));
        const long total = temp.RecordCount();
        // Leaves only the lambda: the totals below are still assigned, as zeros.
        if (total == 0) return;
        if (avance_) avance_(0, total);
        long hechos = 0;
        Agrupacion agrupacion(importa_);
        // The worker and hire date of the record before, and how many before it had both.
        struct {
            QString Traba, alta;
        } previo;
        int mismaAlta = 0;
        for (temp.MoveFirst(); !temp.Eof(); temp.MoveNext()) {
            const QString dos = general::QuitaNulo(temp.value(T::campo0));
            delRegistro(dos, [&] {
                const QString Traba = agrupacion.trabajador(temp);
                fijo.setIndex(QStringLiteral("ICampo0"));
                fijo.Seek(QStringLiteral("="), Traba);
                // True for the second record of a new worker as well, since the first one has
                // already added the row; this way a worker gets one fixed row however many records
                // he has.
                const bool existe = !fijo.NoMatch();
                dao::DBEngine::Idle();
                QString Situ;
                if (marcado(Trabajadores)) {
                    if (existe)
                        fijo.Edit();
                    else
                        fijo.AddNew();
                    GrabarDatosTraFijos(fijo, temp, Traba, origen_);
                    fijo.Update();
                    Situ = GrabarDatosTraVar(var, temp, Traba, origen_);
                    // A worker's records are one after the other.
                    if (hechos_.empty() || hechos_.back().trabajador.Traba != Traba) ++escritos.trabajadores;
                    // One for each record, against one for each worker above: records for 00012,
                    // 00012 and 00020 count 3 situations and 2 workers.
                    ++escritos.situaciones;
                } else if (existe) {
                    // Where the pass that took the employees put the record's rows, whatever is ticked now.
                    const QString alta = general::QuitaNulo(temp.value(T::campo23));
                    // Tells apart situations that share worker and hire date. Three records of one
                    // worker, two hired on the same day and the third later, give 0, 1 and 0.
                    mismaAlta = Traba == previo.Traba && alta == previo.alta ? mismaAlta + 1 : 0;
                    previo = {Traba, alta};
                    Situ = SituacionDelRegistro(var, temp, Traba, mismaAlta);
                } else {
                    // The record gets no entry in hechos_, so the later stages skip it too. The
                    // return leaves only the lambda, and the walk goes on.
                    faltan_ << dos;
                    return;
                }
                Hecho hecho{{dos, Traba, Situ}, {}};
                if (marcado(Incidencias)) {
                    v_.progreso(QStringLiteral("Traspasando Incidencias del trabajador  ") + Traba);
                    // Read after the update above, so a worker added by this same record is
                    // already found.
                    hecho.nombre = nombreDe(Traba);
                    const IncidenciasGrabadas grabadas = GrabaIncidenciasFijas(
                        s_.tablaAbierta(ranuras::TincidenciasIT), s_.tablaAbierta(ranuras::TincidenciasESP),
                        LeeTemp3(temp3, dos), Traba, hecho.nombre);
                    escritos.incidencias += grabadas.escritas;
                    omitidas_ << grabadas.omitidas;
                }
                hechos_.push_back(std::move(hecho));
            });
            // Skipped records count as well, so the progress reaches the total.
            if (avance_) avance_(++hechos, total);
        }
    });
    // Copied once the transaction has returned, so an exception leaves the totals at their former
    // values.
    traspasados_.trabajadores = escritos.trabajadores;
    traspasados_.situaciones = escritos.situaciones;
    traspasados_.incidencias = escritos.incidencias;
}

// The concepts the catalogue lacks, from every concept record that goes to a worker, in the pass's order.
void PasoTrabajadores::catalogo() {
    // The import adds nothing to the catalogue. For the migration this stage precedes anual(),
    // which hands ConceptosNOM to the writing of the variable incidents.
    if (!conceptos_ || importa_) return;
    dao::Recordset& temp3 = s_.tablaAbierta(ranuras::Temp3);
    std::vector<ConceptoDos> conceptos;
    for (const Hecho& h : hechos_)
        for (const FilaTemp3& f : LeeTemp3(temp3, h.trabajador.trabajadorDos))
            if (!f.concepto.isEmpty()) conceptos.push_back(ConceptoDeRegistro(f.concepto));
    dao::inTransaction([&] { AnadeConceptosQueFaltan(s_.tablaAbierta(ranuras::ConceptosNOM), conceptos); });
}

// Gives both origins one shape: the import's rows come from memory and the migration's from Temp3.
// A worker with no imported concepts gives an empty list, not an error.
std::vector<FilaTemp3> PasoTrabajadores::filasDe(const QString& trabajadorDos) {
    if (!importa_) return LeeTemp3(s_.tablaAbierta(ranuras::Temp3), trabajadorDos);
    const auto filas = conceptosImportados_.find(trabajadorDos);
    return filas == conceptosImportados_.end() ? std::vector<FilaTemp3>{} : filas->second;
}

// The company-year file's writes, record by record.
void PasoTrabajadores::anual() {
    // Needs both the tick and a callback: testing the std::function avoids calling an empty one,
    // which would throw.
    const bool historico = marcado(Historico) && historico_;
    if (!conceptos_ && !historico && !marcado(Incidencias)) return;
    // A lasting empty list, so that the choice further down yields a reference in both cases and
    // copies no vector.
    static const std::vector<RegistroDos> ninguna;
    // Set once for the whole loop, before the pay rows are written.
    if (conceptos_ && !importa_)
        s_.tablaAbierta(ranuras::ConTrabajadorPagas).setIndex(QStringLiteral("ICampo0_1_2"));
    int conceptos = 0, incidencias = 0;
    dao::inTransaction([&] {
        for (const Hecho& h : hechos_) {
            const TrabajadorTraspasado& t = h.trabajador;
            delRegistro(t.trabajadorDos, [&] {
                const std::vector<FilaTemp3> filas = filasDe(t.trabajadorDos);
                if (conceptos_) {
                    // Stays empty for the import, which therefore passes no progress action.
                    std::function<void()> progreso;
                    if (!importa_)
                        progreso = [&] {
                            v_.progreso(QStringLiteral("Traspasando convenios del trabajador  ") + t.Traba);
                        };
                    conceptos += GrabarDatosConceptos(s_.tablaAbierta(ranuras::ConTrabajadorConceptos), filas,
                                                      t.Traba, t.Situ, origen_, progreso);
                }
                if (conceptos_ && !importa_) {
                    // The call is made even when the worker has no pay records, with the empty
                    // list.
                    const auto pagas = pagas_.find(t.trabajadorDos);
                    GrabarDatosPagas(s_.tablaAbierta(ranuras::ConTrabajadorPagas),
                                     pagas == pagas_.end() ? ninguna : pagas->second, t.trabajadorDos,
                                     t.Traba, t.Situ);
                }
                if (historico) historico_(s_, filas, t);
                // The name was looked up in empresa() under this same tick, so it has been filled
                // by now.
                if (marcado(Incidencias))
                    incidencias += GrabaIncidenciasVariables(s_.tablaAbierta(ranuras::TIncidenciasVar),
                                                             s_.tablaAbierta(ranuras::ConceptosNOM), filas,
                                                             t.Traba, t.Situ, h.nombre, p_.anio);
            });
        }
    });
    // The concepts are assigned but the incidents are added, because empresa() has already stored
    // the fixed ones: 4 fixed and 3 variable make 7.
    traspasados_.conceptos = conceptos;
    traspasados_.incidencias += incidencias;
}

void PasoTrabajadores::avisos() {
    // Both warnings come after the writes and only inform; nothing is undone because of them.
    if (!faltan_.isEmpty())
        v_.mensaje(
            QStringLiteral("No se han traspasado los datos de los trabajadores D.O.S. %1: no están en la "
                           "empresa. Traspase antes los trabajadores.")
                .arg(lista(faltan_)),
            forms::vbExclamation);
    if (!omitidas_.isEmpty())
        v_.mensaje(QStringLiteral("No se han traspasado estas incidencias, cuyas fechas no son válidas: %1")
                       .arg(omitidas_.join(QStringLiteral("; "))),
                   forms::vbExclamation);
}

// The workers the staged records go to that the company already has, each once, in the walk's order.
QStringList PasoTrabajadores::trabajadoresEnLaEmpresa() {
    dao::Recordset& temp = s_.tablaAbierta(ranuras::Temp);
    dao::Recordset& fijo = s_.tablaAbierta(ranuras::TrabajadoresFijo);
    dao::Recordset& var = s_.tablaAbierta(ranuras::TrabajadoresVar);
    fijo.setIndex(QStringLiteral("ICampo0"));
    temp.setIndex(QStringLiteral("ICampo1_2_3_23"));
    // A fresh grouping over the same order gives the codes that empresa() will assign later,
    // before anything has been written.
    Agrupacion agrupacion(importa_);
    QStringList enLaEmpresa;
    // MoveFirst raises an error on an empty recordset, so this case has to leave first.
    if (temp.RecordCount() == 0) return enLaEmpresa;
    QString previo;
    for (temp.MoveFirst(); !temp.Eof(); temp.MoveNext()) {
        // A worker's records are one after the other.
        const QString Traba = agrupacion.trabajador(temp);
        // Comparing with the previous code alone is enough to list each worker once, since equal
        // codes are adjacent.
        if (Traba == previo) continue;
        previo = Traba;
        fijo.Seek(QStringLiteral("="), Traba);
        // Situations without a fixed row also count, so that they are named in the question and
        // deleted before the new ones are written.
        if (!fijo.NoMatch() || TieneSituaciones(var, Traba)) enLaEmpresa << Traba;
    }
    dao::DBEngine::Idle();
    return enLaEmpresa;
}

// The question before the workers on file that the file brings are written over: true to go on.
bool PasoTrabajadores::sustituye(const QStringList& trabajadores) {
    // With nobody to replace there is nothing to ask, and the pass goes on.
    if (trabajadores.isEmpty()) return true;
    return v_.mensaje(
               QStringLiteral("Atencion: Existen trabajadores dados de alta para esta empresa ¿desea "
                              "sobreescribirlos?\nSe sustituirán los datos y las situaciones de los "
                              "trabajadores que trae el fichero: %1. Los demás trabajadores de la empresa "
                              "no cambian.")
                   .arg(ListaCorta(trabajadores)),
               forms::vbYesNo) == forms::vbYes;
}

TrabajadoresTraspasados PasoTrabajadores::corre() {
    // The result for a pass that ends early, by a failed check or by a No from the user; its flag
    // tells the caller that nothing was taken over.
    TrabajadoresTraspasados detenido;
    detenido.detenido = true;
    if (!escenifica()) return detenido;
    // An import with no record to take asks nothing and changes nothing.
    if (importa_ && s_.tablaAbierta(ranuras::Temp).RecordCount() == 0) return traspasados_;
    QStringList sustituidos;
    // With the company group ticked as well, no question is put here and the list stays empty, so
    // empresa() deletes no situations.
    if (marcado(Trabajadores) && !marcado(Empresas)) {
        sustituidos = trabajadoresEnLaEmpresa();
        if (!sustituye(sustituidos)) return detenido;
    }
    // The order is fixed: this call fills hechos_, which the next two read.
    empresa(sustituidos);
    catalogo();
    anual();
    // Clears the progress text before the closing warnings appear.
    v_.progreso(QString());
    avisos();
    return traspasados_;
}

// The pass with the busy pointer on, off on every way out.
template <class Paso> void conReloj(VentanaPaso& ventana, Paso&& paso) {
    ventana.reloj(true);
    try {
        paso();
    } catch (...) {
        // The bare throw keeps the exception's type, so the import's handler for rt::Error still
        // catches it.
        ventana.reloj(false);
        throw;
    }
    ventana.reloj(false);
}

} // namespace

// A total of zero gives no line, so a run that took nothing gives an empty list.
QStringList TrabajadoresTraspasados::lineas() const {
    QStringList lineas;
    if (trabajadores > 0)
        lineas << QStringLiteral("Trabajadores: %1, con %2.")
                      .arg(trabajadores)
                      .arg(general::Cuenta(situaciones, QStringLiteral("situación"),
                                           QStringLiteral("situaciones")));
    if (conceptos > 0)
        lineas << QStringLiteral("Convenios de los trabajadores: %1.")
                      .arg(general::Cuenta(conceptos, QStringLiteral("línea"), QStringLiteral("líneas")));
    if (incidencias > 0) lineas << QStringLiteral("Incidencias: %1.").arg(incidencias);
    return lineas;
}

// Shows no closing message of its own: the caller gets the totals, or the exception, with the busy
// pointer already off.
TrabajadoresTraspasados TraspasaTrabajadores(store::Sesion& sesion, const CarpetaDos& carpeta,
                                             const PeticionTraspaso& peticion, VentanaTraspaso& ventana,
                                             const TraspasoHistorico& historico) {
    TrabajadoresTraspasados traspasados;
    conReloj(ventana, [&] {
        traspasados =
            PasoTrabajadores(sesion, carpeta, peticion, ventana, Origen::Traspaso, historico).corre();
    });
    return traspasados;
}

namespace {

// What the import says of an employee file it cannot find: the folder, and why it is not there to read.
QString sinFichero(const CarpetaDos& programa, const FicheroDos& fichero) {
    // Checked from the outside in, so the message names the first obstacle. A folder needs the
    // execute permission as well as the read one, because on Unix systems its files cannot be
    // reached without it.
    const QFileInfo carpeta(programa.carpeta());
    if (!carpeta.isDir())
        return QStringLiteral("No existe la carpeta %1: no se ha importado ningún trabajador.")
            .arg(programa.carpeta());
    if (!carpeta.isReadable() || !carpeta.isExecutable())
        return QStringLiteral(
                   "No se puede leer la carpeta %1 (no tiene permiso de lectura): no se ha importado "
                   "ningún trabajador.")
            .arg(programa.carpeta());
    return QStringLiteral("No existe el fichero %1 en la carpeta %2: no se ha importado ningún trabajador.")
        .arg(fichero.nombre, programa.carpeta());
}

} // namespace

// Source and target are both the active company, so its code serves to find the file and to write
// the rows.
void TraspaTrabajadores(store::Sesion& sesion, const CarpetaDos& programa, VentanaPaso& ventana,
                        const Avance& avance) {
    const QString codigo = records::empresa_activa::Codigo.lee(sesion.RegEmpresaActiva);
    const QString anio = records::empresa_activa::Anio.lee(sesion.RegEmpresaActiva);
    const FicheroDos fichero = TrabajadoresImportacion(codigo);
    // Comes before the pass is built, so a missing file leaves the staging tables as they were.
    if (!programa.existe(fichero)) {
        ventana.mensaje(sinFichero(programa, fichero), forms::vbExclamation);
        return;
    }
    PeticionTraspaso peticion{codigo, codigo, anio, {}};
    // The company group stays unticked, which is why an import asks before it writes over workers
    // already on file.
    peticion.grupos[Trabajadores] = peticion.grupos[ConveniosTrabajadores] = true;
    TrabajadoresTraspasados traspasados;
    try {
        conReloj(ventana, [&] {
            traspasados =
                PasoTrabajadores(sesion, programa, peticion, ventana, Origen::Importacion, {}, avance)
                    .corre();
        });
    } catch (const rt::Error& error) {
        // Rethrown with the data folder passed along; the busy pointer is off by then, since
        // conReloj has already unwound.
        throw ConCarpetaDeDatos(error, sesion.RutaDatos);
    }
    // The reason was shown during the pass, or the user answered No, so no closing message
    // follows.
    if (traspasados.detenido) return;
    FinTraspaso fin{QStringLiteral("Importación terminada"),
                    QStringLiteral("Importación incompleta"),
                    sesion.RutaDatos,
                    traspasados.lineas(),
                    programa.faltas(),
                    programa.cambios(),
                    {}};
    // Looked up only when at least one worker was written; otherwise the field stays empty.
    if (traspasados.trabajadores > 0) fin.centro = AvisoSinCentro(sesion, codigo, anio, true);
    ventana.mensaje(fin.texto(), fin.estilo());
}

} // namespace traspaso
