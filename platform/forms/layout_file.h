#pragma once

#include "platform/forms/control_spec.h"

#include <QString>
#include <functional>
#include <vector>

// A window's layout file: one line per control, read into control rows when the window builds.
//
//   # Comment lines and blank lines are ignored.
//   extends ventana_estandar
//   style rotulo FontName="Arial" FontSize=13.8 FontBold=true ForeColor=&H00FFFFFF
//   Frame Frame1(0) 864 960 5400 1500 in Picture1 Caption="Datos Administrativos"
//   Label Label1(1) 200 340 1700 240 in Frame1(0) @rotulo Caption="Delegación de"
//   TextBox Text1(1) 1950 300 3000 300 in Frame1(0) MaxLength=25 Tag="1,N1"
//
// - `extends <layout>`: this layout is built on a window that already holds the controls of that layout
//   (a frame shared by many windows); its controls may serve as containers here. At most once, first.
// - `style <name> Prop=value ...`: properties shared by the controls that name the style, defined before use.
// - `<Kind> <Name>[(<index>)] <left> <top> <width> <height> [in <Container>] [@style ...] [Prop=value ...]`:
//   Kind is a `forms::Tipo` name; positions and sizes in twips, relative to the container; the container is
//   "Frame1", a member "Frame1(0)" or a tab page "SSTab1/2", and must be defined on an earlier line (or by
//   the layout extended).
// - Values: integers, decimals with '.', colours `&H00BBGGRR`, `true` / `false`, "quoted text" with `""`
//   for a quote inside it.
// - `Caption` (or `Text`, the same thing for boxes and lists) and `Tag` are set first; then the styles'
//   properties in the order the line names the styles, then the line's own properties in their order.
//
// Faults raise runtime error 321 with a text naming the file, the line number and the fault.
namespace forms {

struct Layout {
    QString base; // the layout named by `extends`, or empty
    std::vector<ControlSpec> controls;
    // Every control defined here or in the layouts extended, as "name" or "name(index)" in lower case.
    QStringList defined;
};

// Reads a layout from the application's resources, `:/layouts/<name>.layout` (file names in lower case).
// Raises 53 when there is none.
Layout loadLayout(const QString& name);

// Parses layout text; `fileName` names it in error messages, `loadBase` gives the layout an `extends`
// line names.
Layout parseLayout(const QString& text, const QString& fileName,
                   const std::function<Layout(const QString&)>& loadBase = loadLayout);

} // namespace forms
