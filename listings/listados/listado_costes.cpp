// The cost listing: one row per payslip, with the compensations of its contribution lines.
#include "listings/listados/definicion_listado.h"

#include "general/core/bas_general.h"

namespace relavo {
namespace {

enum Posicion {
    // These positions follow the order of the definition's field list, and the two must change
    // together. The gaps at 10 and 12 are Campo49 and Campo51 of TrabajadoresVar, placed where
    // posicion::Centro and posicion::Seccion look for them; 17 and 18 are the matching name
    // fields.
    Tipo = 0,
    Mes = 1,
    Trabajador = 2,
    Salario = 3,
    Retencion = 4,
    IngresoEfectuado = 5,
    IngresoRepercutido = 6,
    Anticipos = 7,
    Liquido = 8,
    Especies = 9,
    OtrasDeducciones = 11,
    Prorrata = 13,
    Apellido1 = 14,
    Apellido2 = 15,
    NombrePila = 16,
    Moneda = 19,
    SeguridadSocialTrabajador = 20,
    SeguridadSocialEmpresa = 21,
    Situacion = 22,
};

// CalculaPagoDelegado: the compensations of sick leave and work accident (keys "01" and "03") and the
// maternity reduction (key "02") of a payslip's contribution lines, each line in its own currency.
struct PagoDelegado {
    // Both amounts stay at zero when the payslip has no contribution lines.
    double ImportePagoDelegado = 0;
    double ImporteMaternidad = 0;
};

PagoDelegado CalculaPagoDelegado(const Registro& r, const ImportesFila& fila) {
    // Runs once per payslip, while the listing is being grouped. It reads CHistoricoTC, which is
    // why the definition also names HistoricoTc among its histories although its rows come from
    // CHistorico. The situation is part of the match, so that the lines of a worker's other
    // situation in the same month stay out. The four values follow the order of the question
    // marks.
    const auto lineas =
        fila.base().OpenRecordset(QStringLiteral("SELECT Campo15, Campo16, Campo19 FROM CHistoricoTC WHERE "
                                                 "Campo0 = ? AND Campo1 = ? AND Campo2 = ? AND Campo3 = ?"),
                                  dao::dbOpenSnapshot, {r[Tipo], r[Mes], r[Trabajador], r[Situacion]});
    const ConversionMoneda& conversion = fila.conversion();
    PagoDelegado pago;
    for (; !lineas->Eof(); lineas->MoveNext()) {
        const QString clave = general::QuitaNulo(lineas->value(QStringLiteral("Campo15")));
        // Converted with the line's own currency in Campo19, before adding, since the lines of one
        // payslip may differ in currency.
        const double importe = conversion.importe(
            general::ConvierteNumero(general::QuitaNulo(lineas->value(QStringLiteral("Campo16")))),
            general::QuitaNulo(lineas->value(QStringLiteral("Campo19"))));
        // Rounding after each addition keeps binary fractions from building up over the lines.
        // Lines with other keys are passed over.
        if (clave == QLatin1String("01") || clave == QLatin1String("03"))
            pago.ImportePagoDelegado = conversion.redondea(pago.ImportePagoDelegado + importe);
        else if (clave == QLatin1String("02"))
            pago.ImporteMaternidad = conversion.redondea(pago.ImporteMaternidad + importe);
    }
    return pago;
}

void costes(const Registro& r, ImportesFila& fila) {
    const ConversionMoneda& conversion = fila.conversion();
    // Reads a field as a plain number, without converting its currency.
    const auto numero = [&r](Posicion p) { return general::ConvierteNumero(r[p]); };
    fila.ponImporte(4, fila.convertido(r[Salario]));
    const PagoDelegado pago = CalculaPagoDelegado(r, fila);
    fila.ponImporte(5, pago.ImportePagoDelegado);
    // The maternity reduction is taken off the worker's social security, not shown in a column of
    // its own: a contribution of 60 with a reduction of 25 gives 35. Both are already in the
    // listing's currency at this point.
    fila.ponImporte(
        6, conversion.redondea(fila.convertido(r[SeguridadSocialTrabajador]) - pago.ImporteMaternidad));
    // The three parts are added in the payslip's currency and converted once, as a single amount:
    // 100, 20 and 5 are converted as 125. Using the converting reader here would convert them
    // twice.
    const double retenciones =
        conversion.redondea(numero(Retencion) + numero(IngresoEfectuado) + numero(IngresoRepercutido));
    fila.ponImporte(7, conversion.importe(retenciones, r[Moneda]));
    // The list follows the grid's captions from column 8 to 13, not the order of the enum;
    // Liquido, for one, goes to column 11. Moving an entry puts its amount under another caption.
    int columna = 8;
    for (Posicion p : {Anticipos, Especies, OtrasDeducciones, Liquido, Prorrata, SeguridadSocialEmpresa})
        fila.ponImporte(columna++, fila.convertido(r[p]));
}

} // namespace

const DefinicionListado& ListadoCostes() {
    // Built once, on the first call. The currency position is that of the payslip, Campo29; the
    // contribution lines bring their own.
    static const DefinicionListado d{
        .historicos = {QStringLiteral("HistoricoTc"), QStringLiteral("Historico")},
        .origen = QStringLiteral("CHistorico"),
        .campos = {QStringLiteral("CHistorico.Campo0"),       QStringLiteral("CHistorico.Campo1"),
                   QStringLiteral("CHistorico.Campo2"),       QStringLiteral("CHistorico.Campo23"),
                   QStringLiteral("CHistorico.Campo8"),       QStringLiteral("CHistorico.Campo10"),
                   QStringLiteral("CHistorico.Campo11"),      QStringLiteral("CHistorico.Campo21"),
                   QStringLiteral("CHistorico.Campo24"),      QStringLiteral("CHistorico.Campo20"),
                   QStringLiteral("TrabajadoresVar.Campo49"), QStringLiteral("CHistorico.Campo22"),
                   QStringLiteral("TrabajadoresVar.Campo51"), QStringLiteral("CHistorico.Campo17"),
                   QStringLiteral("TrabajadoresFijo.Campo1"), QStringLiteral("TrabajadoresFijo.Campo2"),
                   QStringLiteral("TrabajadoresFijo.Campo3"), QStringLiteral("TrabajadoresVar.Campo50"),
                   QStringLiteral("TrabajadoresVar.Campo52"), QStringLiteral("CHistorico.Campo29"),
                   QStringLiteral("CHistorico.Campo18"),      QStringLiteral("CHistorico.Campo19"),
                   QStringLiteral("CHistorico.Campo3")},
        .moneda = Moneda,
        .nombreCentro = 17,
        .nombreSeccion = 18,
        .nombrePorTrabajador = {NombrePila, Apellido1, Apellido2},
        .nombrePorMes = {NombrePila, Apellido1, Apellido2},
        .uneLineas = false,
        .tipo = TextoTipo::Nominas,
        .primeraTotal = 4,
        .ultimaTotal = 13,
        .importes = costes,
        .columnas = {{"NºTrabajador", 1, 400},
                     {"Nombre Trabajador", 0, 2250},
                     {"Mes", 1, 400},
                     {"Tipo", 0, 650},
                     {"Salario", 1, 700},
                     {"P.Delegado", 1, 550},
                     {"Seg.Social Trab.", 1, 550},
                     {"I.R.P.F.", 1, 550},
                     {"Anticipos", 1, 550},
                     {"Especies", 1, 550},
                     {"Otras Deduc.", 1, 500},
                     {"Liquido", 1, 700},
                     {"Prorrata", 1, 500},
                     {"S.S.Empresa", 1, 500}},
        .tituloTrabajador = QStringLiteral("Listado de Costes (Trabajador)"),
        .tituloMes = QStringLiteral("Listado de Costes (Mes)"),
    };
    return d;
}

} // namespace relavo
