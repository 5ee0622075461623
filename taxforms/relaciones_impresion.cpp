// The print of the Relaciones window: the range of the pending-returns list on paper, in the grid's order.
#include "taxforms/relaciones.h"

#include "taxforms/db_grid_pendientes.h"
#include "taxforms/modulo_fiscarn.h"

#include "general/core/bas_general.h"
#include "general/ui/lista_impresoras.h"
#include "lookup/core/listing_grid.h"
#include "lookup/core/listing_print.h"
#include "store/records/reg_datos_generales.h"
#include "store/schema/campos.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/printer/printer.h"
#include "platform/runtime/text.h"

namespace fiscarn {
namespace {

namespace generales = records::datos_generales;
namespace pendientes = campos::PendientesMensual;

// The rows of the range, from the row a seek finds, each while it lies between the two ends. By code the
// rows run in code order from the lower end; by name from the "De" end towards the "A" end, backwards when
// "De" sorts after "A".
class RangoRelaciones final : public lookup::ListingRows {
public:
    struct Extremo {
        QString codigo;
        QString nombre;
    };

    RangoRelaciones(dao::Recordset& filas, bool porNombre, Extremo de, Extremo a)
        : filas_(filas), porNombre_(porNombre), de_(std::move(de)), a_(std::move(a)) {
        if (porNombre_) {
            de_.nombre = de_.nombre.toUpper();
            a_.nombre = a_.nombre.toUpper();
            atras_ = de_.nombre > a_.nombre;
        }
    }

    bool isEmpty() override { return filas_.RecordCount() == 0; }

    void moveFirst() override {
        if (!porNombre_) {
            const bool alReves = de_.codigo > a_.codigo;
            filas_.Seek(alReves ? "<=" : ">=", alReves ? a_.codigo : de_.codigo);
        } else {
            filas_.Seek(atras_ ? "<=" : ">=", de_.nombre, de_.codigo);
        }
        dao::DBEngine::Idle();
    }

    bool atEnd() override {
        if (filas_.NoMatch() || filas_.Eof() || filas_.Bof()) return true;
        if (!porNombre_) {
            const QString codigo = general::TextoCampo(filas_, pendientes::campo1);
            const auto [desde, hasta] = std::minmax(de_.codigo, a_.codigo);
            return codigo < desde || codigo > hasta;
        }
        const QString nombre = general::TextoCampo(filas_, pendientes::campo0).toUpper();
        const auto [desde, hasta] = std::minmax(de_.nombre, a_.nombre);
        return nombre < desde || nombre > hasta;
    }

    void moveNext() override {
        if (atras_)
            filas_.MovePrevious();
        else
            filas_.MoveNext();
        dao::DBEngine::Idle();
    }

    QString text(int field) override { return general::TextoCampo(filas_, field); }

private:
    dao::Recordset& filas_;
    const bool porNombre_;
    Extremo de_;
    Extremo a_;
    bool atras_ = false;
};

} // namespace

void Relaciones::Imprimir() {
    SetMousePointer(11);
    const auto caja = [this](int i) { return get<forms::TextBox>("Text1", i).Text(); };
    if (rt::Trim(caja(1)).isEmpty() || rt::Trim(caja(3)).isEmpty()) {
        forms::MsgBox(QStringLiteral("Faltan Datos. Es preciso especificar:\nDe Empresa:\nA Empresa:"));
        auto& activa = control("Text1", CampoActivo);
        if (activa.canTakeFocus()) activa.SetFocus();
        SetMousePointer(0);
        return;
    }
    imprime();
    SetMousePointer(0);
}

// The page is as long as the general data's lines make it, whatever its printer mode.
void Relaciones::imprime() {
    printer::Printer impresora;
    try {
        if (!modulo_.RsPendientes) rt::raise(91);
        lookup::ListingPrintSettings ajustes;
        ajustes.device = general::ImpresoraElegida(get<forms::ListBox>("List1", 0));
        if (!ajustes.device) rt::raise(484);
        ajustes.fontName = get<forms::ListBox>("List1", 1).Text();
        ajustes.linesPerPage = generales::LineasPapel.lee(modulo_.sesion.RegDatosGenerales);
        ajustes.looseSheets = get<forms::OptionButton>("Papel", 0).Value();
        ajustes.askNewSheet = lookup::askNewSheet;
        lookup::ListingLayout diseno;
        diseno.title = lista_.titulo();
        diseno.columns = lookup::gridColumns(lista_.grid());
        const auto caja = [this](int i) { return get<forms::TextBox>("Text1", i).Text(); };
        RangoRelaciones filas(*modulo_.RsPendientes, porNombre(), {caja(1), caja(2)}, {caja(3), caja(4)});
        lookup::printListing(impresora, diseno, filas, ajustes);
    } catch (const rt::Error& error) {
        // The pages printed before the error go out; then the error is told.
        try {
            impresora.EndDoc();
        } catch (const rt::Error&) {
        }
        forms::MsgBox(QString::number(error.number()) + ": " + error.description());
    }
}

} // namespace fiscarn
