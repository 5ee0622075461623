/*
 * Gathers what a payslip needs to know of its worker, situation, contract, work centre and company
 * by searching the session's open tables. The order in LeeDatosNomina matters: the situation
 * supplies the keys of the contract and the centre, and the state's contract flags choose the
 * centre's account. Besides DatosNomina it updates EstadoCalculo with formula variables, situation
 * and company. A row that is not found leaves its fields empty and the reading goes on.
 */
#include "payroll/calculo/datos_nomina.h"

#include "employees/datos/mapa_trabajador.h"
#include "general/core/bas_general.h"
#include "payroll/calculo/antiguedad.h"
#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/calculo/cuenta_cotizacion.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "store/schema/campos.h"

namespace rendak {
namespace {

using general::TextoCampo;

namespace tf = campos::TrabajadoresFijo;
namespace tv = campos::TrabajadoresVar;
namespace ct = campos::Contratos;
namespace ce = campos::Centros;
namespace em = campos::Empresas;

// Rows of the situation's formula variables.
constexpr int FilaIRP = 7;
constexpr int FilaBON = 8;
constexpr int FilaHTP = 9;
constexpr int FilaPS = 10;
constexpr int FilaHC = 11;
constexpr int FilaANT = 12;

QString textoFecha(const rt::Variant& fecha, const QString& mascara) {
    // A null or empty date becomes an empty text, which the callers use for no date, and never
    // reaches the formatter.
    if (fecha.isNull() || celdaVacia(fecha)) return QString();
    return rt::Format(fecha, mascara);
}

// A number padded with zeros to `cifras` digits.
void anadeCifras(QString& texto, int valor, int cifras) {
    // A value that does not fit the width is written whole here; the digit loop below would drop
    // its leading digits.
    if (valor < 0 || valor >= (cifras == 2 ? 100 : 10000)) {
        texto += QStringLiteral("%1").arg(valor, cifras, 10, QChar(u'0'));
        return;
    }
    // Takes one digit per power of ten, so leading zeros come out by themselves: 5 in two digits
    // gives 0 and then 5.
    for (int peso = cifras == 2 ? 10 : 1000; peso > 0; peso /= 10) texto += QChar(u'0' + valor / peso % 10);
}

// Writes the same text in both columns of the row, so the two agree when the calculation starts.
void ponVariable(EstadoCalculo& estado, int fila, const QString& valor) {
    estado.VariablesFormula(fila, 1) = valor;
    estado.VariablesFormula(fila, 2) = valor;
}

// A table seeked on its index; nothing when it is empty or the key is not there.
dao::Recordset* busca(dao::Recordset& tabla, const QString& indice, const std::vector<rt::Variant>& clave) {
    // An empty index name keeps the index the table already has. The pointer returned is the same
    // shared recordset, so its row holds only until the next search on that table.
    if (!indice.isEmpty()) PonIndice(tabla, indice);
    tabla.Seek(QStringLiteral("="), clave);
    return tabla.NoMatch() ? nullptr : &tabla;
}

void leeTrabajador(const store::Sesion& sesion, const EstadoCalculo& estado, DatosNomina& d) {
    dao::Recordset* t = busca(sesion.tablaAbierta(ranuras::TrabajadoresFijo), QStringLiteral("Icampo0"),
                              {estado.TrabajadorCalculo.text()});
    if (!t) return;
    d.TipoIdentificacion = TextoCampo(*t, tf::campo4);
    d.NifTrabajador = TextoCampo(*t, tf::campo5);
    d.TipoContratoIRPF = TextoCampo(*t, tf::campo21);
    d.NombreTrabajador =
        TextoCampo(*t, tf::campo1) + " " + TextoCampo(*t, tf::campo2) + ", " + TextoCampo(*t, tf::campo3);
    // The number is kept in two forms, with slashes and as digits alone: 01, 234 and 56 give
    // "01/234/56" and "0123456".
    const QString provincia = TextoCampo(*t, tf::campo6);
    const QString numero = TextoCampo(*t, tf::campo7);
    const QString control = TextoCampo(*t, tf::campo8);
    d.AfiliacionTrabajador = provincia + "/" + numero + "/" + control;
    d.AfiliacionDigitos = provincia + numero + control;
}

void leeContrato(const store::Sesion& sesion, EstadoCalculo& estado, DatosNomina& d) {
    dao::Recordset& contratos = sesion.tablaAbierta(ranuras::Contratos);
    // With no contracts, or none under this key, TipoDesempleo stays empty, the value that makes
    // CalculaCosteEmpresa leave the cost out.
    if (!TieneFilas(contratos)) return;
    dao::Recordset* c = busca(contratos, QStringLiteral("ICampo0_1"), {d.NumeroContrato, d.TipoContrato});
    if (!c) return;
    ponVariable(estado, FilaBON, TextoCampo(*c, ct::campo4));
    d.TipoDesempleo = TextoCampo(*c, ct::campo16);
}

void leeSituacion(const store::Sesion& sesion, EstadoCalculo& estado, DatosNomina& d) {
    // Cleared before the search, so a situation that is not found does not inherit the flags of
    // the payslip calculated before; the centre's general account then applies.
    estado.ContratoEspecialCalculo = false;
    estado.RegimenAsimiladoCalculo = false;
    estado.TiempoParcialCalculo = false;
    dao::Recordset* s = busca(sesion.tablaAbierta(ranuras::TrabajadoresVar), QStringLiteral("Icampo0_1"),
                              {estado.TrabajadorCalculo.text(), estado.SituacionCalculo.text()});
    if (!s) return;
    d.situacionEncontrada = true;
    d.cifraNoValida = obrant::CifraNoValida([s](int campo) { return TextoCampo(*s, campo); });
    d.HorasComplementarias = TextoCampo(*s, tv::campo41);
    // Any content in the field gives "2"; its own value is not kept.
    d.ClavePluriempleo = TextoCampo(*s, tv::campo45).isEmpty() ? QString() : QStringLiteral("2");
    d.ConvenioTrabajador = TextoCampo(*s, tv::campo10);
    d.Epigrafe = TextoCampo(*s, tv::campo15);
    d.LibroMatricula = TextoCampo(*s, tv::campo9);
    d.FechaInicioSituacion = FechaCompleta(s->value(tv::campo3));
    d.FechaFinSituacion = FechaCompleta(s->value(tv::campo4));
    d.FechaBaja = FechaCompleta(s->value(tv::campo6));
    d.FechaAntiguedad = FechaCompleta(s->value(tv::campo8));
    d.NumeroContrato = TextoCampo(*s, tv::campo19);
    d.TipoContrato = TextoCampo(*s, tv::campo20);
    // Has to follow the two lines above, which set the number and type that the contract is
    // searched by.
    leeContrato(sesion, estado, d);
    d.FechaIBonificacion = FechaCompleta(s->value(tv::campo24));
    d.FechaFBonificacion = FechaCompleta(s->value(tv::campo25));
    d.DiasParcial = TextoCampo(*s, tv::campo38);
    d.HorasParcial = TextoCampo(*s, tv::campo39);
    d.HorasFormacionP = TextoCampo(*s, tv::campo42);
    d.HorasFormacionD = TextoCampo(*s, tv::campo43);
    // Only the text "0" takes the entitlement away; an empty field counts as entitled.
    d.DerechoPrestaciones = TextoCampo(*s, tv::campo53) != QLatin1String("0");
    d.PorcentajeSalario = TextoCampo(*s, tv::campo40);
    d.CentroTrabajo = TextoCampo(*s, tv::campo49);
    d.CategoriaProfesional = TextoCampo(*s, tv::campo13);
    d.GrupoTarifa = TextoCampo(*s, tv::campo17);
    ponVariable(estado, FilaIRP, TextoCampo(*s, tv::campo44));
    ponVariable(estado, FilaHTP, d.HorasParcial);
    ponVariable(estado, FilaPS, d.PorcentajeSalario);
    ponVariable(estado, FilaHC, d.HorasComplementarias);
    // Needs the seniority date read above, already as a full day-first text.
    ponVariable(estado, FilaANT, CalculaAntiguedad(sesion, estado, d.FechaAntiguedad));
    estado.fijaSituacion(*s);
    d.Autonomo = TextoCampo(*s, tv::campo47) == QLatin1String("1");
}

// The contribution account of the centre that applies to the worker: the training-contract account, the
// assimilated scheme's, or the general one.
void leeCentro(const store::Sesion& sesion, const EstadoCalculo& estado, DatosNomina& d) {
    dao::Recordset& centros = sesion.tablaAbierta(ranuras::Centros);
    if (!TieneFilas(centros)) return;
    dao::Recordset* c = busca(centros, QStringLiteral("ICampo0"), {d.CentroTrabajo});
    // Without the centre its address and its account stay empty in both forms.
    if (!c) return;
    d.DomicilioCentro = rt::Trim(TextoCampo(*c, ce::campo2)) + ", " + rt::Trim(TextoCampo(*c, ce::campo3));
    // Only the account that comes first is used: under a training contract in the assimilated
    // scheme that is the training one. The number and check digits are read from the two fields
    // after the province.
    const int primero = CuentasCentro(estado.ContratoEspecialCalculo, estado.RegimenAsimiladoCalculo).front();
    const QString provincia = TextoCampo(*c, primero);
    const QString numero = TextoCampo(*c, primero + 1);
    const QString control = TextoCampo(*c, primero + 2);
    d.CuentaCotizacion = provincia + "/" + numero + "/" + control;
    d.CuentaCotizacionDigitos = provincia + numero + control;
}

void leeEmpresa(const store::Sesion& sesion, EstadoCalculo& estado, DatosNomina& d) {
    const QString codigo = estado.EmpresaCalculo.text();
    // The company is searched by the index already set on the table, as no name is given. The
    // general row and the payroll row are looked up apart, so either may be missing without
    // affecting the other.
    if (dao::Recordset* e = busca(sesion.tablaAbierta(ranuras::Empresas), {}, {codigo})) {
        d.NombreEmpresa = TextoCampo(*e, em::campo5);
        d.NifEmpresa = TextoCampo(*e, em::campo4);
    }
    // Without a payroll row the currency is still set, from the indicator of the calculation,
    // because later amounts are rounded by it.
    if (dao::Recordset* n = busca(sesion.tablaAbierta(ranuras::EmpresasNom), {}, {codigo}))
        estado.fijaEmpresa(*n);
    else
        estado.fijaMoneda(estado.IndicadorEurosCalculo.text());
}

} // namespace

QString FechaCorta(const rt::Variant& fecha) {
    return textoFecha(fecha, QStringLiteral("dd/mm/yy"));
}

// The direct path for dates and the mask used for other values must give the same text, with day
// and month in two digits and the year in four: 5 March 2001 is "05/03/2001".
QString FechaCompleta(const rt::Variant& fecha) {
    // A date read from a table is written straight, as the mask writes it: reading a situation makes several
    // for every payslip.
    if (fecha.type() != rt::VarType::Date) return textoFecha(fecha, QStringLiteral("dd/mm/yyyy"));
    const rt::DateParts p = rt::dateParts(fecha.toDate());
    QString texto;
    // Ten characters are the length of the full date, so the text does not grow while it is being
    // built.
    texto.reserve(10);
    anadeCifras(texto, p.day, 2);
    texto += u'/';
    anadeCifras(texto, p.month, 2);
    texto += u'/';
    anadeCifras(texto, p.year, 4);
    return texto;
}

void LeeDatosNomina(const store::Sesion& sesion, EstadoCalculo& estado, DatosNomina& datos) {
    // Everything is emptied first, because the steps below write only what they find and would
    // otherwise leave another worker's data in place.
    datos = DatosNomina();
    leeTrabajador(sesion, estado, datos);
    leeSituacion(sesion, estado, datos);
    leeCentro(sesion, estado, datos);
    leeEmpresa(sesion, estado, datos);
}

} // namespace rendak
