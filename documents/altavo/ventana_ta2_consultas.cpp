// The TA.2 window's pick lists: the workers and their situations, the worker's kept movements and the form's
// code lists.
#include "documents/altavo/listas_ta2.h"
#include "documents/altavo/ventana_ta2.h"

#include "store/schema/database_files.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/dao.h"
#include "platform/runtime/format.h"

#include <QApplication>

namespace altavo {
namespace {

// A code list: the box it fills (Text1, or Text3 for the variation and other-request causes), the part of
// the line chosen that goes into it, and when it is offered.
struct ListaFija {
    int indice;
    const char* caja;
    int numero;
    int desde; // 0-based
    int largo;
};

constexpr ListaFija Fijas[] = {
    {5, "Text1", 5, 0, 30},   {7, "Text1", 7, 0, 30},   {8, "Text1", 8, 0, 30},   {10, "Text1", 10, 0, 30},
    {20, "Text3", 20, 0, 30}, {30, "Text3", 30, 0, 30}, {40, "Text1", 47, 5, 33}, {46, "Text1", 46, 0, 30},
    {49, "Text1", 49, 0, 30}, {50, "Text1", 62, 0, 20}, {51, "Text1", 51, 0, 30},
};

} // namespace

void VentanaTa2::Image1_Click(int Index) {
    if (Index == 1 || Index == 2) return VentanaContrato::Image1_Click(Index);
    general::ConReloj(*this, [&] {
        if (Index == 3 || Index == 9)
            consultaMovimientos(Index);
        else
            consultaFija(Index);
    });
}

void VentanaTa2::consultaFija(int Index) {
    const ListaFija* lista = nullptr;
    for (const ListaFija& l : Fijas)
        if (l.indice == Index) lista = &l;
    if (!lista) return;
    QString titulo;
    QStringList lineas;
    switch (Index) {
    case 5:
        titulo = QStringLiteral("Consulta Tipo de Alta");
        lineas = listas::causasAlta();
        break;
    case 7:
        titulo = QStringLiteral("Consulta Tipo de Baja");
        lineas = listas::causasBaja();
        break;
    case 8:
        titulo = QStringLiteral("Consulta Tipo de Variación");
        lineas = listas::variaciones();
        break;
    case 10:
        titulo = QStringLiteral("Consulta Otros Tipos");
        lineas = listas::otrosTipos();
        break;
    case 20:
        if (texto(8) == u"MD") {
            titulo = QStringLiteral("Consulta Tipo de Alta");
            lineas = listas::causasAlta();
        } else if (texto(8) == u"MR") {
            titulo = QStringLiteral("Consulta Tipo de Baja");
            lineas = listas::causasBaja();
        } else if (texto(8) == u"ME") {
            titulo = QStringLiteral("Consulta Tipo de Baja");
            lineas = listas::todasLasCausas();
        }
        break;
    case 30:
        if (texto(10) == u"CD") {
            titulo = QStringLiteral("Consulta Tipo de Baja");
            lineas = listas::todasLasCausas();
        }
        break;
    case 40:
        titulo = QStringLiteral("Consulta Relación Laboras de carácter especial");
        lineas = listas::relacionesEspecialesCortas();
        break;
    case 46:
        titulo = QStringLiteral("Condición de Desempleo");
        lineas = listas::condicionesDesempleo();
        break;
    case 49:
        titulo = QStringLiteral("Relación Laboral de CarácterEspecial");
        lineas = listas::relacionesEspecialesLargas();
        break;
    case 50:
        titulo = QStringLiteral("Consulta Relación Laboras de carácter especial");
        lineas = listas::sustitucionesCortas();
        break;
    case 51:
        titulo = QStringLiteral("Causas de Sustitución");
        lineas = listas::sustitucionesLargas();
        break;
    default:
        break;
    }
    if (lineas.isEmpty()) return;
    const std::vector<rt::Variant> valores(lineas.cbegin(), lineas.cend());
    const QString linea = general::ConsultaLineas(estado().OrdenLista, valores, titulo);
    // A list left without a choice changes nothing.
    if (linea.isEmpty()) return;
    const bool esCodigo = Index <= 30;
    // A code picked is kept as one typed ("1", never "1 ") and taken into the key at once, as leaving its
    // box takes it.
    forms::Control& caja = control(QString::fromLatin1(lista->caja), lista->numero);
    const QString valor = linea.mid(lista->desde, lista->largo);
    const int cabe = caja.prop("MaxLength").toInt();
    caja.setProp("Text", esCodigo ? valor.left(cabe > 0 ? cabe : valor.size()).trimmed() : valor);
    if (!esCodigo) return;
    try {
        tomaCodigo(lista->numero);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The worker's kept movements, the latest first: the date of the one picked into the box, as it is typed.
void VentanaTa2::consultaMovimientos(int caja) {
    if (tabla().RecordCount() == 0) return;
    store::Sesion& s = estado();
    const auto base =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(s, schema::DatabaseKind::Company));
    const auto movimientos = base->OpenRecordset(
        QStringLiteral(
            "SELECT campo0, campo1, campo2, campo3, campo4 FROM Mta2 WHERE campo0 = ? ORDER BY campo2 DESC"),
        dao::dbOpenSnapshot, {rt::Variant(texto(1))});
    std::vector<rt::Variant> lineas;
    std::vector<std::pair<QString, QString>> codigos;
    for (; !movimientos->Eof(); movimientos->MoveNext()) {
        const auto leido = [&](const char* campo) {
            return general::QuitaNulo(movimientos->value(QString::fromLatin1(campo)));
        };
        lineas.emplace_back(
            leido("campo0") + QStringLiteral("  ") + leido("campo1") + QStringLiteral("  ") +
            rt::Format(movimientos->value(QStringLiteral("campo2")), QStringLiteral("dd/mm/yy")) +
            QStringLiteral("  ") + descripcionMovimiento(leido("campo3"), leido("campo4")));
        codigos.emplace_back(leido("campo3"), leido("campo4").trimmed());
    }
    if (lineas.empty()) return;
    const QString linea = general::ConsultaLineas(0, lineas, QStringLiteral("Movimientos del Trabajador"));
    if (linea.isEmpty()) return;
    // The box shows the date as it is typed while it has the focus, as a date otherwise, so that a lookup
    // made before it is left reads a date.
    const QString fecha = linea.mid(10, 10).trimmed();
    const auto ponFecha = [&] {
        ponTexto(caja, ActiveControl() == &campo(caja) ? general::QuitaBarrasFecha(fecha) : fecha);
    };
    ponFecha();
    // The movement picked is shown whole: its codes into the key, then the movement kept under it, sought by
    // the date as a date.
    if (caja == 3) {
        ponTexto(caja, fecha);
        std::size_t elegida = 0;
        while (elegida + 1 < lineas.size() && lineas[elegida].toString() != linea) ++elegida;
        const auto& [movimiento, causa] = codigos[elegida];
        ponOculto(QStringLiteral("Text2"), 4, movimiento);
        ponOculto(QStringLiteral("Text2"), 5, causa);
        buscaMovimiento();
        ponFecha();
    }
    QApplication::processEvents();
}

} // namespace altavo
