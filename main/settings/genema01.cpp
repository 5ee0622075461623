/*
 * Edits the general settings record and the folders of drives A, B and C. The constructor ties the
 * text boxes to fields of the session's RegDatosGenerales, and onLoad fills in initial values
 * before the boxes and lists are shown. The printer and font lists are not among those fields, so
 * escribe copies their choices into the record just before writing the file. The lookups share the
 * Delegaciones recordset: the pick moves its current row, and the caller then reads the boxes' new
 * values from that row. Drive folders bypass the record and are kept as soon as they are chosen.
 */
#include "genema01.h"

#include "general/ui/lista_impresoras.h"
#include "main/settings/form1.h"
#include "store/schema/campos.h"

#include "store/records/reg_datos_generales.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/dao/dao.h"
#include "platform/files/drive_settings.h"
#include "platform/forms/keys.h"
#include "platform/forms/lists.h"
#include "platform/forms/message_box.h"
#include "platform/printer/printer.h"
#include "platform/printer/printer_list.h"

#include <QDir>

namespace settings {
namespace {

namespace generales = records::datos_generales;

const general::MarcoEstandar marco{
    "Datos Generales",
    {{"Grabar", " Graba Datos Generales "}, {"Calculadora"}, {"Salir"}},
};

constexpr int vbKeyF9 = forms::vbKeyF1 + 8;

// The drive letters whose folders the window shows, in the order of its CarpetaUnidad boxes.
constexpr QChar Unidades[] = {u'A', u'B', u'C'};

// One line of the pop-up list: campo1 padded or cut to its full width, two blanks, then campo0.
// eligeDelegacion cuts the code back out by position, so the two must change together.
QString lineaDelegacion(dao::Recordset& tabla) {
    return general::QuitaNulo(tabla.value(campos::Delegaciones::campo1))
               .leftJustified(campos::Delegaciones::campo1.ancho, ' ', true) +
           QStringLiteral("  ") + general::QuitaNulo(tabla.value(campos::Delegaciones::campo0));
}

QString fuenteEnUso() {
    return printer::Printer(printer::defaultPrinter()).FontName();
}

} // namespace

Genema01::Genema01(SesionAjustes& sesion) : VentanaRegistro("Genema01", marco, sesion), sesion_(sesion) {
    build(QStringLiteral("genema01"));
    files::Record& r = sesion.estado().RegDatosGenerales;
    // Every box is upper case; a flag left empty takes its standard value.
    const auto caja = [&r](int indice, const records::Campo& campo, const char* vacia = "") {
        return forms::FieldRow{.control = "Text1",
                               .index = indice,
                               .source = general::enRegistro(r, campo),
                               .upper = true,
                               .ifEmpty = QString::fromLatin1(vacia)};
    };
    forms::FieldRow reduccion = caja(0, generales::ReduccionModulos);
    // The helper's plain source is replaced here by the variant with a decimal point; the other
    // settings from caja stay.
    reduccion.source = general::enRegistroConPunto(r, generales::ReduccionModulos);
    reduccion.figure = general::Porcentaje;
    // The hidden reduction shows until it is left.
    reduccion.leave = [this](forms::Control&) { control(QStringLiteral("Frame1"), 5).SetVisible(false); };
    forms::FieldRow delegacion = caja(1, generales::Delegacion);
    delegacion.lookup = [this] { consultaDelegacion(); };
    delegacion.picture = QStringLiteral("Image1");
    forms::FieldRow administracion = caja(2, generales::Administracion);
    administracion.lookup = [this] { consultaAdministracion(); };
    administracion.picture = QStringLiteral("Image1");
    forms::FieldRow lineas = caja(4, generales::LineasPapel, "72");
    lineas.figure = general::Entero;
    defineCampos({
        reduccion,
        delegacion,
        administracion,
        caja(3, generales::CodigoDelegacion),
        lineas,
        caja(5, generales::UnidadDisquete, "A"),
        caja(6, generales::ImprimirNumEmpresa, "N"),
        caja(7, generales::CargaFuentesLaser, "N"),
        caja(8, generales::CopiaInteresado, "S"),
        caja(9, generales::PuertoLaser, "P1"),
    });
    on("ElegirCarpeta", forms::Evento::Click, [this](forms::EventArgs& a) { eligeCarpeta(a.index); });
    on("List1", forms::Evento::Click, [this](forms::EventArgs& a) {
        // Clicks that come while llenaImpresoras is filling the list are ignored; it fills the
        // fonts itself once the list is complete.
        if (a.index == 0 && !llenando_) llenaFuentes();
    });
}

void Genema01::onLoad() {
    VentanaRegistro::onLoad();
    SetHelpContextID(3003);
    aplicaMarcaFuentes();
    muestraEmpresaActiva(sesion_.estado());
    try {
        // Comes before show and llenaImpresoras, which both read the record, so that an initial
        // value is seen in the boxes and lists.
        generales::aplicaValoresIniciales(sesion_.estado().RegDatosGenerales);
        campos().show();
        muestraCarpetas();
        llenaImpresoras();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Genema01::muestraCarpetas() {
    // Read afresh on each call, so after eligeCarpeta the boxes show what the drive settings now
    // hold, not what was asked for.
    const files::DriveMap unidades = files::configuredDrives();
    for (int i = 0; i < int(std::size(Unidades)); ++i) {
        const QString carpeta = unidades.folder(Unidades[i]);
        forms::Control& caja = control(QStringLiteral("CarpetaUnidad"), i);
        caja.setProp("Text",
                     carpeta.isEmpty() ? QStringLiteral("Sin carpeta") : QDir::toNativeSeparators(carpeta));
        // A long folder shows whole on the pointer.
        caja.SetToolTipText(QDir::toNativeSeparators(carpeta));
    }
}

void Genema01::eligeCarpeta(int indice) {
    // The button's index is used as a subscript without a range check, so the ElegirCarpeta
    // buttons must be numbered 0 to 2 in the order of Unidades: index 1 asks for the folder of B.
    const QChar letra = Unidades[indice];
    const std::optional<QString> carpeta = forms::FolderBox(
        {QStringLiteral("Carpeta de la unidad %1:").arg(letra), files::configuredDrives().folder(letra)});
    // No folder came back from the dialog, so the setting and the boxes stay as they are.
    if (!carpeta) return;
    // A settings file that cannot be written keeps the choice for this run only, and the user is told.
    if (const auto aviso = files::setConfiguredDrive(letra, *carpeta))
        forms::MsgBox(*aviso, forms::vbExclamation);
    muestraCarpetas();
}

void Genema01::llenaImpresoras() {
    llenando_ = true;
    general::LlenaListaImpresoras(get<forms::ListBox>(QStringLiteral("List1"), 0),
                                  printer::defaultPrinter()->deviceName(),
                                  generales::NombreImpresora.lee(sesion_.estado().RegDatosGenerales),
                                  {QString::fromLatin1(generales::ImpresoraPredeterminada)});
    llenando_ = false;
    // Called after the flag is lowered and the printer list is complete, because the fonts listed
    // are those of the printer selected there.
    llenaFuentes();
}

void Genema01::llenaFuentes() {
    try {
        // The entry Predeterminada, no printer of the list, stands for the system's default.
        const printer::DevicePtr elegida =
            general::ImpresoraElegida(get<forms::ListBox>(QStringLiteral("List1"), 0));
        general::LlenaFuentes(get<forms::ListBox>(QStringLiteral("List1"), 1),
                              elegida ? elegida : printer::defaultPrinter(), fuenteEnUso(),
                              generales::NombreFuente.lee(sesion_.estado().RegDatosGenerales));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

void Genema01::escribe() {
    store::Sesion& estado = sesion_.estado();
    files::Record& registro = estado.RegDatosGenerales;
    const auto& impresoras = get<forms::ListBox>(QStringLiteral("List1"), 0);
    const auto& fuentes = get<forms::ListBox>(QStringLiteral("List1"), 1);
    generales::NombreImpresora.graba(registro, impresoras.Text());
    // An empty font list has no choice to read, so the name is stored empty and the earlier font
    // is not kept.
    generales::NombreFuente.graba(registro, fuentes.ListCount() > 0 ? fuentes.Text() : QString());
    records::grabaRegistro(estado.RutaDatos, generales::Fichero, registro);
}

void Genema01::onKeyDown(int& keyCode, int shift) {
    // The shift state must be Ctrl alone: Ctrl+Shift+F9 fails the comparison and goes on to the
    // base class.
    if (keyCode == vbKeyF9 && shift == forms::vbCtrlMask) {
        keyCode = 0;
        // The frame is shown before its box takes the focus; the leave handler set in the
        // constructor hides it again.
        control(QStringLiteral("Frame1"), 5).SetVisible(true);
        campo(0).SetFocus();
        return;
    }
    VentanaRegistro::onKeyDown(keyCode, shift);
}

// Shows the lines and makes the picked one the current row of Delegaciones. The callers have just
// walked that same recordset to build the lines, so its position means nothing until the Seek
// here.
bool Genema01::eligeDelegacion(const QString& titulo, const QStringList& lineas) {
    const QString linea = listaEmergente().Elige(titulo, sesion_.estado().OrdenLista, lineas);
    if (linea.isEmpty()) return false;
    const std::shared_ptr<dao::Recordset> delegaciones = sesion_.tabla(ranuras::Delegaciones);
    // The code starts after campo1 and two blanks. With campo1 25 wide that is 25 + 2 = 27, and
    // the five characters from there are the code, such as 28600.
    delegaciones->Seek(QStringLiteral("="), linea.mid(27, 5));
    dao::DBEngine::Idle();
    return !delegaciones->NoMatch();
}

bool Genema01::ConsultaDelegaciones() {
    try {
        // Dereferenced at once, so the table must be open; consultaDelegacion makes sure of that
        // before calling.
        dao::Recordset& delegaciones = *sesion_.tabla(ranuras::Delegaciones);
        QStringList lineas;
        // Keeps the codes whose last three of five digits are 600: 28600 is listed, 28601 is not.
        for (delegaciones.MoveFirst(); !delegaciones.Eof(); delegaciones.MoveNext())
            if (general::QuitaNulo(delegaciones.value(campos::Delegaciones::campo0)).mid(2, 3) ==
                QLatin1String("600"))
                lineas << lineaDelegacion(delegaciones);
        return eligeDelegacion(QStringLiteral("Consulta de Delegaciones"), lineas);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

bool Genema01::ConsultaAdministraciones(const QString& codigo) {
    try {
        dao::Recordset& delegaciones = *sesion_.tabla(ranuras::Delegaciones);
        const QString provincia = codigo.left(2);
        QStringList lineas;
        // For the code 28600 the province is 28 and the search starts at 28000. From there the
        // loop runs to the end of the table and the comparison with 28999 drops later provinces;
        // being strict, it leaves out 28999 itself.
        delegaciones.Seek(QStringLiteral(">="), provincia + QStringLiteral("000"));
        if (!delegaciones.NoMatch()) {
            for (; !delegaciones.Eof(); delegaciones.MoveNext())
                if (general::QuitaNulo(delegaciones.value(campos::Delegaciones::campo0)) <
                    provincia + QStringLiteral("999"))
                    lineas << lineaDelegacion(delegaciones);
        }
        return eligeDelegacion(QStringLiteral("Consulta de Administraciones"), lineas);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

void Genema01::consultaDelegacion() {
    const std::shared_ptr<dao::Recordset> delegaciones = sesion_.tabla(ranuras::Delegaciones);
    if (!delegaciones || delegaciones->RecordCount() == 0) return general::AvisaConsultaVacia("Delegaciones");
    SetMousePointer(11);
    if (ConsultaDelegaciones()) {
        ponTexto(1, general::QuitaNulo(delegaciones->value(campos::Delegaciones::campo1)));
        ponTexto(3, general::QuitaNulo(delegaciones->value(campos::Delegaciones::campo0)));
        // The administration shown belonged to the office chosen before, so it is blanked and has
        // to be looked up again.
        ponTexto(2, QString());
    }
    SetMousePointer(0);
}

void Genema01::consultaAdministracion() {
    const std::shared_ptr<dao::Recordset> delegaciones = sesion_.tabla(ranuras::Delegaciones);
    if (!delegaciones || delegaciones->RecordCount() == 0)
        return general::AvisaConsultaVacia("Administraciones");
    // The province comes from the code in box 3, so an office is asked for first when that is
    // blank. If nothing is picked the box stays blank and the test below skips the second list.
    if (texto(3).trimmed().isEmpty()) consultaDelegacion();
    // Set only now, because consultaDelegacion puts the pointer back to 0 on its way out.
    SetMousePointer(11);
    if (!texto(3).trimmed().isEmpty() && ConsultaAdministraciones(texto(3))) {
        ponTexto(2, general::QuitaNulo(delegaciones->value(campos::Delegaciones::campo1)));
        // Box 3 now holds the administration's code, say 28601 in place of 28600. The first two
        // digits are the same, so the next lookup lists the same province.
        ponTexto(3, general::QuitaNulo(delegaciones->value(campos::Delegaciones::campo0)));
    }
    SetMousePointer(0);
}

} // namespace settings
