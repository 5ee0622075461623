/*
 * Builds the state the company tests run on: rows for the companies tables, put into the slots of
 * the shared module state over a temporary program folder. The base fixture clears that state,
 * points it at the folder and fills three slots with empty tables. The window fixture then puts
 * its sample rows into the same slots, which works because the base constructor runs first. Tests
 * read results back through the slots or by listing the data folder.
 */
#include "entorno_firmex.h"

#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"

#include <QDir>
#include <QFile>

namespace firmex::prueba {

namespace E = campos::Empresas;
namespace N = campos::EmpresasNom;

testkit::Row empresa(const QString& codigo, const QString& nombre, const QString& nif,
                     const QString& delegacion) {
    // The full width is allotted at once because fields are assigned by index, here and later by
    // the window fixture for campo16, campo39 and campo40.
    testkit::Row fila(41, QString());
    fila[E::campo0] = codigo;
    fila[E::campo1] = delegacion;
    fila[E::campo4] = nif;
    fila[E::campo5] = nombre;
    return fila;
}

testkit::Row nominas(const QString& codigo, const QString& moneda, const QString& tipo,
                     const QString& convenio) {
    testkit::Row fila(15, QString());
    fila[N::campo0] = codigo;
    fila[N::campo1] = tipo;
    fila[N::campo2] = convenio;
    fila[N::campo13] = QStringLiteral("1");
    fila[N::campo14] = moneda;
    return fila;
}

EntornoFirmex::EntornoFirmex() {
    // Drops whatever an earlier test left in the shared state, so it has to come before the paths
    // and tables set below.
    moduloFirmex() = {};
    estado().RutaPrograma = programa.programFolder();
    estado().RutaDatos = programa.dataFolder();
    tabla(ranuras::Empresas, {});
    tabla(ranuras::EmpresasNom, {});
    tabla(ranuras::NIFS, {});
}

EntornoFirmex::~EntornoFirmex() {
    // The tables go before their folder does.
    moduloFirmex() = {};
}

void EntornoFirmex::tabla(ranuras::Ranura ranura, const testkit::Rows& filas) {
    testkit::putTable(estado(), ranura, filas);
}

void EntornoFirmex::activa(const QString& codigo, const QString& anio) {
    records::empresa_activa::Codigo.graba(estado().RegEmpresaActiva, codigo);
    records::empresa_activa::Anio.graba(estado().RegEmpresaActiva, anio);
}

// The slot is dereferenced directly, so it must already hold a table.
std::vector<QStringList> EntornoFirmex::filas(ranuras::Ranura ranura, int campos) {
    return testkit::rowsOf(*estado().tabla(ranura), campos);
}

void EntornoFirmex::fichero(const QString& nombre) {
    QFile f(programa.dataFolder() + nombre);
    // Opening for writing creates the file, or empties one already there; it closes when f goes
    // out of scope. A failed ASSERT ends this method only, not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nombre.toStdString();
}

QStringList EntornoFirmex::datos() const {
    QStringList lista = QDir(programa.dataFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Drops the companies database, names without a 0, names beginning with IMPM, and
    // NOM00997.DAT. The first comparison ignores case; the others are exact.
    lista.removeIf([](const QString& nombre) {
        return nombre.compare("EMPRESAS.MDB", Qt::CaseInsensitive) == 0 || !nombre.contains(u'0') ||
               nombre.startsWith("IMPM") || nombre == "NOM00997.DAT";
    });
    return lista;
}

EntornoVentana::EntornoVentana() {
    testkit::Row gamma = empresa("00003", "Gamma, S.L.", "B31000003", "Navarra");
    gamma[E::campo16] = "2100";
    gamma[E::campo39] = "3";
    gamma[E::campo40] = "1";
    tabla(ranuras::Empresas,
          {gamma, empresa("00012", "Doce, S.A.", "A31000012", "Guipuzcoa"), empresa("00020", "Veinte")});
    tabla(ranuras::EmpresasNom, {nominas("00003", "E", "9", "0000042"), nominas("00012", "P", "6")});
    tabla(ranuras::NIFS,
          {{"B31000094", "Registrada, S.L.", "AV", "Carlos III", "12", "31002", "Pamplona", "Navarra"}});
}

std::unique_ptr<EmpMa01> EntornoVentana::abre() {
    auto ventana = std::make_unique<EmpMa01>(sesion);
    ventana->Show();
    return ventana;
}

bool EntornoVentana::opcion(const EmpMa01& v, const QString& nombre, int indice) {
    return v.control(nombre, indice).prop("Value").toBool();
}

QStringList EntornoVentana::codigos(ranuras::Ranura ranura) {
    QStringList lista;
    for (const QStringList& fila : filas(ranura, 1)) lista << fila[0];
    return lista;
}

} // namespace firmex::prueba
