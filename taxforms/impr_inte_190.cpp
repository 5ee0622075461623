// The form-190 run of the paper listing window and its page printer: the payees of each company of the range,
// four blocks to a sheet at the places of the official interior sheet, each sheet with its header and totals.
#include "taxforms/impr_inte.h"
#include "taxforms/man190/man190.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace fiscarn {
namespace {

namespace M = campos::Man190;
constexpr int UltimaCabecera = 6;
constexpr int UltimaFila = 33;
const QString Formato190 = QStringLiteral("190");

bool conImportes(const listados::Sumas190& sumas) {
    return std::any_of(sumas.begin(), sumas.end(), [](double suma) { return suma > 0; });
}

// The next sheet number: one more, as two digits.
QString siguienteHoja(const QString& hoja) {
    return QString::number(int(rt::Val(hoja)) + 1).rightJustified(2, u'0');
}

} // namespace

bool ImprInte::hayImportes() {
    sumas_ = listados::SumasAnuales190(*modulo_.RsListado);
    return conImportes(sumas_);
}

// Counted with the run's own test, so that the count is the sheets the run prints.
QString ImprInte::CuentaHojas190() {
    const QString empresa = general::QuitaNulo(modulo_.RsListado->value(M::campo0));
    const auto perceptores = modulo_.RsListado->Clone();
    perceptores->setIndex(QStringLiteral("Icampo0_1_2_3_4_5"));
    perceptores->Seek(">=", empresa);
    int filas = 0;
    if (!perceptores->NoMatch())
        for (; !perceptores->Eof() && general::QuitaNulo(perceptores->value(M::campo0)) == empresa;
             perceptores->MoveNext())
            if (conImportes(listados::SumasAnuales190(*perceptores))) ++filas;
    dao::DBEngine::Idle();
    return listados::CuentaHojas(filas, 4);
}

// The sheet follows the payee's company; a company the table lacks leaves its NIF empty.
void ImprInte::cabecera190(const QString& hoja) {
    const QString empresa = general::QuitaNulo(modulo_.RsListado->value(M::campo0));
    dao::Recordset& empresas = modulo_.sesion.tablaAbierta(ranuras::EmpresasModelos);
    empresas.Seek("=", empresa);
    dao::DBEngine::Idle();
    empresaHoja_ = {};
    claveHoja_ = empresa;
    if (!empresas.NoMatch()) {
        claveHoja_ = general::TextoCampo(empresas, campos::Empresas::campo0);
        empresaHoja_ = std::pair(general::TextoCampo(empresas, campos::Empresas::campo5),
                                 general::TextoCampo(empresas, campos::Empresas::campo4));
    }
    auto& cabecera = modulo_.TablaCabecera;
    cabecera[1][3] = empresaHoja_.second;
    cabecera[2][3] = QStringLiteral("20") + modulo_.sesion.AnioTrabajo;
    cabecera[3][3] = hoja;
    cabecera[4][3] = CuentaHojas190();
}

