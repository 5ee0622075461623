/*
 * Sets up the library's shared module state for a test and gives access to it: tables go into
 * slots and are read back in index order, windows are opened over the same state, and data files
 * are written and read in the temporary folder. The free functions build a layout record and read
 * a window's boxes and focus.
 */
#include "entorno_basteo.h"

#include "store/schema/slot_map.h"

#include "platform/runtime/dates.h"

#include <QFile>

namespace basteo::prueba {

EntornoBasteo::EntornoBasteo() {
    // The reset has to come first: done later, it would wipe the folders, year and date set below.
    moduloBasteo() = {};
    estado().RutaPrograma = programa.programFolder();
    estado().RutaDatos = programa.dataFolder();
    estado().AnioTrabajo = QStringLiteral("01");
    estado().FechaTrabajo = rt::DateSerial(2001, 3, 15);
    testkit::setCompany(estado(), {.codigo = "00001",
                                   .nombre = "Talleres Zubiri, S.L.",
                                   .anio = "01",
                                   .fecha = "15/03/01",
                                   .imputacion = {},
                                   .cambioEuro = "166,386"});
    for (ranuras::Ranura r : {ranuras::EntidadesACC, ranuras::Epigrafes, ranuras::FPago, ranuras::Secciones,
                              ranuras::Centros, ranuras::Clausulas, ranuras::ListadosNOM})
        tabla(r, {});
}

// A destructor's body runs before the members are destroyed, so programa still keeps the folder at
// this point.
EntornoBasteo::~EntornoBasteo() {
    // The tables go before their folder does.
    moduloBasteo() = {};
}

void EntornoBasteo::tabla(ranuras::Ranura ranura, const testkit::Rows& filas) {
    testkit::putTable(estado(), ranura, filas);
}

std::vector<QStringList> EntornoBasteo::filas(ranuras::Ranura ranura, int campos) {
    // The slot must already hold a table, since the pointer is dereferenced unchecked; the index
    // chosen next stays set on that shared table.
    dao::Recordset& t = *estado().tabla(ranura);
    t.setIndex(schema::slotMapEntry(ranura)->index);
    return testkit::rowsOf(t, campos);
}

QStringList EntornoBasteo::codigos(ranuras::Ranura ranura) {
    QStringList lista;
    for (const QStringList& fila : filas(ranura, 1)) lista << fila[0];
    return lista;
}

std::unique_ptr<VentanaMaestra> EntornoBasteo::abre(const FichaMaestra& ficha) {
    auto ventana = std::make_unique<VentanaMaestra>(ficha, sesion);
    ventana->Show();
    return ventana;
}

void EntornoBasteo::escribeDatos(const QString& nombre, const QByteArray& bytes) {
    QFile fichero(programa.dataFolder() + nombre);
    // On failure this leaves only this function, with the test marked as failed; the caller still
    // continues.
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(bytes);
}

QByteArray EntornoBasteo::leeDatos(const QString& nombre) const {
    QFile fichero(programa.dataFolder() + nombre);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

QByteArray registroParametros(const QString& texto, int longitudRegistro) {
    QByteArray bytes;
    // A text of 300 characters (0x012C) gives the bytes 2C 01. Latin-1 takes one byte per
    // character, so the count also holds for accented text.
    bytes.append(char(texto.size() & 0xFF));
    bytes.append(char(texto.size() >> 8));
    bytes.append(texto.toLatin1());
    // Padding only lengthens: a text of 5 in a record of 20 gets 13 blanks, while one that is too
    // long is not cut.
    return bytes.leftJustified(longitudRegistro, ' ');
}

QStringList cajas(const forms::Ventana& v, int n) {
    QStringList textos;
    for (int i = 1; i <= n; ++i) textos << testkit::boxText(v, i);
    return textos;
}

bool enfocada(const forms::Ventana& v, int caja) {
    return v.ActiveControl() == &v.control("Text1", caja);
}

} // namespace basteo::prueba
