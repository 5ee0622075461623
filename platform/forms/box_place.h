#pragma once

#include <QString>
#include <QStringList>

namespace forms {

class Control;

// Where a box stands for the user: the caption that names it and the pages of the tab controls that hold
// it, so that a message can send the user to it and the window can bring it into view.

// The caption of a box: the label that ends just before it on its line, in its container, or else the one
// just above it, or else the caption of the frame that holds it; without its access-key mark and closing
// colon. Empty when there is none.
QString boxCaption(const Control& box);
// The captions of the tab pages that hold the box, the outermost first.
QStringList boxPages(const Control& box);
// The box as a message names it: «caption», on the page «outer» › «inner».
QString boxPlace(const Control& box);
// Whether bringing its pages forward shows the box: neither it nor any container up to its pages is hidden.
bool canBeShown(const Control& box);
// The page of each tab control that holds the box brought forward, the outermost first.
void bringForward(const Control& box);

} // namespace forms
