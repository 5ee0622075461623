#include "general/ui/filas_campo.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/control.h"
#include "platform/forms/text_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace general {
namespace {

class CampoDeFila : public forms::FieldSource {
public:
    CampoDeFila(QStringList& fila, const schema::Campo& campo) : fila_(fila), campo_(campo) {}

    int width() const override { return campo_.ancho; }
    QString read() const override { return fila_[campo_]; }
    void write(const QString& text) override { fila_[campo_] = text; }

private:
    QStringList& fila_;
    schema::Campo campo_;
};

// A figure the record keeps with a decimal point, shown and typed with the decimal comma.
class CifraConPunto : public forms::FieldSource {
public:
    explicit CifraConPunto(forms::FieldSourcePtr campo) : campo_(std::move(campo)) {}

    int width() const override { return campo_->width(); }
    QString read() const override { return campo_->read().replace(u'.', u','); }
    void write(const QString& text) override { campo_->write(QString(text).replace(u',', u'.')); }

private:
    forms::FieldSourcePtr campo_;
};

// A date box entered with a whole date and left as it was takes the first key typed as the start of a new
// date, wherever the click that entered it left the caret: the date may have come into the box as the user
// chose it (the box left before carries its date on), and a key typed into the middle of a date would
// overtype it into no date. A user who moves the caret in the box first (a key, a second click) edits the
// date in place.
class FechaNuevaAlTeclear final : public QObject {
public:
    static constexpr const char* Nombre = "tovelFechaNuevaAlTeclear";

    explicit FechaNuevaAlTeclear(QLineEdit& editor) : QObject(&editor), editor_(editor) {
        setObjectName(QLatin1String(Nombre));
        editor.installEventFilter(this);
    }
    void entra(const QString& fecha) {
        alEntrar_ = fecha;
        movido_ = false;
        // The button still down is the click that brings the focus; its press reaches the box next.
        clicDeEntrada_ = QApplication::mouseButtons() != Qt::NoButton;
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::MouseButtonPress) {
            movido_ = movido_ || !clicDeEntrada_;
            clicDeEntrada_ = false;
            return false;
        }
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        if (texto.isEmpty() || !texto.at(0).isPrint()) {
            const int k = tecla->key();
            movido_ = movido_ || !(k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt ||
                                   k == Qt::Key_AltGr || k == Qt::Key_Meta);
            return false;
        }
        const bool entera = alEntrar_.size() == LargoFecha || alEntrar_.size() == LargoFechaConSiglo;
        if (entera && editor_.text() == alEntrar_ && !editor_.hasSelectedText() &&
            (!movido_ || editor_.cursorPosition() == alEntrar_.size()))
            editor_.clear();
        return false;
    }

private:
    static constexpr int LargoFecha = 6;         // DDMMAA
    static constexpr int LargoFechaConSiglo = 8; // DDMMAAAA, a birth date
    QLineEdit& editor_;
    QString alEntrar_;
    bool movido_ = false;
    bool clicDeEntrada_ = false;
};

void entraConFecha(forms::Control& caja, const QString& fecha) {
    caja.setProp("Text", fecha);
    RecuerdaFecha(caja);
    const auto* texto = dynamic_cast<forms::TextBox*>(&caja);
    auto* editor = texto ? qobject_cast<QLineEdit*>(texto->editor()) : nullptr;
    if (!editor) return;
    QObject* hecha =
        editor->findChild<QObject*>(QLatin1String(FechaNuevaAlTeclear::Nombre), Qt::FindDirectChildrenOnly);
    auto* nueva = hecha ? static_cast<FechaNuevaAlTeclear*>(hecha) : new FechaNuevaAlTeclear(*editor);
    nueva->entra(fecha);
}

// A date box left: a blank box passes, anything else is what `valida` makes of it.
template <class Valida> bool dejaConFecha(forms::Control& caja, Valida&& valida) {
    if (caja.prop("Text").toString().trimmed().isEmpty()) return true;
    const QString fecha = valida();
    if (fecha.isEmpty()) return false;
    caja.setProp("Text", fecha);
    return true;
}

} // namespace

forms::FieldSourcePtr enRegistroConPunto(files::Record& registro, const records::Campo& campo) {
    return std::make_shared<CifraConPunto>(enRegistro(registro, campo));
}

forms::FieldSourcePtr enFila(QStringList& fila, const schema::Campo& campo) {
    return std::make_shared<CampoDeFila>(fila, campo);
}

void EntraFecha(forms::Control& caja) {
    entraConFecha(caja, QuitaBarrasFecha(caja));
}

void EntraFechaEntera(forms::Control& caja) {
    entraConFecha(caja, caja.prop("Text").toString().remove(u'/'));
}

bool DejaFechaConSiglo(forms::Control& caja) {
    return dejaConFecha(caja, [&] { return ValidaFechaConSiglo(caja); });
}

bool DejaFecha(forms::Control& caja) {
    return dejaConFecha(caja, [&] { return ValidaFecha(caja); });
}

bool DejaFechaNacimiento(forms::Control& caja, const TopeNacimiento& tope) {
    return dejaConFecha(caja, [&] { return ValidaFechaNacimiento(caja, tope); });
}

} // namespace general
