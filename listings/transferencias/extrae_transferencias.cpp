/*
 * Turns the payslips of a company's history into transfer rows and writes them to the listing work
 * table. Both public functions pass their work as a lambda to extrae, which obtains the currency
 * conversion, opens the company database and turns an rt::Error into Fallo. The lambda reads
 * payslips through leeNominas while a ConsultaHistorico object is alive, shapes rows with filaDe
 * and saves the whole list in one call. Arrears go through AtrasosAcumulados, which adds up months
 * and years first.
 */
#include "listings/transferencias/extrae_transferencias.h"

#include "listings/transferencias/consulta_historico.h"
#include "listings/transferencias/conversion_moneda.h"
#include "listings/transferencias/datos_empresa.h"
#include "listings/transferencias/fila_transferencia.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"

#include "platform/files/safe_names.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

#include <QFileInfo>
#include <map>
#include <optional>

namespace relavo {
namespace {

// The columns of the history query, in the order it returns them.
enum Columna {
    Codigo,
    Situacion,
    Apellido1,
    Apellido2,
    NombrePila,
    Entidad,
    Oficina,
    Control,
    Numero,
    FormaPago,
    DescripcionPago,
    EntidadCargo,
    OficinaCargo,
    ControlCargo,
    NumeroCargo,
    ProvinciaSS,
    NumeroSS,
    ControlSS,
    TipoVia,
    Calle,
    Portal,
    CodigoPostal,
    Poblacion,
    Provincia,
    Nif,
    Matricula,
    Liquido,
    MonedaNomina,
    MesNomina,
    FechaBaja,
    NumeroColumnas
};

// Entry c is the SQL expression of Columna c, so a new column goes to the same position in both
// lists. A missing entry would still compile and leave a null pointer at the end.
constexpr const char* expresiones[NumeroColumnas] = {
    "TrabajadoresFijo.Campo0",
    "TrabajadoresVar.Campo1",
    "TrabajadoresFijo.Campo1",
    "TrabajadoresFijo.Campo2",
    "TrabajadoresFijo.Campo3",
    "TrabajadoresFijo.Campo85",
    "TrabajadoresFijo.Campo86",
    "TrabajadoresFijo.Campo87",
    "TrabajadoresFijo.Campo88",
    "TrabajadoresFijo.Campo89",
    "FPago.Campo1",
    "FPago.Campo2",
    "FPago.Campo3",
    "FPago.Campo4",
    "FPago.Campo5",
    "TrabajadoresFijo.Campo6",
    "TrabajadoresFijo.Campo7",
    "TrabajadoresFijo.Campo8",
    "TrabajadoresFijo.Campo9",
    "TrabajadoresFijo.Campo10",
    "TrabajadoresFijo.Campo11",
    "TrabajadoresFijo.Campo17",
    "TrabajadoresFijo.Campo15",
    "TrabajadoresFijo.Campo16",
    "TrabajadoresFijo.Campo5",
    "TrabajadoresVar.Campo9",
    "CHistorico.Campo24",
    "CHistorico.Campo29",
    "CHistorico.Campo1",
    "TrabajadoresVar.Campo6",
};

// A payslip of the selection with its worker, situation and payment method: the texts of the query's columns
// (Null as the empty text) and the situation's leaving date.
struct Nomina {
    QStringList texto;
    rt::Variant baja;

