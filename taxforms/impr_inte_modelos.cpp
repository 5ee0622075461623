// The interior-sheet runs of the further tax forms: each model's first seek, the records it prints, its
// format code and block, its sheet header, over the common run.
#include "taxforms/impr_inte.h"
#include "taxforms/listados/bloques_modelos.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/core/bas_general.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/runtime/numbers.h"

namespace fiscarn {
namespace {

double numero(const QString& texto) {
    return general::ConvierteNumero(texto);
}

QString campoDe(dao::Recordset& registro, int n) {
    return listados::CampoListado(registro, n);
}

// Forms 193 and 194: kind "D" lists the records of classes below 3, "M" the others.
bool delTipo(const QString& tipo, double clase) {
    return (tipo == u"D" && clase < 3) || (tipo == u"M" && clase > 2);
}

listados::Bloque bloqueDe(const QString& formato, bool continuo) {
    return listados::BloqueDeFormato(formato, continuo).value_or(listados::Bloque{});
}

} // namespace

ImprInte::ModeloHojas ImprInte::modelo(const QString& formato, std::vector<rt::Variant> claves,
                                       std::vector<DatoCabecera> cabecera) {
    ModeloHojas m;
    m.claves = std::move(claves);
    m.formato = formato;
    m.bloque = bloqueDe(formato, continuo());
    m.cabecera = std::move(cabecera);
    m.llena = [this, formato] { listados::LlenaTabla(formato, *modulo_.RsListado, modulo_); };
    m.acumula = [this, formato] {
        listados::AcumulaEnCabecera(formato, modulo_.TablaCuerpo, modulo_.TablaCabecera);
    };
    return m;
}

void ImprInte::Genera349() {
    const QString clave = texto(5);
    const QString periodo = texto(6);
    ModeloHojas m =
        modelo(QStringLiteral("349_") + clave, {texto(1), periodo, clave, QString(), QString(), QString()},
               {D::Nif, D::Anio, D::Periodo, D::Hoja, D::Hojas});
    m.imprime = [=](dao::Recordset& r, Fase) {
        return campoDe(r, 2) == clave && campoDe(r, 1) == periodo && numero(campoDe(r, 7)) > 0;
    };
    m.paradaTexto = true;
    m.conArgumento = true;
    m.agrupa = true;
    generaHojas(m);
}

void ImprInte::Genera415() {
    const QString clave = texto(5);
    ModeloHojas m = modelo(QStringLiteral("415"), {texto(1), clave, QString()},
                           {D::EmpresaCampo2, D::EmpresaCampo3, D::AnioCorto, D::Nif, D::Hoja, D::Hojas});
    m.imprime = [=](dao::Recordset& r, Fase) { return campoDe(r, 1) == clave && rt::Val(campoDe(r, 9)) > 0; };
    generaHojas(m);
}

// A first record with a negative amount is passed over; once the run has started, any amount prints.
void ImprInte::Genera347_1() {
    ModeloHojas m = modelo(QStringLiteral("347_1"), {texto(1), texto(5), QString(), QString()},
                           {D::Nif, D::Anio, D::Hoja, D::Hojas});
    m.imprime = [](dao::Recordset& r, Fase fase) {
        const QString importe = campoDe(r, 10);
        if (fase == Fase::Primero) return numero(importe) > 0;
        return (fase == Fase::Buscando ? rt::Val(importe) : numero(importe)) != 0;
    };
    generaHojas(m);
}

void ImprInte::Genera347_2() {
    ModeloHojas m = modelo(QStringLiteral("347_2"), {texto(1), QString(), QString()},
                           {D::Nif, D::Anio, D::Hoja, D::Hojas});
    m.imprime = [](dao::Recordset& r, Fase fase) {
        const QString importe = campoDe(r, 4);
        return (fase == Fase::Buscando ? rt::Val(importe) : numero(importe)) > 0;
    };
    generaHojas(m);
}

// Kind "D" grouped by payee ("A1", "C1"), "M" a line each and a payee a sheet ("A2", "C2"); single sheets
// give key C its own layouts and a key other than A, B or C none; continuous paper has A's for every key.
void ImprInte::Genera193() {
    const QString clave = texto(5);
    const QString tipo = texto(6);
    const QString parte = tipo == u"D" ? QStringLiteral("1") : tipo == u"M" ? QStringLiteral("2") : QString();
    QString grupo = QStringLiteral("A");
    if (!continuo() && clave == u"C")
        grupo = QStringLiteral("C");
    else if (!continuo() && clave != u"A" && clave != u"B")
        grupo.clear();
    const QString formato = grupo.isEmpty() || parte.isEmpty() ? QString() : grupo + parte;
    ModeloHojas m = modelo(formato, {texto(1), clave, QString(), QString()}, {D::Nif, D::AnioCorto, D::Hoja});
    m.imprime = [=](dao::Recordset& r, Fase) {
        return campoDe(r, 1) == clave && delTipo(tipo, rt::Val(campoDe(r, 13)));
    };
    grupos(m);
    generaHojas(m);
}

void ImprInte::Genera194() {
    const QString tipo = texto(6);
    const QString formato = tipo == u"D"   ? QStringLiteral("194A1")
                            : tipo == u"M" ? QStringLiteral("194A2")
                                           : QString();
    ModeloHojas m = modelo(formato, {texto(1), QString(), QString()}, {D::Nif, D::AnioCorto, D::Hoja});
    m.imprime = [=](dao::Recordset& r, Fase) { return delTipo(tipo, rt::Val(campoDe(r, 7))); };
    grupos(m);
    generaHojas(m);
}

// Forms 193 and 194: the first company past the range read as text, the code handed to the layout, the
// records of the block's payee joined to it and the sheet's payee in its header.
void ImprInte::grupos(ModeloHojas& m) {
    m.paradaTexto = true;
    m.conArgumento = true;
    m.agrupa = true;
    m.llenaCabecera = [this, formato = m.formato] {
        listados::LLenaCabecera(formato, *modulo_.RsListado, modulo_.TablaCabecera);
    };
}

} // namespace fiscarn
