// The two listings of the contribution-document lines: the social-security bases and the monthly sick leave.
#include "listings/listados/definicion_listado.h"

#include "general/core/bas_general.h"

namespace relavo {
namespace {

// The listing query's columns over CHistoricoTC: kind, month, worker, then the listing's own.
QStringList campos(std::initializer_list<int> historico, std::initializer_list<int> cola) {
    // The order built here fixes every position used below. Seven history fields take 0 to 6, the
    // worker's names 7 to 9, and Campo49 to Campo52 of TrabajadoresVar 10 to 13, where
    // posicion::Centro (10) and posicion::Seccion (12) expect them. The tail starts at 14. A
    // history list of another length would shift all of these.
    QStringList c;
    const auto de = [&c](int campo) { c << QStringLiteral("CHistoricoTC.Campo%1").arg(campo); };
    for (int campo : historico) de(campo);
    c << QStringLiteral("TrabajadoresFijo.Campo1") << QStringLiteral("TrabajadoresFijo.Campo2")
      << QStringLiteral("TrabajadoresFijo.Campo3") << QStringLiteral("TrabajadoresVar.Campo49")
      << QStringLiteral("TrabajadoresVar.Campo50") << QStringLiteral("TrabajadoresVar.Campo51")
      << QStringLiteral("TrabajadoresVar.Campo52");
    for (int campo : cola) de(campo);
    return c;
}

// Positions shared by both: the line's accident-rate heading, days, line code and base; the name's parts.
enum Posicion {
    // Positions 3 to 6 are Campo8 to Campo11 of CHistoricoTC; 0 to 2 are the kind, month and
    // worker.
    Epigrafe = 3,
    Dias = 4,
    ClaveLinea = 5,
    Base = 6,
    Apellido1 = 7,
    Apellido2 = 8,
    NombrePila = 9
};

// The lines' bases: days with the common contingencies; the accident base under the normal heading or
// heading 126; the overtime.
void basesSS(const Registro& r, ImportesFila& fila) {
    const double base = fila.convertido(r[Base]);
    const bool epigrafe126 = r[Epigrafe].trimmed() == QLatin1String("126");
    const QString& clave = r[ClaveLinea];
    // An accident base goes to one column only: 7 under heading 126, otherwise 6.
    const auto accidentes = [&] { fila.sumaImporte(epigrafe126 ? 7 : 6, base); };
    if (clave == QLatin1String("00") || clave == QLatin1String("01")) {
        // A line "00" with 30 days and a base of 1000 under heading 126 adds 30 to column 4 and
        // 1000 to columns 5 and 7. The same line with code "01" leaves column 7 alone.
        fila.sumaDias(4, general::ConvierteNumero(r[Dias]));
        fila.sumaImporte(5, base);
        if (clave == QLatin1String("00")) accidentes();
    } else if (clave == QLatin1String("02")) {
        // Only the base is taken from these lines; their days are not added to column 4.
        accidentes();
    } else if (clave == QLatin1String("10")) {
        fila.sumaImporte(8, base);
    } else if (clave == QLatin1String("11")) {
        // A line with any other code adds nothing to the row.
        fila.sumaImporte(9, base);
    }
}

// The first three fields of this listing's own tail: Campo14, Campo15 and Campo16, straight after
// the fourteen shared positions.
enum PosicionIT { DiasCompensacion = 14, ClaveCompensacion = 15, Compensacion = 16 };

// The compensations of sick leave (key "01"), work accident ("03") and maternity ("02") on the lines of
// accidents under heading 126: their days and amounts.
void incapacidad(const Registro& r, ImportesFila& fila) {
    const double importe = fila.convertido(r[Compensacion]);
    const double diasCompensacion = general::ConvierteNumero(r[DiasCompensacion]);
    // The larger of the two day counts is used: 10 days on the line and 12 compensated give 12.
    const double dias = std::max(general::ConvierteNumero(r[Dias]), diasCompensacion);
    if (r[ClaveLinea] != QLatin1String("02") || r[Epigrafe].trimmed() != QLatin1String("126")) return;
    const QString& clave = r[ClaveCompensacion];
    // Columns go in pairs, the days in the even one and the amount in the next: 4 and 5, 6 and 7,
    // 8 and 9. An unknown key returns before anything is added.
    int columna = 0;
    if (clave == QLatin1String("01"))
        columna = 4;
    else if (clave == QLatin1String("03"))
        columna = 6;
    else if (clave == QLatin1String("02"))
        columna = 8;
    else
        return;
    // February's sick leave counts the compensated days from 28 on.
    const bool febrero =
        clave == QLatin1String("01") && r[1] == QLatin1String("02") && diasCompensacion >= 28;
    // The February case matters when the line has more days than were compensated: 30 on the line
    // and 28 compensated count as 28, whereas 27 compensated would still count as 30.
    fila.sumaDias(columna, febrero ? diasCompensacion : dias);
    fila.sumaImporte(columna + 1, importe);
}

} // namespace

const DefinicionListado& ListadoBasesSS() {
    // Built on the first call and shared from then on, so the returned reference stays valid.
    // Position 14 for the currency is Campo19, the whole tail here. The totals' range starts at 5,
    // which leaves out column 4, the days.
    static const DefinicionListado d{
        .historicos = {QStringLiteral("HistoricoTc")},
        .origen = QStringLiteral("CHistoricoTC"),
        .campos = campos({0, 1, 2, 8, 9, 10, 11}, {19}),
        .moneda = 14,
        .nombreCentro = 11,
        .nombreSeccion = 13,
        .nombrePorTrabajador = {Apellido1, Apellido2, NombrePila},
        .nombrePorMes = {Apellido1, Apellido2, NombrePila},
        .uneLineas = true,
        .tipo = TextoTipo::LineasCotizacion,
        .primeraTotal = 5,
        .ultimaTotal = 9,
        .importes = basesSS,
        .columnas = {{"NºTrabajador", 1, 550},
                     {"Nombre Trabajador", 0, 2500},
                     {"Mes", 1, 400},
                     {"Tipo", 0, 700},
                     {"Dias", 1, 450},
                     {"Cont.Comunes", 1, 900},
                     {"AT y EP E.Normal", 1, 900},
                     {"AT y EP E. 126", 1, 900},
                     {"Horas Estruct.", 1, 900},
                     {"H. no Estruct", 1, 900}},
        .tituloTrabajador = QStringLiteral("Listado de Bases de Seguridad Social(Trabajador)"),
        .tituloMes = QStringLiteral("Listado de Bases de Seguridad Social(Mes)"),
    };
    return d;
}

const DefinicionListado& ListadoIT() {
    // Three compensation fields precede Campo19 in this tail, so the currency sits at 17 instead
    // of 14. The totals' range starts at 4 because the days of each kind of leave are among its
    // columns. A field added to the tail before Campo19 means changing the currency position too.
    static const DefinicionListado d{
        .historicos = {QStringLiteral("HistoricoTc")},
        .origen = QStringLiteral("CHistoricoTC"),
        .campos = campos({0, 1, 2, 8, 9, 10, 11}, {14, 15, 16, 19}),
        .moneda = 17,
        .nombreCentro = 11,
        .nombreSeccion = 13,
        .nombrePorTrabajador = {NombrePila, Apellido1, Apellido2},
        .nombrePorMes = {Apellido1, Apellido2, NombrePila},
        .uneLineas = true,
        .tipo = TextoTipo::LineasCotizacion,
        .primeraTotal = 4,
        .ultimaTotal = 9,
        .importes = incapacidad,
        .columnas = {{"NºTrabajador", 1, 500},
                     {"Nombre Trabajador", 0, 2500},
                     {"Mes", 1, 500},
                     {"Tipo", 0, 700},
                     {"Enfermedad", 1, 700},
                     {"Im.Enfermedad", 1, 800},
                     {"Accidente", 1, 900},
                     {"Imp.Accidente", 1, 800},
                     {"Maternidad", 1, 900},
                     {"Imp.Maternidad", 1, 900}},
        .tituloTrabajador = QStringLiteral("Listado de Bases de I.T Mensual (Trabajador)"),
        .tituloMes = QStringLiteral("Listado de Bases de I.T Mensual (Mes)"),
    };
    return d;
}

} // namespace relavo