    const QString& operator[](Columna c) const { return texto[c]; }
};

// The payslips of the saved history query CHistorico joined with the worker's situation, the worker and
// the worker's payment method: every join an inner one. `condicion` follows the joins.
std::vector<Nomina> leeNominas(dao::Database& base, const QString& condicion,
                               const std::vector<rt::Variant>& parametros) {
    // Several tables have a Campo1, so each expression gets its index as alias: c0 for the worker
    // code up to c29 for the leaving date.
    QStringList columnas;
    for (int c = 0; c < NumeroColumnas; ++c)
        columnas << QString::fromLatin1(expresiones[c]) + QStringLiteral(" AS c") + QString::number(c);
    // condicion is joined on directly behind the last join, so it has to start with a blank and
    // something that may follow there, such as " AND ". A payslip whose worker has no matching
    // FPago row drops out.
    const QString sql = QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM TrabajadoresVar, TrabajadoresFijo, CHistorico, FPago"
                                       " WHERE CHistorico.Campo2 = TrabajadoresVar.Campo0"
                                       " AND CHistorico.Campo3 = TrabajadoresVar.Campo1"
                                       " AND TrabajadoresVar.Campo0 = TrabajadoresFijo.Campo0"
                                       " AND FPago.Campo0 = TrabajadoresFijo.Campo89") +
                        condicion;
    const auto filas = base.OpenRecordset(sql, dao::dbOpenSnapshot, parametros);
    std::vector<Nomina> nominas;
    for (; !filas->Eof(); filas->MoveNext()) {
        Nomina& n = nominas.emplace_back();
        for (int c = 0; c < NumeroColumnas; ++c) n.texto << general::QuitaNulo(filas->value(c));
        n.baja = filas->value(FechaBaja);
    }
    return nominas;
}

QString unidos(const Nomina& n, std::initializer_list<Columna> partes) {
    QStringList textos;
    for (Columna c : partes) textos << n[c];
    return textos.join(u'-');
}

// Fills everything but importe, which each caller sets afterwards because the two extractions work
// it out differently.
FilaTransferencia filaDe(const Nomina& n) {
    FilaTransferencia f;
    f.codigo = n[Codigo];
    f.situacion = n[Situacion];
    f.nombre = (n[Apellido1] + u' ' + n[Apellido2] + u' ' + n[NombrePila]).left(53);
    f.cuenta = unidos(n, {Entidad, Oficina, Control, Numero});
    // Empty parts keep their hyphens, so four empty ones give "---", which means no account at
    // all. A partly filled account stays as it is.
    if (f.cuenta == QLatin1String("---")) f.cuenta.clear();
    f.formaPago = n[FormaPago];
    f.descripcionPago = n[DescripcionPago];
    f.cuentaCargo = unidos(n, {EntidadCargo, OficinaCargo, ControlCargo, NumeroCargo});
    f.numeroSS = n[ProvinciaSS] + n[NumeroSS] + n[ControlSS];
    f.domicilio = n[TipoVia] + u' ' + n[Calle] + u' ' + n[Portal];
    f.plaza = n[CodigoPostal] + u' ' + n[Poblacion];
    f.provincia = n[Provincia];
    // Trimming comes first, otherwise trailing blanks would take up some of the 14 places.
    f.nif = n[Nif].trimmed().right(14);
    f.matricula = n[Matricula];
    return f;
}

// The rounded net pay fits 11 characters, as the transfer rows and the file hold it.
constexpr int AnchoImporte = 11;

// The net pay of a payslip in the company's currency.
double liquido(const ConversionMoneda& conversion, const Nomina& n) {
    return conversion.importe(general::ConvierteNumero(n[Liquido]), n[MonedaNomina]);
}

std::shared_ptr<dao::Database> abreEmpresa(const store::Sesion& sesion, const EstadoTransferencia& estado) {
    return dao::DBEngine::OpenDatabase(files::plainNameIn(sesion.RutaDatos, estado.BaseEmpresa));
}

// The last day of the payment month "mm/yy".
rt::Date finMesPago(const QString& mesPago) {
    const QString mes = mesPago.left(2);
    const QString anio = mesPago.right(2);
    // For "03/01" and 31 days the text is "31/03/01". If it is no date, error 13 is raised, which
    // extrae reports as Fallo.
    const auto fin = rt::textToDate(general::DiasMes(mes, anio) + u'/' + mesPago);
    if (!fin) rt::raise(13);
    return *fin;
}

// A situation is paid its arrears unless it left before the last day of the payment month.
bool sigueEnMesPago(const Nomina& n, rt::Date finPago) {
    if (n.baja.isNull() || n.baja.isEmpty()) return true;
    // Counts the days from leaving to the end of the payment month. With an end of 31/03, leaving
    // on 31/03 gives 0 and stays, while leaving on 30/03 gives 1 and is dropped.
    return rt::DateDiff(QStringLiteral("d"), n.baja.toDate(), finPago) < 1;
}

// The transfers of arrears, one per worker and situation in the order first met, with the sums of its
// months over the years read so far.
class AtrasosAcumulados {
public:
    explicit AtrasosAcumulados(const ConversionMoneda& conversion) : conversion_(conversion) {}

