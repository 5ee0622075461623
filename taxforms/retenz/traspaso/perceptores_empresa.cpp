/*
 * Turns the payslips of one company into rows of Man190, in memory first and in the table last.
 * Each pass sorts its payslips into groups by worker and contract letter, and then adds each group
 * to the row of its key, so that several passes sum into the same rows. The worker's record is
 * looked up once and kept for later groups. The rows go out in a single step, which has to come
 * after the last pass, since what a later pass adds would not reach the table. Workers and
 * payslips left out are noted on the way and told as text on request.
 */
#include "taxforms/retenz/traspaso/perceptores_empresa.h"

#include "general/core/bas_general.h"
#include "general/core/compone_nombre.h"
#include "general/core/recuento.h"
#include "store/schema/field_code.h"
#include "store/schema/ranuras.h"
#include "store/schema/table_schema.h"

#include "platform/dao/dao.h"
#include "platform/dao/field_errors.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace retenz {
namespace {

namespace H = campos::Historico;
namespace F = campos::TrabajadoresFijo;
namespace M = campos::Man190;

// An error met on a worker's payslips or rows, told with the company and the worker.
[[noreturn]] void nombraTrabajador(const rt::Error& error, const QString& empresa,
                                   const QString& trabajador) {
    // The number stays that of the original error, so a caller can still tell errors apart by it;
    // only the description gains the company and the worker.
    throw rt::Error(
        error.number(),
        QStringLiteral("Empresa %1, trabajador %2: %3").arg(empresa, trabajador, error.description()));
}

// A payslip field by its column in the pass's query, which lists CamposNomina in their order.
rt::Variant leido(dao::Recordset& nominas, const schema::Campo& campo) {
    // The search has no end test, so the field must be one of CamposNomina. H::campo6 stands third
    // there and is read from column 2; a change to that list must go together with the query's
    // columns.
    int columna = 0;
    while (CamposNomina[columna].posicion != campo.posicion) ++columna;
    return nominas.value(columna);
}

// A payslip field the sums cannot do without: a Null there is no amount at all (94).
double importe(dao::Recordset& nominas, const schema::Campo& campo) {
    const rt::Variant valor = leido(nominas, campo);
    if (valor.isNull()) rt::raise(94);
    return general::ConvierteNumero(valor.toString());
}

void suma(std::optional<double>& total, double importe) {
    // The first amount turns an empty total into a number, even when that amount is 0. Empty
    // therefore means that nothing was added, which the rows keep apart from a sum of 0.
    total = total.value_or(0) + importe;
}

QString numero(int n) {
    return QString::number(n);
}

// Sums of amounts of at most two decimals: the binary fractions they leave beyond the cent are no part of
// them.
QString textoImporte(const std::optional<double>& total) {
    // An empty total gives an empty text, not "0".
    return total ? rt::CStr(rt::Round(*total, 2)) : QString();
}

// The payee fields a worker's record fills, by what they hold, so that a value too long for its field is
// told by name.
QString nombreCampo(int campo) {
    static const std::map<int, const char*> nombres = {
        {M::campo1, "el NIF"},
        {M::campo6, "los apellidos y nombre"},
        {M::campo80, "la provincia"},
        {M::campo83, "el grado de discapacidad"},
        {M::campo84, "la situación familiar"},
        {M::campo85, "el NIF del cónyuge"},
        {M::campo92, "las reducciones"},
        {M::campo94, "la pensión compensatoria"},
        {M::campo95, "las anualidades por alimentos"},
    };
    const auto nombre = nombres.find(campo);
    const QString campoN = schema::fieldName(campo);
    return nombre == nombres.end() ? QStringLiteral("el campo ") + campoN
                                   : QString::fromUtf8(nombre->second) + QStringLiteral(" (") + campoN + u')';
}

// The engine's refusal of a text wider than its payee field told with the field's content and width; any
// other error as it stands.
rt::Error conAncho(const rt::Error& error, const std::vector<rt::Variant>& valores) {
    // The error gives the field only by name, so its position is found by comparing the names of
    // all positions in the row.
    const QString nombre = dao::fieldTooSmall(error);
    int campo = 0;
    while (campo < int(valores.size()) && schema::fieldName(campo) != nombre) ++campo;
    // Without a field name, a matching position or a value there is nothing to quote, and the
    // error goes back unchanged.
    if (nombre.isEmpty() || campo == int(valores.size()) || valores[campo].isNull()) return error;
    static const schema::TableSchema* const tabla = schema::tableForSlot(ranuras::Man190);
    const QString texto = valores[campo].toString();
    return rt::Error(3163, QStringLiteral("%1, \"%2\", tiene %3 caracteres y el Modelo 190 admite %4.")
                               .arg(nombreCampo(campo), texto)
                               .arg(texto.size())
                               .arg(schema::fieldFromCode(tabla->codes[campo]).size));
}

// The separator keeps neighbouring parts from running together: "1" and "23" do not give the same
// text as "12" and "3". With upper case, keys that differ only in case meet in one row.
QString claveMapa(const man190::Clave& c) {
    return QStringList{c.empresa, c.nif, c.anio, c.clave, c.subclave, c.relacion}.join(u'\x1f').toUpper();
}

} // namespace

