#pragma once

#include "platform/runtime/variant.h"

#include <QString>
#include <array>
#include <cstdint>

namespace session {

// The outside components the main program and the libraries' windows create by programmatic identifier:
// the advertising component and the price list.
inline constexpr const char* kPublicidadProgId = "Publicidad.clsPublicidad";
inline constexpr const char* kTarifasProgId = "Tarifas.clsTarifas";

// What the program calls on the advertising component. Every member does nothing while the component is not
// running.
class ClsPublicidad : public rt::Object {
public:
    virtual void IniciaPublicidad(const QString& CodPrograma, const QString& ruta_aplicacion,
                                  std::int32_t TiempoEsperaSegundos) = 0;
    virtual QString Version() = 0;
    // The component keeps the address of the four values (left, top, width, height in twips) with the window.
    virtual void PosicionBanner(std::uintptr_t HWND_formulario,
                                std::array<std::int32_t, 4>* PosPublicidad) = 0;
    virtual void MostrarBarra(std::uintptr_t hwnd_Ventana, std::int32_t PosX, std::int32_t PosY) = 0;
    virtual void setBarraBorderStyle(int estilo) = 0;
    virtual void Gradiente(std::uint32_t color_inicio, std::uint32_t color_final) = 0;
    virtual void FinalizaPublicidad() = 0;
    virtual void AvisoCierre(std::uintptr_t ManejadorVentana) = 0;
    virtual std::int32_t MostrarExplorador(const QString& url) = 0;
    virtual void CrearConsultas() = 0;
};

// The price list's public class, created by its programmatic identifier.
class ClsTarifas : public rt::Object {
public:
    virtual void Carga_Formulario(const QString& NombreForm) = 0;
};

} // namespace session
