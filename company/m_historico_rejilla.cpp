// The payroll history window's contribution lines: the grid, its marking and its fills, the clearing of the
// boxes, and the editing of lines by the grid's mouse and keys and the two line buttons.
#include "company/m_historico.h"

#include "employees/incidencias/filas_clave.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/keys.h"
#include "platform/runtime/numbers.h"

#include <QGuiApplication>

namespace firmex {
namespace {

// Column 0 is counted here, so a line has eleven cells, in columns 1 to 11.
constexpr int kColumnas = 12;
// The heading is not counted: a full grid has 200 rows, and the last line stands on row 199.
constexpr int kLineas = 199;
constexpr int kAltoFila = 240;
constexpr int kCajas = 36;
constexpr int kCajaNumero = 26;
constexpr int kCajaEpigrafe = 27;
constexpr int kCajaContrato = 32;
// A marked line: the system's highlight colour with white text.
constexpr std::uint32_t kResaltado = 0x8000000D;
constexpr std::uint32_t kBlanco = 0xFFFFFF;
constexpr std::uint32_t kNegro = 0x000000;

struct Columna {
    int ancho;
    const char* titulo;
};
// Entry c describes grid column c. Column 0 is a bare strip; columns 1 to 11 take, in the same
// order, the eleven fields that LineasPago reads, campo7 to campo17, so a column moved here must
// also move there.
constexpr Columna columnas[kColumnas] = {
    {1, ""},
    {400, " Nº "},
    {730, " Epígrafe "},
    {1000, " Días/Horas "},
    {730, " Clave "},
    {850, " Importe "},
    {770, "Sit.Esp. "},
    {770, "Contrato "},
    {770, "D/C.Días "},
    {770, "D/C.Clave "},
    {850, "D/C.Importe "},
    {770, "D/C.Fecha "},
};

} // namespace

// --- The grid
// ------------------------------------------------------------------------------------------------

void MHistorico::PreparaRejilla() {
    forms::FlexGrid& g = rejilla();
    g.SetCols(kColumnas);
    g.SetRows(kLineas + 1);
    g.SetRowHeightMin(kAltoFila);
    for (int c = 0; c < kColumnas; ++c) {
        g.SetColWidth(c, columnas[c].ancho);
        g.SetColAlignment(c, 0);
        g.SetTextMatrix(0, c, QString::fromUtf8(columnas[c].titulo));
    }
}

// A row counts as a line when its number cell has text. The heading and rows past the end answer
// false before the cell is read, so callers may pass any row.
bool MHistorico::hayLinea(int fila) const {
    const forms::FlexGrid& g = rejilla();
    return fila > 0 && fila < g.Rows() && !g.TextMatrix(fila, 1).isEmpty();
}

void MHistorico::escribeLinea(int fila, const QStringList& linea) {
    // A list shorter than the columns is allowed: value() gives an empty text past its end, so an
    // empty list blanks the row.
    for (int c = 1; c < kColumnas; ++c) rejilla().SetTextMatrix(fila, c, linea.value(c - 1));
}

std::vector<QStringList> MHistorico::lineas(const QString& tipo, const QString& desde) const {
    // The year's database is opened anew for each reading, and stays open just until the lines
    // have been copied out.
    const auto anio =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(estado(), schema::DatabaseKind::CompanyYear));
    return LineasPago(*anio, clave(tipo), desde);
}

void MHistorico::CargaRejilla(const QString& tipo, const QString& desde) {
    forms::FlexGrid& g = rejilla();
    // The lines are read before the grid is touched, so a failed reading leaves it as it was.
    const std::vector<QStringList> filas = lineas(tipo, desde);
    if (filas.empty()) {
        vaciaRejilla();
    } else {
        const int cuantas = std::min<int>(int(filas.size()), kLineas);
        // The grid is opened to its full size first, so that rows 1 to 199 exist while lines are
        // written, and is cut afterwards. With 3 lines it ends at 4 rows; with 250 it shows the
        // first 199. Colours are not reset on this path, so a caller that removes lines unpaints
        // them beforehand.
        g.SetRows(kLineas + 1);
        // A line is written again only where the situation or its number changed.
        for (int e = 1; e <= cuantas; ++e)
            if (SituacionRejilla_ != texto(3) ||
                filas[e - 1].value(PosicionNumeroLinea) != g.TextMatrix(e, 1))
                escribeLinea(e, filas[e - 1]);
        g.SetRows(cuantas + 1);
    }
    g.SetRow(1);
    SetMousePointer(0);
}

