#include "employees/datos/mapa_trabajador.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "store/schema/campos.h"

namespace obrant {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;

constexpr int kDesplazamientoSituacion = kIndiceSituacion - 1; // index of field k of a situation: k + 91

std::optional<rt::Figure> cifraDe(Forma forma) {
    switch (forma) {
    case Forma::Codigo:
        return rt::Figure{0, false};
    case Forma::Importe:
    case Forma::Horas:
        return rt::Figure{2, false};
    case Forma::Porcentaje:
        return rt::Figure{2, false, 100};
    default:
        return std::nullopt;
    }
}

CajaTrabajador fijo(schema::Campo campo, Forma forma = Forma::Texto, Control control = Control::Caja,
                    Acceso acceso = Acceso::Editable) {
    return {campo.posicion + 1, ranuras::TrabajadoresFijo, campo, forma, control, acceso, 0, 0,
            cifraDe(forma)};
}

// A box of digits that are no code to fill with zeros.
CajaTrabajador digitos(CajaTrabajador caja) {
    caja.cifra = rt::Figure{0, false};
    return caja;
}

// A figure's box with its caption.
CajaTrabajador rotulada(CajaTrabajador caja, const char* rotulo) {
    caja.rotulo = rotulo;
    return caja;
}

CajaTrabajador lista(schema::Campo campo) {
    return fijo(campo, Forma::Texto, Control::Lista);
}

CajaTrabajador situacion(schema::Campo campo, Forma forma = Forma::Texto, Control control = Control::Caja,
                         Acceso acceso = Acceso::Editable) {
    return {campo.posicion + kDesplazamientoSituacion,
            ranuras::TrabajadoresVar,
            campo,
            forma,
            control,
            acceso,
            0,
            0,
            cifraDe(forma)};
}

// The cells of one row of a family grid, from column 2 on.
void filaRejilla(std::vector<CajaTrabajador>& mapa, Control rejilla, int fila,
                 std::initializer_list<schema::Campo> campos) {
    int columna = 2;
    for (const schema::Campo campo : campos) {
        CajaTrabajador celda = fijo(campo, Forma::Texto, rejilla);
        celda.fila = fila;
        celda.columna = columna++;
        mapa.push_back(celda);
    }
}

std::vector<CajaTrabajador> construyeMapa() {
    using enum Forma;
    using enum Control;
    std::vector<CajaTrabajador> m{
        fijo(F::campo0, Codigo),   // worker number
        fijo(F::campo1),           // first surname
        fijo(F::campo2),           // second surname
        fijo(F::campo3),           // given name
        lista(F::campo4),          // identity-document type
        fijo(F::campo5),           // identity-document number
        fijo(F::campo6, Codigo),   // social-security number: province
        fijo(F::campo7, Codigo),   // affiliation number
        fijo(F::campo8, Codigo),   // control digits
        fijo(F::campo9),           // street-type abbreviation
        fijo(F::campo10),          // street
        fijo(F::campo11),          // house number
        fijo(F::campo12),          // staircase
        fijo(F::campo13),          // floor
        fijo(F::campo14),          // door
        fijo(F::campo15),          // municipality
        fijo(F::campo16),          // province
        digitos(fijo(F::campo17)), // postcode
        fijo(F::campo18),          // telephone
        // date of birth
        fijo(F::campo19, FechaNacimiento),
        lista(F::campo20), // income-tax situation
        lista(F::campo21), // income-tax contract kind
        lista(F::campo22), // family situation
        fijo(F::campo23),  // spouse's tax identification number
        lista(F::campo24), // disability grade
    };
    // Children: year of birth, counts in full, disability grade.
    filaRejilla(m, Hijos, 1, {F::campo25, F::campo26, F::campo27});
    filaRejilla(m, Hijos, 2, {F::campo28, F::campo29, F::campo30});
    filaRejilla(m, Hijos, 3, {F::campo31, F::campo32, F::campo33});
    filaRejilla(m, Hijos, 4, {F::campo34, F::campo35, F::campo36});
    filaRejilla(m, Hijos, 5, {F::campo37, F::campo38, F::campo39});
    filaRejilla(m, Hijos, 6, {F::campo40, F::campo41, F::campo42});
    filaRejilla(m, Hijos, 7, {F::campo43, F::campo44, F::campo45});
    filaRejilla(m, Hijos, 8, {F::campo46, F::campo47, F::campo48});
    filaRejilla(m, Hijos, 9, {F::campo49, F::campo50, F::campo51});
    filaRejilla(m, Hijos, 10, {F::campo52, F::campo53, F::campo54});
    // Ascendants: living-together count, disability grade.
    filaRejilla(m, Ascendientes, 1, {F::campo55, F::campo56});
    filaRejilla(m, Ascendientes, 2, {F::campo57, F::campo58});
    filaRejilla(m, Ascendientes, 3, {F::campo59, F::campo60});
    filaRejilla(m, Ascendientes, 4, {F::campo61, F::campo62});
    filaRejilla(m, Ascendientes, 5, {F::campo63, F::campo64});
    filaRejilla(m, Ascendientes, 6, {F::campo65, F::campo66});
    filaRejilla(m, Ascendientes, 7, {F::campo67, F::campo68});
    filaRejilla(m, Ascendientes, 8, {F::campo69, F::campo70});
    filaRejilla(m, Ascendientes, 9, {F::campo71, F::campo72});
    filaRejilla(m, Ascendientes, 10, {F::campo73, F::campo74});
    const CajaTrabajador resto[] = {
        fijo(F::campo75, Importe),                               // annual pay
        fijo(F::campo76, Importe),                               // reduction for irregular income
        fijo(F::campo77, Importe),                               // annual deductible expenses
        fijo(F::campo78, Importe),                               // compensatory pension to the spouse
        fijo(F::campo79, Importe),                               // annuities to the children
        fijo(F::campo80, Marca, Casilla),                        // income in Ceuta or Melilla
        fijo(F::campo81, Importe, Caja, Acceso::SoloLectura),    // regularisation: pay accumulated
        fijo(F::campo82, Importe, Caja, Acceso::SoloLectura),    // withholding accumulated
        fijo(F::campo83, Importe, Caja, Acceso::Oculta),         // initial annual pay
        fijo(F::campo84, Importe, Caja, Acceso::Oculta),         // initial annual withholding
        fijo(F::campo85, Codigo),                                // bank account: entity
        fijo(F::campo86, Codigo),                                // office
        fijo(F::campo87, Codigo),                                // control digits
        fijo(F::campo88, Codigo),                                // account number
        fijo(F::campo89, Codigo),                                // payment method
        fijo(F::campo90),                                        // its description
        situacion(V::campo1, Codigo),                            // situation number
        situacion(V::campo2),                                    // description
        situacion(V::campo3, Fecha),                             // start
        situacion(V::campo4, Fecha),                             // end; empty while open
        situacion(V::campo5, Fecha),                             // joining the company
        situacion(V::campo6, Fecha),                             // leaving it
        situacion(V::campo7),                                    // reason for leaving
        situacion(V::campo8, Fecha),                             // seniority date
        situacion(V::campo9, Codigo),                            // staff register number
        situacion(V::campo10, Codigo),                           // collective agreement
        situacion(V::campo11),                                   // agreement name
        situacion(V::campo12, Codigo),                           // professional category
        situacion(V::campo13),                                   // category name
        situacion(V::campo14),                                   // job
        situacion(V::campo15, Codigo),                           // accident-rate heading
        situacion(V::campo16),                                   // heading description
        situacion(V::campo17, Codigo),                           // contribution group
        situacion(V::campo18),                                   // group name
        situacion(V::campo19, Codigo),                           // contract number
        situacion(V::campo20, Codigo),                           // contract 1: type
        situacion(V::campo21, Texto, Caja, Acceso::SoloLectura), // modality, copied from the contract type
        situacion(V::campo22, Texto, Caja, Acceso::SoloLectura), // legal provision, copied
        situacion(V::campo23, Texto, Caja, Acceso::SoloLectura), // bonus percentage, copied
        situacion(V::campo24, Fecha),                            // start of the bonus
        situacion(V::campo25, Fecha),                            // end of the bonus
        situacion(V::campo26, Codigo),                           // contract 2: type
        situacion(V::campo27),                                   // modality
        situacion(V::campo28),                                   // legal provision
        situacion(V::campo29, Porcentaje),                       // bonus percentage
        situacion(V::campo30, Fecha),                            // start of the bonus
        situacion(V::campo31, Fecha),                            // end of the bonus
        situacion(V::campo32, Codigo),                           // contract 3: type
        situacion(V::campo33),                                   // modality
        situacion(V::campo34),                                   // legal provision
        situacion(V::campo35, Porcentaje),                       // bonus percentage
        situacion(V::campo36, Fecha),                            // start of the bonus
        situacion(V::campo37, Fecha),                            // end of the bonus
        situacion(V::campo38),                                   // part time: weekdays worked
        rotulada(situacion(V::campo39, Horas), "Horas Díarias a tiempo parcial"),
        rotulada(situacion(V::campo40, Porcentaje), "Porcentaje de salario"),
        rotulada(situacion(V::campo41, Horas), "Horas Complementarias"),
        rotulada(situacion(V::campo42, Horas), "Horas de formación presencial"),
        rotulada(situacion(V::campo43, Horas), "Horas de formación a distancia"),
        rotulada(situacion(V::campo44, Porcentaje), "Porcentaje de I.R.P.F."),
        rotulada(situacion(V::campo45, Porcentaje), "% Pluriempleo"),
        situacion(V::campo46, Codigo),                           // occupation code
        situacion(V::campo47, Marca, Casilla),                   // self-employed
        situacion(V::campo48, Marca, Casilla),                   // assimilated regime
        situacion(V::campo49, Codigo),                           // work centre
        situacion(V::campo50, Texto, Caja, Acceso::SoloLectura), // its description, copied
        situacion(V::campo51, Codigo),                           // section
        situacion(V::campo52, Texto, Caja, Acceso::SoloLectura), // its description, copied
        situacion(V::campo53, Marca, Casilla),                   // entitled to social-security benefits
    };
    m.insert(m.end(), std::begin(resto), std::end(resto));
    return m;
}

} // namespace

