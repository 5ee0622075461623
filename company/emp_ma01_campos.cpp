// The company window's boxes: its field table and what entering, leaving and typing into them does.
#include "company/emp_ma01.h"

#include "store/schema/campos.h"

#include "general/core/cuenta_bancaria.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace firmex {
namespace {

namespace E = campos::Empresas;
namespace N = campos::EmpresasNom;
namespace F = campos::NIFS;

constexpr std::uint32_t Negro = 0x000000;
constexpr std::uint32_t Rojo = 0x0000FF;
constexpr int vbKeyF3 = forms::vbKeyF1 + 2;

struct CajaCampo {
    int caja;
    schema::Campo campo;
};

// Text1(i) shows field i-1 of the company row for i = 1 to 39.
constexpr CajaCampo cajasEmpresa[] = {
    {1, E::campo0},   {2, E::campo1},   {3, E::campo2},   {4, E::campo3},   {5, E::campo4},
    {6, E::campo5},   {7, E::campo6},   {8, E::campo7},   {9, E::campo8},   {10, E::campo9},
    {11, E::campo10}, {12, E::campo11}, {13, E::campo12}, {14, E::campo13}, {15, E::campo14},
    {16, E::campo15}, {17, E::campo16}, {18, E::campo17}, {19, E::campo18}, {20, E::campo19},
    {21, E::campo20}, {22, E::campo21}, {23, E::campo22}, {24, E::campo23}, {25, E::campo24},
    {26, E::campo25}, {27, E::campo26}, {28, E::campo27}, {29, E::campo28}, {30, E::campo29},
    {31, E::campo30}, {32, E::campo31}, {33, E::campo32}, {34, E::campo33}, {35, E::campo34},
    {36, E::campo35}, {37, E::campo36}, {38, E::campo37}, {39, E::campo38},
};

// Text1(40) to Text1(48) show fields 2 to 10 of the payroll row.
constexpr CajaCampo cajasNominas[] = {
    {40, N::campo2}, {41, N::campo3}, {42, N::campo4}, {43, N::campo5},  {44, N::campo6},
    {45, N::campo7}, {46, N::campo8}, {47, N::campo9}, {48, N::campo10},
};

// The NIF registry's fields and the boxes they fill.
constexpr CajaCampo cajasNif[] = {
    {5, F::campo0}, {6, F::campo1},  {7, F::campo2},  {8, F::campo3},
    {9, F::campo4}, {13, F::campo5}, {14, F::campo6}, {15, F::campo7},
};

// The four boxes of each bank account: entity, office, control digits and number, from the first box on.
constexpr int primeraCuenta = 17;
constexpr int cajasPorCuenta = 4;
constexpr int ultimaCuenta = 36;

QString mascaraCuenta(int caja) {
    switch ((caja - primeraCuenta) % cajasPorCuenta) {
    case 0:
    case 1:
        return QStringLiteral("0000");
    case 2:
        return QStringLiteral("00");
    default:
        return QStringLiteral("0000000000");
    }
}

bool esNumeroDeCuenta(int caja) {
    return caja >= primeraCuenta && caja <= ultimaCuenta && (caja - primeraCuenta) % cajasPorCuenta == 3;
}

} // namespace

const std::vector<TipoIdentificacion>& tiposIdentificacion() {
    static const std::vector<TipoIdentificacion> tipos = {
        {"1", "N.I.F."}, {"2", "Pasaporte"}, {"3", "Tarjeta Residente"}, {"4", "Permiso Residencia"},
        {"6", "N.I.E."}, {"9", "C.I.F."},
    };
    return tipos;
}

