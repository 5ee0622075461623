// The general module's procedures that work on a window's controls.
#include "general/ui/bas_general_ventanas.h"
#include "general/core/fechas_nomina.h"
#include "general/ui/vertical.h"
#include "store/session/sesion.h"

#include "platform/forms/containers.h"
#include "platform/forms/message_box.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/dates.h"

#include <algorithm>

namespace general {
namespace {

QString textOf(const forms::Control& box) {
    return box.prop("Text").toString();
}

void focusBack(forms::Control& box) {
    if (box.canTakeFocus()) box.SetFocus();
}

// The property that keeps a date box's text as it was entered.
const char* const kFechaAlEntrar = "tovelFechaAlEntrar";

// A date refused loses nothing: the box gets back what it held when it was entered.
void refused(forms::Control& box) {
    const QVariant held = box.widget()->property(kFechaAlEntrar);
    if (held.isValid()) box.setProp("Text", held.toString());
    focusBack(box);
}

void warn(const QString& text) {
    forms::Beep();
    forms::MsgBox(text, forms::vbExclamation, QStringLiteral("Atención"));
}

// "d/m/y" as "dd/mm/yy"; the text has passed the date test.
QString twoDigitDate(const QString& date) {
    const QStringList parts = date.split('/');
    QStringList padded;
    for (const QString& part : parts) padded.append(part.rightJustified(2, '0'));
    return padded.join('/');
}

} // namespace

void PintaTitulo(forms::PictureBox& box, const QString& caption, const QString& startColor,
                 const QString& endColor) {
    Vertical painter;
    painter.SetStartColor(rt::Variant(startColor).toLong());
    painter.SetEndColor(rt::Variant(endColor).toLong());
    painter.SetDrawingObject(box);
    painter.SetCaption(caption);
    painter.Draw();
}

QString QuitaBarrasFecha(const forms::Control& box) {
    return QuitaBarrasFecha(textOf(box));
}

void RecuerdaFecha(forms::Control& box) {
    box.widget()->setProperty(kFechaAlEntrar, textOf(box));
}

void RechazaFecha(forms::Control& box) {
    forms::MsgBox(QStringLiteral("  Fecha incorrecta"));
    refused(box);
}

// A date whose year is kept whole, typed as DDMMAAAA or DDMMAA (DMMAAAA, DMMAA with a one-digit day) and
// answered as "dd/mm/yyyy", a two-digit year taking the century `siglo` gives it from the year, the day and
// the month; what is no such date is told and refused as ValidaFecha refuses it.
template <class Siglo> QString validaFechaEntera(forms::Control& box, Siglo&& siglo) {
    const QString typed = textOf(box).trimmed();
    if (typed.isEmpty()) return QString();
    const bool digits =
        std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits || typed.size() < 5 || typed.size() > 8) {
        warn(QStringLiteral("Formato de fecha Incorrecto, Introducir [DDMMAA] o [DDMMAAAA]"));
        refused(box);
        return QString();
    }
    // An odd length is a one-digit day.
    const int dayDigits = typed.size() % 2 == 0 ? 2 : 1;
    const QString day = typed.left(dayDigits);
    const QString month = typed.mid(dayDigits, 2);
    const QString year = typed.mid(dayDigits + 2);
    const QString wholeYear = year.size() == 2 ? siglo(year, day, month) : year;
    if (!rt::isValidDate(wholeYear.toInt(), month.toInt(), day.toInt())) {
        RechazaFecha(box);
        return QString();
    }
    return day.rightJustified(2, u'0') + '/' + month + '/' + wholeYear;
}

QString ValidaFecha(forms::Control& box) {
    const QString typed = textOf(box);
    if (typed.isEmpty()) return QString();
    if (!EsFechaCorrecta(typed.mid(0, 2) + '/' + typed.mid(2, 2) + '/' + typed.mid(4, 2))) {
        RechazaFecha(box);
        return QString();
    }
    // The check above wants a digit in front, so the entry reads as a number and only a leading zero
    // needs taking off before the length is judged.
    if (typed.startsWith('0')) box.setProp("Text", typed.mid(1));
    const QString text = textOf(box);
    QString candidate;
    switch (text.trimmed().size()) {
    case 6:
        candidate = text.mid(0, 2) + '/' + text.mid(2, 2) + '/' + text.mid(4, 2);
        break;
    case 5:
        candidate = text.mid(0, 1) + '/' + text.mid(1, 2) + '/' + text.mid(3, 2);
        break;
    default:
        warn(QStringLiteral("Formato de fecha Incorrecto, Introducir [DDMMAA]"));
        break;
    }
    if (!candidate.isEmpty() && !EsFechaCorrecta(candidate)) {
        warn(candidate + QStringLiteral(" ,Fecha Incorrecta"));
        candidate.clear();
    }
    if (candidate.isEmpty()) {
        refused(box);
        return QString();
    }
    return twoDigitDate(candidate);
}

QString ValidaFechaNacimiento(forms::Control& box, const TopeNacimiento& tope) {
    return validaFechaEntera(box, [&](const QString& anio, const QString& dia, const QString& mes) {
        return AnioNacimientoConSiglo(anio, dia, mes, tope);
    });
}

QString ValidaFechaConSiglo(forms::Control& box) {
    return validaFechaEntera(
        box, [](const QString& anio, const QString&, const QString&) { return AnioConSiglo(anio); });
}

void MarcaCasilla(forms::Control& box) {
    box.setProp("Text", MarcaCasilla(textOf(box)));
}

void MuestraError(int numero) {
    MuestraError(rt::Error(numero));
}

void MuestraError(const rt::Error& error) {
    forms::MsgBox(QString::number(error.number()) + QStringLiteral("  ") + error.description());
}

store::Avisos& ErroresEnCaja() {
    class EnCaja final : public store::Avisos {
    public:
        void MuestraError(const rt::Error& error) override { general::MuestraError(error); }
    };
    static EnCaja errores;
    return errores;
}

void AvisaConsultaVacia(const QString& nombreConsulta) {
    forms::MsgBox(QStringLiteral("No hay datos para la consulta de %1.").arg(nombreConsulta.trimmed()),
                  forms::vbInformation);
}

void AsignaToolTip(const QString& texto, float& y, forms::Control& boton, const forms::Ventana& ventana) {
    AsignaToolTip(texto, y, boton, ToolTipEstandar(boton.Name(), ventana.Name()));
}

void AsignaToolTip(const QString& texto, float& y, forms::Control& boton,
                   const std::optional<QString>& estandar) {
    if (y == 0) y = float(boton.Top());
    if (!texto.isEmpty()) return boton.SetToolTipText(texto);
    if (estandar) boton.SetToolTipText(*estandar);
}

} // namespace general
