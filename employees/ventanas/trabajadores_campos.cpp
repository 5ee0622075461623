// The employee window's boxes: its field table, built from the map of the records, and what entering and
// leaving them does.
#include "employees/ventanas/trabajadores.h"

#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/core/cuenta_bancaria.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/comprueba_identificacion.h"
#include "general/ui/filas_campo.h"

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <span>

namespace obrant {
namespace {

namespace C = campos::ConEmpresaConceptos;

constexpr int kAnchoFecha = 8;            // "dd/mm/yy"
constexpr int kAnchoFechaNacimiento = 10; // "dd/mm/yyyy"

// The boxes and lists that open a lookup, by their index (the picture beside each has the same index).
constexpr int conConsulta[] = {1, 5, 10, 21, 22, 23, 25, 90, 92, 101, 103, 106, 108, 110, 111, 140, 142};

// Boxes that bring their page forward as they take the focus: Tab1's page, then Tab2's (-1 leaves it).
struct PaginaDeCaja {
    int indice;
    int pagina;
    int paginaSituacion;
};
constexpr PaginaDeCaja paginasDeCajas[] = {
    {5, 0, -1},  {20, 0, -1}, {21, 1, -1}, {25, 1, -1}, {76, 2, -1}, {81, 2, -1},
    {86, 3, -1}, {91, 3, -1}, {92, 4, 0},  {109, 4, 0}, {110, 4, 1}, {116, 4, 1},
    {129, 4, 2}, {134, 4, 2}, {135, 4, 3}, {139, 4, 3}, {140, 4, 4},
};

// The last box of each page, and the page and box the keyboard goes on to from it.
struct SiguientePagina {
    int indice;
    int pagina;
    int paginaSituacion;
    int primera;
};
constexpr SiguientePagina siguientesPaginas[] = {
    {20, 1, -1, 21},  {81, 3, -1, 86},  {91, 4, 0, 92},   {109, 4, 1, 110},
    {116, 4, 2, 129}, {134, 4, 3, 135}, {144, 4, 4, 140},
};

// The contribution groups and their names.
const char* const gruposTarifa[] = {
    "Ingenieros y Licenciados",          "Ingenieros Técnicos, Peritos y Ayudantes Titulados",
    "Jefes Administrativos y de Taller", "Ayudantes no Titulados",
    "Oficiales Administrativos",         "Subalternos",
    "Auxiliares Administrativos",        "Oficial de Primera y Segunda",
    "Oficial de Tercera y Especial",     "Peones",
    "Trabajadores menores de 18 años",
};

const QString DiasSemana = QStringLiteral("LMXJVSD ");
const QString kFinAntesDeInicio =
    QStringLiteral("La fecha de fin de situación no puede ser anterior a la de inicio");

bool contiene(std::span<const int> indices, int indice) {
    return std::find(indices.begin(), indices.end(), indice) != indices.end();
}

QString controlDe(const CajaTrabajador& c) {
    switch (c.control) {
    case Control::Lista:
        return QStringLiteral("Combo1");
    case Control::Casilla:
        return QStringLiteral("Check1");
    case Control::Hijos:
    case Control::Ascendientes:
        return QStringLiteral("Grid1");
    default:
        return QStringLiteral("Text1");
    }
}

constexpr int kCajaDiasParciales = 129;

// What the part time's days may hold as they are typed: digits of fewer than 30 days, or the days' letters.
bool diasParcialesPosibles(const QString& texto) {
    const QString dias = texto.trimmed();
    if (std::all_of(dias.cbegin(), dias.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return dias.size() <= 2 && dias.toInt() < 30;
    return std::all_of(dias.cbegin(), dias.cend(), [](QChar c) { return DiasSemana.contains(c.toUpper()); });
}

void aviso(const QString& texto) {
    forms::MsgBox(texto, forms::vbExclamation);
}

} // namespace

std::vector<forms::FieldRow> Trabajadores::filas() {
    std::vector<forms::FieldRow> filas;
    for (const CajaTrabajador& c : MapaTrabajador()) {
        forms::FieldRow fila;
        fila.control = controlDe(c);
        fila.source = general::enFila(registro_.fila(c.tabla), c.campo);
        if (c.forma == Forma::Fecha) fila.width = kAnchoFecha;
        if (c.forma == Forma::FechaNacimiento) fila.width = kAnchoFechaNacimiento;
        if (c.control == Control::Caja) fila.figure = c.cifra;
        if (c.control == Control::Hijos || c.control == Control::Ascendientes) {
            fila.index = c.control == Control::Hijos ? 0 : 1;
            fila.cellRow = c.fila;
            fila.cellCol = c.columna;
            filas.push_back(std::move(fila));
            continue;
        }
        fila.index = c.indice;
        fila.enter = [this](forms::Control& caja) { entra(caja.Index()); };
        if (c.control == Control::Caja) fila.check = [this](forms::Control& caja) { return deja(caja); };
        if (contiene(conConsulta, c.indice)) {
            fila.lookup = [this, i = c.indice] { consulta(i); };
            fila.picture = QStringLiteral("Image1");
        }
        for (const SiguientePagina& s : siguientesPaginas)
            if (s.indice == c.indice)
                fila.leave = [this, s](forms::Control& caja) {
                    pasaDePagina(caja, s.pagina, s.paginaSituacion, s.primera);
                };
        filas.push_back(std::move(fila));
    }
    // The part time's days, read as a number when they are one, are a code with its rule: a count of days
    // under 30, or the days of the week by their letters.
    get<forms::TextBox>(QStringLiteral("Text1"), kCajaDiasParciales).SetCode(diasParcialesPosibles);
    // The regularisation's annual amounts and what has been paid and withheld so far.
    for (int k = 1; k <= 7; ++k) {
        forms::FieldRow fila{.control = QStringLiteral("Text2"), .index = k, .figure = general::Importe};
        if (k == 5)
            fila.leave = [this](forms::Control&) { control(QStringLiteral("CalcularRegula")).SetFocus(); };
        filas.push_back(std::move(fila));
    }
    return filas;
}

std::vector<general::NumeroIdentificacion> Trabajadores::numeros() {
    using general::ClaseNumero;
    // The identity number is a tax number's for a N.I.F., a N.I.E. and a C.I.F.; a passport or a residence
    // card is not judged.
    const auto esNumeroFiscal = [this] {
        const QString tipo = lista(5).prop("Text").toString().trimmed();
        return tipo == u"1" || tipo == u"6" || tipo == u"9";
    };
    return {{ClaseNumero::Fiscal, {6}, QString(), esNumeroFiscal},
            {ClaseNumero::SeguridadSocial, {7, 8, 9}, QStringLiteral("del número de afiliación")},
            {ClaseNumero::Fiscal, {24}, QStringLiteral("del cónyuge")}};
}

void Trabajadores::entra(int indice) {
    if (indice == kIndiceTrabajador) TrabajadorAnterior = rt::Trim(texto(indice));
    if (indice == kIndiceSituacion) SituacionAnterior = rt::Trim(texto(indice));
    const CajaTrabajador* c = CajaDeIndice(indice);
    if (c->acceso == Acceso::SoloLectura) return;
    if (c->forma == Forma::Fecha) general::EntraFecha(campo(indice));
    if (c->forma == Forma::FechaNacimiento) general::EntraFechaEntera(campo(indice));
    for (const PaginaDeCaja& p : paginasDeCajas)
        if (p.indice == indice) aPagina(p.pagina, p.paginaSituacion);
}

// Past the last box of a page the keyboard goes on to the first box of the next page, which is not shown
// yet; a box chosen by the user keeps the focus, and so does a page the user brought forward (it has hidden
// the box left already: turning the page again from within that change would leave both pages shown).
void Trabajadores::pasaDePagina(const forms::Control& dejado, int pagina, int paginaSituacion, int primera) {
    if (!dejado.widget()->isVisible()) return;
    const forms::Control* destino = ActiveControl();
    if (destino && (campos().row(*destino) || destino->Name() == QLatin1String("Grid1"))) return;
    aPagina(pagina, paginaSituacion);
    if (caja(primera).canTakeFocus()) caja(primera).SetFocus();
}

// The leave steps of a box; an error in them is shown and the focus goes on.
bool Trabajadores::deja(forms::Control& caja) {
    try {
        return dejaCaja(caja.Index());
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return true;
    }
}

bool Trabajadores::dejaCaja(int i) {
    const CajaTrabajador& c = *CajaDeIndice(i);
    if (c.acceso == Acceso::SoloLectura) return true;
    if (c.forma == Forma::Codigo && !rt::Trim(texto(i)).isEmpty())
        ponTexto(i, texto(i).rightJustified(c.campo.ancho, u'0'));
    if (i == kIndiceTrabajador) return dejaTrabajador();
    if (i == kIndiceSituacion) return dejaSituacion();
    if (c.forma == Forma::FechaNacimiento) {
        if (texto(i).contains(u'/')) ponTexto(i, texto(i).remove(u'/'));
        return general::DejaFechaNacimiento(campo(i), estado().topeNacimiento());
    }
    if (c.forma == Forma::Fecha) {
        // A date a lookup wrote while the box had the focus is still shown with its slashes.
        if (texto(i).contains(u'/')) ponTexto(i, general::QuitaBarrasFecha(texto(i)));
        if (!general::DejaFecha(campo(i))) return false;
        if (i == 97 && !dejaBaja()) return false;
        // A date typed goes on into the next date of the situation while that one is empty.
        const auto lleva = [this, i](int desde, int hacia) {
            if (i == desde && !rt::Trim(texto(desde)).isEmpty() && rt::Trim(texto(hacia)).isEmpty())
                ponTexto(hacia, texto(desde));
        };
        lleva(94, 96);
        lleva(96, 99);
        lleva(97, 95);
        return i == 95 ? dejaFinSituacion() : true;
    }
    switch (i) {
    case 133:
    case 134:
        if (!texto(i).isEmpty()) ponTexto(i == 133 ? 134 : 133, QString());
        return true;
    case 89:
        if (!(rt::Trim(texto(86)) + rt::Trim(texto(87)) + rt::Trim(texto(88)) + rt::Trim(texto(89)))
                 .isEmpty())
            general::ValidaCuentaBancaria(rt::Trim(texto(86)), rt::Trim(texto(87)), rt::Trim(texto(88)),
                                          rt::Trim(texto(89)), [](const QString& t) { forms::MsgBox(t); });
        return true;
    case 108:
        dejaGrupo();
        return true;
    case 111:
        if (rt::Trim(texto(111)).isEmpty()) {
            for (int k = 112; k <= 116; ++k) ponTexto(k, QString());
            return true;
        }
        BuscaContrato(111);
        return true;
    case kCajaDiasParciales:
        return dejaDiasParciales();
    case 130:
        return dejaLimite(
            130, 24, true,
            QStringLiteral("El número de horas introducido no es válido, debe ser igual o menor a 24."));
    case 131:
    case 135:
    case 136:
        return dejaLimite(i, 100, false,
                          QStringLiteral("La cantidad introducida no es valida, debe ser inferior a 100."));
    case 90:
    case 101:
    case 103:
    case 106:
    case 140:
    case 142:
        dejaDescripcion(i);
        return true;
    default:
        return true;
    }
}

bool Trabajadores::dejaTrabajador() {
    const QString actual = rt::Trim(texto(kIndiceTrabajador));
    if (actual == TrabajadorAnterior) return true;
    TrabajadorAnterior = actual;
    // A new worker starts without the family of the one shown before.
    cambiaRegistro([](RegistroTrabajador& r) {
        LimpiaControles(r, 2, kUltimoIndice);
        LimpiaGrid(r);
    });
    PonValoresDefecto();
    aPagina(0);
    if (BuscaTrabajador(tablas().fijos, actual)) CargaTrabajador();
    return true;
}

bool Trabajadores::dejaSituacion() {
    ResNo = 0;
    const QString actual = rt::Trim(texto(kIndiceSituacion));
    if (actual == SituacionAnterior) return true;
    SituacionAnterior = actual;
    if (BuscaSituacion(tablas().situaciones, texto(kIndiceTrabajador), actual)) {
        CargaSituacion();
        return true;
    }
    aviso(QStringLiteral("La situación seleccionada no existe"));
    const QString ultima = UltimaSituacion();
    if (ultima.isEmpty()) {
        // A worker without situations keeps the first number.
        ponTexto(kIndiceSituacion, QStringLiteral("001"));
        SituacionAnterior = QStringLiteral("001");
        return true;
    }
    ponTexto(kIndiceSituacion, ultima);
    return dejaCaja(kIndiceSituacion);
}

// Whether box `fin` holds a date before that of box `inicio`, both filled.
bool Trabajadores::anterior(int fin, int inicio) const {
    if (rt::Trim(texto(fin)).isEmpty() || rt::Trim(texto(inicio)).isEmpty()) return false;
    return rt::DateDiff(QStringLiteral("d"), rt::DateValue(texto(inicio)), rt::DateValue(texto(fin))) < 0;
}

bool Trabajadores::dejaFinSituacion() {
    if (rt::Trim(texto(95)).isEmpty()) return true;
    if (rt::Trim(texto(94)).isEmpty()) {
        aviso(QStringLiteral("Debe introducir antes la fecha de inicio de la situación"));
        ponTexto(95, QString());
        campo(94).SetFocus();
        return true;
    }
    if (anterior(95, 94)) {
        aviso(kFinAntesDeInicio);
        return false;
    }
    return true;
}

// The leave date ends the employment and, carried into an empty situation end, the situation: it is refused
// as a situation end would be when it comes before the hire date or before that situation's start.
bool Trabajadores::dejaBaja() {
    if (!anterior(97, 96) && !(rt::Trim(texto(95)).isEmpty() && anterior(97, 94))) return true;
    aviso(kFinAntesDeInicio);
    return false;
}

// A number of days under 30, or the days of the week by their letters.
bool Trabajadores::dejaDiasParciales() {
    const QString dias = texto(kCajaDiasParciales);
    if (rt::Trim(dias).isEmpty()) return true;
    if (const auto numero = rt::textToNumber(dias); numero && *numero < 30) return true;
    const QString letras = rt::Trim(dias).toUpper();
    ponTexto(kCajaDiasParciales, letras);
    for (const QChar letra : letras)
        if (!DiasSemana.contains(letra)) {
            aviso(QStringLiteral(
                "El valor introducido no es válido, solo se permiten los valores: L, M, X, J, V, "
                "S, D y número de días inferior a 30."));
            return false;
        }
    return true;
}

// A number over the limit (or at it, when it is not `incluido`) is refused and the box emptied.
bool Trabajadores::dejaLimite(int indice, double limite, bool incluido, const QString& mensaje) {
    if (rt::Trim(texto(indice)).isEmpty()) return true;
    const double numero = importe(indice);
    if (incluido ? numero <= limite : numero < limite) return true;
    aviso(mensaje);
    ponTexto(indice, QString());
    return false;
}

void Trabajadores::dejaGrupo() {
    const QString grupo = rt::Trim(texto(108));
    if (texto(108).isEmpty()) {
        ponTexto(109, QString());
        return;
    }
    const double numero = importe(108);
    if (numero > 11 || numero < 1)
        aviso(QStringLiteral("El número del Grupo de tarifa tiene que estar entre el 1 y el 11"));
    for (int k = 0; k < int(std::size(gruposTarifa)); ++k)
        if (grupo == rt::Format(k + 1, QStringLiteral("00")))
            ponTexto(109, QString::fromUtf8(gruposTarifa[k]));
}

// The description beside a code, from the code's table; a code the table does not hold keeps its box and
// empties the description.
void Trabajadores::dejaDescripcion(int i) {
    if (texto(i).isEmpty()) {
        ponTexto(i + 1, QString());
        return;
    }
    const QString codigo = texto(i);
    switch (i) {
    case 90:
        ponTexto(91, ExisteEnTabla(ranuras::FPago, codigo, 1, QStringLiteral("ICampo0")));
        break;
    case 101:
        ponTexto(102,
                 ExisteEnTabla(ranuras::ConEmpresaConceptos, codigo, C::campo1, QStringLiteral("ICampo0")));
        break;
    case 103: {
        dao::Recordset& convenios = *estado().tabla(ranuras::ConEmpresaConceptos);
        convenios.setIndex(QStringLiteral("ICampo0_2"));
        convenios.Seek(QStringLiteral("="), rt::Trim(texto(101)), rt::Trim(codigo));
        dao::DBEngine::Idle();
        if (convenios.NoMatch()) {
            aviso(QStringLiteral("La categoría seleccionada para este convenio no existe."));
            ponTexto(104, QString());
        } else {
            ponTexto(104, general::QuitaNulo(convenios.value(C::campo3)));
        }
        break;
    }
    case 106:
        ponTexto(107, ExisteEnTabla(ranuras::Epigrafes, codigo, 1, QStringLiteral("ICampo0")));
        break;
    case 140:
        ponTexto(141, ExisteEnTabla(ranuras::Centros, codigo, 1, QStringLiteral("ICampo0")));
        break;
    default:
        ponTexto(143, ExisteEnTabla(ranuras::Secciones, codigo, 1, QStringLiteral("ICampo0")));
    }
}

QString Trabajadores::ExisteEnTabla(ranuras::Ranura ranura, const QString& codigo, int campo,
                                    const QString& indice) {
    dao::Recordset& tabla = estado().tablaAbierta(ranura);
    tabla.setIndex(indice);
    tabla.Seek(QStringLiteral("="), codigo);
    dao::DBEngine::Idle();
    if (tabla.NoMatch()) {
        aviso(QStringLiteral("El dato introducido no existe en la tabla"));
        return QString();
    }
    return general::QuitaNulo(tabla.value(campo));
}

// The modality, provision and bonus of a contract type of the contract in box 110, from the year's
// contract types.
void Trabajadores::BuscaContrato(int indice) {
    const auto anual = dao::DBEngine::OpenDatabase(
        schema::activeDatabasePath(estado(), schema::DatabaseKind::YearReference));
    const auto tipos = anual->OpenRecordset(
        QStringLiteral("SELECT campo1, campo2, campo3, campo4 FROM Contratos WHERE campo1 = ? AND campo0 = ? "
                       "ORDER BY campo1"),
        dao::dbOpenSnapshot, {rt::Trim(texto(indice)), rt::Trim(texto(110))});
    if (tipos->Eof()) {
        aviso(QStringLiteral("El contrato seleccionado no existe"));
        for (int k = 1; k <= 3; ++k) ponTexto(indice + k, QString());
        return;
    }
    namespace K = campos::Contratos;
    int caja = indice;
    for (const schema::Campo& campo : {K::campo1, K::campo2, K::campo3, K::campo4})
        ponTexto(caja++, general::QuitaNulo(tipos->value(QLatin1String(campo.nombre))));
}

void Trabajadores::ponDescripcionDocumento() {
    static const std::pair<const char*, const char*> documentos[] = {
        {"1", "N.I.F"},
        {"2", "Pasaporte"},
        {"3", "Tarjeta residente comunitario"},
        {"4", "Permiso de Residencia"},
        {"6", "N.I.E"},
        {"9", "C.I.F"},
    };
    const QString tipo = lista(5).prop("Text").toString();
    QString descripcion;
    for (const auto& [codigo, nombre] : documentos)
        if (tipo == QLatin1String(codigo)) descripcion = QString::fromUtf8(nombre);
    auto& etiqueta = control(QStringLiteral("lbDescripcion"));
    etiqueta.SetVisible(true);
    etiqueta.setProp("Caption", descripcion);
}

} // namespace obrant
