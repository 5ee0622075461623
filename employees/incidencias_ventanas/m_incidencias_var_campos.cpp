// The boxes of the variable-concept window: the field table and what typing and leaving them does.
#include "employees/incidencias_ventanas/m_incidencias_var.h"

#include "employees/incidencias/busquedas_trabajador.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/dao/engine.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace obrant {
namespace {

// Text1(i) shows field i - 1.
constexpr schema::Campo camposCaja[] = {variable::campo0, variable::campo1, variable::campo2,
                                        variable::campo3, variable::campo4, variable::campo5,
                                        variable::campo6, variable::campo7};

QString conCeros(const QString& texto, const char* mascara) {
    return rt::Format(rt::Val(texto), QString::fromLatin1(mascara));
}

} // namespace

std::vector<forms::FieldRow> MIncidenciasVar::filas() {
    const auto entrada = [this](forms::Control& caja) { entra(caja); };
    std::vector<forms::FieldRow> filas;
    for (int i = 1; i <= int(std::size(camposCaja)); ++i)
        filas.push_back({.control = "Text1",
                         .index = i,
                         .source = general::enFila(fila_, camposCaja[i - 1]),
                         .enter = entrada});
    const auto fila = [&filas](int caja) -> forms::FieldRow& { return filas[caja - 1]; };
    const auto consultaCon = [](forms::FieldRow& f, std::function<void()> consulta) {
        f.lookup = std::move(consulta);
        f.picture = QStringLiteral("Image1");
    };
    // Month, worker, situation and concept choose the incident.
    for (const int clave : {1, 2, 4, 5}) fila(clave).key = true;
    fila(1).leave = [this](forms::Control&) { dejaMes(); };
    fila(2).check = comprueba([this](forms::Control&) { return dejaTrabajador(); });
    consultaCon(fila(2), [this] { consultaTrabajadores(); });
    fila(4).check = comprueba([this](forms::Control&) { return dejaSituacion(); });
    consultaCon(fila(4), [this] { consultaSituaciones(); });
    fila(5).check = comprueba([this](forms::Control&) { return dejaConcepto(); });
    consultaCon(fila(5), [this] { consultaConceptos(); });
    // The key is of codes; the payroll pays nothing for a negative amount or units.
    for (const int clave : {1, 2, 4, 5}) fila(clave).figure = general::Entero;
    fila(7).figure = general::Importe;
    fila(8).figure = general::Importe;
    fila(8).leave = [this](forms::Control&) { control(QStringLiteral("Grabar")).SetFocus(); };
    return filas;
}

// A first digit 0 takes any second digit, 1 takes 0 to 2, and 2 to 9 nothing more.
void MIncidenciasVar::teclaEnMes(forms::EventArgs& a) {
    const QString mes = texto(1);
    if (mes.size() != 1 || mes == QLatin1String("0")) return;
    if (rt::Val(mes) > 1 || a.keyAscii > '2') a.keyAscii = 0;
}

// Another month empties the rest of the window.
void MIncidenciasVar::dejaMes() {
    if (texto(1) != MesComprobado) LimpiaCampos(2, 8);
    ponTexto(1, conCeros(texto(1), "00;; "));
    MesComprobado = texto(1);
}

// The worker's name, and the situation that began last in place of the rest of the key.
void MIncidenciasVar::muestraTrabajador(const QString& nombre) {
    ponTexto(3, nombre);
    LimpiaCampos(4, 8);
    ponTexto(4, SituacionUltima(*baseEmpresa(), texto(2).trimmed()));
}

bool MIncidenciasVar::rechaza(int indice, QString& comprobado, const QString& mensaje) {
    if (!mensaje.isEmpty()) forms::MsgBox(mensaje);
    ponTexto(indice, QString());
    comprobado = conCeros(QString(), "000;; ");
    return false;
}

// The situation must be one of the worker's; a new one empties the concept and its values.
bool MIncidenciasVar::dejaSituacion() {
    ponTexto(4, conCeros(texto(4), "000;; "));
    if (texto(4) == SituacionComprobada) return true;
    SituacionComprobada = texto(4);
    if (cifra(4) == 0) return rechaza(4, SituacionComprobada, QString());
    try {
        dao::Recordset& situaciones = estado().tablaAbierta(ranuras::TrabajadoresVar);
        if (situaciones.RecordCount() == 0) return true;
        if (!TieneSituacion(situaciones, texto(2), texto(4)))
            return rechaza(4, SituacionComprobada,
                           QStringLiteral("No existe esa situación para ese trabajador"));
        LimpiaCampos(5, 8);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    return true;
}

// The concept must be on the worker's agreement line of the month and situation: the incident stored under
// the key comes up, or else the line's text and amount are proposed.
bool MIncidenciasVar::dejaConcepto() {
    ponTexto(5, conCeros(texto(5), "000;; "));
    if (texto(5) == ConceptoComprobado) return true;
    ConceptoComprobado = texto(5);
    if (cifra(5) == 0) {
        ponTexto(5, QString());
        return true;
    }
    try {
        dao::Recordset& conceptos = estado().tablaAbierta(ranuras::ConTrabajadorConceptos);
        if (conceptos.RecordCount() == 0)
            return rechaza(5, ConceptoComprobado,
                           QStringLiteral("No hay ningún convenio para esta situación"));
        const std::optional<LineaConcepto> linea = LineaDeConcepto(conceptos, clave());
        if (!linea)
            return rechaza(
                5, ConceptoComprobado,
                QStringLiteral("No existe concepto para esa situación, de ese trabajador, en ese mes"));
        dao::Recordset& incidencias = tabla();
        if (incidencias.RecordCount() == 0) {
            // The first incident of the company and year: the amount is not proposed.
            ponTexto(6, linea->texto);
            LimpiaCampos(7, 8);
            campo(7).SetFocus();
            return true;
        }
        const bool guardada = BuscaIncidenciaVariable(incidencias, clave());
        dao::DBEngine::Idle();
        if (guardada) {
            MuestraRegistro();
            return true;
        }
        ponTexto(6, linea->texto);
        ponTexto(7, linea->importe);
        LimpiaCampos(8, 8);
        if (!texto(7).isEmpty()) campo(8).SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    return true;
}

} // namespace obrant