QString PonerTC(const QString& letra) {
    if (letra == QLatin1String("G")) return QStringLiteral("1");
    if (letra == QLatin1String("I")) return QStringLiteral("2");
    if (letra == QLatin1String("R")) return QStringLiteral("3");
    return letra;
}

DatosTrabajador LeeTrabajador(dao::Recordset& fijos, int anioReferencia) {
    const auto texto = [&](int campo) { return general::QuitaNulo(fijos.value(campo)); };
    DatosTrabajador d;
    QString apellido1 = texto(F::campo1), apellido2 = texto(F::campo2), nombre = texto(F::campo3);
    d.nombre = general::ComponeNombre(apellido1, apellido2, nombre);
    d.provincia = rt::Left(texto(F::campo17), 2);

    // The birth date holds its whole year: no century is guessed for it.
    const rt::Variant nacimiento = fijos.value(F::campo19);
    d.familia.emplace_back(M::campo82,
                           nacimiento.isNull() ? QString() : QString::number(rt::Year(nacimiento.toDate())));
    // The order differs between the two tables: 24 goes to 83, 22 to 84 and 23 to 85.
    d.familia.emplace_back(M::campo83, texto(F::campo24));
    d.familia.emplace_back(M::campo84, texto(F::campo22));
    d.familia.emplace_back(M::campo85, texto(F::campo23));

    // Descendants: under 3, 3 to 16, 16 to 25, disability 1, disability 2, and the total; a count never
    // reached stays empty, the total never does.
    std::array<std::optional<int>, 6> hijos{};
    const auto cuenta = [&](int i) { hijos[i] = hijos[i].value_or(0) + 1; };
    int enteros = 0;
    // Ten places of three fields each, from 25 to 54: birth year, the "S" of a descendant counted
    // whole, and degree of disability. The third place, i = 2, starts at field 31.
    for (int i = 0; i < 10; ++i) {
        const QString nacido = rt::Trim(texto(F::campo25 + 3 * i));
        // A place without a birth year is skipped without ending the loop, so a gap does not hide
        // the descendants after it.
        if (nacido.isEmpty()) continue;
        if (rt::Trim(texto(F::campo26 + 3 * i)) == QLatin1String("S")) ++enteros;
        const double grado = rt::Val(texto(F::campo27 + 3 * i));
        // The age is a difference of years, without months: for 2002, one born in 1999 is 3 and
        // falls in the second band, whatever the month.
        const double edad = anioReferencia - rt::Val(nacido);
        if (edad < 3)
            cuenta(0);
        else if (edad < 16)
            cuenta(1);
        else if (edad < 25)
            cuenta(2);
        else if (grado != 0)
            cuenta(5);
        // Disability is counted at any age and besides the age band, so one descendant can add to
        // two counts.
        if (grado == 1) cuenta(3);
        if (grado == 2) cuenta(4);
    }
    // Place 5 already holds those of 25 or more with a disability, and the three bands are added
    // to it. Ages 1, 7 and 22 plus two disabled of 32 and 25 give 2 + 3 = 5. The disability counts
    // stay out, or those descendants would count twice.
    hijos[5] = hijos[5].value_or(0) + hijos[0].value_or(0) + hijos[1].value_or(0) + hijos[2].value_or(0);
    for (int i = 0; i < 6; ++i)
        d.familia.emplace_back(M::campo86 + i, hijos[i] ? numero(*hijos[i]) : QString());

    // The reductions, the compensatory pension and the child-support annuities; the deductible expenses
    // between them (campo93) are the year's social security, not the record's figure.
    for (int i : {0, 2, 3}) d.familia.emplace_back(M::campo92 + i, texto(F::campo76 + i));

    // These are plain numbers, so a worker without ascendants gets "0" in each of their fields,
    // unlike the descendants' bands, which stay empty.
    int ascendientes = 0, ascendientesEnteros = 0, discapacidad1 = 0, discapacidad2 = 0;
    for (int i = 0; i < 10; ++i) {
        const QString convivencia = rt::Trim(texto(F::campo55 + 2 * i));
        if (convivencia.isEmpty()) continue;
        ++ascendientes;
        // A value below 2 counts the ascendant as whole: "1" does, "2" does not.
        if (rt::Val(convivencia) < 2) ++ascendientesEnteros;
        const double grado = rt::Val(texto(F::campo56 + 2 * i));
        if (grado == 1) ++discapacidad1;
        if (grado == 2) ++discapacidad2;
    }
    d.familia.emplace_back(M::campo96, numero(enteros));
    d.familia.emplace_back(M::campo97, numero(ascendientes));
    d.familia.emplace_back(M::campo98, numero(ascendientesEnteros));
    d.familia.emplace_back(M::campo99, numero(discapacidad1));
    d.familia.emplace_back(M::campo100, numero(discapacidad2));
    return d;
}