std::vector<forms::FieldRow> EmpMa01::filas() {
    const auto entrada = [this](forms::Control& caja) { entra(caja); };
    std::vector<forms::FieldRow> filas;
    for (const CajaCampo& c : cajasEmpresa)
        filas.push_back({.control = "Text1",
                         .index = c.caja,
                         .source = general::enFila(registro_.empresa, c.campo),
                         .enter = entrada});
    for (const CajaCampo& c : cajasNominas)
        filas.push_back({.control = "Text1",
                         .index = c.caja,
                         .source = general::enFila(registro_.nominas, c.campo),
                         .enter = entrada});
    const auto fila = [&filas](int caja) -> forms::FieldRow& { return filas[caja - 1]; };
    const auto consultaCon = [](forms::FieldRow& f, std::function<void()> consulta) {
        f.lookup = std::move(consulta);
        f.picture = QStringLiteral("Image1");
    };

    // The company's number and the agreement's code are codes of digits.
    fila(1).figure = general::Entero;
    fila(1).check = [this](forms::Control&) { return dejaCodigo(); };
    consultaCon(fila(1), [this] { consultaEmpresas(); });
    consultaCon(fila(2), [this] { consultaDelegaciones(2); });
    consultaCon(fila(3), [this] { consultaDelegaciones(3); });
    consultaCon(fila(5), [this] { consultaNif(); });
    fila(5).lookupKey = vbKeyF3;
    fila(5).leave = [this](forms::Control&) { dejaNif(); };
    consultaCon(fila(7), [this] { consultaCalles(); });
    for (int caja = primeraCuenta; caja <= ultimaCuenta; ++caja) {
        fila(caja).figure = general::Entero;
        fila(caja).mask = mascaraCuenta(caja);
        if (esNumeroDeCuenta(caja)) fila(caja).leave = [this, caja](forms::Control&) { dejaCuenta(caja); };
    }
    // Leaving the last box of a tab for another tab's header, that tab comes to the front and the focus goes
    // where the click puts it; otherwise the next tab comes to the front.
    fila(39).leave = [this](forms::Control&) {
        aTab(1);
        forms::Control& tipo = control(QStringLiteral("Combo1"));
        if (tipo.canTakeFocus()) tipo.SetFocus();
    };
    fila(40).figure = general::Entero;
    fila(40).mask = QStringLiteral("0000000;; ");
    consultaCon(fila(40), [this] { consultaConvenios(); });
    fila(46).leave = [this](forms::Control&) {
        aTab(2);
        // Going on from the last box of the tab, the focus would pass the boxes of the tab now in front.
        const forms::Control* destino = ActiveControl();
        if ((!destino || !campos().row(*destino)) && campo(47).canTakeFocus()) campo(47).SetFocus();
    };

    forms::FieldRow tipo{.control = "Combo1"};
    consultaCon(tipo, [this] { consultaTipos(); });
    tipo.pictureIndex = 8;
    filas.push_back(std::move(tipo));
    return filas;
}

std::vector<general::NumeroIdentificacion> EmpMa01::numeros() {
    using general::ClaseNumero;
    // The company's number is judged for a N.I.F., a N.I.E. and a C.I.F.; a passport or a residence card is
    // not.
    const auto esNumeroFiscal = [this] {
        const QString tipo = get<forms::ComboBox>(QStringLiteral("Combo1")).Text().trimmed();
        return tipo == u"1" || tipo == u"6" || tipo == u"9";
    };
    return {{ClaseNumero::Fiscal, {5}, QString(), esNumeroFiscal},
            {ClaseNumero::Fiscal, {45}, QStringLiteral("del representante laboral")}};
}

void EmpMa01::entra(forms::Control& caja) {
    const int i = caja.Index();
    campoActual_ = i;
    switch (i) {
    case 17:
    case 39:
        aTab(0);
        return;
    case 46:
        aTab(1);
        return;
    case 47:
        aTab(2);
        return;
    case 1:
        codigoEntrada_ = codigo();
        return;
    default:
        CompruebaCodigo();
    }
}

bool EmpMa01::CompruebaCodigo() {
    if (!codigo().trimmed().isEmpty()) return false;
    forms::MsgBox(QStringLiteral("Es preciso especificar el Número de Empresa"));
    campo(1).SetFocus();
    return true;
}

