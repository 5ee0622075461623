// The header of the agreement windows: the agreement code and name, the category code and name, and their
// lookups. Leaving a code that changed loads what it names.
#include "agreements/asigna_consultas.h"
#include "agreements/ventana_convenio.h"

#include "store/schema/campos.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/engine.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QApplication>

namespace pactor {
namespace {

namespace C = campos::ConGeneralConceptos;

constexpr std::uint32_t GrisClaro = 0xC0C0C0;
constexpr std::uint32_t GrisOscuro = 0x808080;

// Errors that leaving a header box passes over: a table object gone, a focus the box cannot take.
bool seIgnora(const rt::Error& error) {
    return error.number() == 3420 || error.number() == 5 || error.number() == 30002;
}

} // namespace

std::vector<forms::FieldRow> VentanaConvenio::filasCabecera() {
    std::vector<forms::FieldRow> filas;
    const int anchos[] = {C::campo0.ancho, C::campo1.ancho, C::campo2.ancho, C::campo3.ancho};
    for (int i = 1; i <= 4; ++i)
        filas.push_back({.control = "Text1",
                         .index = i,
                         .width = anchos[i - 1],
                         .leave = [this](forms::Control& caja) { dejaCabecera(caja); },
                         .enter = [this](forms::Control& caja) { entraCabecera(caja); }});
    // The agreement's and the category's codes.
    filas[0].figure = filas[2].figure = general::Entero;
    filas[0].lookup = [this] { consultaConvenio(); };
    filas[0].picture = QStringLiteral("Image1");
    filas[2].lookup = [this] { consultaCategoria(); };
    filas[2].picture = QStringLiteral("Image1");
    return filas;
}

void VentanaConvenio::entraCabecera(forms::Control& caja) {
    try {
        const int i = caja.Index();
        IndiceActivo = i;
        if (!nivel_.empresa && texto(1).trimmed().isEmpty()) campo(3).SetBackColor(GrisClaro);
        switch (i) {
        case 1:
            clavefich = texto(1);
            if (!nivel_.empresa) ClaveFich2.clear();
            caja.setProp("SelLength", 0);
            break;
        case 2:
            if (nivel_.empresa) ClaveTipo = texto(2);
            if (texto(2).trimmed().isEmpty()) caja.setProp("Alignment", 0);
            break;
        case 3:
            if (nivel_.empresa) ClaveFich2 = texto(3);
            break;
        default:
            break;
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaConvenio::dejaCabecera(forms::Control& caja) {
    try {
        switch (caja.Index()) {
        case 1:
            dejaConvenio();
            break;
        case 2:
            caja.SetBackColor(GrisClaro);
            caja.setProp("Alignment", 2);
            break;
        case 3:
            dejaCategoria();
            break;
        default:
            break;
        }
    } catch (const rt::Error& error) {
        if (!seIgnora(error)) general::MuestraError(error);
    }
}

// An agreement on file shows its name and extras; a new one, only on page 0 (and at the company level only
// one of the general agreements), empties the rest of the header for its name to be typed.
void VentanaConvenio::dejaConvenio() {
    ponTexto(1, rt::Format(cifra(1), QStringLiteral("0000000;; ")));
    if (texto(1).trimmed().isEmpty()) {
        if (!nivel_.empresa) campo(1).SetFocus();
        return;
    }
    if (texto(1) == clavefich) return;
    olvidaTraspaso();
    dao::Recordset& convenios = nivel_.empresa ? lineasGenerales() : lineas();
    if (convenios.RecordCount() == 0) {
        LimpiaLinea(2);
    } else {
        convenios.setIndex(QStringLiteral("ICampo0"));
        convenios.Seek(QStringLiteral("="), texto(1));
        dao::DBEngine::Idle();
        if (convenios.NoMatch()) {
            if (pagina() == 0 && !nivel_.empresa) {
                LimpiaLinea(2);
            } else if (pagina() == 0) {
                forms::MsgBox(QStringLiteral("       No Existe Ese Convenio"));
                LimpiaLinea(1);
                campo(1).SetFocus();
            } else {
                forms::MsgBox(QStringLiteral("       Ese Convenio no Existe"));
                if (nivel_.empresa) campo(1).SetFocus();
                ponTexto(1, QString());
                ponTexto(2, QString());
            }
        } else {
            ponTexto(2, general::QuitaNulo(convenios.value(C::campo1)));
            LimpiaLinea(3);
            muestraExtrasDe(texto(1));
            campo(2).SetBackColor(GrisClaro);
            campo(2).setProp("Alignment", 2);
            if (nivel_.empresa && campo(3).canTakeFocus()) campo(3).SetFocus();
        }
    }
    clavefich = texto(1);
}

bool VentanaConvenio::muestraExtrasDe(const QString& convenio) {
    dao::Recordset& t = extrasTabla();
    if (t.RecordCount() == 0) return false;
    t.setIndex(QStringLiteral("ICampo0"));
    t.Seek(QStringLiteral("="), convenio);
    dao::DBEngine::Idle();
    if (t.NoMatch()) {
        extras_->vacia();
        return false;
    }
    AsignaPagas(t);
    return true;
}

// A category on file shows its name and lines; a new one empties the grid for its name to be typed.
void VentanaConvenio::dejaCategoria() {
    ponTexto(3, rt::Format(cifra(3), QStringLiteral("00;; ")));
    if (texto(3) != ClaveFich2 && texto2(1).trimmed().isEmpty()) {
        // While a transfer is shown, a category of the agreement brought shows its lines brought.
        if (!Gsn && muestraCategoriaTraida()) {
            dao::Recordset& generales = lineasGenerales();
            generales.setIndex(QStringLiteral("ICampo0_2"));
            generales.Seek(QStringLiteral("="), texto(1), texto(3));
            dao::DBEngine::Idle();
            campo(4).SetBackColor(GrisClaro);
            if (!generales.NoMatch()) ponTexto(4, general::QuitaNulo(generales.value(C::campo3)));
            LimpiaLinea(99);
            rejilla().SetFocus();
            ClaveFich2 = texto(3);
            return;
        }
        dao::Recordset& t = lineas();
        t.setIndex(QStringLiteral("ICampo0_2"));
        if (t.RecordCount() > 0) {
            t.Seek(QStringLiteral("="), texto(1), texto(3));
            dao::DBEngine::Idle();
            if (!t.NoMatch()) {
                campo(4).SetBackColor(GrisClaro);
                const QString nombre = general::QuitaNulo(t.value(C::campo3));
                ponTexto(4, nivel_.empresa ? nombre : nombre.trimmed());
                SetMousePointer(11);
                CargaRejilla();
                LimpiaLinea(99);
                if (nivel_.empresa) rejilla().SetFocus();
            } else {
                campo(4).SetBackColor(GrisOscuro);
                if (cifra(3) == 0) ponTexto(3, QString());
                if (rejilla_->hayLinea(1)) {
                    rejilla_->Vacia();
                    LimpiaLinea(4);
                    campo(4).SetFocus();
                }
            }
        }
    }
    ClaveFich2 = texto(3);
}

// The agreements are listed by name (or by code, after the right button): those of the general lines at both
// levels. At the company level the name shown is the company's own when it keeps the agreement.
void VentanaConvenio::consultaConvenio() {
    SetMousePointer(11);
    try {
        campo(1).SetFocus();
        dao::Recordset& convenios = nivel_.empresa ? lineasGenerales() : lineas();
        if (convenios.RecordCount() > 0) {
            const QString linea = general::ConsultaTabla(
                estado(), estado().OrdenLista,
                {general::ColumnaConsulta(C::campo1, '0'), general::ColumnaConsulta(C::campo0, '1')},
                QStringLiteral("SELECT campo0, campo1 FROM ConGeneralConceptos GROUP BY campo0, campo1 ORDER "
                               "BY campo0"),
                schema::activeDatabasePath(estado(), schema::DatabaseKind::General), nivel_.tablaLineas);
            if (!linea.isEmpty()) {
                olvidaTraspaso();
                AsignaConvenio(*this, estado(), ranuras::ConGeneralConceptos, linea);
                LimpiaLinea(3);
                // An agreement with extras and no line of its level yet: its name is to be typed.
                if (muestraExtrasDe(texto(1)) && !TieneLineas(lineas(), texto(1))) campo(2).SetFocus();
            } else {
                campo(1).SetFocus();
            }
            QApplication::processEvents();
            if (rejilla_->hayLinea(1)) rejilla_->Vacia();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The categories of the agreement's lines; while a transfer is shown, of the agreement brought, whose lines
// the one chosen shows.
void VentanaConvenio::consultaCategoria() {
    SetMousePointer(11);
    try {
        campo(3).SetFocus();
        const bool traido = !Gsn;
        const bool conConvenio = !(nivel_.empresa ? texto(2) : texto(1)).isEmpty();
        if (conConvenio && (traido ? lineasGenerales() : lineas()).RecordCount() > 0) {
            const QString linea = general::ConsultaTabla(
                estado(), estado().OrdenLista,
                {general::ColumnaConsulta(C::campo3, '0'), general::ColumnaConsulta(C::campo2, '1')},
                QStringLiteral("SELECT campo2, campo3 FROM %1 WHERE campo0 = ? GROUP BY campo2, campo3 ORDER "
                               "BY campo2")
                    .arg(traido ? QStringLiteral("ConGeneralConceptos") : nivel_.tablaLineas),
                traido ? schema::activeDatabasePath(estado(), schema::DatabaseKind::General) : fichero(),
                nivel_.tablaLineas, {texto(1)});
            if (!linea.isEmpty()) {
                AsignaCategoria(*this, estado(), traido ? ranuras::ConGeneralConceptos : nivel_.lineas,
                                linea);
                QApplication::processEvents();
                LimpiaLinea(0);
                if (traido)
                    muestraCategoriaTraida();
                else
                    CargaRejilla();
                caja2(1).SetFocus();
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

} // namespace pactor
