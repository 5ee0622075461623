/*
 * Runs the window that copies a company's payslips from one month to another. Loading proposes the
 * active company, the month of the working date as destination and the month before as origin.
 * Boxes are checked and padded as they are left. Traspasa then makes sure none is empty and hands
 * their texts to TraspasaNominas, which does the copy and calls back with notices and progress. An
 * rt::Error in the copy or on leaving a box is shown here and goes no further.
 */
#include "payroll/ventanas_impresion/trasp_nomina.h"

#include "payroll/traspaso_nomina/traspaso_nominas.h"
#include "payroll/ventanas_impresion/ventanas_impresion.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/dao.h"
#include "platform/forms/keys.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/small_controls.h"
#include "platform/runtime/dates.h"

#include <QCoreApplication>

namespace rendak {
namespace {

namespace E = campos::Empresas;

const general::MarcoEstandar marco{"Traspaso Nómina", {{"Cancela"}, {"Salir"}}};

// The values are the indices of the Text1 boxes, and their order counts: the constructor walks
// MesOrigen to AnioDestino as one run, and Cancela_Click clears from Empresa to AnioDestino.
enum Caja { Empresa, Nombre, MesOrigen, AnioOrigen, MesDestino, AnioDestino };

// Drops the century and keeps the leading zero: 2002 gives "02", 2000 gives "00", month 3 gives
// "03".
QString dosCifras(int n) {
    return QString::number(n % 100).rightJustified(2, u'0');
}

} // namespace

TraspNomina::TraspNomina(general::SesionLibreria& sesion)
    : VentanaCampos("TraspNomina", marco, sesion), sesion_(sesion) {
    // The form is built first, since the rows and handlers below name its controls.
    build(QStringLiteral("trasp_nomina"));
    std::vector<forms::FieldRow> filas;
    const auto consulta = [this] { consultaEmpresas(); };
    filas.push_back({.control = "Text1",
                     .index = Empresa,
                     .width = E::campo0.ancho,
                     .figure = general::Entero,
                     .leave = [this](forms::Control& c) { deja(c); },
                     .lookup = consulta,
                     .picture = "Image1",
                     .pictureIndex = -1});
    filas.push_back({.control = "Text1", .index = Nombre, .width = E::campo5.ancho, .lookup = consulta});
    // Months and years share one definition; dejaMes lets the year boxes through. The lookup is
    // the one of companies, whichever box asks for it.
    for (int i = MesOrigen; i <= AnioDestino; ++i)
        filas.push_back({.control = "Text1",
                         .index = i,
                         .width = 2,
                         .figure = general::Entero,
                         .check = [this](forms::Control& c) { return dejaMes(c); },
                         .leave = [this](forms::Control& c) { deja(c); },
                         .lookup = consulta});
    defineCampos(std::move(filas));
    on("cmdTraspasar", forms::Evento::Click, [this](forms::EventArgs&) { Traspasa(); });
    on("Cancela", forms::Evento::Click, [this](forms::EventArgs&) { Cancela_Click(); });
}

void TraspNomina::onLoad() {
    VentanaCampos::onLoad();
    store::Sesion& s = sesion_.sesion;
    // The library entry hands over no paths: the data folder, where the databases copied are, comes from
    // here.
    cargaConfiguracion(s);
    muestraEmpresaActiva(s);
    const store::EmpresaActiva empresa = s.empresa();
    ponTexto(Empresa, empresa.codigo);
    ponTexto(Nombre, empresa.nombre.trimmed());
    const int mes = rt::Month(s.FechaTrabajo);
    const int anio = rt::Year(s.FechaTrabajo);
    ponTexto(MesDestino, dosCifras(mes));
    ponTexto(AnioDestino, dosCifras(anio));
    // In January the origin falls in the year before: a working date of 10/01/2001 proposes 12 and
    // 00 as origin, 01 and 01 as destination. Both lines test the month, so they must change
    // together.
    ponTexto(MesOrigen, dosCifras(mes == 1 ? 12 : mes - 1));
    ponTexto(AnioOrigen, dosCifras(mes == 1 ? anio - 1 : anio));
}


// Gives false when the month is refused, after telling it and emptying the box. An empty month is
// accepted here so that the user can leave the box; ValidaDatos stops it when the copy is asked
// for.
bool TraspNomina::dejaMes(forms::Control& caja) {
    if (caja.Index() != MesOrigen && caja.Index() != MesDestino) return true;
    const QString mes = caja.prop("Text").toString().trimmed();
    const double n = general::ConvierteNumero(mes);
    if (mes.isEmpty() || (n >= 1 && n <= 12)) return true;
    forms::MsgBox(QStringLiteral("El valor introducido para el mes no es correcto, debe estar entre 1 y 12"));
    caja.setProp("Text", QString());
    return false;
}

// A code or month is written with its leading zeros; the company code shows its name.
void TraspNomina::deja(forms::Control& caja) {
    const int i = caja.Index();
    try {
        const QString valor = texto(i).trimmed();
        // An empty box stays empty; padding it would turn it into zeros, which ValidaDatos would
        // take as filled.
        if (valor.isEmpty()) return;
        // The box's own length rules the padding: "3" becomes "03" in a month, "2" becomes "00002"
        // in the company code.
        ponTexto(i, valor.rightJustified(caja.prop("MaxLength").toInt(), u'0'));
        if (i != Empresa) return;
        const store::Tabla& empresas = sesion_.sesion.tabla(ranuras::Empresas);
        QString nombre;
        if (empresas) {
            // Seek searches by the current index, so the index is set before it. The code is read
            // again from the box because `valor` still holds it without zeros, and "2" would not
            // find "00002".
            empresas->setIndex(QStringLiteral("Icampo0"));
            empresas->Seek(QStringLiteral("="), texto(Empresa));
            if (!empresas->NoMatch()) nombre = general::QuitaNulo(empresas->value(E::campo5));
        }
        // Reached also when the table is not open or the code is not found: the name is then
        // blanked, so that it does not go on showing another company's.
        ponTexto(Nombre, nombre);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void TraspNomina::consultaEmpresas() {
    general::ConReloj(*this, [&] {
        store::Sesion& s = sesion_.sesion;
        const store::Tabla& empresas = s.tabla(ranuras::Empresas);
        if (empresas && empresas->RecordCount() > 0) {
            const QString linea = ConsultaVistor(
                s, {"001", "050"}, QStringLiteral("SELECT campo0, campo5 FROM Empresas ORDER BY campo1"),
                schema::databasePath(s, schema::DatabaseKind::General), QStringLiteral("Empresas"));
            // An empty line means nothing was chosen, and the boxes keep what they had. Otherwise
            // the code is cut from the left of the line and the name from the right, by the widths
            // of their fields.
            if (!linea.isEmpty()) {
                ponTexto(Empresa, linea.left(E::campo0.ancho).trimmed());
                ponTexto(Nombre, linea.right(E::campo5.ancho).trimmed());
            }
        }
    });
}

void TraspNomina::LimpiaCajas(int primera, int ultima) {
    for (int i = primera; i <= ultima; ++i) ponTexto(i, QString());
}

void TraspNomina::Cancela_Click() {
    // Clears the proposed months and years too; they are not proposed again until the window loads
    // anew.
    LimpiaCajas(Empresa, AnioDestino);
    campo(Empresa).SetFocus();
}

// Looks for empty boxes alone and stops at the first, in the order of the list, giving it the
// focus. The company's name is not asked for, as the copy does not use it. Whether origin and
// destination coincide is left to TraspasaNominas.
bool TraspNomina::ValidaDatos() {
    const std::pair<int, const char*> obligadas[] = {
        {Empresa, "Debe introducir el nombre de la empresa"},
        {MesOrigen, "Debe introducir el mes de origen"},
        {AnioOrigen, "Debe introducir el año de origen"},
        {MesDestino, "Debe introducir el mes de destino"},
        {AnioDestino, "Debe introducir el año de destino"},
    };
    for (const auto& [caja, mensaje] : obligadas) {
        if (!texto(caja).trimmed().isEmpty()) continue;
        // The texts are plain char literals with letters such as the ñ of "año", hence the
        // explicit conversion from UTF-8.
        forms::MsgBox(QString::fromUtf8(mensaje), forms::vbExclamation, QString());
        campo(caja).SetFocus();
        return false;
    }
    return true;
}

// Counts on being called from 1 upwards with a total above zero: the first call shows the frame
// and sets the bar's limits before its value, and the total divides. The percentage is cut to a
// whole number, so 1 of 3 shows 33% and 3 of 3 shows 100%.
void TraspNomina::progreso(int hechas, int total) {
    auto& barra = get<forms::ProgressBar>(QStringLiteral("PBarra"));
    if (hechas == 1) {
        control(QStringLiteral("FrameP")).SetVisible(true);
        barra.SetMin(0);
        barra.SetMax(total);
    }
    barra.SetValue(hechas);
    control(QStringLiteral("lbPorc")).setProp("Caption", QStringLiteral("%1%").arg(hechas * 100 / total));
    // Lets the window repaint during the copy, which runs on this same thread. It also lets key
    // presses and clicks in, the reason for the guards in Traspasa and teclaEscape.
    QCoreApplication::processEvents();
}

void TraspNomina::Traspasa() {
    // The running copy is tested first, so that a second press during it ends without a word and
    // never gets to the messages of ValidaDatos.
    if (forms::LongRun::running(*this, Copia) || !ValidaDatos()) return;
    // The copy lets events through (its progress, its messages): its boxes and buttons stay off, a press
    // meanwhile starts nothing, and the window does not close until the copy has ended.
    forms::LongRun run(*this, Copia,
                       {&control(QStringLiteral("Frame1")), &control(QStringLiteral("cmdTraspasar")),
                        &control(QStringLiteral("Cancela")), &control(QStringLiteral("Salir"))},
                       forms::LongRun::Closing::Refused);
    control(QStringLiteral("lbNomina")).SetVisible(true);
    control(QStringLiteral("lbPorc")).setProp("Caption", QStringLiteral("0%"));
    SetMousePointer(11);
    try {
        // Both callbacks run inside this call, while `run` still holds the controls off. The count
        // of existing payslips decides the message that follows; with both counts at zero nothing
        // more is told.
        const ResultadoTraspaso r = TraspasaNominas(
            sesion_.sesion.RutaDatos,
            {texto(Empresa), texto(MesOrigen), texto(AnioOrigen), texto(MesDestino), texto(AnioDestino)},
            [](const QString& aviso) { forms::MsgBox(aviso, forms::vbExclamation, QString()); },
            [this](int hechas, int total) { progreso(hechas, total); });
        // A copy that found payslips tells what it did; one stopped by a check has told why.
        if (r.existentes > 0)
            forms::MsgBox(
                QStringLiteral("%1 nóminas ya estaban en el mes de destino y se han dejado como estaban; "
                               "se han copiado %2.")
                    .arg(r.existentes)
                    .arg(r.copiadas),
                forms::vbInformation);
        else if (r.copiadas > 0)
            forms::MsgBox(r.copiadas == 1 ? QStringLiteral("Se ha copiado 1 nómina.")
                                          : QStringLiteral("Se han copiado %1 nóminas.").arg(r.copiadas),
                          forms::vbInformation);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        // Told after the error itself. It holds as long as TraspasaNominas copies all or nothing;
        // a change there that kept part of the work would make this text untrue.
        forms::MsgBox(QStringLiteral("No se ha copiado ninguna nómina: el mes de destino sigue como estaba."),
                      forms::vbExclamation);
    }
    // Placed after the catch so that a copy ended by an rt::Error also gives back the pointer and
    // hides the progress. The controls come back later, when `run` goes out of scope.
    SetMousePointer(0);
    control(QStringLiteral("FrameP")).SetVisible(false);
    control(QStringLiteral("lbNomina")).SetVisible(false);
}

// Escape reaches the base window just when no copy is under way; during one it is ignored.
void TraspNomina::teclaEscape() {
    if (!forms::LongRun::running(*this, Copia)) VentanaCampos::teclaEscape();
}

} // namespace rendak
