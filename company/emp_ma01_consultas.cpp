// The company window's lookups: each lists rows in the payroll lookup dialog and copies the line chosen into
// the boxes, cut by the places of its columns.
#include "company/emp_ma01.h"

#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/consulta_vistor.h"

#include "platform/dao/engine.h"
#include "platform/forms/lists.h"
#include "platform/runtime/text.h"

namespace firmex {
namespace {

using general::ColumnaConsulta;
using general::ConReloj;

bool tieneFilas(const store::Tabla& tabla) {
    return tabla && tabla->RecordCount() > 0;
}

} // namespace

QString EmpMa01::consulta(const std::vector<rt::Variant>& columnas, const QString& sql, const QString& titulo,
                          const std::vector<rt::Variant>& parametros) {
    return general::ConsultaTabla(estado(), estado().OrdenLista, columnas, sql,
                                  schema::databasePath(estado(), schema::DatabaseKind::General), titulo,
                                  parametros);
}

void EmpMa01::consultaEmpresas() {
    namespace E = campos::Empresas;
    ConReloj(*this, [this] {
        if (!tieneFilas(estado().tabla(ranuras::Empresas))) return;
        const QString linea = consulta({ColumnaConsulta(E::campo5, '0'), ColumnaConsulta(E::campo0, '1')},
                                       QStringLiteral("Select * from Empresas"), QStringLiteral("Empresas"));
        if (linea.isEmpty()) return;
        ponTexto(1, linea.mid(E::campo5.ancho + 2, E::campo0.ancho));
        dao::Recordset& empresas = tablas().empresas;
        empresas.setIndex(QStringLiteral("ICampo0"));
        empresas.Seek(QStringLiteral("="), codigo());
        dao::DBEngine::Idle();
        if (!empresas.NoMatch()) AsignaRegistro();
        AsignaRegistro_Nom();
    });
}

// The tax offices: the delegations (their office digits are 600) for box 2, the administrations of the
// province of box 4 for box 3; the name goes into the box and the office's code into box 4.
void EmpMa01::consultaDelegaciones(int indice) {
    namespace D = campos::Delegaciones;
    ConReloj(*this, [this, indice] {
        if (!tieneFilas(estado().tabla(ranuras::Delegaciones))) return;
        const std::vector<rt::Variant> columnas{ColumnaConsulta(D::campo1, '0'),
                                                ColumnaConsulta(D::campo0, '1')};
        QString linea;
        if (indice == 2) {
            linea = consulta(columnas,
                             QStringLiteral("Select * from Delegaciones where mid$(campo0,3,3) = '600'"),
                             QStringLiteral("Delegaciones"));
        } else {
            const QString provincia = texto(4).left(2);
            if (provincia.trimmed().isEmpty()) return;
            linea = consulta(columnas, QStringLiteral("Select * from Delegaciones where left$(campo0,2) = ?"),
                             QStringLiteral("Delegaciones"), {provincia});
        }
        if (!linea.isEmpty()) AsignaDelegaciones(indice, linea);
    });
}

void EmpMa01::AsignaDelegaciones(int indice, const QString& linea) {
    namespace D = campos::Delegaciones;
    ponTexto(indice, rt::RTrim(linea.left(D::campo1.ancho)));
    ponTexto(4, linea.mid(D::campo1.ancho + 2, D::campo0.ancho));
}

void EmpMa01::consultaNif() {
    namespace F = campos::NIFS;
    ConReloj(*this, [this] {
        dao::Recordset& nifs = tablas().nifs;
        if (nifs.RecordCount() == 0) return;
        const QString linea = consulta({ColumnaConsulta(F::campo1, '0'), ColumnaConsulta(F::campo0, '0')},
                                       QStringLiteral("Select * from NIFS"), QStringLiteral("NIF / CIF"));
        if (linea.isEmpty()) return;
        nifs.Seek(QStringLiteral("="), rt::RTrim(linea.mid(F::campo1.ancho + 2, F::campo0.ancho)));
        dao::DBEngine::Idle();
        if (!nifs.NoMatch()) AsignaNif();
    });
}

void EmpMa01::consultaCalles() {
    namespace C = campos::Calles;
    ConReloj(*this, [this] {
        if (!tieneFilas(estado().tabla(ranuras::Calles))) return;
        const QString linea = consulta({ColumnaConsulta(C::campo1, '0'), ColumnaConsulta(C::campo0, '1')},
                                       QStringLiteral("select * from Calles"), QStringLiteral("Calles"));
        if (!linea.isEmpty()) AsignaCalles(linea);
    });
}

void EmpMa01::AsignaCalles(const QString& linea) {
    namespace C = campos::Calles;
    ponTexto(7, rt::Trim(linea.mid(C::campo1.ancho + 2, C::campo0.ancho)));
}

void EmpMa01::consultaTipos() {
    ConReloj(*this, [this] {
        std::vector<rt::Variant> lineas;
        for (const TipoIdentificacion& tipo : tiposIdentificacion())
            lineas.emplace_back(tipo.codigo + QStringLiteral(" - ") + tipo.nombre);
        const QString linea =
            general::ConsultaLineas(estado().OrdenLista, lineas, QStringLiteral("tipo de Identificación"));
        if (linea.isEmpty()) return;
        ponTipo(linea.left(1));
        control(QStringLiteral("Label2")).setProp("Caption", rt::RTrim(linea.mid(4, 30)));
    });
}

// One line per general agreement: its name and its code.
void EmpMa01::consultaConvenios() {
    namespace G = campos::ConGeneralConceptos;
    ConReloj(*this, [this] {
        if (!tieneFilas(estado().tabla(ranuras::ConGeneralConceptos))) return;
        const QString linea =
            consulta({ColumnaConsulta(G::campo1, '0'), ColumnaConsulta(G::campo0, '1')},
                     QStringLiteral("select campo0,campo1 from Congeneralconceptos group by campo0,campo1"),
                     QStringLiteral("Congeneralconceptos"));
        if (!linea.isEmpty()) AsignaCongeneralConceptos(linea);
    });
}

void EmpMa01::AsignaCongeneralConceptos(const QString& linea) {
    namespace G = campos::ConGeneralConceptos;
    ponTexto(40, linea.mid(G::campo1.ancho + 2, G::campo0.ancho));
    ponTexto(41, rt::RTrim(linea.left(G::campo1.ancho)));
}

} // namespace firmex
