#include "migration/dos/pagas_dos.h"

#include "migration/dos/convenios_dos.h"
#include "migration/dos/empresas_dos.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "store/session/sesion.h"

#include "platform/dao/transaction.h"
#include "platform/runtime/text.h"

#include <array>

namespace traspaso {
namespace {

namespace PG = campos::ConGeneralPagas;
namespace PT = campos::ConTrabajadorPagas;

const QString Igual = QStringLiteral("=");
constexpr int LargoNombreConvenio = 25;

// One element of the block: its offset from the block's first character, its width and whether it is
// trimmed.
struct Elemento {
    int desplazamiento;
    int ancho;
    bool recortado;
};

// The elements in the order of their fields.
std::array<Elemento, CamposPagas> elementos() {
    std::array<Elemento, CamposPagas> e{};
    int i = 0;
    for (int k = 0; k < 8; ++k) {
        const int paga = 32 * k;
        e[i++] = {paga, 2, false};      // month of payment
        e[i++] = {paga + 2, 20, false}; // title
        e[i++] = {paga + 22, 4, true};  // start day and month
        e[i++] = {paga + 26, 1, false}; // year of the start, previous or current
        e[i++] = {paga + 27, 4, false}; // end day and month
        e[i++] = {paga + 31, 1, false}; // year of the end
    }
    for (int j = 0; j < 10; ++j) {
        e[i++] = {256 + 10 * j, 2, true}; // seniority years
        e[i++] = {258 + 10 * j, 7, true}; // seniority value
    }
    for (const int tabla : {357, 437}) // sick leave, then accident
        for (int r = 0; r < 10; ++r) {
            e[i++] = {tabla + 8 * r, 5, true};     // percentage
            e[i++] = {tabla + 8 * r + 5, 3, true}; // day
        }
    return e;
}

// Stands the table on the row of the key, editing it, or starts a new one.
void editaOAnade(dao::Recordset& tabla, const std::vector<rt::Variant>& clave) {
    tabla.Seek(Igual, clave);
    if (tabla.NoMatch())
        tabla.AddNew();
    else
        tabla.Edit();
}

// The agreement's name into each of its lines, in one statement: walking the lines of a key on the table
// reads the rows again after each write.
void nombraLineas(dao::Database& base, const QString& tabla, const QString& clave, const QString& nombre) {
    base.Execute(QStringLiteral("UPDATE %1 SET campo1 = ? WHERE campo0 = ?").arg(tabla),
                 {nombre.left(LargoNombreConvenio), clave});
}

// One agreement's extra-pay record, on its key, and its name into its lines.
void escribeConvenio(dao::Recordset& pagas, dao::Database& base, const QString& conceptos,
                     const QString& clave, const QString& nombre, const RegistroDos& registro, int inicio) {
    nombraLineas(base, conceptos, clave, nombre);
    editaOAnade(pagas, {clave});
    pagas.setValue(PG::campo0, clave);
    EscribePagas(pagas, registro, inicio, PG::campo1);
    pagas.Update();
}

} // namespace

FicheroDos PagasTrabajador(const QString& codigoDos) {
    return {QStringLiteral("Pag") + codigoDos + QStringLiteral(".asc"), 1041, 1041, 522};
}

void EscribePagas(dao::Recordset& fila, const RegistroDos& registro, int inicio, int primerCampo) {
    static const std::array<Elemento, CamposPagas> bloque = elementos();
    for (int i = 0; i < CamposPagas; ++i) {
        const Elemento& e = bloque[i];
        const QString texto = registro.texto(inicio + e.desplazamiento, e.ancho);
        fila.setValue(primerCampo + i, e.recortado ? rt::Trim(texto) : texto);
    }
}

void TraspasaPagGen(store::Sesion& sesion, const CarpetaDos& carpeta) {
    constexpr Posicion Convenio{1, 3};
    constexpr Posicion Nombre{4, 33};
    constexpr int Inicio = 34;
    const std::vector<RegistroDos> registros = carpeta.lee(PagasGen);
    dao::Recordset& pagas = sesion.tablaAbierta(ranuras::ConGeneralPagas);
    pagas.setIndex(QStringLiteral("Icampo0"));
    const auto general =
        dao::DBEngine::OpenDatabase(schema::databasePath(sesion, schema::DatabaseKind::General));
    dao::inTransaction([&] {
        for (const RegistroDos& r : registros)
            escribeConvenio(pagas, *general, QStringLiteral("ConGeneralConceptos"),
                            ClaveConvenio(r.texto(Convenio)), r.texto(Nombre), r, Inicio);
    });
    dao::DBEngine::Idle();
}

void TraspasaPagEmp(store::Sesion& sesion, const CarpetaDos& carpeta, const QString& codigoDos) {
    namespace E = empresas_dos;
    const std::optional<RegistroDos> empresa = E::Lee(carpeta, codigoDos);
    if (!empresa) return;
    dao::Recordset& pagas = sesion.tablaAbierta(ranuras::ConEmpresaPagas);
    pagas.setIndex(QStringLiteral("Icampo0"));
    const auto deEmpresa =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(sesion, schema::DatabaseKind::Company));
    dao::inTransaction([&] {
        escribeConvenio(pagas, *deEmpresa, QStringLiteral("ConEmpresaConceptos"),
                        ClaveConvenio(empresa->texto(E::CodigoConvenio)), empresa->texto(E::NombreConvenio),
                        *empresa, E::InicioPagas);
    });
    dao::DBEngine::Idle();
}

void GrabarDatosPagas(dao::Recordset& pagas, const std::vector<RegistroDos>& registros,
                      const QString& trabajadorDos, const QString& Traba, const QString& Situ) {
    constexpr Posicion Mes{1, 2};
    constexpr Posicion Trabajador{3, 5};
    constexpr int Inicio = 6;
    dao::inTransaction([&] {
        for (const RegistroDos& r : registros) {
            if (r.texto(Trabajador) != trabajadorDos) continue;
            editaOAnade(pagas, {r.texto(Mes), Traba, Situ});
            pagas.setValue(PT::campo0, r.texto(Mes));
            pagas.setValue(PT::campo1, Traba);
            pagas.setValue(PT::campo2, Situ);
            EscribePagas(pagas, r, Inicio, PT::campo3);
            pagas.Update();
        }
    });
}

} // namespace traspaso
