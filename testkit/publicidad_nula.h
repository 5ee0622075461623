/*
 * Gives a body that does nothing to the calls of session::ClsPublicidad, so that a class derived
 * from it for one test writes only the calls it looks at. It has no fields: a setter drops its
 * argument, and the getter beside it goes on answering 0 or false whatever was set, so no order of
 * calls is needed.
 */
#pragma once

#include "session/cls_publicidad.h"

namespace testkit {

// An advertising component that does nothing and answers with empty values: the base of the tests'
// stand-ins, which override what they watch.
class PublicidadNula : public session::ClsPublicidad {
public:
    std::uint32_t BannerBackcolor() const override { return 0; }
    void SetBannerBackcolor(std::uint32_t) override {}
    bool BannerTransparente() const override { return false; }
    void SetBannerTransparente(bool) override {}
    std::int16_t BannerAjustar() const override { return 0; }
    void SetBannerAjustar(std::int16_t) override {}
    std::uint32_t BarraBackColor() const override { return 0; }
    void SetBarraBackColor(std::uint32_t) override {}
    std::int16_t BarraBorderStyle() const override { return 0; }
    void SetBarraBorderStyle(std::int16_t) override {}
    QString Version() override { return {}; }
    void AvisoCierre(session::Manejador) override {}
    void IniciaPublicidad(const QString&, const QString&, std::int32_t) override {}
    void FinalizaPublicidad() override {}
    void MostrarBarra(session::Manejador, std::int32_t, std::int32_t, std::int16_t) override {}
    void OcultarBarra() override {}
    std::int32_t MostrarExplorador(const QString&) override { return 0; }
    // What the pointer leads to is left as the caller had it: reading it afterwards gives the
    // caller's own starting values.
    void PosicionBanner(session::Manejador, session::PosicionPublicidad*) override {}
    void SinBanner(session::Manejador) override {}
    void ActualizaPublicidad() override {}
    void CrearConsultas() override {}
    void Gradiente(std::uint32_t, std::uint32_t) override {}
    QString LeerConsultas(const QString&) override { return {}; }
    // The one answer here that is neither empty nor zero: the text "1" whatever the arguments, and
    // nothing is kept for LeerConsultas to give back.
    QString GrabarConsultas(const QString&, const QString&, bool) override { return QStringLiteral("1"); }
    void MostrarFavoritos(session::Manejador, std::int32_t, std::int32_t) override {}
    void MostrarDistribuidor(session::Manejador, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                             std::uint32_t, std::uint32_t) override {}
    void OcultarFavoritos() override {}
};

} // namespace testkit
