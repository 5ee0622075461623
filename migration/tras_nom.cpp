/*
 * Sets up the transfer window and answers its boxes. The constructor ties each code box to a
 * handler for leaving it and another for its lookup. Both handlers end by filling the name box of
 * the same index, so a code and its name change together. The DOS side reads through a CarpetaDos
 * built afresh in each handler, while the Windows side uses the company table held by the session.
 * onLoad then fits the window to the program code and fills in the year.
 */
#include "migration/tras_nom.h"

#include "migration/configuracion_traspaso.h"
#include "migration/dos/empresas_dos.h"
#include "migration/empresa_windows.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/dao.h"
#include "platform/files/folders.h"
#include "platform/forms/buttons.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/system/help.h"

namespace traspaso {
namespace {

namespace E = campos::Empresas;

// The title is chosen by comparing folders, so it follows whatever RutaDos gives for a program
// code. A folder that matches neither leaves the title empty.
QString tituloDe(const QString& rutaDos) {
    if (rutaDos == RutaDos(QStringLiteral("04")))
        return QStringLiteral("Traspaso de Ms-Dos a Windows DRUVEL");
    if (rutaDos == RutaDos(QStringLiteral("05")))
        return QStringLiteral("Traspaso de Ms-Dos a Windows TOLVARAN");
    return {};
}

// A free function, because its result goes to the base constructor, before any member of the
// window exists. For the same reason the constructor works the folder out there instead of reading
// rutaDos_.
general::MarcoEstandar marco(const QString& rutaDos) {
    return {tituloDe(rutaDos), {{"Salir", " Salir "}}};
}

// The longest name taken from a line of the DOS list. The code fills positions 0 to 2 and the name
// starts at 6, so the cut covers positions 6 to 40.
constexpr int AnchoNombre = 35;

} // namespace

// The session and its state are kept as references, so both must outlive the window.
TrasNom::TrasNom(general::SesionLibreria& sesion)
    : VentanaCampos("TrasNom", marco(RutaDos(sesion.sesion.CodigoPrograma)), sesion), sesion_(sesion),
      estado_(sesion.sesion), rutaDos_(RutaDos(sesion.sesion.CodigoPrograma)) {
    build(QStringLiteral("tras_nom"));
    // Puts the caret after the last character when a box is entered: with "012" in it, SelStart
    // becomes 3.
    const auto alFinal = [](forms::Control& caja) {
        caja.setProp("SelStart", caja.prop("Text").toString().size());
    };
    // The index given here is the number that texto(), ponTexto() and campo() take later: 1 is the
    // DOS code, 2 the Windows code. The year box has no index and is reached by name through
    // cajaTexto.
    defineCampos({
        {.control = "Text1",
         .index = 1,
         .width = 3,
         .figure = general::Entero,
         .mask = "000;; ",
         .leave = [this](forms::Control&) { dejaEmpresaDos(); },
         .enter = alFinal,
         .lookup = [this] { consultaEmpresasDos(); },
         .picture = "Image1"},
        {.control = "Text1",
         .index = 2,
         .width = E::campo0.ancho,
         .figure = general::Entero,
         .mask = "00000;; ",
         .leave = [this](forms::Control&) { dejaEmpresaWindows(); },
         .enter = alFinal,
         .lookup = [this] { consultaEmpresasWindows(); },
         .picture = "Image1"},
        {.control = "Text3", .width = 2, .figure = general::Entero, .mask = "00"},
    });
    on("Check2", forms::Evento::Click, [this](forms::EventArgs&) { Todo_Click(); });
    on("PasoW", forms::Evento::Click, [this](forms::EventArgs&) { PasoW_Click(); });
    on("PasoW", forms::Evento::MouseMove, [this](forms::EventArgs& a) {
        float y = 0;
        general::AsignaToolTip(QStringLiteral(" Traspaso de Dos a Windows "), y, *a.control, *this);
    });
}

void TrasNom::onLoad() {
    VentanaCampos::onLoad();
    CargaConfiguracionTraspaso(estado_);
    muestraEmpresaActiva(estado_);
    // With this program the four groups are only hidden; their check boxes still exist, so loops
    // over NumeroGrupos can address every index.
    if (estado_.CodigoPrograma == QLatin1String("05")) {
        for (int grupo : {ConveniosGenerales, ConveniosEmpresas, ConveniosTrabajadores, Incidencias})
            control(QStringLiteral("Check1"), grupo).SetVisible(false);
        control(QStringLiteral("Check1"), Trabajadores).SetTop(1080);
    }
    sys::help().setHelpFile(files::programFolder() + QStringLiteral("Druvel.hlp"));
    SetHelpContextID(3005);
    // The last two characters of the formatted date are the year: 31/12/98 gives "98". Index -1
    // stands for a control without an index.
    ponCajaTexto(QStringLiteral("Text3"), -1,
                 rt::Format(estado_.FechaTrabajo, QStringLiteral("DD/MM/YY")).right(2));
}

QString TrasNom::cajaTexto(const QString& nombre, int indice) const {
    return control(nombre, indice).prop("Text").toString();
}

void TrasNom::ponCajaTexto(const QString& nombre, int indice, const QString& texto) {
    control(nombre, indice).setProp("Text", texto);
}

// The folder's own list of what it did not find is tested first, since it tells the user more than
// the error that followed from it.
void TrasNom::avisa(const rt::Error& error, const CarpetaDos& carpeta) {
    if (!carpeta.noEncontrados().isEmpty())
        mensaje(carpeta.avisoNoEncontrados(), forms::vbExclamation);
    else
        general::MuestraError(error);
}

// The DOS company's name from the DOS file; an empty code takes the file's first company.
void TrasNom::dejaEmpresaDos() {
    // Declared outside the try so that the catch can still ask it what was not found.
    const CarpetaDos carpeta(rutaDos_);
    try {
        const QString codigo = texto(1);
        // Val gives 0 for "000" as well as for an empty box, so both take the first company. A
        // file without companies leaves the boxes as they are.
        if (rt::Val(codigo) == 0) {
            const QStringList lineas = empresas_dos::LineasConsulta(carpeta);
            if (lineas.isEmpty()) return;
            ponTexto(1, lineas.front().left(3));
            ponCajaTexto(QStringLiteral("Text2"), 1, lineas.front().mid(6, AnchoNombre));
            return;
        }
        const std::optional<RegistroDos> empresa = empresas_dos::Lee(carpeta, codigo);
        // An unknown code stays in its box, and the notice takes the place of the name.
        ponCajaTexto(QStringLiteral("Text2"), 1,
                     empresa ? empresa->texto(empresas_dos::Nombre) : QStringLiteral("No existe la empresa"));
    } catch (const rt::Error& error) {
        avisa(error, carpeta);
    }
}

// The target company: an empty code proposes the next after the companies on file.
void TrasNom::dejaEmpresaWindows() {
    try {
        const store::Tabla& empresas = estado_.tabla(ranuras::Empresas);
        // The proposal comes from the number of rows, not from the highest code: 4 companies give
        // "00005". With no table open the count is 0 and the proposal "00001".
        const long filas = empresas ? empresas->RecordCount() : 0;
        DejaEmpresaWindows(estado_, campo(2), control(QStringLiteral("Text2"), 2),
                           rt::Format(rt::Variant(double(filas + 1)), QStringLiteral("00000;; ")));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// Every company of the DOS file, its code and its name; a cancelled lookup empties both boxes.
void TrasNom::consultaEmpresasDos() {
    const CarpetaDos carpeta(rutaDos_);
    SetMousePointer(11);
    try {
        std::vector<rt::Variant> lineas;
        for (const QString& linea : empresas_dos::LineasConsulta(carpeta)) lineas.emplace_back(linea);
        const QString elegida =
            general::ConsultaLineas(0, lineas, QStringLiteral("Consulta de Empresas de Ms-Dos"));
        ponTexto(1, elegida.left(3));
        ponCajaTexto(QStringLiteral("Text2"), 1, elegida.mid(6, AnchoNombre));
    } catch (const rt::Error& error) {
        avisa(error, carpeta);
    }
    // Reached after an error too, because the catch does not throw again; otherwise the clock
    // pointer would stay on.
    SetMousePointer(0);
}

// The companies on file, name then code: the code stands after the name's 53 characters and two blanks.
void TrasNom::consultaEmpresasWindows() {
    general::ConReloj(*this, [&] {
        const store::Tabla& empresas = estado_.tabla(ranuras::Empresas);
        if (!empresas || empresas->RecordCount() == 0) return;
        const QString linea = general::ConsultaTabla(
            estado_, 0, {general::ColumnaConsulta(E::campo5, '0'), general::ColumnaConsulta(E::campo0, '0')},
            QStringLiteral("Select * from Empresas"),
            schema::databasePath(estado_, schema::DatabaseKind::General), QStringLiteral("Empresas"));
        // Unlike the DOS lookup, leaving this one without a choice keeps what the boxes held.
        if (linea.isEmpty()) return;
        // Seek searches by the current index, so the index is set first. The code is then cut from
        // position 55 of the chosen line, and NoMatch is checked before the record is shown.
        empresas->setIndex(QStringLiteral("Icampo0"));
        empresas->Seek(QStringLiteral("="), linea.mid(E::campo5.ancho + 2, E::campo0.ancho));
        if (!empresas->NoMatch())
            MuestraEmpresaWindows(estado_, campo(2), control(QStringLiteral("Text2"), 2));
    });
}

// Copies the state of Check2 to every group, so clearing it clears them all.
void TrasNom::Todo_Click() {
    const int valor = get<forms::CheckBox>(QStringLiteral("Check2")).Value();
    for (int grupo = 0; grupo < NumeroGrupos; ++grupo)
        get<forms::CheckBox>(QStringLiteral("Check1"), grupo).SetValue(valor);
}

// Both ends are included. Only the code boxes and their text colour are reset; the names in Text2
// are left to the caller.
void TrasNom::LimpiaTextos(int primera, int ultima) {
    for (int i = primera; i <= ultima; ++i) {
        ponTexto(i, QString());
        campo(i).SetForeColor(0);
    }
}

// Escape closes the window while either code box is empty.
void TrasNom::teclaEscape() {
    // The first box is tested as a number, so "000" counts as empty; the second is tested as text,
    // so "00000" counts as filled. With both filled the key does nothing here.
    if (cifra(1) == 0 || texto(2).trimmed().isEmpty()) VentanaCampos::teclaEscape();
}

} // namespace traspaso