// Counts on an empty row that the caller has just added at the bottom, and on box 26 still holding
// the saved number. The lines are read from that number on, so the first one is the saved line and
// the rest are those that follow it.
void MHistorico::InsertaLineaRejilla() {
    forms::FlexGrid& g = rejilla();
    const std::vector<QStringList> filas = lineas(TipoActual_, texto(kCajaNumero));
    if (filas.empty()) {
        vaciaRejilla();
    } else {
        const QString guardada = filas.front().value(PosicionNumeroLinea);
        for (int f = 1; f <= kLineas && f < g.Rows(); ++f) {
            const QString numero = g.TextMatrix(f, 1);
            // Numbers are compared as text, the order in which the grid is kept. The first row
            // that is empty, equal or higher is where the line belongs.
            if (!numero.isEmpty() && numero < guardada) continue;
            escribeLinea(f, filas.front());
            if (numero == guardada) {
                // The line was there: the row added for it goes.
                g.SetRows(g.Rows() - 1);
            } else if (!numero.isEmpty()) {
                // A new line before the others: they move down one row, the last into the row added.
                for (size_t k = 1; k < filas.size() && ++f < g.Rows() && f <= kLineas; ++k)
                    escribeLinea(f, filas[k]);
            }
            break;
        }
        // Empty rows are removed from the bottom up, so a removal does not shift rows still to be
        // looked at. Row 1 is spared: a first line fills it and the added row 2 goes.
        for (int f = g.Rows() - 1; f >= 2; --f)
            if (!hayLinea(f)) g.RemoveItem(f);
    }
    g.SetRow(1);
    SetMousePointer(0);
}

// Every line goes; the heading and one empty line stay.
void MHistorico::vaciaRejilla() {
    forms::FlexGrid& g = rejilla();
    g.SetRows(2);
    escribeLinea(1, {});
    // Row 1 survives the cut with its old colours, so a mark on it has to be painted out.
    pintaLinea(1, false);
}

// The mark is kept nowhere but in the cell colours, and column 1 answers for the whole row.
// Painting a line in the highlight colour therefore selects it for deletion.
bool MHistorico::marcada(int fila) const {
    return rejilla().CellBackColorAt(fila, 1) == kResaltado;
}

void MHistorico::pintaLinea(int fila, bool marca) {
    for (int c = 1; c < kColumnas; ++c)
        rejilla().SetCellColorsAt(fila, c, marca ? kResaltado : kBlanco, marca ? kBlanco : kNegro);
}

void MHistorico::QuitaMarcaLineas() {
    if (!hayLinea(1)) return;
    // The row held in pp_ keeps its mark. A caller that wants no row spared sets pp_ to 0 first,
    // as pulsaRejilla does.
    for (int f = 1; f < rejilla().Rows(); ++f)
        if (f != pp_ && marcada(f)) pintaLinea(f, false);
}

void MHistorico::MarcaLinea(int linea) {
    if (hayLinea(linea)) pintaLinea(linea, true);
}

void MHistorico::MarcaPrimeraLinea() {
    // Unlike MarcaLinea, this paints row 1 even when it holds no line.
    pintaLinea(1, true);
}

// --- The boxes
// -----------------------------------------------------------------------------------------------

void MHistorico::LimpiaCampos(int primero, int ultimo) {
    // Both ends are included; a first box above the last clears nothing, which LimpiaEntrada uses
    // for its modes 98 and 99.
    for (int caja = primero; caja <= ultimo; ++caja) ponTexto(caja, QString());
}

// A mode from 1 to 36 is also the first box to clear: 4 empties boxes 4 to 36 without exception.
// Mode 0 clears the same range but keeps boxes 27 and 32. Mode 99 clears the line's boxes from 26
// on, and 98 does the same but keeps the number in 26; both leave 27 and 32 for the next line.
void MHistorico::LimpiaEntrada(int modo) {
    QuitaMarcaLineas();
    if (modo != 0) LimpiaCampos(modo, kCajas);
    const int primera = modo == 98 ? kCajaEpigrafe : modo == 99 ? kCajaNumero : 4;
    for (int caja = primera; caja <= kCajas; ++caja)
        if (caja != kCajaEpigrafe && caja != kCajaContrato) ponTexto(caja, QString());
}

