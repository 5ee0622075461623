/*
 * Walks the payee records in index order and adds the yearly sums of each one into the boxes of a
 * single layout window, which is both the accumulator and the sheet to print. A change of company
 * or payee number closes the certificate in progress: it goes to the print callback if it holds an
 * amount, the layout is emptied, and the payer, payee and signature boxes are filled again. The
 * records of one payee must therefore stand together, so the table's index has to be set before
 * the run. Which boxes a record reaches depends on the annex, its key and, in annex I, its year.
 */
#include "taxforms/certificados/impresion_certificados.h"

#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/core/estado_fiscarn.h"
#include "taxforms/core/ventana_modelo.h"
#include "taxforms/man190/man190.h"

#include "general/core/bas_general.h"
#include "general/core/importes.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"

namespace fiscarn {
namespace {

namespace perceptores = campos::Man190;
namespace empresas = campos::Empresas;

// The twelve months' totals of one payee record, and its reductions and deductible expenses.
struct SumasRegistro {
    double S1 = 0; // gross payment
    double S2 = 0; // withholding
    double S3 = 0; // valuation of payments in kind
    double S4 = 0; // payment on account made
    double S5 = 0; // payment on account passed on to the payee
    double R92 = 0;
    double R93 = 0;
};

double importe(dao::Recordset& tabla, int campo) {
    return general::ConvierteNumero(general::TextoCampo(tabla, campo));
}

SumasRegistro sumas(dao::Recordset& registro) {
    SumasRegistro s;
    // Six amounts a month; the sixth, the social-security contributions, is not read.
    for (int mes = 1; mes <= 12; ++mes) {
        // The month's amounts sit in consecutive fields, so the offsets 0 to 4 must keep the order
        // of S1 to S5.
        const int primero = man190::CampoMes(mes, man190::Percepciones);
        s.S1 += importe(registro, primero);
        s.S2 += importe(registro, primero + 1);
        s.S3 += importe(registro, primero + 2);
        s.S4 += importe(registro, primero + 3);
        s.S5 += importe(registro, primero + 4);
    }
    // These two are held once per record, not once per month, so they stay outside the loop.
    s.R92 = importe(registro, perceptores::campo92);
    s.R93 = importe(registro, perceptores::campo93);
    return s;
}

// The box's amount plus the addition, in whole units, empty for a total that rounds to zero.
void suma(VentanaModelo& hoja, int caja, double adicion) {
    constexpr int AnchoImporte = 12;
    // The box's text is the running total, so a fraction dropped by one call is not carried into
    // the next: with 10 shown for 10.20, adding 10.20 more makes 20.20 before rounding, not 20.40.
    const double total = general::ConvierteNumero(hoja.Text1(caja)) + adicion;
    hoja.SetText1(caja, general::FormateaImporte(AnchoImporte, total, QStringLiteral("100 N"),
                                                 general::ReglaRedondeo::Fiscal));
}

// Five boxes from `primera` take the withholding, the gross payment, the valuation, and the payments on
// account made and passed on.
void sumaBloque(VentanaModelo& hoja, int primera, const SumasRegistro& s) {
    suma(hoja, primera, s.S2);
    suma(hoja, primera + 1, s.S1);
    suma(hoja, primera + 2, s.S3);
    suma(hoja, primera + 3, s.S4);
    suma(hoja, primera + 4, s.S5);
}

// One run over the records. It keeps references to the request, the layout and the callback, which
// must outlive it. Its own changing state is the company and payee of the certificate in progress
// and whether the companies table holds that company.
class Recorrido {
public:
    Recorrido(EstadoFiscarn& estado, const PeticionCertificados& peticion, VentanaModelo& hoja,
              const ImprimeHoja& imprime)
        : peticion_(peticion), anexo_(diseno(peticion.anexo)), hoja_(hoja), imprime_(imprime),
          perceptores_(estado.sesion.tablaAbierta(ranuras::Man190)),
          empresas_(estado.sesion.tablaAbierta(ranuras::EmpresasModelos)),
          anioTrabajo_(general::ConvierteNumero(EjercicioEnUso(estado.sesion))) {}

