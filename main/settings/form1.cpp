/*
 * Shows a modal pick list and hands the chosen line back as text. Elige fills one of two list
 * boxes, waits in showModal until elige or the close box ends it, then reads the highlighted line.
 * Between them orden_ tells the handlers which box is in use, and elegido_ whether its highlighted
 * line counts.
 */
#include "form1.h"

#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/modal.h"

#include <QCoreApplication>
#include <QPointer>

namespace settings {

Form1::Form1() : forms::Ventana(QStringLiteral("Form1")) {
    build(QStringLiteral("form1"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    Move(Left(), Top(), 7116, 3444);
    SetStartUpPosition(1);
    // A mouse button released over the list picks the line the press highlighted.
    for (const int i : {0, 1}) connect(&lista(i), &QListWidget::itemClicked, this, [this] { elige(true); });
    on("List1", forms::Evento::KeyPress, [this](forms::EventArgs& a) {
        if (a.keyAscii == forms::vbKeyReturn) elige(true);
        if (a.keyAscii == forms::vbKeyEscape) elige(false);
        if (a.keyAscii == forms::vbKeyReturn || a.keyAscii == forms::vbKeyEscape) a.keyAscii = 0;
    });
}

forms::ListBox& Form1::lista(int indice) const {
    return get<forms::ListBox>(QStringLiteral("List1"), indice);
}

QString Form1::Elige(const QString& titulo, short orden, const QStringList& lineas) {
    // An order other than 0 becomes 1, so 1 - orden_ below is the index of the other box.
    orden_ = orden == 0 ? 0 : 1;
    lista(orden_).SetVisible(true);
    lista(1 - orden_).SetVisible(false);
    lista(orden_).Clear();
    for (const QString& linea : lineas) lista(orden_).AddItem(linea);
    SetCaption(titulo);
    if (lista(orden_).ListCount() > 0) lista(orden_).SetListIndex(0);
    // Reset before showing: a true left from the previous use would turn a close by the close box
    // into a pick of the highlighted line.
    elegido_ = false;
    forms::showModal(*this);
    const int marcada = lista(orden_).ListIndex();
    const QString linea = elegido_ && marcada >= 0 ? lista(orden_).List(marcada) : QString();
    lista(0).Clear();
    lista(1).Clear();
    return linea;
}

void Form1::elige(bool conLinea) {
    if (!conLinea) lista(orden_).SetListIndex(-1);
    elegido_ = conLinea;
    Hide();
}

void Form1::onResize() {
    lista(orden_).Move(0, 0, ScaleWidth(), ScaleHeight());
}

void Form1::onActivate() {
    // The other list may be in use since the last resize, and reopening at the same size need not
    // bring a new one.
    onResize();
}

namespace {

QPointer<Form1>& unica() {
    static QPointer<Form1> lista;
    return lista;
}

void borraUnica() {
    delete unica();
}

} // namespace

Form1& listaEmergente() {
    QPointer<Form1>& lista = unica();
    if (lista && lista->descartada()) delete lista;
    if (!lista) {
        lista = new Form1;
        // Gone with the application, while widgets can still be destroyed.
        qRemovePostRoutine(borraUnica);
        // Removed first, so a window made anew leaves one registration, not two.
        qAddPostRoutine(borraUnica);
    }
    return *lista;
}

} // namespace settings