// The payslips of one worker and contract letter in a pass, and what their first one gives the key.
struct PerceptoresEmpresa::Grupo {
    QString trabajador;
    // Taken from the group's first payslip, like the year: a later payslip of the group with
    // another NIF still adds to this one, so the order of the query matters.
    QString nif;
    QString anio;
    QString relacion;
    Importes importes{};
    // By month, January at 0.
    std::array<std::optional<double>, 12> exentos{};
    // Set by the first payslip with a difference and never cleared, so row L is made even if the
    // differences of a month cancel out.
    bool claveL = false;
};

// The recordset is kept by reference and must outlive this object, which moves it to another
// record at each new worker code.
PerceptoresEmpresa::PerceptoresEmpresa(QString empresa, dao::Recordset& fijos, int anioReferencia,
                                       std::function<void(const QString&)> avisa)
    : empresa_(std::move(empresa)), fijos_(fijos), anioReferencia_(anioReferencia), avisa_(std::move(avisa)) {
}

// The entry is made before the search, so a code without a record is remembered as empty and not
// sought again. The pointer stays good while the object lives, because a map does not move its
// elements when it grows.
const DatosTrabajador* PerceptoresEmpresa::trabajador(const QString& codigo) {
    auto [sitio, nuevo] = trabajadores_.try_emplace(codigo);
    if (nuevo) {
        fijos_.Seek(QStringLiteral("="), codigo);
        if (!fijos_.NoMatch()) sitio->second = LeeTrabajador(fijos_, anioReferencia_);
    }
    return sitio->second ? &*sitio->second : nullptr;
}