void MHistorico::PreparaEntrada() {
    if (cifra(3) == 0) ponTexto(3, QString());
    // With no line in the grid the other boxes are left as they are.
    if (!hayLinea(1)) return;
    vaciaRejilla();
    LimpiaEntrada(4);
    // The defaults come after the clearing, which would otherwise wipe them.
    if (buscaSituacion()) ponDefectosSituacion();
    enfoca(4);
}

// --- Editing the lines
// -----------------------------------------------------------------------------------------

// A click brings its line into the boxes. A plain click marks that line alone, or unmarks every line when it
// was marked; with Control held it turns that line's mark over and leaves the others.
void MHistorico::pulsaRejilla() {
    forms::FlexGrid& g = rejilla();
    const int fila = g.Row();
    if (fila <= 0) return;
    try {
        const bool alterna = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
        // With 0 here the unmarking below spares no row, so a plain click on a marked line also
        // removes its own mark. A Control click leaves pp_ alone.
        if (!alterna) pp_ = 0;
        if (hayLinea(fila) && buscaLinea(g.TextMatrix(fila, 1))) CargaLineaTc();
        if (alterna) {
            if (hayLinea(fila)) pintaLinea(fila, !marcada(fila));
        } else if (marcada(fila)) {
            QuitaMarcaLineas();
        } else {
            pp_ = fila;
            QuitaMarcaLineas();
            MarcaLinea(fila);
        }
        // Set again for the branch that unmarked: the clicked row is remembered whether or not it
        // ended up marked.
        if (!alterna) pp_ = fila;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// Delete removes every marked line, all of them or none.
void MHistorico::teclaRejilla(forms::EventArgs& a) {
    if (a.keyCode != forms::vbKeyDelete || !hayLinea(1)) return;
    try {
        QStringList marcadas;
        for (int f = 1; f < rejilla().Rows(); ++f)
            if (hayLinea(f) && marcada(f)) marcadas << rejilla().TextMatrix(f, 1);
        // The numbers are gathered first and go to the table in one call, which is what makes the
        // deletion a single transaction.
        const QStringList borradas =
            BorraLineas(estado().tablaAbierta(ranuras::HistoricoTc), clave(TipoActual_), marcadas);
        // Unpainted while the rows still show the old numbers: after the reload other lines stand
        // on them and would inherit the marks.
        for (int f = 1; f < rejilla().Rows(); ++f)
            if (borradas.contains(rejilla().TextMatrix(f, 1))) pintaLinea(f, false);
        CargaRejilla(TipoActual_, {});
        LimpiaEntrada(99);
        enfoca(kCajaNumero);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void MHistorico::GuardarLinea() {
    if (CompruebaClave(1)) return;
    if (GrabarRegistro()) {
        SetMousePointer(11);
        // InsertaLineaRejilla needs this spare row at the bottom, and reads the number from box
        // 26, so LimpiaEntrada must wait until it has finished.
        rejilla().AddItem(QString());
        InsertaLineaRejilla();
        QuitaMarcaLineas();
        LimpiaEntrada(99);
        enfoca(kCajaNumero);
    }
    // The heading counts among the ten rows, so this starts at nine lines. It runs whether or not
    // the record was saved.
    if (rejilla().Rows() >= 10) MarcaLinea(rejilla().Rows() - 1);
}

void MHistorico::BorrarLinea() {
    try {
        // Leaving here is harmless to the pointer, which has not been changed yet.
        if (!buscaLinea(texto(kCajaNumero))) return;
        SetMousePointer(11);
        BorraLineas(estado().tablaAbierta(ranuras::HistoricoTc), clave(TipoActual_), {texto(kCajaNumero)});
        // QuitaMarcaLineas would skip this very row, so it is painted directly, once pp_ is known
        // to lie inside the grid.
        if (pp_ > 0 && pp_ < rejilla().Rows()) pintaLinea(pp_, false);
        CargaRejilla(TipoActual_, {});
        LimpiaEntrada(99);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Placed after the catch so that a failed deletion also gives the pointer back.
    SetMousePointer(0);
}

} // namespace firmex
