/*
 * Prints the certificate, the employment documents and the TA.2 form with the helpers of
 * ImpresoraContratos, whose printer and state it borrows. Each method sets up the page, gives
 * colocaHoja the runs it is about to print, then prints them in that same order. The order matters
 * because tag flags move the shared column offset, and where one run leaves it the next begins.
 */
#include "contracts/impresion/impresora_documentos.h"

#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace mudral {
namespace {

// The TA.2 form's page.
constexpr double AltoTa2 = 300.5;
constexpr int AnchoTa2 = 210;

// The marks of the TA.2 form, the Label2 members that print an "x" in its boxes: those of each option
// button on, in order, and Label2(9 + i) for the check box Check1(i) ticked.
const std::array<std::initializer_list<int>, 6> MarcasOpcion = {
    {{6}, {7}, {8}, {27, 22, 5}, {23, 25, 4}, {24, 26, 3}}};
// Check1(0) to Check1(6) take Label2(9) to Label2(15).
constexpr int PrimeraMarcaCasilla = 9;
constexpr int Casillas = 7;
// A check box holding another value, such as 2, prints no mark.
constexpr int CasillaMarcada = 1;

// The days of work, Text1(70), are tagged 506 mm from the sheet's left edge, where nothing of them shows.
// Placed past the sheet's width, they print on their row halfway between their neighbours at 57 and 189.
constexpr int DiasTrabajo = 70;
// Halfway is (57 + 189) / 2 = 123, in three digits because it replaces a three-column field.
const QString XDiasTrabajo = QStringLiteral("123");
// Counted from 1: in "1,N1[080,050]" the X 080 fills columns 6 to 8. With the tag offset at 12,
// the X is read from column 18.
constexpr int ColumnaX = 6;

} // namespace

ImpresoraDocumentos::ImpresoraDocumentos(ImpresoraContratos& contratos)
    : contratos_(contratos), prn_(contratos.impresora()), estado_(contratos.estado()) {}

void ImpresoraDocumentos::certificado(const ModeloContrato& modelo, bool enBlanco) {
    estado_.paginaContinua(AltoDocumentoContinuo);
    contratos_.preparaImpresora(estado_.altoPagina, estado_.anchoPagina);
    contratos_.reponeFuente();
    if (modelo.Name() != u"MCERTEMP") return;
    const bool continuo = estado_.papelContinuo;
    // Without the blank sheet the label run ends at 0, so captions that do not print have no say
    // in the height and the boxes alone decide it.
    contratos_.colocaHoja(
        modelo, {{Matriz::Label1, 1, enBlanco ? modelo.Count(Matriz::Label1) : 0, rotuloImprimible, continuo},
                 {Matriz::Text1, 1, modelo.Count(Matriz::Text1), cajaConEtiqueta, continuo}});
    PasadaEtiquetas pasada(prn_, estado_.desplazamientoTag, estado_.ajusteVertical, continuo);
    // Captions go before the boxes because the boxes take the font the last caption leaves;
    // without captions they keep the one reponeFuente set.
    if (enBlanco) pasada.rotulos(modelo, 1, modelo.Count(Matriz::Label1));
    pasada.valores(modelo, 1, modelo.Count(Matriz::Text1), cajaConEtiqueta);
    if (enBlanco) contratos_.DibujaMarco(Marco::RecuadroCertificado);
}

void ImpresoraDocumentos::Impcert(const ModeloContrato& modelo) {
    certificado(modelo, true);
}

void ImpresoraDocumentos::Impcert1(const ModeloContrato& modelo) {
    certificado(modelo, false);
}

