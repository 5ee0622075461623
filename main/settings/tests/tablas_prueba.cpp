/*
 * Builds small DAO tables from rows of text and reads them back in the same form, so that tests
 * can compare whole tables.
 */
#include "tablas_prueba.h"

namespace settings {

std::shared_ptr<dao::Recordset> creaTabla(dao::Database& base, const QString& nombre, int campos,
                                          const QString& indice, int claves, const Filas& filas) {
    auto tabla = base.CreateTableDef(nombre);
    for (int i = 0; i < campos; ++i) {
        dao::Field campo = tabla->CreateField(QStringLiteral("campo%1").arg(i), dao::dbText, 60);
        // DAO text fields refuse an empty string unless this is set, and test rows may hold one.
        campo.setAllowZeroLength(true);
        tabla->Fields().Append(campo);
    }
    base.TableDefs().Append(tabla);
    auto index = tabla->CreateIndex(indice);
    index->setPrimary(true);
    for (int k = 0; k < claves; ++k)
        index->Fields().Append(index->CreateField(QStringLiteral("campo%1").arg(k)));
    tabla->Indexes().Append(index);
    auto rs = base.OpenRecordset(nombre, dao::dbOpenTable);
    for (const QStringList& fila : filas) {
        rs->AddNew();
        for (int i = 0; i < fila.size(); ++i) rs->setValue(i, fila[i]);
        rs->Update();
    }
    // The current index gives a table-type recordset its order, which is the order contenido
    // walks.
    rs->setIndex(indice);
    return rs;
}

Filas contenido(dao::Recordset& tabla) {
    Filas filas;
    // MoveFirst raises an error in DAO when there are no rows, so an empty table returns before
    // it.
    if (tabla.RecordCount() == 0) return filas;
    for (tabla.MoveFirst(); !tabla.Eof(); tabla.MoveNext()) {
        QStringList fila;
        for (int i = 0; i < tabla.Fields().Count(); ++i) fila << tabla.value(i).toString();
        filas.push_back(fila);
    }
    return filas;
}

} // namespace settings