    // The payslips of one year, in worker, situation, month and kind order.
    void anadeAnio(const std::vector<Nomina>& nominas, rt::Date finPago) {
        // Points into nominas at the first payslip of the open situation, and is null while none
        // is open.
        const Nomina* primera = nullptr;
        double suma = 0;
        QString mes;
        std::optional<double> importeMes;
        // Adds the month's pending pay, if there is one, and rounds after each addition so that
        // binary fractions do not build up over the months.
        const auto cierraMes = [&] {
            if (importeMes) suma = conversion_.redondea(suma + *importeMes);
            importeMes.reset();
        };
        const auto cierraSituacion = [&] {
            if (!primera) return;
            cierraMes();
            anade(*primera, suma);
            primera = nullptr;
            suma = 0;
        };
        for (const Nomina& n : nominas) {
            if (!sigueEnMesPago(n, finPago)) continue;
            if (primera && (n[Codigo] != (*primera)[Codigo] || n[Situacion] != (*primera)[Situacion]))
                cierraSituacion();
            if (!primera) primera = &n;
            // With pays of 100 and 120 in month 01 and 130 in month 02, 120 overwrites 100, the
            // change to 02 adds 120 and the closing adds 130, giving 250. mes is not cleared
            // between situations, which does no harm because cierraSituacion has already emptied
            // importeMes.
            if (n[MesNomina] != mes) cierraMes();
            mes = n[MesNomina];
            // The last payslip of a month (the highest kind) replaces the earlier ones.
            importeMes = liquido(conversion_, n);
        }
        // No later row closes the last situation, so it is done here; with none open it does
        // nothing.
        cierraSituacion();
    }

    const std::vector<FilaTransferencia>& filas() const { return filas_; }

private:
    // A pair already seen only has its amount raised; its other fields stay as first read. importe
    // is held as text, so it is converted to a number and back.
    void anade(const Nomina& n, double suma) {
        const auto clave = std::pair(n[Codigo], n[Situacion]);
        const auto hallada = posicion_.find(clave);
        if (hallada != posicion_.end()) {
            QString& importe = filas_[hallada->second].importe;
            importe = rt::CStr(general::ConvierteNumero(importe) + suma);
            return;
        }
        posicion_.emplace(clave, filas_.size());
        filas_.push_back(filaDe(n));
        filas_.back().importe = rt::CStr(suma);
    }

    const ConversionMoneda& conversion_;
    std::vector<FilaTransferencia> filas_;
    // Indexes rather than pointers, because filas_ may move its rows when it grows.
    std::map<std::pair<QString, QString>, std::size_t> posicion_;
};

// The steps every extraction shares: the company's currency and database, then the extraction itself; a
// failure is shown and ends it.
template <class Paso>
Extraccion extrae(const store::Sesion& sesion, const SeleccionTransferencia& seleccion,
                  EstadoTransferencia& estado, AvisosTransferencia& avisos, Paso&& paso) {
    try {
        const auto conversion =
            ConversionEmpresa(sesion, seleccion.empresa, estado.MonedaEmpresa, AnchoImporte,
                              QStringLiteral("el importe de las transferencias"), avisos);
        if (!conversion) return Extraccion::Fallo;
        // The temporary pointer from abreEmpresa lives until the end of this full expression, so
        // the database object stays valid throughout paso.
        return paso(*conversion, *abreEmpresa(sesion, estado));
    } catch (const rt::Error& error) {
        avisos.MuestraError(error);
        return Extraccion::Fallo;
    }
}

} // namespace