bool ImpresoraDocumentos::Imprimematri(const ModeloContrato& modelo) {
    contratos_.preparaImpresora(estado_.altoPagina, estado_.anchoPagina);
    // Counts from the next set-up on, as this copy's printer has already taken the size held
    // before. ImprimeLlamador stores the same 300 by 210 before its first copy, so there the two
    // agree.
    estado_.paginaContinua(AltoDocumentoContinuo);
    const QString nombre = modelo.Name();
    const bool continuo = estado_.papelContinuo;
    // MINCENTI's page 1 stops where the back, its page 2, begins.
    const ModeloImpreso* incentivos = nombre == u"MINCENTI" ? modeloImpreso(nombre) : nullptr;
    // A back that starts at label 40 makes the front end at 39, so no label prints on both sides.
    // The values are split in the same way.
    const int rotulos = incentivos ? incentivos->primerRotuloDorso - 1 : modelo.Count(Matriz::Label1);
    const int valores = incentivos ? incentivos->primerValorDorso - 1 : modelo.Count(Matriz::Text1);
    // Label2 is measured just for MINCENTI on continuous paper, the case in which conti prints it
    // below.
    contratos_.colocaHoja(
        modelo, {{Matriz::Label1, 1, rotulos, rotuloImprimible, continuo},
                 {Matriz::Label2, 1, incentivos && continuo ? modelo.Count(Matriz::Label2) : 0, todos, false},
                 {Matriz::Text1, 1, valores, cajaConEtiqueta, continuo}});
    PasadaEtiquetas pasada(prn_, estado_.desplazamientoTag, estado_.ajusteVertical, continuo);
    if (nombre == u"MFINIQUITO" || nombre == u"MNOTIFIN") {
        pasada.rotulos(modelo, 1, modelo.Count(Matriz::Label1));
        pasada.valores(modelo, 1, modelo.Count(Matriz::Text1), cajaConEtiqueta);
    } else if (nombre == u"MPRORRO") {
        pasada.rotulos(modelo, 1, modelo.Count(Matriz::Label1));
        contratos_.DibujaMarco(Marco::RecuadrosProrroga);
        pasada.valores(modelo, 1, modelo.Count(Matriz::Text1), cajaConEtiqueta);
    } else if (incentivos) {
        pasada.rotulos(modelo, 1, rotulos);
        contratos_.conti(modelo);
        pasada.valores(modelo, 1, valores, cajaConEtiqueta);
        // Must come right before the back: the new page comes from how this frame ends, as
        // SaltoPagina starts none itself.
        contratos_.DibujaMarco(Marco::RecuadrosIncentivos);
        return contratos_.SaltoPagina(modelo);
    }
    return true;
}

void ImpresoraDocumentos::Imprimeta2(const ModeloContrato& modelo) {
    estado_.altoPagina = AltoTa2;
    estado_.anchoPagina = AnchoTa2;
    contratos_.preparaImpresora(estado_.altoPagina, estado_.anchoPagina);
    contratos_.reponeFuente();
    if (modelo.Name() != u"MTA2") return;
    // The flags act whatever the paper; the marks take the position state the boxes leave.
    const int cajas = modelo.Count(Matriz::Text1);
    // All the Label2 marks are measured, printed or not, so the height of the form does not depend
    // on which options are on.
    contratos_.colocaHoja(modelo, {{Matriz::Text1, 1, cajas, cajaImprimible, true},
                                   {Matriz::Text4, 1, modelo.Count(Matriz::Text4), cajaImprimible, true},
                                   {Matriz::Label2, 1, modelo.Count(Matriz::Label2), todos, false}});
    PasadaEtiquetas pasada(prn_, estado_.desplazamientoTag, estado_.ajusteVertical, true);
    // The boxes are split around number 70 to keep their printing order. The limits taken with
    // std::min hold the ranges inside an array with fewer members.
    pasada.valores(modelo, 1, std::min(cajas, DiasTrabajo - 1));
    recorre(modelo, Matriz::Text1, DiasTrabajo, std::min(cajas, DiasTrabajo), [&](ControlContrato dias) {
        if (!cajaImprimible(dias)) return;
        // Applied before the column is worked out, since a flag can switch the offset between 0
        // and 12 and so decide which X is tested.
        pasada.aplicaBandera(dias.tag);
        const int columna = ColumnaX + estado_.desplazamientoTag;
        // 506 is more than the page's 210, so [506,200] becomes [123,200]: three characters
        // replace three, and the rest of the tag keeps its columns. An X within the width stays.
        // The control arrives by value, so the window's own tag is not changed.
        if (rt::Val(rt::Mid(dias.tag, columna, 3)) > estado_.anchoPagina)
            dias.tag = rt::Left(dias.tag, columna - 1) + XDiasTrabajo + rt::Mid(dias.tag, columna + 3);
        pasada.imprimeValor(dias);
    });
    pasada.valores(modelo, DiasTrabajo + 1, cajas);
    pasada.valores(modelo, 1, modelo.Count(Matriz::Text4), cajaImprimible, Matriz::Text4);

    const auto valor = [&](Matriz matriz, int indice) {
        // Stays 0, the same as off, when recorre hands over no such control.
        int v = 0;
        recorre(modelo, matriz, indice, indice, [&](const ControlContrato& casilla) { v = casilla.valor; });
        return v;
    };
    const auto marca = [&](int indice) {
        recorre(modelo, Matriz::Label2, indice, indice,
                [&](const ControlContrato& x) { pasada.imprimeEntero(x.tag, x.texto, x.alineacion); });
    };
    // With option2(3) on, Label2(27), Label2(22) and Label2(5) print in that order.
    for (int opcion = 0; opcion < int(MarcasOpcion.size()); ++opcion)
        if (valor(Matriz::option2, opcion) != 0)
            for (const int indice : MarcasOpcion[size_t(opcion)]) marca(indice);
    for (int casilla = 0; casilla < Casillas; ++casilla)
        if (valor(Matriz::Check1, casilla) == CasillaMarcada) marca(PrimeraMarcaCasilla + casilla);
}

} // namespace mudral