void ImprInte::Genera190() {
    try {
        if (!modulo_.RsListado) rt::raise(91);
        dao::Recordset& perceptores = *modulo_.RsListado;
        if (perceptores.RecordCount() == 0) return;
        perceptores.Seek(">", texto(1), QString(), QString(), QString(), QString(), QString());
        dao::DBEngine::Idle();
        if (perceptores.NoMatch()) return;
        const double ultima = rt::Val(texto(3));
        const auto empresa = [&] { return general::QuitaNulo(perceptores.value(M::campo0)); };
        for (;; perceptores.MoveNext()) {
            if (perceptores.Eof() || rt::Val(empresa()) > ultima) return;
            if (hayImportes()) break;
        }
        const listados::Bloque bloque = *listados::BloqueDeFormato(Formato190);
        int bloques = 0;
        QString hoja;
        modulo_.FormularioListado->callByName(QStringLiteral("Formato1"));
        auto& cabecera = modulo_.TablaCabecera;
        auto& cuerpo = modulo_.TablaDetalle;
        cabecera190(hoja);
        listados::LlenaTabla190(perceptores, sumas_, cuerpo);
        perceptores.MoveNext();
        dao::DBEngine::Idle();
        for (; !perceptores.Eof(); perceptores.MoveNext(), dao::DBEngine::Idle()) {
            const QString codigo = empresa();
            if (codigo < texto(1) || codigo > texto(3)) break;
            if (!hayImportes()) continue;
            listados::AcumulaEnCabecera190(cuerpo, cabecera);
            ImprimeCuerpo(bloques, bloque.alto, Formato190);
            ++bloques;
            listados::BorraTabla(cuerpo, 1, UltimaFila);
            listados::LlenaTabla190(perceptores, sumas_, cuerpo);
            if (listados::NecesitaSaltoPagina(bloques, bloque.porHoja, Formato190, claveHoja_, codigo, {}, {}, {})) {
                hoja = siguienteHoja(hoja);
                cabecera[3][3] = hoja;
                ImprimeCabPie(Formato190);
                if (codigo != claveHoja_) hoja = QStringLiteral("0");
                listados::BorraTabla(cabecera, 1, UltimaCabecera);
                bloques = 0;
                cabecera190(hoja);
            }
        }
        if (listados::HayDatosFilas(cuerpo, 1, UltimaFila)) {
            listados::AcumulaEnCabecera190(cuerpo, cabecera);
            ImprimeCuerpo(bloques, bloque.alto, Formato190);
            ++bloques;
            listados::BorraTabla(cuerpo, 1, UltimaFila);
        }
        if (bloques >= 1) {
            cabecera[3][3] = siguienteHoja(hoja);
            ImprimeCabPie(Formato190);
            listados::BorraTabla(cabecera, 1, UltimaCabecera);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        fallo_ = true;
    }
}

void ImprInte::fuente() {
    printer::Font letra = impresora_->Font();
    letra.name = impresora_->Fonts(get<forms::ListBox>("List1", 1).ListIndex());
    letra.bold = false;
    double tamano = general::ConvierteNumero(texto(7));
    if (tamano == 0) {
        tamano = 9;
        get<forms::TextBox>("Text1", 7).SetText(QStringLiteral("9"));
    }
    impresora_->setFont(letra);
    impresora_->setFontSize(float(tamano));
}

template <class Tabla>
void ImprInte::imprime(const Tabla& tabla, int hasta, double bajada, const listados::Margen& margen) {
    for (int fila = 1; fila <= hasta; ++fila) {
        const QString& valor = tabla.at(fila)[3];
        if (valor.isEmpty()) continue;
        const QPointF sitio = listados::PosicionItem(tabla.at(fila), impresora_->TextWidth(valor), bajada, margen);
        impresora_->setCurrentX(float(sitio.x()));
        impresora_->setCurrentY(float(sitio.y()));
        impresora_->Print({valor});
    }
}

void ImprInte::imprimeCabecera(listados::Pieza pieza, const QString& formato) {
    fuente();
    const listados::Margen margen = listados::MargenPapel(pieza, formato, continuo());
    if (margen.clave) {
        impresora_->setCurrentX(193);
        impresora_->setCurrentY(float(28 - 12.7));
        impresora_->Print({texto(5)});
    }
    const auto& cabecera = modulo_.TablaCabecera;
    imprime(cabecera, int(cabecera.size()) - (pieza == listados::Pieza::Cabecera ? 2 : 1), 0, margen);
}

void ImprInte::ImprimeCab(const QString& formato) {
    imprimeCabecera(listados::Pieza::Cabecera, formato);
}

void ImprInte::ImprimeCabPie(const QString& formato) {
    imprimeCabecera(listados::Pieza::CabeceraPie, formato);
    impresora_->NewPage();
}

void ImprInte::ImprimeCuerpo(int linea, double desplazamiento, const QString& formato) {
    fuente();
    if (!continuo() && linea == 0)
        forms::MsgBox(QStringLiteral("Introduzca Nueva Hoja\r") + empresaHoja_.first + u'\r' + claveHoja_ +
                      QStringLiteral(" NIF: ") + empresaHoja_.second);
    auto& cuerpo = modulo_.TablaDetalle;
    if (formato == u"A2" || formato == u"C2" || formato == u"194A2") cuerpo[1][3] = QString::number(linea + 1);
    imprime(cuerpo, int(cuerpo.size()) - 1, linea * desplazamiento,
            listados::MargenPapel(listados::Pieza::Cuerpo, formato, continuo()));
}

} // namespace fiscarn
