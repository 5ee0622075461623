/*
 * Runs the window that copies the ticked tables of the previous year into the working one, and
 * serves as host to the copy itself. The two range boxes tidy and complete their company codes on
 * leave or through a lookup list. Traspasar turns boxes and ticks into a request and hands it to
 * Traspasa together with this window, which then supplies paths and tables and shows progress
 * through the overrides at the end. The boxes and the copy share the session's companies table and
 * its current row, so the window is locked during a run. Databases that destino opens are held
 * until the copy returns.
 */
#include "actualiz.h"

#include "main/settings/form1.h"

#include "store/schema/campos.h"

#include "store/records/reg_empresa_activa.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/files/path_lookup.h"
#include "platform/forms/buttons.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/small_controls.h"
#include "platform/runtime/format.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace settings {
namespace {

namespace empresa = records::empresa_activa;

const general::MarcoEstandar marco{"Traspaso años anteriores", {{"Salir", " Salir "}}};

// The position is the index of the ChkTraspa check box, from 0 for Contratos to 5 for Centros; a
// change of order here must be matched on the form, and a new entry also in the loop of Traspasar.
constexpr TablaTraspaso casillas[] = {TablaTraspaso::Contratos,       TablaTraspaso::Irpf,
                                      TablaTraspaso::IrpfEuros,       TablaTraspaso::Cotizacion,
                                      TablaTraspaso::CotizacionEuros, TablaTraspaso::Centros};

const QString Inexistente = QStringLiteral("Empresa Inexistente");

} // namespace

Actualiz::Actualiz(SesionAjustes& sesion) : VentanaCampos("Actualiz", marco, sesion), sesion_(sesion) {
    build(QStringLiteral("actualiz"));
    // Boxes 1 and 2: the range of companies, from and to.
    const auto lado = [this](int indice) {
        return forms::FieldRow{
            .control = "Text1",
            .index = indice,
            .width = campos::Empresas::campo0.ancho,
            .figure = general::Entero,
            .leave = [this](forms::Control& caja) { ajustaEmpresa(caja.Index()); },
            .lookup = [this, indice] { LEEEMPRESAS(indice); },
            .picture = "Image1"};
    };
    // The same handlers serve both boxes; the index tells them which end of the range they work
    // on.
    defineCampos({lado(1), lado(2)});
    on("Traspasar", forms::Evento::MouseMove, [this](forms::EventArgs& a) {
        float y = 0;
        general::AsignaToolTip(QStringLiteral(" Generar Traspaso "), y, *a.control, *this);
    });
    on("Traspasar", forms::Evento::Click, [this](forms::EventArgs&) { Traspasar(); });
}

void Actualiz::onLoad() {
    VentanaCampos::onLoad();
    SetHelpContextID(10008);
    muestraEmpresaActiva(sesion_.estado());
}

