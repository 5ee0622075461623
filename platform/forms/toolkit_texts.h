#pragma once

#include <QTranslator>
#include <memory>

namespace forms {

// Installs the toolkit's own texts in Spanish (the standard file dialog, the text boxes' context menu), from
// the translations installed with the toolkit; they stay while the translator returned lives. Nothing when
// the translations are not installed: the toolkit then speaks English.
std::unique_ptr<QTranslator> spanishToolkitTexts();

} // namespace forms
