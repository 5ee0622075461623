#include "migration/dos/ejecuta_traspaso.h"

#include "migration/dos/convenios_dos.h"
#include "migration/dos/empresas_dos.h"
#include "migration/dos/fin_traspaso.h"
#include "migration/dos/historico_dos.h"
#include "migration/dos/pagas_dos.h"
#include "migration/dos/traspasa_empresa.h"
#include "migration/dos/traspasa_trabajadores.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/company_opening.h"
#include "store/schema/database_files.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/year_upgrade.h"
#include "store/session/sesion.h"

#include "general/core/bas_general.h"
#include "general/core/recuento.h"

#include "platform/dao/transaction.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"

#include <QRegularExpression>

namespace traspaso {
namespace {

namespace activa = records::empresa_activa;

constexpr int NoCurrentRecord = 3021;
constexpr int PathNotFound = 76;

class Ejecucion {
public:
    Ejecucion(store::Sesion& s, const QString& rutaDos, const PeticionTraspaso& p, VentanaTraspaso& v)
        : s_(s), carpeta_(rutaDos), p_(p), v_(v),
          destino_(rt::Format(rt::Variant(p.empresaWindows), QStringLiteral("00000;; "))) {}

    void ejecuta();

private:
    bool marcado(Grupo g) const { return p_.grupos[g]; }
    bool algunoDe(int desde, int hasta) const {
        for (int g = desde; g <= hasta; ++g)
            if (p_.grupos[g]) return true;
        return false;
    }
    bool compruebaCajas();
    void corre();
    void cierre();
    void avisaNoEncontrados();
    void avisaFin();

    // A step of the run: one that meets a missing DOS folder, or no current record, is left where it
    // stands and the run goes on; any other error ends the run.
    template <class Paso> void accion(Paso&& paso);
    void ponEmpresaDestino();
    void abreEmpresaDestino();
    void conveniosGenerales();
    void conveniosEmpresa();
    ResultadoEmpresa empresa();
    void trabajadores();

    store::Sesion& s_;
    CarpetaDos carpeta_;
    PeticionTraspaso p_;
    VentanaTraspaso& v_;
    QString destino_;
    QString codigoSesion_;
    QString anioSesion_;

