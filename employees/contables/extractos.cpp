#include "employees/contables/extractos.h"
#include "employees/contables/moneda.h"

#include "employees/listados/comprueba_contables.h"
#include "general/core/bas_general.h"
#include "store/records/reg_datos_generales.h"

#include "platform/dao/dao.h"
#include "platform/runtime/error.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

#include <array>
#include <optional>

namespace obrant::contables {
namespace {

// Where the entries of one extract stand: their table and the fields read, the first of the three rate
// blocks and the block's length (base at offset 0, tax 2, surcharge 4, withholding 6 of each block).
struct Extracto {
    int ranura;
    const char* consulta;
    const char* fecha;
    const char* concepto;
    int primerBloque;
    int bloque;
    const char* total;
    const char* cabeceraCodigo;
    const char* cabeceraNombre;
    const char* lineaTotal;
    const char* titulo;
    // Whether an empty master table, or a first code above every code, ends the run without a word.
    bool callaSinRecorrido;
};

const Extracto Gastos{listados::Proveedores,
                      "SELECT * FROM MGastos WHERE Campo6 = ?",
                      "campo5",
                      "campo8",
                      10,
                      8,
                      "campo35",
                      "Nº Prov.",
                      "Proveedor",
                      "Total Proveedor",
                      "Extracto de Gastos por Proveedor",
                      true};
const Extracto Ingresos{listados::ClientesContables,
                        "SELECT * FROM MIngresos WHERE Campo5 = ?",
                        "campo4",
                        "campo7",
                        9,
                        7,
                        "campo31",
                        "Nº Clie.",
                        "Cliente",
                        "Total Cliente",
                        "Extracto de Ingresos por Cliente",
                        false};

constexpr int Importes = 4; // base, tax, surcharge, withholding

// The quarter of an entry's date; none without a date.
std::optional<int> Trimestre(const rt::Variant& fecha) {
    std::optional<rt::Date> dia;
    if (fecha.isDate()) dia = fecha.toDate();
    else if (fecha.isString()) dia = FechaCaja(fecha.toString());
    if (!dia) return std::nullopt;
    return (rt::Month(*dia) - 1) / 3 + 1;
}

// The sums of one quarter: the four amounts as shown and the stored totals, empty until an entry falls in.
struct SumasTrimestre {
    bool recibe = false;
    std::array<double, Importes + 1> sumas{};
};

rt::Variant Numero(double x) {
    return rt::CStr(x);
}

std::vector<lookup::GridColumn> Columnas(const Extracto& x, const store::Sesion& sesion) {
    const QString administracion = records::datos_generales::CodigoDelegacion.lee(sesion.RegDatosGenerales);
    const bool canarias = administracion.startsWith(QLatin1String("35")) || administracion.startsWith(QLatin1String("38"));
    return {{QString::fromUtf8(x.cabeceraCodigo), 1, 700},
            {QString::fromUtf8(x.cabeceraNombre), 0, 2000},
            {QStringLiteral("Concepto"), 0, 2000},
            {QStringLiteral("Base Impo."), 1, 900},
            {canarias ? QStringLiteral("I.G.I.C.") : QStringLiteral("I.V.A."), 1, 900},
            {QStringLiteral("Recargo"), 1, 900},
            {QStringLiteral("Retenc."), 1, 900},
            {QStringLiteral("Total"), 1, 900}};
}

// The rows of one supplier or client: its entries, then, when its total is not zero, its quarters (on
// request) and its total, each block after a blank row.
void Titular(const Extracto& x, const Moneda& moneda, bool desglose, dao::Recordset& entradas,
             const rt::Variant& codigo, const rt::Variant& nombre, std::vector<lookup::ListingRow>& filas) {
    std::array<double, Importes> sumas{};
    QString total;
    std::array<SumasTrimestre, 4> trimestres{};
    bool primera = true;
    Recorre(entradas, [&] {
        lookup::ListingRow fila{primera ? codigo : rt::Null, primera ? nombre : rt::Null,
                                Campo(entradas, x.concepto)};
        primera = false;
        std::array<QString, Importes> textos;
        for (int k = 0; k < Importes; ++k) {
            double importe = 0;
            for (int b = 0; b < 3; ++b)
                importe += Importe(entradas, ("campo" + QByteArray::number(x.primerBloque + b * x.bloque + 2 * k))
                                                 .constData());
            textos[k] = moneda.Texto(importe);
            fila.push_back(textos[k]);
            sumas[k] += general::ConvierteNumero(textos[k]);
        }
        fila.push_back(Campo(entradas, x.total));
        // The total is rounded at each entry; the quarters add the stored totals as they are.
        const QString guardado = listados::TextoContable(entradas, x.total);
        total = moneda.Suma(total, guardado);
        if (desglose) {
            // An entry without a date falls in no quarter; its amounts count in the total all the same.
            if (const auto t = Trimestre(Campo(entradas, x.fecha))) {
                SumasTrimestre& q = trimestres[*t - 1];
                q.recibe = true;
                for (int k = 0; k < Importes; ++k) q.sumas[k] += general::ConvierteNumero(textos[k]);
                q.sumas[Importes] += general::ConvierteNumero(guardado);
            }
        }
        filas.push_back(std::move(fila));
    });
    if (general::ConvierteNumero(total) == 0) return;
    const lookup::ListingRow blanca;
    if (desglose) {
        filas.push_back(blanca);
        for (int t = 0; t < 4; ++t) {
            lookup::ListingRow fila{rt::Null, rt::Null, QStringLiteral("Trimestre  %1").arg(t + 1)};
            for (double suma : trimestres[t].sumas)
                fila.push_back(trimestres[t].recibe ? Numero(suma) : rt::Variant(rt::Null));
            filas.push_back(std::move(fila));
        }
    }
    lookup::ListingRow linea{rt::Null, rt::Null, QString::fromUtf8(x.lineaTotal)};
    for (double suma : sumas) linea.push_back(Numero(suma));
    linea.push_back(total);
    filas.push_back(blanca);
    filas.push_back(std::move(linea));
    filas.push_back(blanca);
}

Informe GeneraExtracto(const Extracto& x, store::Sesion& sesion, const Eleccion& e, Cursores& cursores) {
    cursores.ClonMaestro = sesion.tablaAbierta(x.ranura).Clone();
    dao::Recordset& titulares = *cursores.ClonMaestro;
    titulares.setIndex(QStringLiteral("Icampo0"));
    cursores.ClonListado = ClonTrabajo(sesion, listados::ExtractoTrabajo);
    const Moneda moneda = *Moneda::Elige(false, QString(), Moneda::Conversion::UnSentido);
    const QString &desde = e.cajas[1], &hasta = e.cajas[3];
    const bool hay = titulares.RecordCount() > 0 && listados::Busca(titulares, QStringLiteral(">="), {desde});
    if (!hay && x.callaSinRecorrido) return {};
    if (hay && !sesion.MiBD) rt::raise(91);
    std::vector<lookup::ListingRow> filas;
    for (; hay && !titulares.Eof(); titulares.MoveNext()) {
        const rt::Variant codigo = Campo(titulares, "campo0");
        if (!EntreTextos(codigo, desde, hasta)) break;
        // The code goes as a parameter: none of its characters can change the query.
        const auto entradas =
            sesion.MiBD->OpenRecordset(QLatin1String(x.consulta), dao::dbOpenDynaset, {codigo});
        Titular(x, moneda, e.desglose, *entradas, codigo, Campo(titulares, "campo1"), filas);
        dao::DBEngine::Idle();
    }
    return Resultado(Rellena(*cursores.ClonListado, filas), LineaTitulo(QString::fromUtf8(x.titulo), sesion.FechaTrabajo),
                     Columnas(x, sesion));
}

} // namespace

Informe GeneraRelExtractoGastos(store::Sesion& sesion, const Eleccion& e, Cursores& cursores) {
    return GeneraExtracto(Gastos, sesion, e, cursores);
}

Informe GeneraRelExtractoIngresos(store::Sesion& sesion, const Eleccion& e, Cursores& cursores) {
    return GeneraExtracto(Ingresos, sesion, e, cursores);
}

} // namespace obrant::contables