const std::vector<CajaTrabajador>& MapaTrabajador() {
    static const std::vector<CajaTrabajador> mapa = construyeMapa();
    return mapa;
}

const CajaTrabajador* CajaDeIndice(int indice) {
    if (indice < kIndiceTrabajador || indice > kUltimoIndice) return nullptr;
    return &MapaTrabajador()[static_cast<std::size_t>(indice - kIndiceTrabajador)];
}

namespace {

QString conComa(const rt::Figure& cifra, const QString& texto) {
    const QString coma = QString(texto).replace(u'.', u',');
    return !rt::FigureWhole(cifra, texto) && rt::FigureWhole(cifra, coma) ? coma : texto;
}

} // namespace

std::optional<std::pair<QString, QString>> CifraNoValida(const std::function<QString(int campo)>& texto) {
    for (const CajaTrabajador& caja : MapaTrabajador()) {
        if (caja.tabla != ranuras::TrabajadoresVar || !caja.cifra || !*caja.rotulo) continue;
        const QString valor = texto(caja.campo.posicion);
        if (!rt::FigureWhole(*caja.cifra, conComa(*caja.cifra, valor)))
            return std::pair{QString::fromUtf8(caja.rotulo), valor};
    }
    return std::nullopt;
}

QString CifraDeCampo(ranuras::Ranura tabla, int campo, const QString& texto) {
    for (const CajaTrabajador& caja : MapaTrabajador())
        if (caja.tabla == tabla && caja.campo.posicion == campo && caja.cifra) return conComa(*caja.cifra, texto);
    return texto;
}

QString TextoCaja(const CajaTrabajador& caja, const rt::Variant& valor) {
    if (valor.isNull() || valor.isEmpty())
        return caja.forma == Forma::Marca ? QStringLiteral("0") : QString();
    switch (caja.forma) {
    case Forma::Fecha:
        return rt::Format(valor, QStringLiteral("dd/mm/yy"));
    case Forma::FechaNacimiento:
        return rt::Format(valor, QStringLiteral("dd/mm/yyyy"));
    case Forma::Marca:
        return valor.toString() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return valor.toString();
    }
}

rt::Variant ValorCampo(const CajaTrabajador& caja, const QString& texto) {
    const QString recortado = rt::Trim(texto);
    switch (caja.forma) {
    case Forma::Fecha:
    case Forma::FechaNacimiento:
        if (recortado.isEmpty()) return rt::Null;
        return rt::DateValue(recortado);
    case Forma::Marca:
        return recortado == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return recortado;
    }
}

} // namespace obrant
