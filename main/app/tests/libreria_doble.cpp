// A class library that answers for every library class the menus create, recording each call.
#include "main/app/tests/libreria_doble.h"

#include "main/app/publicidad.h"
#include "testkit/publicidad_nula.h"

#include "platform/com/server.h"
#include "platform/runtime/fixed_text.h"

namespace app::prueba {

// The library objects are created by class identifier and get no reference to the test, so both
// sides meet in this one instance. It is built on first use and lives until the process ends, so
// recorded calls stay until they are cleared.
Doble& doble() {
    static Doble instancia;
    return instancia;
}

namespace {

// Fills the part common to both entry points; the callers add what they read from their own
// session object. The databases are kept as raw pointers that own nothing: they serve to check
// which database was passed, and a null one is recorded as nullptr.
Llamada recibida(Libreria libreria, const char* entrada, const QString& ventana,
                 const std::shared_ptr<dao::Database>& MiBD, const std::shared_ptr<dao::Database>& MiBE,
                 const session::RecordsetArray& MiT) {
    Llamada l;
    l.libreria = libreria;
    l.entrada = entrada;
    l.ventana = ventana;
    l.MiBD = MiBD.get();
    l.MiBE = MiBE.get();
    l.MiT = MiT;
    return l;
}

// The library is a template argument, so each one gets a distinct class to register and its calls
// carry their own L.
template <Libreria L> class Modulo final : public session::ModuleLibraryBase<Modulo<L>> {
public:
    void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                          std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                          std::shared_ptr<session::ClsEstadol>& ObjEstadol) override {
        // ObjEstadol must not be null. Its values are copied into the record now, so later changes
        // to the session do not alter what was received.
        const session::ClsEstadol& s = *ObjEstadol;
        Llamada l = recibida(L, "Carga_Formulario", NombreForm, MiBD, MiBE, MiT);
        // The base class depends on L, so fich2 is found only through this->.
        l.numBas = this->fich2();
        l.CODEMPRE = s.CODEMPRE();
        l.NOMBREMPRE = s.NOMBREMPRE().toString();
        l.ANOEMPRE = s.ANOEMPRE().toString();
        l.CAMBIOEURO = s.CAMBIOEURO().toString();
        l.FECHAEMPRE = s.FECHAEMPRE().toString();
        l.IMPUTACION = s.IMPUTACION().toString();
        l.EUROS = s.EUROS();
        l.TipoNomina = s.TipoNomina();
        l.Fecha = s.Fecha();
        // The call is stored before alLlamar runs, so the callback finds it in llamadas and may
        // change the session without affecting the record.
        doble().llamadas.push_back(std::move(l));
        if (doble().alLlamar) doble().alLlamar(*ObjEstadol);
    }
};

// The tax forms have another entry point and another session object, so Modulo cannot serve for
// them. Calls land in the same llamadas list, but alLlamar is not invoked.
class Modelos final : public session::TaxFormsLibrary {
public:
    void Carga_Modelo(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                      std::shared_ptr<dao::Database>& MiBE, session::RecordsetArray& MiT,
                      std::shared_ptr<session::ClsMarcoll>& ObjVarGlobalModelos) override {
        Llamada llamada = recibida(Libreria::Fiscarn, "Carga_Modelo", NombreForm, MiBD, MiBE, MiT);
        llamada.AnioPrograma = ObjVarGlobalModelos->AnioPrograma().toString();
        llamada.VersionDaziruroz = ObjVarGlobalModelos->VersionDaziruroz();
        llamada.Fecha = ObjVarGlobalModelos->Fecha();
        doble().llamadas.push_back(std::move(llamada));
    }
};

// Stands in for the advertising component, under its programmatic identifier.
class PublicidadDoble final : public testkit::PublicidadNula {
public:
    void SetBarraBorderStyle(std::int16_t estilo) override {
        anota(QString("BarraBorderStyle %1").arg(estilo));
    }
    QString Version() override { return "2.0.7"; }
    void AvisoCierre(session::Manejador) override { anota("AvisoCierre"); }
    void IniciaPublicidad(const QString& codigo, const QString& ruta, std::int32_t espera) override {
        // Noted before the error is raised, so a failed start still shows in the list. An
        // errorAlIniciarPublicidad of 0 lets the start succeed.
        anota(QString("IniciaPublicidad %1 %2 %3").arg(codigo, ruta).arg(espera));
        if (doble().errorAlIniciarPublicidad != 0) rt::raise(doble().errorAlIniciarPublicidad);
    }
    void FinalizaPublicidad() override { anota("FinalizaPublicidad"); }
    void MostrarBarra(session::Manejador, std::int32_t, std::int32_t, std::int16_t) override {
        anota("MostrarBarra");
    }
    std::int32_t MostrarExplorador(const QString& url) override {
        anota("MostrarExplorador " + url);
        return 0;
    }
    void PosicionBanner(session::Manejador, session::PosicionPublicidad* r) override {
        // r must point to a position, whose first four values are noted in index order.
        anota(QString("PosicionBanner %1 %2 %3 %4").arg((*r)[0]).arg((*r)[1]).arg((*r)[2]).arg((*r)[3]));
    }
    void CrearConsultas() override { anota("CrearConsultas"); }
    void Gradiente(std::uint32_t inicio, std::uint32_t fin) override {
        // Both colours are written in base 16 without prefix or leading zeros: 255 appears as ff.
        anota(QString("Gradiente %1 %2").arg(inicio, 0, 16).arg(fin, 0, 16));
    }

private:
    static void anota(const QString& llamada) { doble().publicidad << llamada; }
};

// Takes the identifier from the table claseDe reads, so the double is registered under the
// identifier listed there and no second copy has to be kept in step.
template <Libreria L> const char* id() {
    return claseDe(L).classId;
}

} // namespace
} // namespace app::prueba

using namespace app;
using namespace app::prueba;

// Expanded at file scope, so it relies on the using directives above to find Modulo, Libreria and
// id.
#define DOBLE(L) TOVEL_COM_CLASS(Modulo<Libreria::L>, id<Libreria::L>(), "")

// A library must be listed here for its double to be created by identifier. Fiscarn is written out
// because its class is Modelos, and the advertising double because it has a fixed identifier and a
// programmatic name.
TOVEL_COM_LIBRARY(DOBLE(Rendak), DOBLE(Obrant), DOBLE(Pactor), DOBLE(Firmex), DOBLE(Basteo), DOBLE(Relavo),
                  DOBLE(Mudral), DOBLE(Perlant), DOBLE(Medorn), DOBLE(Aprenz), DOBLE(Plazen), DOBLE(Escrivo),
                  DOBLE(Altavo), DOBLE(Retenz), DOBLE(Traspaso), DOBLE(TablasAnuales),
                  DOBLE(DocumentosCotizacion), DOBLE(ModelosAdicionales),
                  TOVEL_COM_CLASS(Modelos, id<Libreria::Fiscarn>(), ""),
                  TOVEL_COM_CLASS(PublicidadDoble, "{3FDC5D40-DE75-4093-9D30-2E2F876D7724}",
                                  session::kPublicidadProgId));