// A typed code becomes five digits and snaps to the nearest company of its side of the range; an error is
// shown and lets the box go.
void Actualiz::ajustaEmpresa(int lado) {
    try {
        // The format pads to five digits, so 12 becomes "00012", and its third section turns zero
        // into a blank.
        QString codigo =
            rt::Format(rt::Variant(importe(lado)), QStringLiteral("00000;; "));
        // An empty or zero box opens its side of the range completely, so leaving both empty spans
        // 00000 to 99999 before the search below.
        if (general::ConvierteNumero(codigo) == 0)
            codigo = lado == 1 ? QStringLiteral("00000") : QStringLiteral("99999");
        ponTexto(lado, codigo);
        const std::shared_ptr<dao::Recordset> tabla = empresas();
        if (!tabla || tabla->RecordCount() == 0) return;
        // With companies 00002, 00005 and 00009, a "from" of 00003 moves up to 00005 and a "to" of
        // 00008 moves down to 00005.
        tabla->Seek(lado == 1 ? QStringLiteral(">=") : QStringLiteral("<="), codigo);
        dao::DBEngine::Idle();
        forms::Control& nombre = control(QStringLiteral("Text2"), lado);
        // With no company on that side, for example a "from" above the last code, the typed code
        // stays in its box and just the name tells of it.
        if (tabla->NoMatch()) {
            nombre.setProp("Text", Inexistente);
            return;
        }
        ponTexto(lado, general::QuitaNulo(tabla->value(campos::Empresas::campo0)));
        nombre.setProp("Text", general::QuitaNulo(tabla->value(campos::Empresas::campo5)));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

bool Actualiz::LEEEMPRESAS(int lado) {
    SetMousePointer(11);
    bool elegida = false;
    try {
        const std::shared_ptr<dao::Recordset> tabla = empresas();
        if (tabla && tabla->RecordCount() > 0) {
            QStringList lineas;
            // Names are padded or cut to the field's width, so that the code starts at the same
            // column in each line. The walk leaves the table past its last row, and the Seek below
            // positions it again.
            for (tabla->MoveFirst(); !tabla->Eof(); tabla->MoveNext())
                lineas << general::QuitaNulo(tabla->value(campos::Empresas::campo5))
                                  .leftJustified(campos::Empresas::campo5.ancho, ' ', true) +
                              QStringLiteral("  ") +
                              general::QuitaNulo(tabla->value(campos::Empresas::campo0));
            const QString linea = listaEmergente().Elige(QStringLiteral("Consulta de Empresas"),
                                                         sesion_.estado().OrdenLista, lineas);
            // An empty line means that nothing was chosen: the boxes stay as they were and the
            // result is false.
            if (!linea.isEmpty()) {
                // The code is cut out by position, after the name and two spaces, so 55 holds for
                // a name width of 53. A change of that width must be made here too.
                tabla->Seek(QStringLiteral("="), linea.mid(55));
                elegida = !tabla->NoMatch();
                if (elegida) {
                    ponTexto(lado, general::QuitaNulo(tabla->value(campos::Empresas::campo0)));
                    control(QStringLiteral("Text2"), lado)
                        .setProp("Text", general::QuitaNulo(tabla->value(campos::Empresas::campo5)));
                    if (lado == 1) campo(2).SetFocus();
                }
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Placed after the catch, so that the pointer is restored when the lookup fails as well.
    SetMousePointer(0);
    return elegida;
}

void Actualiz::Traspasar() {
    // The copy lets events through at every row: the boxes of what to copy and of the range, whose leave
    // moves the companies table the copy walks, take nothing meanwhile, a second start does nothing and the
    // window stays open until the copy ends.
    forms::LongRun run(*this, QStringLiteral("Traspasar"),
                       {&control(QStringLiteral("Traspasar")), &control(QStringLiteral("Frame1"), 0),
                        &control(QStringLiteral("Frame1"), 1), &control(QStringLiteral("Salir"))},
                       forms::LongRun::Closing::Refused);
    // A run already going makes this one leave before it touches the boxes or the open databases.
    if (!run.started()) return;
    PeticionTraspaso peticion;
    for (int i = 0; i < 6; ++i)
        if (get<forms::CheckBox>(QStringLiteral("ChkTraspa"), i).Value() == 1)
            peticion.tablas.insert(casillas[i]);
    peticion.desde = texto(1);
    peticion.hasta = texto(2);
    // An error during the copy comes back inside the result, so the tidying below is done whether
    // it succeeded or not.
    const ResultadoTraspaso resultado = Traspasa(peticion, *this);
    // Drops the databases opened for other companies, which had to stay open while the copy used
    // their tables.
    basesAbiertas_.clear();
    // The caption is emptied here because termina hides the bar but leaves its text.
    control(QStringLiteral("Label2")).setProp("Caption", QString());
    SetMousePointer(0);
    if (resultado.error) {
        general::MuestraError(*resultado.error);
        forms::MsgBox(resumenInterrupcion(resultado));
    }
}

QString Actualiz::rutaDatos() const {
    return sesion_.estado().RutaDatos;
}

QString Actualiz::anioTrabajo() const {
    return empresa::Anio.lee(sesion_.estado().RegEmpresaActiva);
}

// This is the session's own recordset, so each Seek or MoveNext on it moves the row for the boxes,
// the list and the copy alike.
std::shared_ptr<dao::Recordset> Actualiz::empresas() {
    return sesion_.tabla(ranuras::Empresas);
}

std::shared_ptr<dao::Recordset> Actualiz::destino(TablaTraspaso tabla, const QString& codigo) {
    const DefinicionTraspaso& def = definicion(tabla);
    const files::Record& activa = sesion_.estado().RegEmpresaActiva;
    // The session already has the year tables open, and the work centres too when the company is
    // the active one. Whether there is an active company is asked first, before its code is read.
    if (tabla != TablaTraspaso::Centros ||
        (empresa::hayEmpresa(activa) && codigo == empresa::Codigo.lee(activa)))
        return sesion_.tabla(def.ranura);
    const QString ruta = files::findPath(rutaDatos() + ficheroEmpresaAnio(codigo, anioTrabajo()));
    // A company without a database for the working year gives a null table, which the caller has
    // to expect.
    if (!QFileInfo(ruta).isFile()) return nullptr;
    // The reference is to the map's own entry, so the database opened next is kept after this
    // method returns; asking again for the same company replaces it.
    std::shared_ptr<dao::Database>& base = basesAbiertas_[codigo];
    base = dao::DBEngine::OpenDatabase(ruta);
    std::shared_ptr<dao::Recordset> centros =
        base->OpenRecordset(QString::fromLatin1(def.nombre), dao::dbOpenTable);
    // An index can be set because the table was opened with dbOpenTable; DAO offers indexes and
    // Seek on that type alone.
    centros->setIndex(QString::fromLatin1(def.indice));
    return centros;
}

// Returned by reference, as is the source table below, so that the copy can put its own database
// and recordset into the session's slots.
std::shared_ptr<dao::Database>& Actualiz::baseOrigen() {
    return sesion_.estado().BDAuxiliar;
}

std::shared_ptr<dao::Recordset>& Actualiz::tablaOrigen() {
    return sesion_.estado().tabla(ranuras::OrigenTraspaso);
}

void Actualiz::aviso(const QString& texto) {
    forms::MsgBox(texto);
}

void Actualiz::empieza(const QString& rotulo, long filas) {
    auto& barra = get<forms::ProgressBar>(QStringLiteral("Bar1"));
    barra.SetVisible(true);
    barra.SetMin(0);
    // With no rows the maximum keeps its former value, as a bar from 0 to 0 would have no range.
    if (filas > 0) barra.SetMax(static_cast<int>(filas));
    barra.SetValue(0);
    control(QStringLiteral("Label2")).setProp("Caption", rotulo);
}

void Actualiz::avanza(long filas) {
    get<forms::ProgressBar>(QStringLiteral("Bar1")).SetValue(static_cast<int>(filas));
    // Letting events through repaints the bar, but it also lets clicks and keys in, which is why
    // Traspasar locks the controls first.
    QCoreApplication::processEvents();
}

void Actualiz::termina() {
    get<forms::ProgressBar>(QStringLiteral("Bar1")).SetVisible(false);
    SetMousePointer(0);
}

} // namespace settings