void PerceptoresEmpresa::anadePaso(dao::Recordset& nominas, rt::Date inicioAnio, bool pasoDelAnio) {
    // Groups by worker and contract letter, in that order; a payslip without a letter is a group of its own,
    // under the empty letter, and counts nowhere else.
    std::map<std::pair<QString, QString>, Grupo> grupos;
    for (; !nominas.Eof(); nominas.MoveNext()) {
        // Noted before the filters below: payslips that are then left out also count as found.
        hayNominas_ = true;
        // Read outside the try block, because the handler needs the worker's code to name it.
        const QString w = general::QuitaNulo(leido(nominas, H::campo2));
        try {
            if (nominas.value(QStringLiteral("Situacion")).isNull()) continue;
            const rt::Variant baja = nominas.value(QStringLiteral("Baja"));
            // A Null leaving date means no departure, and the payslip goes on.
            if (!baja.isNull() && baja.toDate().serial <= inicioAnio.serial) continue;

            const QString letra = general::QuitaNulo(leido(nominas, H::campo6));
            auto [sitio, nuevo] = grupos.try_emplace({w, letra});
            Grupo& g = sitio->second;
            if (nuevo) {
                g.trabajador = w;
                g.nif = general::QuitaNulo(leido(nominas, H::campo5));
                // The last 11 characters are kept: "ES0012345678Z" becomes "0012345678Z".
                if (g.nif.size() > 11) g.nif = rt::Right(g.nif, 11);
                g.anio = general::QuitaNulo(leido(nominas, H::campo13));
                g.relacion = PonerTC(letra);
            }
            // These five fields are read before the month is looked at, so a Null in one of them
            // stops the pass even for a payslip of month 0.
            const double bruto = importe(nominas, H::campo23);
            const double dinerario = importe(nominas, H::campo7);
            const double especie = importe(nominas, H::campo9);
            const double mesLeido = importe(nominas, H::campo14);
            const double cotizacion = importe(nominas, H::campo18);
            const int mes = static_cast<int>(rt::roundHalfEven(mesLeido));
            // The month becomes an array index below, so a value outside 0 to 12 has to stop here.
            if (mes < 0 || mes > 12) rt::raise(9);
            // Month 0 has no column in the row; the payslip is counted for its worker so that
            // omitidos can tell it.
            if (mes == 0) {
                ++mesCero_[w];
                continue;
            }
            const auto celda = [&](int columna) -> std::optional<double>& {
                // Months lie one after another, six columns each: March, column 2, is place 6 * 2
                // + 2 = 14.
                return g.importes[man190::kColumnas * (mes - 1) + columna];
            };
            suma(celda(man190::Percepciones), dinerario);
            suma(celda(man190::Valoracion), especie);
            // Unlike the amounts above, these three may be missing; they then add 0, which still
            // marks the month's cell as touched.
            for (const auto& [columna, campo] : {std::pair{man190::Retenciones, H::campo8},
                                                 {man190::IngresoEfectuado, H::campo10},
                                                 {man190::IngresoRepercutido, H::campo11}})
                suma(celda(columna), general::ConvierteNumero(general::QuitaNulo(leido(nominas, campo))));
            suma(celda(man190::SeguridadSocial), cotizacion);
            // What the gross has beyond money and kind: 150,5 against 100 gives 50,5, and 90
            // against 100 gives -10. Without the rounding, 0,3 less 0,1 and 0,2 would leave a tiny
            // binary remainder and give the worker a needless row L.
            const double exento = rt::Round(bruto - (dinerario + especie), 2);
            if (exento != 0) {
                suma(g.exentos[mes - 1], exento);
                g.claveL = true;
            }
        } catch (const rt::Error& error) {
            nombraTrabajador(error, empresa_, w);
        }
    }
    // The groups are added only once all payslips are read, so an error in the loop above leaves
    // the rows of earlier passes untouched.
    for (const auto& [clave, grupo] : grupos) anadeGrupo(grupo, pasoDelAnio);
}

