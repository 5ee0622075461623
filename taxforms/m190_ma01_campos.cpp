#include "taxforms/m190_ma01.h"

#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/forms/keyboard_state.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <QApplication>
#include <utility>

namespace fiscarn {
namespace {

namespace E = campos::Empresas;
namespace N = campos::NIFS;

constexpr int kUltima = man190::kCajas;

// The figure of each box read as a number: the amounts of the months and of the year, in cents with a sign
// in front where negative; the company's code, the year of accrual, the subkey, the type of relation, the
// province, the Ceuta or Melilla mark, the year of birth, the disability and family codes and the counts of
// descendants and ascendants, whole numbers.
std::optional<rt::Figure> cifraDeCaja(int caja) {
    if ((caja >= 8 && caja <= 79) || caja >= 98) return general::ImporteConSigno;
    if (caja == 1 || caja == 3 || caja == 5 || caja == 6 || (caja >= 81 && caja <= 85) ||
        (caja >= 87 && caja <= 97))
        return general::Entero;
    return std::nullopt;
}

// The boxes whose F2 opens their own lookup, and F3 the company's payees.
bool tieneConsulta(int caja) {
    for (int c : {1, 2, 4, 5, 6, 81, 84, 85})
        if (c == caja) return true;
    return false;
}

} // namespace

std::vector<forms::FieldRow> M190Ma01::filas() {
    std::vector<forms::FieldRow> filas;
    const auto tabla = [this] { return modulo_.sesion.tabla(ranuras::Man190); };
    for (int caja = 1; caja <= kUltima; ++caja)
        filas.push_back({.control = "Text1",
                         .index = caja,
                         .source = forms::recordsetField(tabla, man190::CampoDeCaja(caja)),
                         .figure = cifraDeCaja(caja),
                         .leave = [this](forms::Control& c) { deja(c); },
                         .enter = [this](forms::Control& c) { entra(c); }});
    return filas;
}

man190::Clave M190Ma01::clave() const {
    return {texto(1), texto(2), texto(3), texto(4), texto(5), texto(6)};
}

void M190Ma01::AsignaCampos() {
    try {
        campos().show();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Ma01::MuestraEmpresa() {
    try {
        dao::Recordset& empresas = modulo_.sesion.tablaAbierta(ranuras::EmpresasModelos);
        ponTexto(1, general::QuitaNulo(empresas.value(E::campo0)));
        control(QStringLiteral("Text2")).setProp("Text", general::QuitaNulo(empresas.value(E::campo5)));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Ma01::MuestraPerceptor() {
    try {
        dao::Recordset& nifs = modulo_.sesion.tablaAbierta(ranuras::NIFS);
        ponTexto(2, general::QuitaNulo(nifs.value(N::campo0)));
        ponTexto(7, general::QuitaNulo(nifs.value(N::campo1)));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Ma01::VaciaCampos(int desde, int hasta) {
    for (int caja = desde; caja <= hasta; ++caja) {
        ponTexto(caja, QString());
        if (caja <= 4) recordado_[caja].clear();
    }
}

int M190Ma01::CompruebaClaves(int empresa, int nif, int anio, int clave) {
    const auto vacia = [this](int caja) { return rt::Trim(texto(caja)).isEmpty(); };
    const struct {
        int caja;
        bool falta;
        const char* aviso;
    } partes[] = {
        {empresa, cifra(empresa) == 0 || texto(empresa).size() != 5,
         "Es preciso seleccionar empresa"},
        {nif, vacia(nif), "Es preciso seleccionar NIF"},
        {anio, vacia(anio), "Es preciso seleccionar Año"},
        {clave, vacia(clave), "Es preciso seleccionar Clave"},
    };
    for (const auto& parte : partes) {
        if (!parte.falta) continue;
        forms::MsgBox(QString::fromUtf8(parte.aviso));
        campo(parte.caja).SetFocus();
        return -1;
    }
    return 0;
}

QString M190Ma01::FiltraClave(int keyAscii) {
    if (keyAscii >= 'A' && keyAscii <= 'M') return QString(QChar(keyAscii));
    if (keyAscii >= 'a' && keyAscii <= 'm') return QString(QChar(keyAscii)).toUpper();
    return QString();
}

// --- Entering, typing and leaving -------------------------------------------------------------------------

void M190Ma01::entra(forms::Control& caja) {
    const int i = caja.Index();
    const int anterior = std::exchange(INDICE, i);
    // A Tab never carries the focus from one end of the boxes over to the other; a box that keeps the focus
    // its Tab took (a figure refused) is no such carry.
    const bool tabulando = forms::isKeyDown(forms::vbKeyTab);
    if (i == 1 && anterior == kUltima && tabulando && ultimoShift_ == 0) return campo(kUltima).SetFocus();
    if (i == kUltima && anterior == 1 && tabulando && ultimoShift_ == forms::vbShiftMask)
        return campo(1).SetFocus();
    if (i == 2 && rt::LTrim(texto(3)).isEmpty()) {
        const QString anio = modulo_.sesion.AnioTrabajo;
        ponTexto(3, (rt::Val(anio) > 50 ? QStringLiteral("19") : QStringLiteral("20")) + anio);
    }
    if (i >= 7 && i < kUltima && CompruebaClaves(1, 2, 3, 4) != 0) return;
    caja.setProp("SelStart", caja.prop("Text").toString().size());
}

void M190Ma01::teclaAbajo(forms::EventArgs& a) {
    ultimoShift_ = a.shift;
    if (!tieneConsulta(a.index)) return;
    if (a.keyCode == forms::vbKeyF2) Image1_Click(a.index);
    if (a.keyCode == forms::vbKeyF3) Image1_Click(999);
}

void M190Ma01::teclaPulsada(forms::EventArgs& a) {
    try {
        if (a.index == 4) {
            // One capital letter, A to M, or nothing.
            ponTexto(4, FiltraClave(a.keyAscii));
            a.keyAscii = 0;
        } else if (a.index == 80) {
            general::MarcaCasilla(*a.control);
            a.keyAscii = 0;
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void M190Ma01::deja(forms::Control& caja) {
    try {
        switch (caja.Index()) {
        case 1:
            dejaEmpresa();
            break;
        case 2:
            dejaPerceptor();
            break;
        case 5:
            if (rt::RTrim(texto(5)).isEmpty()) ponTexto(5, QStringLiteral("00"));
            break;
        case 6: {
            if (rt::Trim(texto(6)).isEmpty()) ponTexto(6, QStringLiteral("0"));
            // A key changed since the last look-up shows its stored row, if it has one.
            bool cambiada = false;
            for (int k = 2; k <= 6; ++k) cambiada = cambiada || texto(k) != recordado_[k];
            if (!cambiada) break;
            for (int k = 2; k <= 6; ++k) recordado_[k] = texto(k);
            if (man190::BuscaPerceptor(perceptores(), clave())) AsignaCampos();
            break;
        }
        case 79:
            aTab(1);
            break;
        case 83:
            // A year of birth of two digits takes its century: no payee is born after the year of accrual, nor
            // after the working date.
            ponTexto(83, general::AnioNacimientoConSiglo(
                             texto(83), QString(), QString(),
                             general::TopeNacimiento(modulo_.sesion.FechaTrabajo, texto(3))));
            break;
        default:
            break;
        }
        CALCULOS();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// A code written with its five digits, looked up when it changed: the company's name, or "NO EXISTE"; the
// rest of the key and the record are emptied either way.
void M190Ma01::dejaEmpresa() {
    const QString codigo = rt::Format(cifra(1), QStringLiteral("00000;; "));
    ponTexto(1, codigo);
    if (codigo == recordado_[1]) return;
    recordado_[1] = codigo;
    const store::Tabla& empresas = modulo_.sesion.tabla(ranuras::EmpresasModelos);
    if (!empresas || empresas->RecordCount() == 0) return;
    empresas->Seek(QStringLiteral("="), codigo);
    if (empresas->NoMatch())
        control(QStringLiteral("Text2")).setProp("Text", QStringLiteral("NO EXISTE"));
    else
        MuestraEmpresa();
    VaciaCampos(2, kUltima);
}

void M190Ma01::dejaPerceptor() {
    if (texto(2) == recordado_[2]) return;
    const store::Tabla& nifs = modulo_.sesion.tabla(ranuras::NIFS);
    if (!nifs) return;
    nifs->Seek(QStringLiteral("="), texto(2));
    if (!nifs->NoMatch()) MuestraPerceptor();
}

void M190Ma01::RefrescaEmpresa() {
    try {
        if (texto(1) == recordado_[1]) return;
        recordado_[1] = texto(1);
        const store::Tabla& empresas = modulo_.sesion.tabla(ranuras::EmpresasModelos);
        if (!empresas || empresas->RecordCount() == 0) return;
        empresas->Seek(QStringLiteral("="), texto(1));
        if (!empresas->NoMatch()) return MuestraEmpresa();
        control(QStringLiteral("Text2")).setProp("Text", QStringLiteral("NO EXISTE"));
        QApplication::beep();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// --- Amounts and the interior sheets ----------------------------------------------------------------------

void M190Ma01::CALCULOS() {
    // A month's field n shows in box n + 1.
    ponTexto(99, man190::GastosDeducibles(
                     [this](int mes) { return texto(man190::CampoMes(mes, man190::SeguridadSocial) + 1); }));
}

void M190Ma01::Formato1() {
    struct Sitio {
        int x, y;
        bool derecha;
    };
    constexpr Sitio cabecera[] = {{12, 28, false}, {50, 28, false}, {74, 28, false},
                                  {85, 28, false}, {93, 283, true}, {130, 283, true}};
    constexpr Sitio detalle[] = {
        {30, 41, false},  {62, 41, false},  {93, 41, false},  {185, 41, false}, {19, 54, false},
        {40, 54, false},  {95, 50, true},   {130, 50, true},  {95, 58, true},   {130, 58, true},
        {165, 58, true},  {177, 50, false}, {184, 58, false}, {113, 66, false}, {148, 66, false},
        {188, 66, true},  {14, 75, false},  {25, 75, false},  {85, 75, true},   {117, 75, true},
        {152, 75, true},  {189, 75, true},  {14, 87, false},  {29, 87, false},  {47, 87, false},
        {70, 87, false},  {85, 87, false},  {100, 87, false}, {112, 87, false}, {131, 87, false},
        {146, 87, false}, {166, 87, false}, {184, 87, false}};
    const auto coloca = [](TablaHoja& tabla, const auto& sitios) {
        tabla.Dimensiona(int(std::size(sitios)));
        int fila = 1;
        for (const Sitio& s : sitios) {
            tabla[fila][1] = QString::number(s.x);
            tabla[fila][2] = QString::number(s.y);
            tabla[fila][5] = s.derecha ? QStringLiteral("1") : QString();
            ++fila;
        }
    };
    coloca(modulo_.TablaCabecera, cabecera);
    coloca(modulo_.TablaCuerpo, detalle);
}

} // namespace fiscarn
