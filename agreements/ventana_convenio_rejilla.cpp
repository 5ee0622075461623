// The concept-line grid of the agreement windows: one row a line of the agreement and category on show, in
// concept-number order; a click loads the line into the editor and marks its row, Ctrl in the grid makes the
// next click add or take one row's mark, and Delete deletes the marked lines.
#include "agreements/ventana_convenio.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/keys.h"

#include <QHeaderView>

namespace pactor {
namespace {

constexpr int Columnas = 18;
constexpr int UltimaColumna = 17;
constexpr int ColumnaNumero = 1;
constexpr int PrimerCampo = 3; // the grid's column c shows field c + 3 of the line
constexpr int AltoCabecera = 200;
constexpr int AltoFila = 240;
constexpr std::uint32_t Resaltado = 0x8000000D;
constexpr std::uint32_t Blanco = 0xFFFFFF;
constexpr std::uint32_t Negro = 0;

struct Columna {
    const char* titulo;
    int ancho;
};

constexpr Columna columnas[Columnas] = {
    {"", 1},
    {" Nº ", 400},
    {"      Concepto  ", 1400},
    {"   Tipo  ", 730},
    {"  A/D  ", 500},
    {" CC ", 370},
    {" HE ", 370},
    {"HNE", 370},
    {" DE ", 370},
    {"FGS", 370},
    {" FP ", 370},
    {" HA ", 370},
    {"ENF", 370},
    {"ACC", 370},
    {"PAG", 370},
    {"VAC", 370},
    {"PRO", 370},
    {"Importe   ", 900},
};

// 0 left, 1 right, 2 centred.
int alineacion(int columna) {
    if (columna == UltimaColumna) return 1;
    return columna >= 3 ? 2 : 0;
}

QString sqlLineas(const QString& tabla, const QString& condicion) {
    QStringList campos;
    for (int c = PrimerCampo; c <= PrimerCampo + UltimaColumna; ++c)
        campos << QStringLiteral("campo%1").arg(c);
    return QStringLiteral("SELECT %1 FROM %2 WHERE campo0 = ? AND campo2 = ?%3 ORDER BY campo4")
        .arg(campos.join(QStringLiteral(", ")), tabla, condicion);
}

} // namespace

void VentanaConvenio::PreparaRejilla() {
    forms::FlexGrid& g = rejilla();
    // The hidden first column keeps its single twip.
    g.horizontalHeader()->setMinimumSectionSize(1);
    g.SetRowHeightMin(AltoFila);
    g.SetHighLight(0);
    g.SetFont(QStringLiteral("Small Fonts"), 6, true);
    g.SetCols(Columnas);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    vaciaRejilla();
    g.SetRowHeight(0, AltoCabecera);
    for (int c = 0; c < Columnas; ++c) {
        g.SetColWidth(c, columnas[c].ancho);
        g.SetTextMatrix(0, c, QString::fromUtf8(columnas[c].titulo));
    }
    for (int c = 1; c < Columnas; ++c) g.SetColAlignment(c, alineacion(c));
}

void VentanaConvenio::vaciaRejilla() {
    forms::FlexGrid& g = rejilla();
    g.SetRows(1);
    g.SetRows(2);
}

bool VentanaConvenio::rejillaConLineas() const {
    const forms::FlexGrid& g = rejilla();
    return g.Rows() > 1 && !g.TextMatrix(1, ColumnaNumero).isEmpty();
}

// Every line of the category, however many: a refill changes the texts alone, so a row keeps its mark.
void VentanaConvenio::CargaRejilla() {
    forms::FlexGrid& g = rejilla();
    auto filas = dao::DBEngine::OpenDatabase(fichero())->OpenRecordset(
        sqlLineas(nivel_.tablaLineas, {}), dao::dbOpenSnapshot, {texto(1), texto(3)});
    std::vector<QStringList> lineasLeidas;
    for (; !filas->Eof(); filas->MoveNext()) {
        QStringList fila;
        for (int c = 1; c <= UltimaColumna; ++c) fila << general::QuitaNulo(filas->value(c));
        lineasLeidas.push_back(fila);
    }
    filas->Close();
    if (lineasLeidas.empty()) {
        vaciaRejilla();
    } else {
        g.SetRows(int(lineasLeidas.size()) + 1);
        for (int f = 1; f < g.Rows(); ++f)
            for (int c = 1; c <= UltimaColumna; ++c)
                g.SetTextMatrix(f, c, lineasLeidas[std::size_t(f - 1)][c - 1]);
    }
    for (int c = 1; c < Columnas; ++c) g.SetColAlignment(c, alineacion(c));
    g.SetRow(1);
    SetMousePointer(0);
}

bool VentanaConvenio::marcada(int fila) const {
    return rejilla().CellBackColorAt(fila, ColumnaNumero) == Resaltado;
}

void VentanaConvenio::pintaFila(int fila, bool marcar) {
    for (int c = 1; c <= UltimaColumna; ++c)
        rejilla().SetCellColorsAt(fila, c, marcar ? Resaltado : Blanco, marcar ? Blanco : Negro);
}

void VentanaConvenio::QuitaResaltado() {
    forms::FlexGrid& g = rejilla();
    if (!rejillaConLineas()) return;
    for (int f = 1; f < g.Rows(); ++f)
        if (f != pp && marcada(f)) pintaFila(f, false);
}

void VentanaConvenio::ResaltaLinea(int fila) {
    if (rejilla().TextMatrix(fila, ColumnaNumero).isEmpty()) return;
    pintaFila(fila, true);
}

void VentanaConvenio::ResaltaLineaActual() {
    try {
        forms::FlexGrid& g = rejilla();
        if (!rejillaConLineas()) return;
        int fila = 1;
        while (fila < g.Rows() - 1 && g.TextMatrix(fila, ColumnaNumero) != texto2(1)) ++fila;
        pintaFila(fila, true);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaConvenio::CargaLinea() {
    dao::Recordset& t = lineas();
    const auto campo = [&](int c) { return general::QuitaNulo(t.value(c)); };
    ponTexto2(1, campo(4));
    ponTexto2(2, campo(5));
    ponTipo(campo(6));
    ponAbonoDescuento(campo(7));
    for (int flag = 1; flag <= 12; ++flag)
        get<forms::CheckBox>(QStringLiteral("Check1"), flag).SetValue(campo(7 + flag) == QLatin1String("X"));
    ponTexto2(3, campo(20));
}

void VentanaConvenio::LimpiaLinea(int n) {
    QuitaResaltado();
    if (n != 0) LimpiaCabecera(n, 4);
    const int desde = n == 98 ? 3 : n == 99 ? 2 : 1;
    for (int i = desde; i <= 3; ++i) ponTexto2(i, QString());
    ponTipo(QString());
    ponAbonoDescuento(QStringLiteral("A"));
    for (int flag = 1; flag <= 12; ++flag) get<forms::CheckBox>(QStringLiteral("Check1"), flag).SetValue(0);
}

void VentanaConvenio::LimpiaCabecera(int primero, int ultimo) {
    for (int i = primero; i <= ultimo; ++i) ponTexto(i, QString());
}

// The marked lines go in one transaction: all of them, or none when one cannot.
void VentanaConvenio::BorraLineasMarcadas() {
    forms::FlexGrid& g = rejilla();
    QStringList numeros;
    std::vector<int> filas;
    for (int f = 1; f < g.Rows() && !g.TextMatrix(f, ColumnaNumero).isEmpty(); ++f)
        if (marcada(f)) {
            numeros << g.TextMatrix(f, ColumnaNumero);
            filas.push_back(f);
        }
    try {
        SetMousePointer(11);
        TablasConvenio t = tablas();
        BorraLineas(t, texto(1), texto(3), numeros);
        for (int f : filas) pintaFila(f, false);
        CargaRejilla();
        caja2(2).SetFocus();
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
    }
}

void VentanaConvenio::clickRejilla() {
    forms::FlexGrid& g = rejilla();
    const int fila = g.Row();
    if (fila < 1) return;
    const bool sola = presion;
    presion = true;
    try {
        dao::Recordset& t = lineas();
        t.setIndex(QStringLiteral("ICampo0_2_4"));
        t.Seek(QStringLiteral("="), texto(1), texto(3), g.TextMatrix(fila, ColumnaNumero));
        if (!t.NoMatch()) CargaLinea();
        const bool conLinea = !g.TextMatrix(fila, ColumnaNumero).isEmpty();
        if (!sola) {
            if (conLinea) pintaFila(fila, !marcada(fila));
            return;
        }
        // One row marked alone, or none when the row clicked was the marked one; the row kept is the one
        // that later unmarking spares.
        const bool estabaMarcada = marcada(fila);
        pp = estabaMarcada || !conLinea ? 0 : fila;
        QuitaResaltado();
        if (!estabaMarcada) ResaltaLinea(fila);
        pp = estabaMarcada ? g.Rows() - 1 : fila;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void VentanaConvenio::teclaRejilla(forms::EventArgs& a) {
    forms::FlexGrid& g = rejilla();
    if (a.keyCode == forms::vbKeyDelete) {
        if (rejillaConLineas()) BorraLineasMarcadas();
    } else if (a.keyCode == forms::vbKeyControl && a.shift == forms::vbCtrlMask) {
        presion = g.Row() < 1;
    }
}

void VentanaConvenio::ActualizaRejilla(const QString& desde) {
    forms::FlexGrid& g = rejilla();
    auto filas = dao::DBEngine::OpenDatabase(fichero())->OpenRecordset(
        sqlLineas(nivel_.tablaLineas, QStringLiteral(" AND campo4 >= ?")), dao::dbOpenSnapshot,
        {texto(1), texto(3), desde});
    if (filas->Eof()) {
        vaciaRejilla();
    } else {
        bool desplazando = false;
        for (int f = 1; f < g.Rows() && !filas->Eof(); ++f) {
            const QString numero = g.TextMatrix(f, ColumnaNumero);
            const QString guardado = general::QuitaNulo(filas->value(1));
            if (!numero.isEmpty() && numero < guardado) continue;
            if (numero > guardado) desplazando = true;
            for (int c = 1; c <= UltimaColumna; ++c)
                g.SetTextMatrix(f, c, general::QuitaNulo(filas->value(c)));
            if (!desplazando) break;
            filas->MoveNext();
        }
        while (g.Rows() > 2 && g.TextMatrix(g.Rows() - 1, ColumnaNumero).isEmpty())
            g.RemoveItem(g.Rows() - 1);
    }
    filas->Close();
    for (int c = 1; c < Columnas; ++c) g.SetColAlignment(c, alineacion(c));
    g.SetRow(1);
    SetMousePointer(0);
}

} // namespace pactor
