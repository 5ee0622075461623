#include "employees/datos/transfiere_conceptos.h"

#include "general/core/bas_general.h"
#include "platform/dao/transaction.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

namespace obrant {
namespace {

namespace C = campos::ConTrabajadorConceptos;
namespace G = campos::ConTrabajadorPagas;

constexpr int UsoNoValidoDeNull = 94;

// "dd/mm/yy": the month is characters 4 and 5, the year the last two.
QString mesDe(const QString& fecha) {
    return rt::Mid(fecha, 4, 2);
}
QString anioDe(const QString& fecha) {
    return rt::Right(fecha, 2);
}

bool existe(const QString& ruta) {
    return schema::databaseExists(ruta);
}

const QString kConceptos = QStringLiteral("ConTrabajadorConceptos");
const QString kPagas = QStringLiteral("ConTrabajadorPagas");

// Which lines go where: the previous situation's in the month it ended, the new one's in the month it starts.
struct Transferencia {
    QString trabajador;
    QString anterior;
    QString nueva;
    QString mesOrigen;
    QString mesDestino;

    // The source lines of one table, up to its field `ultimoCampo`, copied unless the destination holds
    // one for the new situation already; `soloPrimera` for the table that holds one row per key.
    void copia(const QString& nombre, int ultimoCampo, bool soloPrimera, dao::Database& origen,
               dao::Database& destino) const {
        auto tabla = destino.OpenRecordset(nombre, dao::dbOpenTable);
        tabla->setIndex(QStringLiteral("ICampo0_1_2"));
        tabla->Seek(QStringLiteral("="), mesDestino, trabajador, nueva);
        if (!tabla->NoMatch()) return;
        auto filas = origen.OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE campo0 = ? AND campo1 = ? AND campo2 = ?").arg(nombre),
            dao::dbOpenSnapshot, {mesOrigen, trabajador, anterior});
        for (; !filas->Eof(); filas->MoveNext()) {
            tabla->AddNew();
            tabla->setValue(C::campo0, mesDestino);
            tabla->setValue(C::campo1, filas->value(C::campo1));
            tabla->setValue(C::campo2, nueva);
            for (int campo = C::campo3; campo <= ultimoCampo; ++campo)
                tabla->setValue(campo, filas->value(campo));
            tabla->Update();
            if (soloPrimera) break;
        }
    }
};

void transfiere(const store::Sesion& sesion, const QString& trabajador, const QString& situacionNueva,
                const QString& fechaInicio) {
    const store::EmpresaActiva empresa = sesion.empresa();
    const QString anioDestino = anioDe(fechaInicio);
    const auto activa =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, schema::DatabaseKind::CompanyYear));
    // The copies go into the start year's database, the active year's when the start year has none.
    std::shared_ptr<dao::Database> destino = activa;
    const QString rutaDestino =
        schema::databasePath(sesion, schema::DatabaseKind::CompanyYear, empresa.codigo, anioDestino);
    if (anioDestino != empresa.anio && existe(rutaDestino))
        destino = dao::DBEngine::OpenDatabase(rutaDestino);

    dao::Recordset& ranura = sesion.tablaAbierta(ranuras::TrabajadoresVar);
    if (ranura.RecordCount() == 0) return;
    // A copy of the shared table, so that the window's table keeps its index and its row.
    const auto situaciones = ranura.Clone();
    situaciones->setIndex(QStringLiteral("ICampo0_1"));
    const QString anterior = rt::Format(general::ConvierteNumero(situacionNueva) - 1, QStringLiteral("000;"));
    situaciones->Seek(QStringLiteral("="), trabajador, anterior);
    if (situaciones->NoMatch()) return;
    const rt::Variant fin = situaciones->value(campos::TrabajadoresVar::campo4);
    if (fin.isNull()) rt::raise(UsoNoValidoDeNull);
    const QString finTexto = rt::Format(fin, QStringLiteral("dd/mm/yy"));

    std::shared_ptr<dao::Database> origen = activa;
    if (anioDe(finTexto) != empresa.anio) {
        const QString rutaOrigen =
            schema::databasePath(sesion, schema::DatabaseKind::CompanyYear, empresa.codigo, anioDe(finTexto));
        if (!existe(rutaOrigen)) return;
        origen = dao::DBEngine::OpenDatabase(rutaOrigen);
    }

    const Transferencia t{trabajador, anterior, situacionNueva, mesDe(finTexto), mesDe(fechaInicio)};
    dao::inTransaction([&] {
        t.copia(kConceptos, C::campo19, false, *origen, *destino);
        t.copia(kPagas, G::campo110, true, *origen, *destino);
    });
}

} // namespace

void TransfiereConceptos(const store::Sesion& sesion, const QString& trabajador,
                         const QString& situacionNueva, const QString& fechaInicio) {
    try {
        transfiere(sesion, trabajador, situacionNueva, fechaInicio);
    } catch (const rt::Error& error) {
        sesion.muestraError(error);
    }
}

} // namespace obrant
