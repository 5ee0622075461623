// The run dialog's defaults and lookups: the first and last record of a master table or of the saved worker
// query put into a pair of range rows, a typed section or worker checked against the query, and the lookup
// lists behind the pictures and F2.
#include "payroll/ventanas_calculo/m_calculo_nomina.h"

#include "general/ui/consulta_vistor.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/core/compone_nombre.h"
#include "general/core/fechas_nomina.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/runtime/text.h"

#include <QCoreApplication>

namespace rendak {
namespace {

constexpr int ModoEmpresa = 1;
constexpr int FicheroNoEncontrado = 3024;

bool vacia(dao::Recordset* tabla) {
    return !tabla || tabla->RecordCount() == 0;
}

QString campoTexto(dao::Recordset& filas, const QString& campo) {
    return general::QuitaNulo(filas.value(campo));
}

// Walks the companies from the row the table stands on, forward or back, to the first one `tieneDatos`
// accepts; false when the walk passes the end.
template <class TieneDatos>
bool buscaEmpresa(dao::Recordset& empresas, bool adelante, TieneDatos&& tieneDatos) {
    for (; !(adelante ? empresas.Eof() : empresas.Bof());
         adelante ? empresas.MoveNext() : empresas.MovePrevious())
        if (tieneDatos(campoTexto(empresas, QStringLiteral("campo0")))) return true;
    return false;
}

} // namespace

int MCalculoNomina::PonerRangos(ranuras::Ranura ranura, int& indice, int modo) {
    dao::Recordset* tabla = s_.tabla(ranura).get();
    if (vacia(tabla)) {
        if (ranura == ranuras::Centros) {
            Aviso(QStringLiteral("No hay ningun centro para esta empresa en ") +
                  general::AnioConSiglo(anio()));
            BorraFilas(1);
            foco(1);
        } else if (ranura == ranuras::Secciones) {
            Aviso(QStringLiteral("No hay ninguna sección para este centro"));
            BorraFilas(5);
            foco(5);
            filasDeUnCentro();
        } else if (ranura == ranuras::TrabajadoresFijo) {
            Aviso(QStringLiteral("No hay ningun trabajador para este centro o sección"));
            BorraFilas(indice);
        }
        return 2;
    }
    const bool empresas = ranura == ranuras::Empresas;
    const auto ponFila = [&](int caja) {
        ponTexto(caja, campoTexto(*tabla, QStringLiteral("campo0")));
        if (ranura == ranuras::TrabajadoresFijo)
            ponTexto(caja + 1, nombreTrabajador(*tabla));
        else if (empresas)
            ponTexto(caja + 1, general::QuitaNulo(tabla->value(campos::Empresas::campo5)));
        else // a centre or a section, named in its campo1
            ponTexto(caja + 1, campoTexto(*tabla, QStringLiteral("campo1")));
    };
    const auto conDatos = [this](const QString& empresa) { return tieneTrabajadores(empresa); };
    const auto sinDatos = [this] {
        Aviso(QStringLiteral("Noy hay datos para ninguna empresa en el año activo"));
    };

    int resultado = 0;
    if (modo != 2) {
        tabla->MoveFirst();
        if (empresas) {
            if (!buscaEmpresa(*tabla, true, conDatos)) {
                sinDatos();
                return 0;
            }
            empresaDesde_ = campoTexto(*tabla, QStringLiteral("campo0"));
        }
        ponFila(indice);
        resultado = 1;
    }
    if (modo == 3) indice += 2;
    if (modo == 1) return 1;

    tabla->MoveLast();
    if (empresas) {
        if (!buscaEmpresa(*tabla, false, conDatos)) {
            sinDatos();
            return resultado;
        }
        empresaHasta_ = campoTexto(*tabla, QStringLiteral("campo0"));
    }
    ponFila(indice);
    // A company range that is one company: the check of its last box narrows the dialog to that company.
    if (empresas && texto(indice - 2) == texto(indice)) {
        int caja = indice;
        LostFocus(caja);
    }
    return texto(indice) == texto(indice - 2) ? 3 : 1;
}

bool MCalculoNomina::PonerRango2(int& indice, int modo, int tipo) {
    if (!consulta_.HayFilas()) return false;
    // The saved query and the situations are read on the company's database.
    abreEmpresa(ModoEmpresa, empresaAbierta_);
    dao::Recordset& filas = *consulta_.Filas();
    const bool secciones = tipo == 1;
    const int desplazamiento = !secciones && modo == 3 ? 2 : 0;
    const auto seccion = [&] { return campoTexto(filas, QStringLiteral("campo51")); };

    if (modo != 2 && modo != 4) {
        if (secciones) {
            for (filas.MoveFirst(); !filas.Eof() && seccion().isEmpty();) filas.MoveNext();
            if (!filas.Eof()) ponSeccion(indice, seccion());
        } else {
            ponTrabajador(indice + desplazamiento, extremoTrabajadores(QStringLiteral("MIN")));
        }
    }
    if (modo == 3) indice += 2;
    if (modo != 1 && modo != 4) {
        if (secciones) {
            for (filas.MoveLast(); !filas.Bof() && seccion().isEmpty();) filas.MovePrevious();
            if (filas.Bof())
                sinSecciones();
            else
                ponSeccion(indice, seccion());
        } else {
            ponTrabajador(indice + desplazamiento, extremoTrabajadores(QStringLiteral("MAX")));
        }
    }
    if (modo != 4) return false;

    // The code typed must be among the query's rows; its name comes from the master table.
    const QString codigo = texto(indice);
    const QString columna = secciones ? QStringLiteral("campo51") : QStringLiteral("TrabajadoresFijo.campo0");
    for (filas.MoveFirst(); !filas.Eof() && campoTexto(filas, columna) != codigo;) filas.MoveNext();
    if (filas.Eof()) return false;
    if (secciones) return ponSeccion(indice, codigo);
    if (!BuscaDato(ranuras::TrabajadoresFijo, indice)) return false;
    return true;
}

// A section found among the query's rows: its code and name from Secciones; a section that table lacks is
// taken as the worker situations carry it.
bool MCalculoNomina::ponSeccion(int indice, const QString& codigo) {
    ponTexto(indice, codigo);
    if (BuscaDato(ranuras::Secciones, indice)) return true;
    const auto situaciones =
        s_.MiBD->OpenRecordset(QStringLiteral("SELECT campo51 FROM TrabajadoresVar WHERE campo51 = ?"),
                               dao::dbOpenSnapshot, {codigo});
    if (situaciones->Eof()) {
        Aviso(QStringLiteral("No hay ninguna seccion asociada a ese centro"));
        return false;
    }
    ponTexto(indice, campoTexto(*situaciones, QStringLiteral("campo51")));
    return true;
}

void MCalculoNomina::ponTrabajador(int indice, const QString& codigo) {
    ponTexto(indice, codigo);
    BuscaDato(ranuras::TrabajadoresFijo, indice);
}

// The lowest or highest worker code of the saved query, compared as text, empty codes left out.
QString MCalculoNomina::extremoTrabajadores(const QString& funcion) {
    const ConsultaSql consulta = consulta_.Sobre(
        empresaAbierta_, QStringLiteral("SELECT %1(TrabajadoresVar.campo0) FROM Consulta WHERE "
                                        "TrabajadoresVar.campo0 <> ''")
                             .arg(funcion));
    const auto extremo = s_.MiBD->OpenRecordset(consulta.sql, dao::dbOpenSnapshot, consulta.parametros);
    return general::QuitaNulo(extremo->value(0));
}

// The centre has no section among the query's rows: its workers are chosen directly.
void MCalculoNomina::sinSecciones() {
    Aviso(QStringLiteral("No existe ninguna seccion para ese centro"));
    BorraFilas(5);
    ponEtiqueta(2, QStringLiteral("           Centro"));
    filasDeUnCentro();
    foco(5);
}

// Rows 3 and 4 become the worker rows of a single centre without sections; rows 5 and 6 go.
void MCalculoNomina::filasDeUnCentro() {
    ponEtiqueta(3, QStringLiteral("De Trabajador"));
    ponEtiqueta(4, QStringLiteral("A  Trabajador"));
    for (int i : {9, 11}) ver(QStringLiteral("Image1"), i, false);
    for (int i : {5, 6}) ver(QStringLiteral("Label1"), i, false);
    verCajas(9, 12, false);
}

// --- Lookups
// ------------------------------------------------------------------------------------------------

void MCalculoNomina::consulta(int indice) {
    const int fila = (indice + 1) / 2;
    try {
        if (etiqueta(fila) == QLatin1String("Empresa")) {
            PonerLabels1();
            BorraFilas(indice + 2);
        }
        foco(indice);
        const QString caption = etiqueta(fila);
        const QString codigoEmpresa = rt::Trim(texto(1));
        const QString empresa =
            schema::databasePath(s_, schema::DatabaseKind::Company, codigoEmpresa, anio());
        QString linea;
        if (caption.endsWith(QLatin1String("Empresa"))) {
            consultaEmpresas(indice);
            return;
        }
        abreEmpresa(ModoEmpresa, empresaAbierta_);
        if (caption.endsWith(QLatin1String("Centro"))) {
            if (vacia(s_.tabla(ranuras::Centros).get())) return;
            linea = lista({QStringLiteral("001"), QStringLiteral("010")},
                          {QStringLiteral("SELECT Campo0, Campo1 FROM Centros ORDER BY Campo0"), {}},
                          schema::databasePath(s_, schema::DatabaseKind::CompanyYear, codigoEmpresa, anio()),
                          QStringLiteral("Centros"));
        } else if (caption.endsWith(QStringLiteral("Sección"))) {
            if (consulta_.HayFilas()) {
                // The sections of the query's situations, from their own table so that the lines take its
                // widths: every pair of code and name once, an empty code too.
                linea = lista(
                    {QStringLiteral("511"), QStringLiteral("520")},
                    consulta_.Sobre(empresaAbierta_,
                                    QStringLiteral("SELECT campo51, campo52 FROM TrabajadoresVar WHERE "
                                                   "campo0 & campo1 IN (SELECT TrabajadoresVar.campo0 & "
                                                   "TrabajadoresVar.campo1 FROM Consulta) AND "
                                                   "campo51 <> 'a' GROUP BY campo51, campo52")),
                    empresa, QStringLiteral("Secciones"));
            } else if (!vacia(s_.tabla(ranuras::Secciones).get())) {
                linea = lista({QStringLiteral("001"), QStringLiteral("010")},
                              {QStringLiteral("SELECT Campo0, Campo1 FROM Secciones"), {}}, empresa,
                              QStringLiteral("Secciones"));
            }
        } else if (caption.endsWith(QLatin1String("Trabajador"))) {
            if (texto(1) == texto(3) || !consulta_.HayFilas()) return;
            linea = lista(
                {QStringLiteral("001"), QStringLiteral("013"), QStringLiteral("023"), QStringLiteral("033")},
                // Each worker of the query once, from the workers' own table so that the lines take its
                // widths.
                consulta_.Sobre(
                    empresaAbierta_,
                    QStringLiteral("SELECT campo0, campo3, campo1, campo2 FROM TrabajadoresFijo WHERE "
                                   "campo0 IN (SELECT TrabajadoresFijo.campo0 FROM Consulta) ORDER BY "
                                   "campo0")),
                empresa, QStringLiteral("Trabajadores"));
            if (linea.isEmpty()) return;
            // Code 1-5, name 8-22, first surname 25-44, second surname 47 on.
            QString apellido1 = rt::Trim(rt::Mid(linea, 24, 22));
            QString apellido2 = rt::Trim(rt::Mid(linea, 46));
            QString nombre = rt::Trim(rt::Mid(linea, 6, 18));
            ponTexto(indice, rt::Trim(linea.left(5)));
            ponTexto(indice + 1, general::ComponeNombre(apellido1, apellido2, nombre));
            return;
        }
        if (linea.isEmpty()) return;
        // Centres and sections: code 1-3, name in the last 30 characters.
        ponTexto(indice, rt::Trim(linea.left(3)));
        ponTexto(indice + 1, rt::Trim(rt::Right(linea, 30)));
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        if (error.number() == FicheroNoEncontrado)
            Aviso(QStringLiteral("No hay datos para esa empresa"));
        else
            general::MuestraError(error);
    }
}

void MCalculoNomina::consultaEmpresas(int indice) {
    const int fila = (indice + 1) / 2;
    if (!vacia(s_.tabla(ranuras::Empresas).get())) {
        const QString linea =
            lista({QStringLiteral("001"), QStringLiteral("050")},
                  {QStringLiteral("SELECT Campo0, Campo5 FROM Empresas ORDER BY Campo0"), {}},
                  schema::databasePath(s_, schema::DatabaseKind::General), QStringLiteral("Empresas"));
        if (!linea.isEmpty()) {
            if (!tieneDatos(rt::Trim(linea.left(5)))) {
                ponTexto(indice, QString());
                foco(indice);
                Aviso(QStringLiteral("Empresa carente de datos para el año activo"));
                return;
            }
            // Code 1-5, name from 8.
            ponTexto(indice, linea.left(5));
            ponTexto(indice + 1, rt::RTrim(rt::Mid(linea, 8, 30)));
            if (etiqueta(fila) == QLatin1String("A  Empresa") && texto(indice - 2) == texto(indice)) foco(13);
        }
    }
    if (etiqueta(fila) == QLatin1String("A  Empresa") && texto(1) == texto(3)) foco(5);
}

QString MCalculoNomina::lista(const std::vector<rt::Variant>& columnas, const ConsultaSql& consulta,
                              const QString& fichero, const QString& titulo) {
    store::BaseDatos ninguna;
    const QString devuelto = general::ConsultaTabla(ninguna, s_.MiT, s_.OrdenLista, columnas, consulta.sql,
                                                    fichero, titulo, consulta.parametros);
    QCoreApplication::processEvents();
    return devuelto;
}

} // namespace rendak
