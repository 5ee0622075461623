#pragma once

#include <QString>
#include <functional>

namespace fiscarn {

struct ModuloFiscarn;

// Loads a window of the library and shows it modally; returns when the user has closed it.
using AbreVentana = std::function<void(ModuloFiscarn&)>;

// Opens the library's window of `nombre`, letter case ignored ("M110PA01", "N110PA01", "E110PA01",
// "M111PA01", "N111PA01", "M190MA01", "IMPRIMECERTANEXOSNUEVOS"), and returns when it closes; any other name
// opens nothing. An error of the window's load goes to the caller.
void AbreVentanaModelo(ModuloFiscarn& modulo, const QString& nombre);

// While it lives, the table's window of `nombre` (in capitals) is opened by `abre`: a stand-in window.
class SustituyeVentana {
public:
    SustituyeVentana(const QString& nombre, AbreVentana abre);
    ~SustituyeVentana();
    SustituyeVentana(const SustituyeVentana&) = delete;
    SustituyeVentana& operator=(const SustituyeVentana&) = delete;

private:
    QString nombre_;
    AbreVentana anterior_;
};

} // namespace fiscarn
