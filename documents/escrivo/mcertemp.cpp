#include "documents/escrivo/mcertemp.h"

#include "contracts/modelo/cajas_modelo.h"
#include "contracts/modelo/lectura_registros.h"
#include "contracts/modelo/ventana_contrato.h"
#include "documents/escrivo/certificado/cotizaciones_certificado.h"
#include "documents/escrivo/relleno_documentos.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

#include <QStringList>

namespace escrivo {
namespace {

using mudral::busca;
using mudral::leido;
using mudral::unidos;
namespace V = campos::TrabajadoresVar;
namespace C = campos::Centros;
namespace E = campos::Empresas;
namespace EN = campos::EmpresasNom;

constexpr int Cajas = 89;
enum Caja {
    Representante = 3,
    DniRepresentante,
    CargoRepresentante,
    RazonSocial,
    NumeroPatronal,
    DomicilioSocial,
    Localidad,
    CodigoPostal,
    Provincia,
    Actividad,
    NombreTrabajador,
    DniTrabajador,
    DomicilioTrabajador,
    Afiliacion = 17,
    DomicilioCentro = 28,
    Profesion = 30,
    Categoria,
    BajaSeguridadSocial = 35,
    PrimeraFila,
    TotalDias = 84,
    TotalComunes,
    TotalDesempleo,
};
// Each row of the contribution table: year, month, days, the two bases and the remarks, which the user types.
constexpr int CajasPorFila = 6;
constexpr int Filas = 8;

QString leido(dao::Recordset& tabla, const QString& campo) {
    return general::QuitaNulo(tabla.value(campo));
}

// The worker's data from his record; his highest situation into box 2 when the worker box was left.
void rellenaTrabajador(mudral::CajasModelo& cajas, dao::Database& empresa, int Indice) {
    const QString trabajador = cajas.texto(1);
    if (trabajador.isEmpty()) return;
    const auto fijo = empresa.OpenRecordset(
        QStringLiteral(
            "select campo1, campo2, campo3, campo5, campo6, campo7, campo8, campo9, campo10, campo11, "
            "campo12, campo13, campo14 from TrabajadoresFijo where campo0 = ?"),
        dao::dbOpenSnapshot, {rt::Variant(trabajador)});
    if (!fijo->Eof()) {
        QStringList domicilio;
        for (int c = 9; c <= 14; ++c) domicilio << leido(*fijo, QStringLiteral("campo%1").arg(c));
        cajas.ponTexto(NombreTrabajador, nombreDocumento(*fijo));
        cajas.ponTexto(Afiliacion, leido(*fijo, QStringLiteral("campo6")) +
                                       leido(*fijo, QStringLiteral("campo7")) +
                                       leido(*fijo, QStringLiteral("campo8")));
        cajas.ponTexto(DniTrabajador, leido(*fijo, QStringLiteral("campo5")));
        cajas.ponTexto(DomicilioTrabajador, domicilio.join(u' '));
    }
    if (Indice != 1 || rt::Val(trabajador) == 0) return;
    if (tablaAbierta(cajas.sesion(), ranuras::TrabajadoresVar).RecordCount() == 0) return;
    const auto mayor = empresa.OpenRecordset(
        QStringLiteral("select campo1 from TrabajadoresVar where campo0 = ? order by campo1 desc"),
        dao::dbOpenSnapshot, {rt::Variant(trabajador)});
    if (!mayor->Eof()) cajas.ponTexto(2, leido(*mayor, QStringLiteral("campo1")));
}

// The situation's profession, category, work centre and employer number.
void rellenaSituacion(mudral::CajasModelo& cajas) {
    store::Sesion& s = cajas.sesion();
    dao::Recordset& situaciones = tablaAbierta(s, ranuras::TrabajadoresVar);
    if (!busca(situaciones, QStringLiteral("ICampo0_1"), {cajas.texto(1), cajas.texto(2)})) return;
    cajas.ponTexto(Profesion, leido(situaciones, V::campo13));
    cajas.ponTexto(Categoria, leido(situaciones, V::campo14));
    const QString centro = leido(situaciones, V::campo49);
    dao::Recordset& centros = tablaAbierta(s, ranuras::Centros);
    const bool hallado = busca(centros, QStringLiteral("ICampo0"), {centro});
    dao::DBEngine::Idle();
    if (!hallado) {
        if (centro.isEmpty())
            forms::MsgBox(QStringLiteral("Debe asociar un centro a este trabajador y situación"));
        return;
    }
    cajas.ponTexto(DomicilioCentro, leido(centros, C::campo2));
    cajas.ponTexto(NumeroPatronal, mudral::cuentaDelCentro(centros, situaciones).join(QString()));
}

// The company's representative, from its payroll data, and the company.
void rellenaEmpresa(mudral::CajasModelo& cajas) {
    store::Sesion& s = cajas.sesion();
    dao::Recordset& nominas = tablaAbierta(s, ranuras::EmpresasNom);
    const bool representante = busca(nominas, QStringLiteral("ICampo0"), {s.empresa().codigo});
    dao::DBEngine::Idle();
    if (representante) {
        cajas.ponTexto(Representante, leido(nominas, EN::campo5));
        cajas.ponTexto(DniRepresentante, leido(nominas, EN::campo7));
        cajas.ponTexto(CargoRepresentante, leido(nominas, EN::campo8));
        cajas.ponTexto(Actividad, leido(nominas, EN::campo4));
    }
    if (!buscaEmpresaActiva(s)) return;
    dao::Recordset& empresas = tablaAbierta(s, ranuras::Empresas);
    cajas.ponTexto(RazonSocial, leido(empresas, E::campo5));
    cajas.ponTexto(DomicilioSocial,
                   unidos(empresas, {E::campo6, E::campo7, E::campo8, E::campo9, E::campo10, E::campo11}));
    cajas.ponTexto(Localidad, leido(empresas, E::campo13));
    cajas.ponTexto(CodigoPostal, leido(empresas, E::campo12));
    cajas.ponTexto(Provincia, leido(empresas, E::campo14));
}

// Sections 1 and 2 proposed for the worker and the situation in the key boxes (`Indice` 1: the worker was
// entered, and his highest situation is proposed; 2: the situation was). The profession and the category are
// the situation's own.
void rellenaCertificado(mudral::CajasModelo& cajas, int Indice) {
    for (int i = 3; i <= Cajas; ++i) cajas.ponTexto(i, QString());
    const auto empresa = dao::DBEngine::OpenDatabase(
        schema::activeDatabasePath(cajas.sesion(), schema::DatabaseKind::Company));
    rellenaTrabajador(cajas, *empresa, Indice);
    rellenaSituacion(cajas);
    rellenaEmpresa(cajas);
}

// Leaving the date of leaving the social security: section 3 from the payroll history of the months before
// the situation's leaving date, worked out whole before a box changes; the rows and totals of an earlier run
// go first. A situation not on file, or without a leaving date, changes nothing.
void dejaCertificado(mudral::CajasModelo& cajas, int caja) {
    if (caja != BajaSeguridadSocial) return;
    store::Sesion& s = cajas.sesion();
    dao::Recordset& situaciones = tablaAbierta(s, ranuras::TrabajadoresVar);
    if (!busca(situaciones, QStringLiteral("ICampo0_1"), {cajas.texto(1), cajas.texto(2)})) return;
    const rt::Variant baja = situaciones.value(V::campo6);
    if (general::QuitaNulo(baja).isEmpty()) return;
    const CotizacionesCertificado tabla =
        CotizacionesDeBaja(s, cajas.texto(1), cajas.texto(2), baja.toDate());
    for (int fila = 0; fila < Filas; ++fila)
        for (int columna = 0; columna < CajasPorFila - 1; ++columna)
            cajas.ponTexto(PrimeraFila + fila * CajasPorFila + columna, QString());
    int fila = PrimeraFila;
    for (const MesCotizado& m : tabla.meses) {
        int i = fila;
        for (const QString& valor : {m.anio, m.mes, m.dias, m.comunes, m.desempleo})
            cajas.ponTexto(i++, valor);
        fila += CajasPorFila;
    }
    cajas.ponTexto(TotalDias, Cifras(tabla.dias));
    cajas.ponTexto(TotalComunes, Cifras(tabla.comunes));
    cajas.ponTexto(TotalDesempleo, Cifras(tabla.desempleo));
}

} // namespace

const mudral::ModelSpec& MCERTEMP() {
    static const mudral::ModelSpec modelo{
        .nombre = "MCERTEMP",
        .layout = "mcertemp",
        .titulo = "Certificado de Empresa",
        .tabla = mudral::SinTabla,
        .cajas = Cajas,
        .campos = {},
        .estrechas = {},
        .paginas = {{1, 35}, {36, Cajas}},
        .rotulosDePantalla = {5, 6},
        .primeraClausula = 0,
        .ultimaClausula = 0,
        .relleno = {},
        .topeDesplazamiento = 0,
        // The contribution table and the foot glide the document to its bottom.
        .ultimoCampoDeslizamiento = PrimeraFila,
        .bajaCajaDeArriba = false,
        .grabar = mudral::LugarGrabar::ComoEnElDiseno,
        .escape = {},
        .activacionBuscaClave = true,
        .borrarCallaSinFilas = false,
        .ordenConRaton = true,
        .ayudaClausulasAlPasar = false,
        .contextoAyuda = 60001,
        .marco = "ventana_documento_certificado",
        .teclasSegunAspecto = true,
        .tercera = mudral::TerceraCaja::Libre,
        .rellenoPropio = rellenaCertificado,
        .pasoDesplazamiento = 89,
        .rellenoSoloConocido = true,
        // The worker's joining, his contract's end and his leaving the social security.
        .otrasFechas = {32, 33, 35},
        // The certificate's date at its foot.
        .fechasEnPartes = {{87, 88, 89}},
        .alDejar = dejaCertificado,
        .numeros = {mudral::numeroFiscal(DniRepresentante, "del representante"),
                    mudral::numeroSeguridadSocial(NumeroPatronal, "del número patronal"),
                    mudral::numeroFiscal(DniTrabajador, "del trabajador"),
                    mudral::numeroSeguridadSocial(Afiliacion, "del número de afiliación")},
    };
    return modelo;
}

} // namespace escrivo