bool EmpMa01::dejaCodigo() {
    ponTexto(1, rt::Format(rt::Val(codigo()), QStringLiteral("00000;; ")));
    const QString actual = codigo();
    if (actual == codigoEntrada_) return true;
    codigoEntrada_ = actual;
    try {
        const TablasEmpresa t = tablas();
        const bool rojo = campo(1).ForeColor() == Rojo;
        const bool hayCodigo = !actual.trimmed().isEmpty();
        if (hayCodigo) {
            // The first company of an empty table starts as any other new one does.
            bool enFichero = false;
            if (t.empresas.RecordCount() > 0) {
                t.empresas.Seek(QStringLiteral("="), actual);
                dao::DBEngine::Idle();
                enFichero = !t.empresas.NoMatch();
            }
            if (!enFichero) {
                if (!rojo) LimpiaCampos(2, 48);
                campo(1).SetForeColor(Negro);
                RegistroNuevo() = true;
                get<forms::OptionButton>(QStringLiteral("ptseuros"), 1).SetValue(true);
                get<forms::CheckBox>(QStringLiteral("Varios"), 3).SetValue(1);
                ponTipo(QStringLiteral("1"));
                AsignaTipoIdentificacion(QStringLiteral("1"));
            } else if (rojo) {
                forms::MsgBox(general::QuitaNulo(t.empresas.value(E::campo0)) + u' ' +
                              general::QuitaNulo(t.empresas.value(E::campo2)) + QChar(13) +
                              QStringLiteral("Ficha Existente"));
                ponTexto(1, QString());
                return false;
            } else {
                AsignaRegistro();
            }
        } else {
            LimpiaCampos(2, 48);
            campo(1).SetForeColor(Negro);
            RegistroNuevo() = true;
        }
        if (hayCodigo && t.nominas.RecordCount() > 0) {
            t.nominas.setIndex(QStringLiteral("Icampo0"));
            t.nominas.Seek(QStringLiteral("="), actual);
            if (t.nominas.NoMatch())
                campo(1).SetForeColor(Negro);
            else if (campo(1).ForeColor() != Rojo)
                AsignaRegistro_Nom();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    return true;
}

// The registry is searched for the tax number once it has been judged (and corrected, when the user wanted it).
void EmpMa01::dejaNif() {
    try {
        dao::Recordset& nifs = tablas().nifs;
        if (nifs.RecordCount() > 0) {
            nifs.Seek(QStringLiteral("="), texto(5));
            dao::DBEngine::Idle();
            if (!nifs.NoMatch()) AsignaNif();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    control(QStringLiteral("Label4")).setProp("Caption", texto(5));
}

void EmpMa01::AsignaNif() {
    try {
        dao::Recordset& nifs = tablas().nifs;
        for (const CajaCampo& c : cajasNif) ponTexto(c.caja, general::QuitaNulo(nifs.value(c.campo)));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The control digits of an account are checked once its number has been typed; what the boxes hold stays.
void EmpMa01::dejaCuenta(int indice) {
    if (texto(indice).trimmed().isEmpty()) return;
    const int primera = indice - (cajasPorCuenta - 1);
    general::ValidaCuentaBancaria(texto(primera).trimmed(), texto(primera + 1).trimmed(),
                                  texto(primera + 2).trimmed(), texto(indice).trimmed(),
                                  [](const QString& aviso) { forms::MsgBox(aviso); });
}

void EmpMa01::teclaEnCaja(forms::EventArgs& a) {
    const int i = a.index;
    if (i == 37 || i == 38 || i == 39) {
        general::MarcaCasilla(*a.control);
        a.keyAscii = 0;
        // Exactly one payment form is marked once either has been touched.
        if (i == 37) ponTexto(38, texto(37) == QLatin1String("X") ? QString() : QStringLiteral("X"));
        if (i == 38) ponTexto(37, texto(38) == QLatin1String("X") ? QString() : QStringLiteral("X"));
    }
}

void EmpMa01::AsignaTipoIdentificacion(const QString& tipo) {
    for (const TipoIdentificacion& t : tiposIdentificacion())
        if (t.codigo == tipo) control(QStringLiteral("Label2")).setProp("Caption", t.nombre);
}

// The type list on the item of a code, or on none for the empty text or a code it does not offer.
void EmpMa01::ponTipo(const QString& tipo) {
    auto& lista = get<forms::ComboBox>(QStringLiteral("Combo1"));
    int elegido = -1;
    for (int i = 0; i < lista.ListCount(); ++i)
        if (lista.List(i) == tipo) elegido = i;
    lista.SetListIndex(elegido);
}

void EmpMa01::LimpiaCampos(int primero, int ultimo) {
    for (int i = primero; i <= ultimo; ++i) {
        ponTexto(i, QString());
        campo(i).SetForeColor(Negro);
    }
    get<forms::OptionButton>(QStringLiteral("ptseuros"), 1).SetValue(true);
    get<forms::CheckBox>(QStringLiteral("Varios"), 3).SetValue(1);
    control(QStringLiteral("Label2")).setProp("Caption", QString());
    control(QStringLiteral("Label4")).setProp("Caption", QString());
    ponTipo(QString());
}

// The tab control hands the focus to the first box of the tab in front.
void EmpMa01::pasaFocoDePestana() {
    switch (pestana()) {
    case 0:
        campo(17).SetFocus();
        break;
    case 1:
        control(QStringLiteral("Combo1")).SetFocus();
        break;
    default:
        campo(47).SetFocus();
    }
}

} // namespace firmex