// The month and kind chosen are not looked at here: estado.condicion must already hold the whole
// condition and its parameters.
Extraccion ExtraeTransferencias(const store::Sesion& sesion, const SeleccionTransferencia& seleccion,
                                EstadoTransferencia& estado, AvisosTransferencia& avisos) {
    return extrae(
        sesion, seleccion, estado, avisos, [&](const ConversionMoneda& conversion, dao::Database& base) {
            // Declared outside the block so that the payslips survive it, while historico is
            // destroyed before the work table is written.
            std::vector<Nomina> nominas;
            {
                const ConsultaHistorico historico(
                    base, QStringLiteral("Historico"),
                    FicheroAnioEmpresa(sesion, seleccion.empresa, sesion.empresa().anio));
                nominas = leeNominas(base, estado.condicion.sql, estado.condicion.parametros);
            }
            std::vector<FilaTransferencia> filas;
            const Nomina* anterior = nullptr;
            for (const Nomina& n : nominas) {
                // A situation met twice in a row is paid once.
                if (anterior && n[Codigo] == (*anterior)[Codigo] && n[Situacion] == (*anterior)[Situacion])
                    continue;
                anterior = &n;
                filas.push_back(filaDe(n));
                filas.back().importe = rt::CStr(liquido(conversion, n));
            }
            // Called for an empty list too, so that rows of an earlier extraction do not remain.
            GrabaTransferencias(base, filas);
            if (!filas.empty()) return Extraccion::Filas;
            avisos.Aviso(SinRegistros);
            return Extraccion::Ninguna;
        });
}

Extraccion ExtraeTransferenciasAtrasos(const store::Sesion& sesion, const SeleccionTransferencia& seleccion,
                                       EstadoTransferencia& estado, AvisosTransferencia& avisos) {
    return extrae(
        sesion, seleccion, estado, avisos, [&](const ConversionMoneda& conversion, dao::Database& base) {
            const rt::Date finPago = finMesPago(seleccion.mesPago);
            // Years need their century for the loop to cross 2000: 1999 to 2000 runs twice,
            // whereas 99 to 0 would not run at all.
            const int primero =
                int(general::ConvierteNumero(general::AnioConSiglo(seleccion.mesDesde.right(2))));
            const int ultimo =
                int(general::ConvierteNumero(general::AnioConSiglo(seleccion.mesHasta.right(2))));
            AtrasosAcumulados atrasos(conversion);
            for (int anio = primero; anio <= ultimo; ++anio) {
                const QString fichero =
                    FicheroAnioEmpresa(sesion, seleccion.empresa, QString::number(anio).right(2));
                if (!QFileInfo::exists(fichero)) continue;
                QString limites;
                std::vector<rt::Variant> parametros;
                // The first and last year can be the same, so both limits may apply. From "11/99"
                // to "02/00", 1999 gets only >= "11" and 2000 only <= "02"; from "03/01" to
                // "05/01" the one year gets both.
                if (anio == primero) {
                    limites += QStringLiteral(" AND CHistorico.Campo1 >= ?");
                    parametros.push_back(seleccion.mesDesde.left(2));
                }
                if (anio == ultimo) {
                    limites += QStringLiteral(" AND CHistorico.Campo1 <= ?");
                    parametros.push_back(seleccion.mesHasta.left(2));
                }
                // The month limits stand before estado.condicion.sql in the query, so their values
                // must come first to match the order of the "?" marks.
                parametros.insert(parametros.end(), estado.condicion.parametros.begin(),
                                  estado.condicion.parametros.end());
                const ConsultaHistorico historico(base, QStringLiteral("Historico"), fichero);
                // limites goes first because the condition text also carries the ordering, on
                // which anadeAnio relies.
                atrasos.anadeAnio(leeNominas(base, limites + estado.condicion.sql, parametros), finPago);
            }
            // Written once after the last year, so a failure while reading leaves the table as it
            // was.
            GrabaTransferencias(base, atrasos.filas());
            return atrasos.filas().empty() ? Extraccion::Ninguna : Extraccion::Filas;
        });
}

} // namespace relavo
