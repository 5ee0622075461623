#pragma once

#include "platform/runtime/variant.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace app {

inline constexpr const char* kPublicidadProgId = "Publicidad.clsPublicidad";
inline constexpr const char* kTarifasProgId = "Tarifas.clsTarifas";

// What the main program calls on the advertising component, created by its programmatic identifier. Every
// member does nothing while the component is not running.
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

// The main program's hold on the advertising component. The component may be missing: creating it then
// fails quietly and every call is passed over, so the program runs without banner, bar or pages; what the
// user asks of it by name (a page, the queries) says why it cannot be.
class Publicidad {
public:
    // Replaces the held instance by a new one; true when the component could be created.
    bool crea();
    // The same where the user asked for the component: one that cannot be created raises its 429.
    ClsPublicidad& creaOFalla();
    // The instance, or nullptr when the component is missing.
    ClsPublicidad* objeto() const { return objeto_.get(); }

private:
    std::shared_ptr<ClsPublicidad> objeto_;
};

} // namespace app
