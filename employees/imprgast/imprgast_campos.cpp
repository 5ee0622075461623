#include "employees/imprgast/imprgast.h"

#include "employees/contables/listados_clientes.h"
#include "employees/listados/comprueba_criterios.h"
#include "employees/listados/listado_conceptos.h"
#include "employees/listados/listado_incidencias.h"
#include "lookup/listing_table.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"

namespace obrant {
namespace {

using listados::Modo;

constexpr std::uint32_t Blanco = 0xFFFFFF;

} // namespace

int Imprgast::opcion(const QString& nombre) const {
    for (int i : indexes(nombre))
        if (get<forms::OptionButton>(nombre, i).Value()) return i;
    return -1;
}

listados::Criterios Imprgast::criterios() const {
    listados::Criterios c;
    for (int i = 1; i <= 6; ++i) c[i] = texto(i);
    c.porConceptos = get<forms::OptionButton>(QStringLiteral("Option1"), 1).Value();
    c.porMes = get<forms::OptionButton>(QStringLiteral("Option2"), 1).Value();
    return c;
}

void Imprgast::ponCriterios(const listados::Criterios& c) {
    for (int i = 1; i <= 6; ++i)
        if (texto(i) != c[i]) ponTexto(i, c[i]);
}

QString Imprgast::claveLlamador() const {
    const forms::Control* codigo = llamador_.findControl(QStringLiteral("Text1"), 1);
    return codigo ? codigo->prop("Text").toString() : QString();
}

int Imprgast::relacion() const {
    switch (modo()) {
    case Modo::Mclima01:
        return opcion(QStringLiteral("RelCli"));
    case Modo::MSaldos:
        return opcion(QStringLiteral("RelSaldo"));
    case Modo::MSupMa01:
        return opcion(QStringLiteral("RelSup"));
    default:
        return 0;
    }
}

listados::ContextoContable Imprgast::contextoContable() {
    listados::ContextoContable x;
    x.codigoLlamador = claveLlamador();
    x.relacion = relacion();
    if (modo() == Modo::Mclima01) {
        // Until a listing puts it there, the checks take the accounting clients into the master cursor.
        if (!Cursores.ClonMaestro && estado().MiT.at(listados::ClientesContables))
            contables::ClonMaestroClientes(estado(), Cursores);
        if (x.relacion == 2) x.RsComerciales = contables::TablaComerciales(estado());
    }
    x.RsClientes = Cursores.ClonMaestro;
    x.validaFecha = [this](const QString& fecha, int fila) {
        ponTexto(fila, fecha);
        return general::ValidaFecha(campo(fila));
    };
    return x;
}

// A date field of the accounting modes is edited without its slashes.
void Imprgast::entra(int fila) {
    UltimaFila = fila;
    const auto opcion = [this](const char* nombre, int i) {
        return get<forms::OptionButton>(QLatin1String(nombre), i).Value();
    };
    bool sinBarras = false;
    switch (modo()) {
    case Modo::MFImMa01:
        sinBarras = fila != 1;
        break;
    case Modo::MSaldos:
        sinBarras = fila == 1 ? opcion("RelSaldo", 2) : opcion("RelSaldo", 1);
        break;
    case Modo::MSupMa01:
        sinBarras = fila != 5 && control(QStringLiteral("SSFrame9")).Visible() && opcion("RelSup", 2);
        break;
    case Modo::MIngMa01:
        sinBarras = fila != 5;
        break;
    case Modo::MTrabajador:
        sinBarras = fila == 5;
        break;
    default:
        break;
    }
    if (sinBarras) ponTexto(fila, general::QuitaBarrasFecha(campo(fila)));
}

// The field left is checked against the table its listing reads (the company-year database is opened for
// it first); the check tells the user what is wrong and where to go back.
void Imprgast::deja(int fila) {
    try {
        BDEjercicio = dao::DBEngine::OpenDatabase(
            schema::activeDatabasePath(estado(), schema::DatabaseKind::CompanyYear));
    } catch (const rt::Error& error) {
        campo(fila).SetBackColor(Blanco);
        general::MuestraError(error);
        return;
    }
    try {
        listados::Criterios c = criterios();
        const listados::Aviso aviso =
            esContable() ? listados::CompruebaContable(estado(), modo(), fila, c, contextoContable())
                         : listados::CompruebaCriterio(estado(), *BDEjercicio, modo(), fila, c);
        ponCriterios(c);
        if (!aviso.mensaje.isEmpty()) forms::MsgBox(aviso.mensaje);
        if (aviso.foco && campo(aviso.foco).canTakeFocus()) campo(aviso.foco).SetFocus();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// Keys that fill a criteria field: Enter in an empty worker field of the sick-leave and special-situation
// modes takes the first or last incident's worker; some other modes fill theirs from their tables.
void Imprgast::tecla(int fila, int keyCode) {
    try {
        listados::Criterios c = criterios();
        const bool intro = keyCode == forms::vbKeyReturn;
        if ((modo() == Modo::MIncidencias || modo() == Modo::MIncidenciasESP) && intro && c.vacio(fila))
            listados::CompletaTrabajadorIncidencia(estado(), modo(), fila, c);
        else if (esContable())
            listados::CompletaContableAlPulsar(estado(), modo(), fila, intro, c);
        ponCriterios(c);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The month of the employee agreements takes two digits, "01" to "12".
void Imprgast::teclaMes(forms::EventArgs& a) {
    if (modo() != Modo::MConTrabajador || a.index != 1) return;
    campo(1).setProp("MaxLength", 2);
    const QChar tecla(a.keyAscii);
    if (tecla.isLetter() && tecla.unicode() < 128) {
        a.keyAscii = 0;
        return;
    }
    const QString mes = texto(1);
    if (mes.size() != 1 || mes == QLatin1String("0")) return;
    if (a.keyAscii > '2' || mes[0] > QLatin1Char('1')) a.keyAscii = 0;
}

bool Imprgast::FaltaCriterio(int fila) {
    forms::Control& caja = campo(fila);
    if (!caja.Visible() || !texto(fila).trimmed().isEmpty()) return false;
    caja.SetFocus();
    forms::DoEvents();
    forms::MsgBox(QStringLiteral("Es preciso especificar ") +
                  control(QStringLiteral("Label1"), fila).prop("Caption").toString());
    return true;
}

void Imprgast::LimpiaRango(int fila) {
    ponTexto(fila, QString());
    ponTexto(fila + 1, QString());
}

void Imprgast::imprime() {
    // The listing lets events through (its messages, the window it is shown in): a press meanwhile starts
    // nothing.
    forms::LongRun run(*this, QStringLiteral("Impresora"),
                       {&control(QStringLiteral("Impresora")), &control(QStringLiteral("Salir"))},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    for (int fila : {1, 3, 5})
        if (FaltaCriterio(fila)) return;
    dao::DBEngine::Idle();
    UltimaFila = 1;
    forms::DoEvents();
    SetMousePointer(11);
    // Whatever fails while the listing is built or shown is told; the dialog stays for another try.
    try {
        if (!texto(3).isEmpty()) {
            switch (modo_.generador) {
            case listados::Generador::TablaPen:
                if (GeneraTablaPen() && modo() != Modo::MCON09) muestra(listado_);
                break;
            case listados::Generador::IncidenciasVar:
                if (GeneraIncidenciasVar()) muestra(listado_);
                break;
            case listados::Generador::Conceptos:
                GeneraListadoConceptos(modo_.nivelConceptos);
                break;
            case listados::Generador::ClientesContables:
            case listados::Generador::RelFacturas:
            case listados::Generador::RelSaldos:
            case listados::Generador::LibroSuplidos:
            case listados::Generador::RelConceptos:
            case listados::Generador::Extractos:
            case listados::Generador::ExtractoGastos:
                imprimeContable();
                break;
            case listados::Generador::Ninguno:
                break;
            }
        }
    } catch (const rt::Error& error) {
        SetMousePointer(1);
        general::MuestraError(error);
    }
    SetMousePointer(1);
}

bool Imprgast::GeneraTablaPen() {
    try {
        listado_ = listados::GeneraTablaPen(estado(), modo(), texto(1), texto(3));
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

bool Imprgast::GeneraIncidenciasVar() {
    try {
        listado_ = listados::GeneraIncidenciasVar(estado(), texto(1), texto(3), texto(5));
        return true;
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

void Imprgast::GeneraListadoConceptos(int nivel) {
    listado_ = listados::GeneraListadoConceptos(estado(), nivel, criterios());
    muestra(listado_);
}

// The listing in a grid of its own, opened on behalf of the window that opened the dialog; an empty one is
// told instead.
void Imprgast::muestra(const listados::Listado& listado) {
    if (listado.filas == 0) {
        SetMousePointer(1);
        forms::MsgBox(QStringLiteral("Error, no se encontro ese dato"));
        return;
    }
    lookup::showListing(listado.base, listado.tabla, listado.descripcion, llamador_);
}

} // namespace obrant
