/*
 * Carries last year's rows into the working year's tables through the recordsets an
 * AnfitrionTraspaso hands out. Traspasa runs copiaTabla once for each asked year table, and
 * TraspasarCentros then runs it for each company in the range. A copy reads from a file opened in
 * the host's own slots and writes to a recordset the host supplies. ResultadoTraspaso is filled in
 * as the run advances, so after an error its fields still tell where it stopped, and
 * resumenInterrupcion turns them into text.
 */
#include "traspaso_anual.h"

#include "store/schema/campos.h"

#include "platform/dao/engine.h"
#include "platform/dao/transaction.h"
#include "platform/files/path_lookup.h"

#include <QFileInfo>

namespace settings {
namespace {

// The file of `nombre` in the data folder, found without regard to case; empty when it is missing.
QString ficheroExistente(const QString& rutaDatos, const QString& nombre) {
    // A folder of that name also counts as missing, because isFile is false for it.
    const QString ruta = files::findPath(rutaDatos + nombre);
    return QFileInfo(ruta).isFile() ? ruta : QString();
}

// Fields are paired by position, not by name, and the count comes from `destino`, so `origen`
// needs at least as many fields in the same order.
void copiaFila(dao::Recordset& origen, dao::Recordset& destino) {
    const int campos = destino.Fields().Count();
    for (int i = 0; i < campos; ++i) destino.setValue(i, origen.value(i));
}

// Copies one table; false when last year's file is missing and the user has been told. One routine for the
// rows of tablasTraspaso: TraspasarContratos, TraspasarIrpf, TraspasarIrpfEuros, TraspasarCotizacion,
// TraspasarCotizacionEuros, and each company's centres in TraspasarCentros.
bool copiaTabla(const DefinicionTraspaso& def, const QString& fichero, const QString& empresa,
                AnfitrionTraspaso& anfitrion) {
    const QString anio = anfitrion.anioTrabajo();
    const QString ruta = ficheroExistente(anfitrion.rutaDatos(), fichero);
    if (ruta.isEmpty()) {
        anfitrion.aviso(QString::fromUtf8(def.faltaOrigen) + anioAnterior(anio));
        return false;
    }
    std::shared_ptr<dao::Recordset>& origen = anfitrion.tablaOrigen();
    origen.reset(); // never left over the previous copy's table once its database is replaced
    std::shared_ptr<dao::Database>& base = anfitrion.baseOrigen();
    base = dao::DBEngine::OpenDatabase(ruta);
    origen = base->OpenRecordset(QString::fromLatin1(def.nombre), dao::dbOpenTable);
    origen->setIndex(QString::fromLatin1(def.indice));
    const std::shared_ptr<dao::Recordset> destino = anfitrion.destino(def.tabla, empresa);
    if (!destino && def.tabla != TablaTraspaso::Centros) rt::raise(91);
    if (!destino) {
        anfitrion.aviso(QStringLiteral("No existe la base de datos del año ") + anio +
                        QStringLiteral(" de la empresa ") + empresa);
        return false;
    }

    anfitrion.empieza(QString::fromLatin1(def.rotulo), origen->RecordCount());
    long filas = 0;
    try {
        // A table is copied in one transaction: a run that stops leaves it whole or as it was.
        dao::inTransaction([&] {
            // DAO raises an error on MoveFirst when there are no rows, so an empty table goes
            // straight to the Eof test.
            if (origen->RecordCount() > 0) origen->MoveFirst();
            for (; !origen->Eof(); origen->MoveNext()) {
                std::vector<rt::Variant> clave;
                // The key is read from the leading fields of the row: two for Contratos, field 0
                // alone for the other tables. Seek needs the values in the order of the index set
                // on `destino`.
                for (int i = 0; i < def.claves; ++i) clave.push_back(origen->value(i));
                destino->Seek(QStringLiteral("="), clave);
                dao::DBEngine::Idle();
                const bool existe = !destino->NoMatch();
                // A Contratos or Centros row already present is kept as it is; an IRPF row with
                // the same key has its fields replaced.
                if (!existe || def.sobrescribe) {
                    existe ? destino->Edit() : destino->AddNew();
                    copiaFila(*origen, *destino);
                    destino->Update();
                    dao::DBEngine::Idle();
                }
                // Kept rows count too, so the bar reaches the RecordCount given to empieza.
                anfitrion.avanza(++filas);
            }
        });
    } catch (...) {
        // An error between Edit or AddNew and Update leaves a row pending in the host's recordset,
        // so it is dropped here. termina then closes what empieza began before the error goes on
        // to the caller.
        if (destino->EditMode() != dao::dbEditNone) destino->CancelUpdate();
        anfitrion.termina();
        throw;
    }
    anfitrion.termina();
    return true;
}

void TraspasarCentros(const PeticionTraspaso& peticion, AnfitrionTraspaso& anfitrion,
                      ResultadoTraspaso& resultado) {
    const std::shared_ptr<dao::Recordset> empresas = anfitrion.empresas();
    if (!empresas || empresas->RecordCount() == 0) return;
    empresas->Seek(QStringLiteral(">="), peticion.desde);
    if (empresas->NoMatch()) return;
    const DefinicionTraspaso& centros = definicion(TablaTraspaso::Centros);
    for (; !empresas->Eof(); empresas->MoveNext()) {
        const QString codigo = empresas->value(campos::Empresas::campo0).toString();
        // Text order matches number order only because the codes have equal length: "00009" comes
        // before "00010", whereas "9" would come after "10".
        if (codigo >= peticion.desde && codigo <= peticion.hasta) {
            // Cleared only when copiaTabla returns, so an exception leaves the code of the
            // unfinished company here for resumenInterrupcion.
            resultado.empresaEnCurso = codigo;
            if (copiaTabla(centros, ficheroEmpresaAnio(codigo, anioAnterior(anfitrion.anioTrabajo())), codigo,
                           anfitrion))
                resultado.empresasHechas << codigo;
            resultado.empresaEnCurso.clear();
        }
        dao::DBEngine::Idle();
    }
}

} // namespace

QString resumenInterrupcion(const ResultadoTraspaso& resultado) {
    QStringList lineas{QStringLiteral("Traspaso interrumpido.")};
    QStringList tablas;
    for (const DefinicionTraspaso& def : tablasTraspaso())
        if (def.tabla != TablaTraspaso::Centros && resultado.hechas.count(def.tabla))
            tablas << QString::fromLatin1(def.nombre);
    if (!tablas.isEmpty())
        lineas << QStringLiteral("Tablas traspasadas: ") + tablas.join(QStringLiteral(", ")) + '.';
    if (resultado.enCurso == TablaTraspaso::Centros) {
        lineas << (resultado.empresasHechas.isEmpty()
                       ? QStringLiteral("No se ha traspasado el centro de ninguna empresa.")
                       : QStringLiteral("Centros traspasados de las empresas: ") +
                             resultado.empresasHechas.join(QStringLiteral(", ")) + '.');
        if (!resultado.empresaEnCurso.isEmpty())
            lineas << QStringLiteral("Sin completar: empresa ") + resultado.empresaEnCurso + '.';
    }
    return lineas.join('\n');
}

ResultadoTraspaso Traspasa(const PeticionTraspaso& peticion, AnfitrionTraspaso& anfitrion) {
    ResultadoTraspaso resultado;
    try {
        for (const DefinicionTraspaso& def : tablasTraspaso()) {
            if (def.tabla == TablaTraspaso::Centros || !peticion.tablas.count(def.tabla)) continue;
            resultado.enCurso = def.tabla;
            if (copiaTabla(def, ficheroAnualAnterior(anfitrion.anioTrabajo()), QString(), anfitrion))
                resultado.hechas.insert(def.tabla);
        }
        if (peticion.tablas.count(TablaTraspaso::Centros)) {
            resultado.enCurso = TablaTraspaso::Centros;
            TraspasarCentros(peticion, anfitrion, resultado);
            resultado.hechas.insert(TablaTraspaso::Centros);
        }
        // Reached only when nothing was thrown; after an error enCurso keeps the table that was
        // being copied.
        resultado.enCurso.reset();
    } catch (const rt::Error& error) {
        resultado.error = error;
    }
    return resultado;
}

} // namespace settings