void PerceptoresEmpresa::anadeGrupo(const Grupo& g, bool pasoDelAnio) {
    const DatosTrabajador* datos = trabajador(g.trabajador);
    if (!datos) {
        // A set, so a worker with several letters or in several passes is told once.
        sinFicha_.insert(g.trabajador);
        return;
    }
    const auto fila = [&](const QString& clave, const QString& subclave) -> Fila& {
        const man190::Clave k{empresa_, g.nif, g.anio, clave, subclave, g.relacion};
        Fila& f = filas_[claveMapa(k)];
        // An empty company marks a row just created. Later groups of the same key keep the NIF as
        // the first one wrote it.
        if (f.clave.empresa.isEmpty()) f.clave = k;
        // Amounts add up, but the name, the worker and the family data are those of the last group
        // that reached the row.
        f.nombre = datos->nombre;
        f.trabajador = g.trabajador;
        return f;
    };
    Fila& a = fila(QStringLiteral("A"), QStringLiteral("00"));
    for (std::size_t i = 0; i < g.importes.size(); ++i)
        if (g.importes[i]) suma(a.importes[i], *g.importes[i]);
    a.familia = datos->familia;
    // A row fed only by the other passes has no province, and its field is written as Null.
    if (pasoDelAnio) a.provincia = datos->provincia;
    // Called once per group, so a worker with two contract letters is announced twice; a caller
    // may also give no function at all.
    if (avisa_) avisa_(datos->nombre);
    if (!g.claveL) return;
    Fila& l = fila(QStringLiteral("L"), QStringLiteral("01"));
    // A new row starts as key "A"; clearing the mark makes escribe write just the first amount of
    // each month and no campo93. Row L also gets no family data or province.
    l.claveA = false;
    for (int m = 0; m < 12; ++m)
        if (g.exentos[m]) suma(l.importes[man190::kColumnas * m + man190::Percepciones], *g.exentos[m]);
}

void PerceptoresEmpresa::escribe(dao::Database& tributos) const {
    // The statement names no columns, so the values must follow the table's own order, with one
    // mark for each of its kCajas fields.
    QString insercion = QStringLiteral("INSERT INTO Man190 VALUES (?");
    for (int campo = 1; campo < man190::kCajas; ++campo) insercion += QStringLiteral(", ?");
    insercion += u')';
    for (const auto& [clave, f] : filas_) {
        // A field the row does not write stays Null.
        std::vector<rt::Variant> valores(man190::kCajas, rt::Variant(rt::Null));
        const std::vector<rt::Variant> k = f.clave.valores();
        // The six parts of the key fill campo0 to campo5.
        std::copy(k.begin(), k.end(), valores.begin() + M::campo0);
        valores[M::campo6] = f.nombre;
        // Row A holds every month's six amounts, those no payslip touched empty; row L only the exempt
        // amount of each month.
        for (int m = 1; m <= 12; ++m)
            for (int c = 0; c < (f.claveA ? man190::kColumnas : 1); ++c)
                valores[man190::CampoMes(m, c)] = textoImporte(f.importes[man190::kColumnas * (m - 1) + c]);
        if (f.provincia) valores[M::campo80] = *f.provincia;
        for (const auto& [campo, texto] : f.familia) valores[campo] = texto;
        if (f.claveA)
            valores[M::campo93] = man190::GastosDeducibles([&](int mes) {
                // The amounts go in as the texts written to the months, so campo93 agrees with
                // them: 78,4 and 21,5 give 100, in whole units.
                return textoImporte(f.importes[man190::kColumnas * (mes - 1) + man190::SeguridadSocial]);
            });
        try {
            tributos.Execute(insercion, valores);
        } catch (const rt::Error& error) {
            // The first refusal ends the writing. Rows already inserted are not taken back here.
            nombraTrabajador(conAncho(error, valores), empresa_, f.trabajador);
        }
    }
}

QStringList PerceptoresEmpresa::omitidos() const {
    QStringList lineas;
    for (const QString& w : sinFicha_)
        lineas << QStringLiteral("Empresa %1, trabajador %2: no tiene ficha de trabajador; sus nóminas no se "
                                 "han traspasado.")
                      .arg(empresa_, w);
    for (const auto& [w, n] : mesCero_)
        if (!sinFicha_.contains(w))
            lineas << QStringLiteral("Empresa %1, trabajador %2: %3 con el mes de imputación 0 no se %4 "
                                     "traspasado.")
                          .arg(empresa_, w,
                               general::Cuenta(n, QStringLiteral("nómina"), QStringLiteral("nóminas")),
                               n == 1 ? QStringLiteral("ha") : QStringLiteral("han"));
    return lineas;
}

} // namespace retenz
