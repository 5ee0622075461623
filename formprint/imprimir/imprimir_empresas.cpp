// The company boxes of the print window: a typed code becomes the first company at or after it (box 1) or
// the last at or before it (box 3), and the lookup behind the pictures and F2.
#include "formprint/imprimir/imprimir.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"
#include "lookup/cls_consultas.h"

#include "platform/com/create_object.h"
#include "platform/dao/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <QCoreApplication>

namespace tipral {
namespace {

constexpr int PrimeraEmpresa = 1;
constexpr int UltimaEmpresa = 3;
// The lookup line: the company's name in characters 1 to 55, its code in 56 to 60.
constexpr int LargoNombre = 55;
constexpr int InicioCodigo = 56;
constexpr int LargoCodigo = 5;

} // namespace

void Imprimir::LimpiaEmpresa(int n) {
    ponTexto(n, QString());
    ponTexto(n + 1, QString());
}

void Imprimir::PoneEmpresa(int n) {
    dao::Recordset& empresas = libreria_.empresas();
    ponTexto(n, textoCampo(empresas, "campo0"));
    ponTexto(n + 1, textoCampo(empresas, "campo5"));
}

// Leaving a company box: five digits (a blank for none), then the company found from there in its
// direction; none found empties the pair and keeps the focus in the box.
bool Imprimir::dejaCodigo(forms::Control& caja) {
    const int n = caja.Index();
    try {
        const QString codigo = rt::Format(cifra(n), QStringLiteral("00000;; "));
        ponTexto(n, codigo);
        dao::Recordset& empresas = libreria_.empresas();
        if (empresas.RecordCount() == 0) return true;
        if (n == PrimeraEmpresa)
            empresas.Seek(QStringLiteral(">="), codigo);
        else
            empresas.Seek(QStringLiteral("<="), rt::Val(codigo) != 0 ? codigo : QStringLiteral("99999"));
        dao::DBEngine::Idle();
        if (empresas.NoMatch()) {
            LimpiaEmpresa(n);
            return false;
        }
        PoneEmpresa(n);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    return true;
}

void Imprimir::dejaPeriodo(forms::Control& caja) {
    const QString texto = caja.prop("Text").toString();
    const QString& periodicidad = trabajo_.Periodicidad;
    if (periodicidad == u"Mensual" || (periodicidad == u"TrimestralMensual" && rt::Trim(texto).size() == 1))
        caja.setProp("Text", rt::Format(rt::Val(texto), QStringLiteral("00;; ")));
}

// The company lookup of box 1 or 3, over the companies database in the order of the last mouse button
// pressed on a lookup picture. The next box to lose the focus keeps its text as it is.
void Imprimir::consultaEmpresa(int caja) {
    consultaEnCurso_ = true;
    general::ConReloj(*this, [&] {
        if (libreria_.empresas().RecordCount() == 0) return;
        store::Sesion& sesion = libreria_.sesion;
        QString devuelto;
        const auto consultas =
            com::CreateObject<lookup::ClsConsultas>(QString::fromLatin1(lookup::kClsConsultasClassId));
        std::shared_ptr<dao::Database> sinBase;
        consultas->Carga_Consulta({rt::Variant(QStringLiteral("050")), rt::Variant(QStringLiteral("001"))},
                                  QStringLiteral("Select * from Empresas"), sinBase, sesion.MiT,
                                  sesion.RutaDatos + QStringLiteral("Empresas.Mdb"),
                                  QStringLiteral("Empresas"), sesion.OrdenLista, devuelto);
        if (libreria_.variante.compruebaConsulta) {
            if (!CompruebaEmpresa(devuelto)) return;
            QCoreApplication::processEvents();
            PoneEmpresa(caja);
        } else if (!rt::Trim(devuelto).isEmpty()) {
            ponTexto(caja, rt::Mid(devuelto, InicioCodigo, LargoCodigo));
            ponTexto(caja + 1, rt::Left(devuelto, LargoNombre));
            QCoreApplication::processEvents();
        }
        if (visible(caja + 2)) foco(caja + 2);
    });
}

// CompruebaEmpresa: whether the company whose code the lookup line holds at 56-60 is in the companies table,
// which is left on it. An error is said and answers false.
bool Imprimir::CompruebaEmpresa(const QString& devuelto) {
    try {
        dao::Recordset& empresas = libreria_.empresas();
        empresas.Seek(QStringLiteral("="), rt::Mid(devuelto, InicioCodigo, LargoCodigo));
        dao::DBEngine::Idle();
        return !empresas.NoMatch();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

} // namespace tipral
