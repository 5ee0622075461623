// The boxes of the sick-leave and special-situation windows: the field table and what entering, typing and
// leaving them does.
#include "employees/incidencias_ventanas/m_incidencias.h"

#include "employees/incidencias/busquedas_trabajador.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace obrant {
namespace {

// The beeps that answer a key the type box does not take.
constexpr int kPitidos = 11;

} // namespace

std::vector<forms::FieldRow> MIncidencias::filas() {
    const auto entrada = [this](forms::Control& caja) { entra(caja); };
    const auto entradaFecha = [this](forms::Control& caja) {
        entra(caja);
        general::EntraFecha(caja);
    };
    return {
        {.control = "Text1",
         .index = 1,
         .source = general::enFila(fila_, incidencia::campo0),
         .figure = general::Entero,
         .check = comprueba([this](forms::Control&) { return dejaTrabajador(); }),
         .enter = entrada,
         .lookup = [this] { consultaTrabajadores(); },
         .picture = "Image1",
         .key = true},
        {.control = "Text1", .index = 2, .source = general::enFila(fila_, incidencia::campo1), .key = true},
        {.control = "Combo1",
         .source = general::enFila(fila_, incidencia::campo2),
         .lookup = [this] { consultaTipos(); },
         .picture = "Image1",
         .pictureIndex = 0},
        {.control = "Text1",
         .index = 4,
         .source = general::enFila(fila_, incidencia::campo3),
         .width = 8,
         .check = comprueba(general::DejaFecha),
         .leave = [this](forms::Control&) { dejaInicio(); },
         .enter = entradaFecha,
         .lookup = [this] { consultaIncidencias(); },
         .picture = "Image1"},
        {.control = "Text1",
         .index = 5,
         .source = general::enFila(fila_, incidencia::campo4),
         .width = 8,
         .check = comprueba([this](forms::Control&) { return dejaFin(); }),
         .enter = entradaFecha},
    };
}

// The worker's name, and the worker's open incident.
void MIncidencias::muestraTrabajador(const QString& nombre) {
    ponTexto(2, nombre);
    Poneregistro();
}

// A first day on file for the worker and the type in the type box brings up that incident.
void MIncidencias::dejaInicio() {
    const std::optional<rt::Date> inicio = FechaCaja(texto(4));
    if (!inicio) return;
    try {
        const QString tipo = get<forms::ComboBox>(QStringLiteral("Combo1")).Text();
        const std::optional<FilaIncidencia> fila =
            IncidenciaDelDia(*baseEmpresa(), clase_, texto(1), *inicio, tipo);
        if (!fila) return;
        ponTipo((*fila)[incidencia::campo2]);
        ponTexto(5, (*fila)[incidencia::campo4]);
        ponTexto(4, (*fila)[incidencia::campo3]);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The last day, when there is one, may not come before the first; without a first day the save asks for it.
bool MIncidencias::dejaFin() {
    if (!general::DejaFecha(campo(5))) return false;
    const std::optional<rt::Date> fin = FechaCaja(texto(5));
    const std::optional<rt::Date> inicio = FechaCaja(texto(4));
    if (!fin || !inicio || fin->serial >= inicio->serial) return true;
    forms::MsgBox(QStringLiteral("Debe Introducir la Fecha Fin mayor que la Fecha Inicio"));
    ponTexto(5, QString());
    return false;
}

// The type box takes one of the window's type digits, which names the type; any other key empties it.
void MIncidencias::teclaTipo(forms::EventArgs& a) {
    const QString tecla(QChar(a.keyAscii));
    a.keyAscii = 0;
    ponTipo(QString());
    if (NombreTipo(clase_, tecla)) {
        ponTipo(tecla);
        NombreTipoIncidencia(tecla);
        return;
    }
    for (int i = 0; i < kPitidos; ++i) forms::Beep();
    control(QStringLiteral("Text2")).setProp("Text", QString());
}

void MIncidencias::clicTipo() {
    auto& tipos = get<forms::ComboBox>(QStringLiteral("Combo1"));
    if (tipos.ListIndex() < 0)
        tipos.SetText(QString());
    else
        NombreTipoIncidencia(QString::number(tipos.ListIndex() + 1));
}

// The type box on the item of a code, showing the code also when the list does not have it.
void MIncidencias::ponTipo(const QString& codigo) {
    auto& tipos = get<forms::ComboBox>(QStringLiteral("Combo1"));
    int elegido = -1;
    for (int i = 0; i < tipos.ListCount(); ++i)
        if (tipos.List(i) == codigo) elegido = i;
    tipos.SetListIndex(elegido);
    tipos.SetText(codigo);
}

} // namespace obrant