    // What the run brought and what it did not, for its end message.
    QString empresa_;
    int generales_ = 0;
    int deEmpresa_ = 0;
    TrabajadoresTraspasados trabajadores_;
    int nominas_ = 0;
    QStringList fallos_;
    // The run ended at a refusal that the user has been told of.
    bool detenida_ = false;
};

template <class Paso> void Ejecucion::accion(Paso&& paso) {
    const qsizetype faltaban = carpeta_.noEncontrados().size();
    try {
        paso();
    } catch (const rt::Error& error) {
        if (error.number() != PathNotFound && error.number() != NoCurrentRecord) throw;
        // A DOS file that a missing folder kept from being read is told at the end, with the others.
        if (carpeta_.noEncontrados().size() == faltaban) {
            v_.muestraError(error);
            fallos_ << QStringLiteral("Un paso se ha detenido: ") + error.description();
        }
    }
}

bool Ejecucion::compruebaCajas() {
    if (!algunoDe(Empresas, Historico)) return true;
    if (v_.faltaCodigo(1) || v_.faltaCodigo(2)) return false;
    bool hay = false;
    try {
        hay = empresas_dos::LeeEmpresasDos(carpeta_, p_.empresaDos);
    } catch (const rt::Error& error) {
        // The DOS file could not be read: the company is not said to be missing from it.
        if (error.number() == PathNotFound && !carpeta_.noEncontrados().isEmpty())
            avisaNoEncontrados();
        else
            v_.muestraError(error);
        return false;
    }
    if (!hay) {
        v_.mensaje(QStringLiteral("No existe esa empresa en D.O.S."), forms::vbOKOnly);
        v_.olvidaEmpresaDos();
        return false;
    }
    v_.muestraEjecucion(QStringLiteral("Traspasando datos a la Empresa en windows Nº. ") + p_.empresaWindows);
    return true;
}

void Ejecucion::ponEmpresaDestino() {
    activa::Codigo.graba(s_.RegEmpresaActiva, destino_);
    activa::Anio.graba(s_.RegEmpresaActiva, p_.anio);
}

void Ejecucion::abreEmpresaDestino() {
    accion([&] { schema::ActualizaFicherosGenerales(s_); });
    accion([&] { schema::AbreFicherosGenerales(s_); });
    accion([&] { schema::ActualizaBaseAnual(s_); });
    v_.DoEvents();
    accion([&] { schema::AbreFicherosEmpresa(s_); });
}

void Ejecucion::conveniosGenerales() {
    accion([&] { generales_ += TraspasaConGen(s_, carpeta_); });
    accion([&] { TraspasaPagGen(s_, carpeta_); });
}

void Ejecucion::conveniosEmpresa() {
    accion([&] { deEmpresa_ += TraspasaConEmp(s_, carpeta_, p_.empresaDos); });
    accion([&] { TraspasaPagEmp(s_, carpeta_, p_.empresaDos); });
}

// The company step reports its own errors and tells the run it wrote nothing.
ResultadoEmpresa Ejecucion::empresa() {
    const qsizetype faltaban = carpeta_.noEncontrados().size();
    try {
        const ResultadoEmpresa resultado =
            TraspasaEmpresa(s_, carpeta_, p_.empresaDos, destino_, [&](const QString& pregunta) {
                return v_.mensaje(pregunta, forms::vbYesNo) == forms::vbYes;
            });
        if (resultado == EmpresaEscrita) {
            const std::optional<RegistroDos> dos = empresas_dos::Lee(carpeta_, p_.empresaDos);
            empresa_ = QStringLiteral("Empresa %1: %2")
                           .arg(destino_, dos ? dos->texto(empresas_dos::Nombre).trimmed() : QString());
        } else if (resultado == EmpresaRehusada) {
            detenida_ = true;
        } else {
            fallos_ << QStringLiteral("La empresa: el fichero %1 no tiene la empresa D.O.S. \"%2\".")
                           .arg(empresas_dos::Fichero.nombre, p_.empresaDos);
        }
        return resultado;
    } catch (const rt::Error& error) {
        v_.reloj(false);
        if (carpeta_.noEncontrados().size() == faltaban) v_.muestraError(error);
        return EmpresaNoEncontrada;
    }
}

// The employee pass, with the history when its group is ticked; the payslips whose lines lost their hours
// are told after it.
void Ejecucion::trabajadores() {
    accion([&] {
        if (!marcado(Historico)) {
            trabajadores_ = TraspasaTrabajadores(s_, carpeta_, p_, v_);
        } else {
            HistoricoTraspaso historico(empresas_dos::Lee(carpeta_, p_.empresaDos),
                                        [&](const QString& texto) { v_.progreso(texto); });
            trabajadores_ = TraspasaTrabajadores(s_, carpeta_, p_, v_, std::ref(historico));
            nominas_ = historico.nominas();
            if (const QString aviso = historico.avisoSinHoras(); !aviso.isEmpty())
                v_.mensaje(aviso, forms::vbExclamation);
        }
        detenida_ = detenida_ || trabajadores_.detenido;
    });
}

// The steps of the groups ticked, in their order, for a new or an existing target company. A refused
// overwrite, or a new company without the company group, ends the run at once.
void Ejecucion::corre() {
    dao::Recordset& empresas = s_.tablaAbierta(ranuras::Empresas);
    empresas.setIndex(QStringLiteral("Icampo0"));
    const bool existe = store::hayEmpresa(empresas, destino_);
    dao::DBEngine::Idle();
    ponEmpresaDestino();
    const bool deEmpresa = algunoDe(ConveniosEmpresas, Incidencias);
    if (existe && !deEmpresa) {
        if (marcado(ConveniosGenerales)) conveniosGenerales();
        if (marcado(Empresas)) empresa();
        return;
    }
    if (existe) {
        if (marcado(Empresas) && empresa() == EmpresaRehusada) return;
        ponEmpresaDestino();
        abreEmpresaDestino();
        if (marcado(ConveniosGenerales)) conveniosGenerales();
        if (marcado(ConveniosEmpresas)) conveniosEmpresa();
        if (algunoDe(Trabajadores, Incidencias)) trabajadores();
        return;
    }
    if (marcado(ConveniosGenerales)) conveniosGenerales();
    if (!marcado(Empresas) && (!marcado(ConveniosGenerales) || deEmpresa)) {
        v_.mensaje(QStringLiteral("Debe primero traspasar la empresa "), forms::vbOKOnly);
        detenida_ = true;
        return;
    }
    v_.reloj(true);
    ponEmpresaDestino();
    if (empresa() == EmpresaRehusada) {
        // The cleared window has no group ticked: nothing more runs.
        v_.reinicia();
        p_.grupos = {};
    }
    ponEmpresaDestino();
    if (algunoDe(ConveniosEmpresas, Incidencias)) abreEmpresaDestino();
    if (marcado(ConveniosEmpresas)) conveniosEmpresa();
    if (algunoDe(Trabajadores, Incidencias)) trabajadores();
}

bool tieneFilas(const store::Tabla& tabla) {
    return tabla && tabla->RecordCount() > 0;
}

// The work tables of the target company emptied, then the session's company back with its tables.
void Ejecucion::cierre() {
    try {
        const QString base = schema::databasePath(s_, schema::DatabaseKind::Company, destino_);
        if (!destino_.trimmed().isEmpty() && schema::databaseExists(base)) {
            s_.MiBD = dao::DBEngine::Workspaces(0).OpenDatabase(base);
            const bool temp = tieneFilas(s_.tabla(ranuras::Temp));
            const bool temp3 = tieneFilas(s_.tabla(ranuras::Temp3));
            dao::inTransaction([&] {
                if (temp) s_.MiBD->Execute(QStringLiteral("delete * from Temp"));
                if (temp3) s_.MiBD->Execute(QStringLiteral("delete * from Temp3"));
            });
        }
    } catch (const rt::Error& error) {
        v_.muestraError(error);
    }
    activa::Codigo.graba(s_.RegEmpresaActiva, codigoSesion_);
    activa::Anio.graba(s_.RegEmpresaActiva, anioSesion_);
    const auto abre = [&](auto&& apertura) {
        try {
            apertura(s_);
        } catch (const rt::Error& error) {
            v_.muestraError(error);
        }
    };
    abre(schema::ActualizaFicherosGenerales);
    abre(schema::AbreFicherosGenerales);
    if (general::ConvierteNumero(codigoSesion_) != 0) {
        abre(schema::ActualizaBaseAnual);
        v_.DoEvents();
        abre(schema::AbreFicherosEmpresa);
    }
}

void Ejecucion::avisaNoEncontrados() {
    if (carpeta_.noEncontrados().isEmpty()) return;
    v_.mensaje(carpeta_.avisoNoEncontrados(), forms::vbExclamation);
}

// What the run brought and where, what it did not, and what the company lacks to be worked with; nothing
// after a refusal that brought nothing, which the user has been told of.
void Ejecucion::avisaFin() {
    FinTraspaso fin{QStringLiteral("Traspaso terminado"),
                    QStringLiteral("Traspaso incompleto"),
                    s_.RutaDatos,
                    {},
                    {},
                    carpeta_.cambios(),
                    {}};
    if (!empresa_.isEmpty()) fin.traido << empresa_;
    const auto lineas = [](int n) {
        return general::Cuenta(n, QStringLiteral("línea"), QStringLiteral("líneas"));
    };
    if (generales_ > 0) fin.traido << QStringLiteral("Convenios generales: %1.").arg(lineas(generales_));
    if (deEmpresa_ > 0) fin.traido << QStringLiteral("Convenios de la empresa: %1.").arg(lineas(deEmpresa_));
    fin.traido << trabajadores_.lineas();
    if (nominas_ > 0)
        fin.traido << QStringLiteral("Histórico: %1.")
                          .arg(
                              general::Cuenta(nominas_, QStringLiteral("nómina"), QStringLiteral("nóminas")));
    if (!carpeta_.noEncontrados().isEmpty()) fin.faltas << carpeta_.avisoNoEncontrados() + u'.';
    fin.faltas << carpeta_.faltas() << fallos_;
    if (detenida_ && fin.traido.isEmpty() && fin.faltas.isEmpty() && fin.cambios.isEmpty()) return;
    const bool enLaEmpresa =
        !empresa_.isEmpty() || deEmpresa_ > 0 || trabajadores_.trabajadores > 0 || nominas_ > 0;
    try {
        if (enLaEmpresa) fin.centro = AvisoSinCentro(s_, destino_, p_.anio);
    } catch (const rt::Error& error) {
        v_.muestraError(error);
    }
    v_.mensaje(fin.texto(), fin.estilo());
}

void Ejecucion::ejecuta() {
    static const QRegularExpression dosCifras(QStringLiteral("^[0-9]{2}$"));
    if (!dosCifras.match(p_.anio).hasMatch()) {
        v_.mensaje(QStringLiteral("El año de traspaso debe tener dos cifras"), forms::vbExclamation);
        return;
    }
    if (!compruebaCajas()) return;
    v_.DoEvents();
    codigoSesion_ = activa::Codigo.lee(s_.RegEmpresaActiva);
    anioSesion_ = activa::Anio.lee(s_.RegEmpresaActiva);
    s_.AnioTrabajo = anioSesion_;
    std::optional<rt::Error> error;
    try {
        corre();
    } catch (const rt::Error& e) {
        error = ConCarpetaDeDatos(e, s_.RutaDatos);
    }
    if (error) {
        v_.reloj(false);
        v_.muestraError(*error);
    }
    cierre();
    // After an error the window keeps what it was asked, to be looked at.
    if (error) return avisaNoEncontrados();
    v_.reinicia();
    avisaFin();
}

} // namespace

void EjecutaTraspaso(store::Sesion& sesion, const QString& rutaDos, const PeticionTraspaso& peticion,
                     VentanaTraspaso& ventana) {
    Ejecucion(sesion, rutaDos, peticion, ventana).ejecuta();
}

} // namespace traspaso
