#include "payroll/ventanas_calculo/mcdnomina.h"

#include "payroll/calculo/calcula_nomina.h"
#include "payroll/calculo/rejilla_nomina.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/units.h"

#include <QHeaderView>

namespace rendak {
namespace {

const general::MarcoEstandar marco{
    "Nómina pantalla",
    {{"Inicio", " Registro inicial "},
     {"Anterior", " Registro anterior "},
     {"Siguiente", " Registro siguiente "},
     {"Fin", " Registro Final "},
     {"Salir", " Regresar al menu anterior  "}},
};

constexpr int AyudaVisor = 30004;
constexpr int AltoLinea = 240;

// The bar sits lower than the standard frame's two rows, with the banner beside it.
struct Sitio {
    const char* nombre;
    int left;
    int top;
};
constexpr Sitio sitios[] = {
    {"Inicio", 240, 6396}, {"Anterior", 740, 6396}, {"Siguiente", 1240, 6396}, {"Fin", 1740, 6396}};

} // namespace

McdNomina::McdNomina(general::SesionLibreria& sesion, EstadoCalculo& estado, std::function<void()> calcula)
    : VentanaCampos(QStringLiteral("mcdnomina"), marco, sesion), estado_(estado),
      calcula_(std::move(calcula)) {
    build(QStringLiteral("mcdnomina"));
    // The header block takes the place of the title panel.
    control(QStringLiteral("Frame6")).SetVisible(false);
    for (const Sitio& s : sitios) {
        forms::Control& boton = control(QString::fromLatin1(s.nombre));
        boton.Move(s.left, s.top, boton.Width(), boton.Height());
    }
    control(QStringLiteral("SSPanel1"), 25).SetLeft(2650);
    // Lines a text high, and no cell standing out as chosen: the grid only shows.
    rejilla().verticalHeader()->setDefaultSectionSize(forms::twipsToPixels(AltoLinea));
    rejilla().setSelectionMode(QAbstractItemView::NoSelection);
    rejilla().setTextElideMode(Qt::ElideNone);
    for (const char* boton : {"Inicio", "Anterior", "Siguiente", "Fin"})
        on(boton, forms::Evento::Click, [this, boton](forms::EventArgs&) { Pagina(QLatin1String(boton)); });
}

void McdNomina::onLoad() {
    SetMousePointer(11);
    VentanaCampos::onLoad();
    SetHelpContextID(AyudaVisor);
    try {
        PreparaRejillaNomina(*this);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// Alt with Home, End and the side arrows pages, as the standard frame does; the up and down arrows stay
// with the control that has the focus.
void McdNomina::onKeyDown(int& keyCode, int shift) {
    if (keyCode == forms::vbKeyUp || keyCode == forms::vbKeyDown) return;
    VentanaCampos::onKeyDown(keyCode, shift);
}

void McdNomina::Pagina(const QString& boton) {
    SetMousePointer(11);
    try {
        dao::Recordset* seleccion = estado_.SeleccionCalculo.get();
        if (seleccion && !(seleccion->Bof() && seleccion->Eof())) {
            if (boton == QLatin1String("Inicio")) {
                seleccion->MoveFirst();
            } else if (boton == QLatin1String("Fin")) {
                seleccion->MoveLast();
            } else if (boton == QLatin1String("Anterior")) {
                if (!seleccion->Bof()) seleccion->MovePrevious();
                if (seleccion->Bof()) seleccion->MoveFirst();
            } else {
                if (!seleccion->Eof()) seleccion->MoveNext();
                if (seleccion->Eof()) seleccion->MoveLast();
            }
            dao::DBEngine::Idle(dao::dbFreeLocks);
            TomaClaveSeleccion(estado_, *seleccion);
            calcula_();
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// --- What the calculation writes --------------------------------------------------------------------------

void McdNomina::PonTexto(int caja, const QString& texto) {
    ponTexto(caja, texto);
}

void McdNomina::LimpiaRejilla() {
    rejilla().Clear();
}

forms::FlexGrid& McdNomina::rejilla() const {
    return get<forms::FlexGrid>(QStringLiteral("Grid1"));
}

void McdNomina::SetRowHeight(int fila, int twips) {
    rejilla().setRowHeight(fila, forms::twipsToPixels(twips));
}

void McdNomina::SetRow(int fila) {
    rejilla().SetRow(fila);
}

void McdNomina::SetCol(int columna) {
    rejilla().SetCol(columna);
}

void McdNomina::SetColWidth(int columna, int twips) {
    rejilla().SetColWidth(columna, twips);
}

void McdNomina::SetColAlignment(int columna, int alineacion) {
    constexpr int Izquierda = 0;
    constexpr int Derecha = 1;
    constexpr int Centro = 2;
    rejilla().SetColAlignment(columna, alineacion >= 6 && alineacion <= 8   ? Derecha
                                       : alineacion >= 3 && alineacion <= 5 ? Centro
                                                                            : Izquierda);
}

void McdNomina::SetText(const QString& texto) {
    rejilla().SetText(texto);
}

void McdNomina::SetRows(int filas) {
    rejilla().SetRows(filas);
}

void McdNomina::Refresh() {
    rejilla().viewport()->update();
}

} // namespace rendak
