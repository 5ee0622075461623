// The payslip screen's lookups: each lists rows or fixed lines in the payroll lookup dialog and copies the
// line chosen into the boxes, cut by the places of its columns.
#include "payroll/ventanas/nomina.h"

#include "lookup/cls_vistor.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/ventanas/cajas_nomina.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/com/create_object.h"
#include "platform/dao/engine.h"
#include "platform/forms/lists.h"

#include <QCoreApplication>

namespace rendak {
namespace {

// A column code of a lookup line: field number, then "0" left-aligned, "1" right-aligned or "2" a date.
rt::Variant columna(const schema::Campo& campo, char disposicion) {
    return QString::number(campo.posicion).rightJustified(2, u'0') + QLatin1Char(disposicion);
}

// Two blanks stand between the columns of a lookup line; a date column takes eight characters.
constexpr int Separacion = 2;
constexpr int AnchoFecha = 8;

bool vacia(const store::Sesion& sesion, ranuras::Ranura ranura, const QString& titulo) {
    const store::Tabla& tabla = sesion.tabla(ranura);
    if (tabla && tabla->RecordCount() > 0) return false;
    general::AvisaConsultaVacia(titulo);
    return true;
}

QString base(const store::Sesion& sesion, schema::DatabaseKind tipo) {
    const store::EmpresaActiva empresa = sesion.empresa();
    return sesion.RutaDatos + schema::databaseFileName(tipo, empresa.codigo, empresa.anio);
}

// Runs a lookup with the hourglass; its errors go to the error box.
template <class Consulta> void conReloj(Nomina& ventana, Consulta&& consulta) {
    ventana.SetMousePointer(11);
    try {
        consulta();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    ventana.SetMousePointer(0);
    QCoreApplication::processEvents();
}

} // namespace

QString Nomina::consulta(const std::vector<rt::Variant>& columnas, const QString& sql, const QString& fichero,
                         const QString& titulo, const std::vector<rt::Variant>& parametros) {
    QString devuelto;
    auto vistor = com::CreateObject<lookup::ClsVistor>(QString::fromLatin1(lookup::kClsVistorClassId));
    vistor->Carga_Consulta(columnas, sql, sesion_.MiBD, sesion_.MiT, fichero, titulo, sesion_.OrdenLista,
                           devuelto, parametros);
    return devuelto;
}

QString Nomina::consultaLista(const std::vector<rt::Variant>& lineas, const QString& titulo) {
    QString devuelto;
    auto vistor = com::CreateObject<lookup::ClsVistor>(QString::fromLatin1(lookup::kClsVistorClassId));
    vistor->Carga_ConsultaMatriz(lineas, titulo, sesion_.OrdenLista, devuelto);
    return devuelto;
}

void Nomina::consultaTipo() {
    conReloj(*this, [this] {
        control(QStringLiteral("Combo1"), caja::Tipo).SetFocus();
        const QString linea =
            consultaLista({QStringLiteral("N   - Normal"), QStringLiteral("P   - Pagas"),
                           QStringLiteral("A   - Atrasos"), QStringLiteral("AP  - Atrasos de paga")},
                          QStringLiteral("Tipo de Nómina"));
        if (!linea.isEmpty()) ponTipo(caja::Tipo, linea.left(2).trimmed());
    });
}

// The workers by code: surnames, name and, last, the code.
void Nomina::consultaTrabajador() {
    namespace T = campos::TrabajadoresFijo;
    conReloj(*this, [this] {
        if (vacia(sesion_, ranuras::TrabajadoresFijo, QStringLiteral("TrabajadoresFijo"))) return;
        const QString linea =
            consulta({columna(T::campo1, '0'), columna(T::campo2, '0'), columna(T::campo3, '0'),
                      columna(T::campo0, '1')},
                     QStringLiteral("SELECT * FROM TrabajadoresFijo ORDER BY campo0"),
                     base(sesion_, schema::DatabaseKind::Company), QStringLiteral("TrabajadoresFijo"));
        if (!linea.isEmpty()) ponTexto(caja::Trabajador, linea.right(T::campo0.ancho).trimmed());
    });
}

// The worker's situations by start date: the date, the situation code and its description.
void Nomina::consultaSituacion() {
    namespace V = campos::TrabajadoresVar;
    conReloj(*this, [this] {
        if (vacia(sesion_, ranuras::TrabajadoresVar, QStringLiteral("Situaciones"))) return;
        const QString linea =
            consulta({columna(V::campo3, '2'), columna(V::campo1, '1'), columna(V::campo2, '0')},
                     QStringLiteral("SELECT * FROM TrabajadoresVar WHERE campo0 = ? ORDER BY campo3"),
                     base(sesion_, schema::DatabaseKind::Company), QStringLiteral("Situaciones"),
                     {texto(caja::Trabajador).trimmed()});
        if (linea.isEmpty()) return;
        ponTexto(caja::Situacion, linea.mid(AnchoFecha + Separacion, V::campo1.ancho).trimmed());
        campo(caja::Situacion).SetFocus();
    });
}

// The concepts of the catalogue: code and reduced text, both into the line.
void Nomina::consultaConcepto(int indice) {
    namespace C = campos::ConceptosNOM;
    conReloj(*this, [this, indice] {
        if (vacia(sesion_, ranuras::ConceptosNOM, QStringLiteral("ConceptosNom"))) return;
        sesion_.tabla(ranuras::ConceptosNOM)->setIndex(QStringLiteral("ICampo0"));
        const QString linea =
            consulta({columna(C::campo0, '1'), columna(C::campo2, '0')},
                     QStringLiteral("SELECT * FROM ConceptosNOM ORDER BY campo0"),
                     sesion_.RutaDatos + schema::kGeneralFile, QStringLiteral("ConceptosNom"));
        ponTexto(indice, linea.left(C::campo0.ancho).trimmed());
        ponTexto(indice + 1, linea.mid(C::campo0.ancho + Separacion, C::campo2.ancho).trimmed());
        campo(indice).SetFocus();
    });
}

void Nomina::consultaTipoIT(int indice) {
    conReloj(*this, [this, indice] {
        const QString linea =
            consultaLista({QStringLiteral("1   - Enfermedad"), QStringLiteral("2   - Maternidad"),
                           QStringLiteral("3   - Accidente")},
                          QStringLiteral("Tipo de situación de I.T."));
        if (!linea.isEmpty()) ponTipo(indice, linea.left(1));
    });
}

// The stored payslips of the worker and situation on the screen: month, situation and type. The one chosen
// is shown.
void Nomina::consultaNominas() {
    namespace P = campos::Nomina;
    conReloj(*this, [this] {
        const store::Tabla& nominas = sesion_.tabla(ranuras::Nomina);
        if (!nominas || nominas->RecordCount() == 0) return;
        const QString linea = consulta(
            {columna(P::campo0, '1'), columna(P::campo3, '1'), columna(P::campo1, '0')},
            QStringLiteral("SELECT * FROM Nomina WHERE campo2 = ? AND campo3 = ? ORDER BY campo0"),
            base(sesion_, schema::DatabaseKind::CompanyYear), QStringLiteral("Nóminas del trabajador"),
            {texto(caja::Trabajador).trimmed(), texto(caja::Situacion).trimmed()});
        if (linea.isEmpty()) return;
        const int tipoEn = P::campo0.ancho + Separacion + P::campo3.ancho + Separacion;
        nominas->Seek(QStringLiteral("="), linea.left(P::campo0.ancho).trimmed(),
                      linea.mid(tipoEn, P::campo1.ancho).trimmed(), texto(caja::Trabajador).trimmed(),
                      texto(caja::Situacion).trimmed());
        dao::DBEngine::Idle();
        if (!nominas->NoMatch()) MuestraNomina();
    });
}

} // namespace rendak