    void recorre();

private:
    bool cuenta(const QString& empresa, const QString& perceptor) const;
    void buscaEmpresa();
    void AsignaPerceptor();
    void AsignaFirma();
    void termina();
    void sumaAnexoI(const SumasRegistro& s);
    void sumaAnexoII(const SumasRegistro& s);
    void sumaAnexoIII(const SumasRegistro& s);

    const PeticionCertificados& peticion_;
    const DisenoAnexo& anexo_;
    VentanaModelo& hoja_;
    const ImprimeHoja& imprime_;
    dao::Recordset& perceptores_;
    dao::Recordset& empresas_;
    const double anioTrabajo_;

    QString empresa_;
    QString perceptor_;
    bool empresaHallada_ = false;
};

bool Recorrido::cuenta(const QString& empresa, const QString& perceptor) const {
    // Payee numbers and their bounds are compared in upper case, so an upper bound of twelve "z"
    // acts as twelve "Z". The comparisons go by character, not by value: they follow the numbers
    // only while the codes are padded to the same length.
    const QString nif = perceptor.toUpper();
    return empresa >= peticion_.deEmpresa && empresa <= peticion_.aEmpresa &&
           nif >= peticion_.dePerceptor.toUpper() && nif <= peticion_.aPerceptor.toUpper();
}

// Leaves the companies table on the record of the certificate in progress, which termina and the
// payee change in recorre read again without a new Seek. When the code is not found the payer
// boxes are not filled, and the flag keeps those later steps from reading the record.
void Recorrido::buscaEmpresa() {
    empresas_.Seek("=", empresa_);
    dao::DBEngine::Idle();
    empresaHallada_ = !empresas_.NoMatch();
    if (empresaHallada_) AsignaEmpresa(hoja_, empresas_);
}

void Recorrido::AsignaPerceptor() {
    hoja_.SetText1(1, general::TextoCampo(perceptores_, perceptores::campo1));
    hoja_.SetText1(2, general::TextoCampo(perceptores_, perceptores::campo6));
}

void Recorrido::AsignaFirma() {
    for (int i = 0; i < int(peticion_.firma.size()); ++i)
        hoja_.SetText1(anexo_.firma + i, peticion_.firma[i]);
    // The layout is emptied between certificates, so these boxes are written again for each one.
    if (anexo_.planesPensiones > 0) hoja_.SetText1(anexo_.planesPensiones, peticion_.planesPensiones);
}

// Has to run while empresas_ and empresa_ still belong to the finished certificate, because the
// name for the prompt comes from them.
void Recorrido::termina() {
    if (DatoExiste(hoja_, anexo_))
        imprime_(empresaHallada_ ? general::TextoCampo(empresas_, empresas::campo5) : empresa_);
    BorraModelo(hoja_, anexo_);
}

void Recorrido::sumaAnexoI(const SumasRegistro& s) {
    const QString clave = general::TextoCampo(perceptores_, perceptores::campo3);
    const QString subclave = general::TextoCampo(perceptores_, perceptores::campo4);
    const QString ejercicio = general::TextoCampo(perceptores_, perceptores::campo2);
    const double devengo = general::ConvierteNumero(ejercicio);
    const bool trabajo = clave == u"A" || clave == u"F" || clave == u"E";
    // Boxes 15 to 19 take the year in use only. Boxes 21 and 22 below take their amounts from
    // these keys whatever the year.
    if (trabajo && devengo == anioTrabajo_) sumaBloque(hoja_, 15, s);
    if (clave == u"L") suma(hoja_, subclave == u"01" ? 41 : 42, s.S1);
    if (clave == u"K") sumaBloque(hoja_, 43, s);
    if (trabajo) {
        suma(hoja_, 21, s.R92);
        suma(hoja_, 22, s.R93);
    }
    // The arrears of the four years before: the year, the withholdings and the gross payment, a line each.
    for (int atras = 1; atras <= 4; ++atras) {
        if (devengo != anioTrabajo_ - atras) continue;
        // Three boxes a year, starting at 23: with 2005 in use, a record of 2003 matches atras 2
        // and gets linea 26, so its year goes in box 26, the withholding in 27 and the gross
        // payment in 28.
        const int linea = 23 + 3 * (atras - 1);
        hoja_.SetText1(linea, ejercicio);
        suma(hoja_, linea + 1, s.S2);
        suma(hoja_, linea + 2, s.S1);
    }
}

void Recorrido::sumaAnexoII(const SumasRegistro& s) {
    const QString clave = general::TextoCampo(perceptores_, perceptores::campo3);
    if (clave == u"G") sumaBloque(hoja_, 15, s);
    if (clave == u"H") {
        // Key H has two blocks: subkey 03 fills boxes 25 to 29, any other subkey 20 to 24.
        const bool forestal = general::TextoCampo(perceptores_, perceptores::campo4) == u"03";
        sumaBloque(hoja_, forestal ? 25 : 20, s);
    }
    if (clave == u"I") sumaBloque(hoja_, 30, s);
}

void Recorrido::sumaAnexoIII(const SumasRegistro& s) {
    if (general::TextoCampo(perceptores_, perceptores::campo3) != u"J") return;
    // This annex does not use sumaBloque: both payments on account share box 17, and the valuation
    // follows them in 18.
    suma(hoja_, 15, s.S2);
    suma(hoja_, 16, s.S1);
    suma(hoja_, 17, s.S4 + s.S5);
    suma(hoja_, 18, s.S3);
}

void Recorrido::recorre() {
    // The payee bound places the start within the first company only; in the later companies it is
    // cuenta that leaves out the numbers below it.
    perceptores_.Seek(">=", peticion_.deEmpresa, peticion_.dePerceptor, QString(), QString(), QString(),
                      QString());
    dao::DBEngine::Idle();
    if (perceptores_.NoMatch()) return;
    bool iniciado = false;
    for (; !perceptores_.Eof(); perceptores_.MoveNext(), dao::DBEngine::Idle()) {
        const QString empresa = general::TextoCampo(perceptores_, perceptores::campo0);
        const QString perceptor = general::TextoCampo(perceptores_, perceptores::campo1);
        // The walk reads on to the end of the table, past the ranges.
        if (!cuenta(empresa, perceptor)) continue;
        if (!iniciado) {
            iniciado = true;
            perceptor_ = perceptor;
            empresa_ = empresa;
            buscaEmpresa();
            AsignaPerceptor();
            AsignaFirma();
        }
        if (empresa != empresa_) {
            // The old certificate is closed before empresa_ and the companies record move on.
            // Setting perceptor_ here as well keeps the payee test below from closing the new
            // certificate at once.
            termina();
            AsignaPerceptor();
            empresa_ = empresa;
            perceptor_ = perceptor;
            buscaEmpresa();
            AsignaFirma();
        }
        if (perceptor != perceptor_) {
            perceptor_ = perceptor;
            termina();
            // The company has not changed, so its record is still current and is copied again into
            // the emptied boxes.
            if (empresaHallada_) AsignaEmpresa(hoja_, empresas_);
            AsignaPerceptor();
            AsignaFirma();
        }
        const SumasRegistro s = sumas(perceptores_);
        switch (peticion_.anexo) {
        case Anexo::I:
            sumaAnexoI(s);
            break;
        case Anexo::II:
            sumaAnexoII(s);
            break;
        case Anexo::III:
            sumaAnexoIII(s);
            break;
        }
    }
    // No later record closes the last certificate, so it is closed here.
    if (iniciado) termina();
}

} // namespace

void ImprimeCertificados(EstadoFiscarn& estado, const PeticionCertificados& peticion, VentanaModelo& hoja,
                         const ImprimeHoja& imprime) {
    try {
        Recorrido(estado, peticion, hoja, imprime).recorre();
    } catch (...) {
        // The next run starts from an empty layout.
        BorraModelo(hoja, diseno(peticion.anexo));
        throw;
    }
}

} // namespace fiscarn
