// The company frame of the backup window: one company and year backed up or restored as three archives.
#include "utilities/copiant/backup.h"

#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"
#include "platform/files/path_lookup.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace copiant {
namespace {

// Background colours of the Text1 boxes: white while a box has the focus, grey once it is left.
constexpr std::uint32_t Blanco = 0x00FFFFFF;
constexpr std::uint32_t GrisOscuro = 0x00808080;
// Width of the name column in the company lookup. consultaEmpresa both pads to it and cuts by it,
// so the two uses must change together.
constexpr int AnchoNombre = 53;
const QString NoExisteEmpresa = QStringLiteral("No Existe Empresa");

} // namespace

// The frame has no button that starts the work. The code box checks its code when it is left, and
// leaving the year box launches the backup or the restore.
void Backup::conectaEmpresa() {
    on("CopiaEmpresa", forms::Evento::Click, [this](forms::EventArgs&) {
        AbreEmpresas();
        muestraMarcoEmpresa(Modo::Copia);
    });
    on("RestauraEmpresa", forms::Evento::Click, [this](forms::EventArgs&) {
        modo_ = Modo::Restauracion;
        AbreEmpresas();
        muestraMarcoEmpresa(Modo::Restauracion);
    });
    on("Image1", forms::Evento::Click, [this](forms::EventArgs&) { consultaEmpresa(); });
    on("Text1", forms::Evento::GotFocus,
       [this](forms::EventArgs& a) { control(QStringLiteral("Text1"), a.index).SetBackColor(Blanco); });
    // Fires however the focus leaves the box, by key or by mouse. The text is put in capitals
    // before either box's value is used.
    on("Text1", forms::Evento::LostFocus, [this](forms::EventArgs& a) {
        forms::Control& caja = control(QStringLiteral("Text1"), a.index);
        caja.SetBackColor(GrisOscuro);
        caja.setProp(QStringLiteral("Text"), caja.prop(QStringLiteral("Text")).toString().toUpper());
        if (a.index == 1) return compruebaCodigo();
        // Leaving for Salir, or with Escape, starts nothing.
        if (saliendo_ || (ActiveControl() && ActiveControl()->Name() == QLatin1String("Salir"))) return;
        operacionEmpresa();
    });
    on("Text1", forms::Evento::KeyDown, [this](forms::EventArgs& a) {
        if (a.index == 1 && a.keyCode == forms::vbKeyF2) consultaEmpresa();
    });
}

// modo_ outlives this call: the lookup reads it to choose its list, and operacionEmpresa to choose
// between backup and restore.
void Backup::muestraMarcoEmpresa(Modo modo) {
    modo_ = modo;
    control(QStringLiteral("Frame1")).SetVisible(true);
}

// Closes what an earlier click left open before opening again. On failure empresas_ stays null,
// and the frame works without names or code checks.
void Backup::AbreEmpresas() {
    cierraEmpresas();
    const QString ruta = files::findPath(rutaDatos_ + schema::kGeneralFile);
    if (!QFileInfo(ruta).isFile()) {
        // The lookup and the code check need the table; the operation does not.
        forms::MsgBox(QStringLiteral("Error no se pudo abrir la Bases de datos"));
        return;
    }
    try {
        baseEmpresas_ = dao::DBEngine::OpenDatabase(ruta);
        // Seek needs a table-type recordset with an index set, so both the open mode and the index
        // below are required by the lookups.
        empresas_ = baseEmpresas_->OpenRecordset(QStringLiteral("Empresas"), dao::dbOpenTable);
        empresas_->setIndex(QStringLiteral("Icampo0"));
        // Lets the engine release its read locks, so that the open table gets less in the way of
        // other programs on the same database.
        dao::DBEngine::Idle(dao::dbFreeLocks);
    } catch (const rt::Error& error) {
        // Drops a database that opened without its table, so the two members are either both set
        // or both null.
        cierraEmpresas();
        general::MuestraError(error);
    }
}

// Backup lists the companies table, while restore lists what the drive holds. Either way the
// choice only fills the boxes; nothing is copied or restored yet.
void Backup::consultaEmpresa() {
    ejecuta([this] {
        if (modo_ == Modo::Restauracion) return consultaCopiasEmpresa();
        if (!empresas_ || empresas_->RecordCount() == 0) return;
        std::vector<rt::Variant> lineas;
        // The name is padded or cut to exactly 53 characters, so the code starts at the same place
        // in each line.
        for (empresas_->MoveFirst(); !empresas_->Eof(); empresas_->MoveNext())
            lineas.emplace_back(general::QuitaNulo(empresas_->value(campos::Empresas::campo5))
                                    .leftJustified(AnchoNombre, u' ', true) +
                                QStringLiteral("  ") +
                                general::QuitaNulo(empresas_->value(campos::Empresas::campo0)));
        const QString elegida = general::ConsultaLineas(0, lineas, QStringLiteral("Empresas"));
        // 53 characters of name and two spaces put the code at position 55, from where five
        // characters are taken as the key.
        empresas_->Seek(QStringLiteral("="), elegida.mid(AnchoNombre + 2, 5));
        dao::DBEngine::Idle(dao::dbFreeLocks);
        // No match leaves the code and the name as they were.
        if (empresas_->NoMatch()) return;
        control(QStringLiteral("Text1"), 1)
            .setProp(QStringLiteral("Text"), general::QuitaNulo(empresas_->value(campos::Empresas::campo0)));
        control(QStringLiteral("Text2"))
            .setProp(QStringLiteral("Text"), general::QuitaNulo(empresas_->value(campos::Empresas::campo5)));
    });
}

// Works from the archives on the drive, so a company can be chosen even if the companies table is
// missing or no longer has it.
void Backup::consultaCopiasEmpresa() {
    const QString carpeta = carpetaUnidad();
    const std::vector<CopiasDeEmpresa> copias = CopiasDeEmpresas(carpeta);
    if (copias.empty()) {
        forms::MsgBox(
            QStringLiteral("No hay copias de empresas en %1.").arg(QDir::toNativeSeparators(carpeta)),
            forms::vbInformation);
        return;
    }
    // The name where the companies table gives it.
    const auto nombre = [&](const QString& codigo) {
        // Without a table the name is simply left blank; the restore does not depend on it.
        if (!empresas_ || empresas_->RecordCount() == 0) return QString();
        empresas_->Seek(QStringLiteral("="), codigo);
        dao::DBEngine::Idle(dao::dbFreeLocks);
        return empresas_->NoMatch() ? QString()
                                    : general::QuitaNulo(empresas_->value(campos::Empresas::campo5));
    };
    // Code and year first, then the archives and their dates, which the list shows whole, the name last.
    std::vector<rt::Variant> lineas;
    for (const CopiasDeEmpresa& c : copias) {
        // The code and the year must stay the first two parts, as the chosen line is cut by
        // position below.
        QStringList partes{c.codigo, c.anio};
        for (const auto& [ruta, hecha] : c.archivos)
            partes << QFileInfo(ruta).fileName() + u' ' + hecha.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
        partes << nombre(c.codigo).trimmed();
        lineas.emplace_back(partes.join(QStringLiteral("  ")).trimmed());
    }
    const QString elegida = general::ConsultaLineas(0, lineas, QStringLiteral("Copias de Empresas"));
    if (elegida.isEmpty()) return;
    // With a five-character code and a two-space gap the year stands at position 7: from 00012  24
    // this takes 00012, and mid(7, 2) takes 24.
    const QString codigo = elegida.left(5);
    control(QStringLiteral("Text1"), 1).setProp(QStringLiteral("Text"), codigo);
    // A company the table does not have gets an empty name, which also clears the name of an
    // earlier choice.
    control(QStringLiteral("Text2")).setProp(QStringLiteral("Text"), nombre(codigo));
    control(QStringLiteral("Text1"), 2).setProp(QStringLiteral("Text"), elegida.mid(7, 2));
}

// Runs each time the code box is left. It rewrites the code in its five-digit form and then, if
// the table is open, looks for the company's name.
void Backup::compruebaCodigo() {
    forms::Control& caja = control(QStringLiteral("Text1"), 1);
    // Takes the digits at the start and ignores what follows: 12AB reads as 12, while AB12 reads
    // as no number.
    static const QRegularExpression cifras(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch leido = cifras.match(caja.prop(QStringLiteral("Text")).toString());
    // toInt gives 0 for a number too large for an int, so that case is treated like a text without
    // digits.
    const int numero = leido.hasMatch() ? leido.captured(1).toInt() : 0;
    // 12 becomes 00012. Zero or no number becomes a single blank, which operacionEmpresa later
    // refuses.
    const QString codigo =
        numero == 0 ? QStringLiteral(" ") : QString::number(numero).rightJustified(5, u'0');
    caja.setProp(QStringLiteral("Text"), codigo);
    if (numero == 0 || !empresas_) return;
    ejecuta([&] {
        if (empresas_->RecordCount() == 0) return;
        empresas_->Seek(QStringLiteral("="), codigo);
        dao::DBEngine::Idle(dao::dbFreeLocks);
        // The user is told, but the code stays in the box, and operacionEmpresa does not consult
        // the table.
        if (empresas_->NoMatch()) {
            forms::MsgBox(NoExisteEmpresa);
            return;
        }
        control(QStringLiteral("Text2"))
            .setProp(QStringLiteral("Text"), general::QuitaNulo(empresas_->value(campos::Empresas::campo5)));
    });
}

// Started by leaving the year box. The values are read from the boxes here, so a code filled in by
// the lookup and one typed by hand are treated alike.
void Backup::operacionEmpresa() {
    const QString codigo = control(QStringLiteral("Text1"), 1).prop(QStringLiteral("Text")).toString();
    const QString anio = control(QStringLiteral("Text1"), 2).prop(QStringLiteral("Text")).toString();
    // An empty year means the user is only passing through the box, so nothing starts and nothing
    // is said.
    if (anio.isEmpty()) return;
    // A code that reads as no number would put a blank into every name.
    if (codigo.trimmed().isEmpty()) {
        forms::MsgBox(NoExisteEmpresa);
        return;
    }
    // Held until the function ends, so the data buttons stay disabled during the questions as well
    // as during the copying.
    const forms::LongRun marcha = marchaDeDatos();
    if (!marcha.started()) return;
    ejecuta([&] {
        if (modo_ == Modo::Copia)
            copiaEmpresa(codigo, anio);
        else
            restauraEmpresa(codigo, anio);
    });
}

void Backup::copiaEmpresa(const QString& codigo, const QString& anio) {
    copia(CopiasEmpresa(codigo, anio));
    // Reached after a finished backup and after a cancelled one. An error raised in copia skips
    // it, and the frame stays open with its values.
    control(QStringLiteral("Frame1")).SetVisible(false);
}

void Backup::restauraEmpresa(const QString& codigo, const QString& anio) {
    // restaura calls this once the plan is known and before any file is replaced. The warnings
    // come by value because the question is appended to them.
    const auto pregunta = [&](const PlanRestauracion& plan, QStringList avisos, const QStringList& copias,
                              const QString& carpeta) -> std::optional<PlanRestauracion> {
        // The archives hold the company's files of every year beside the year's own: each is named, and the
        // year's may be restored alone.
        const QStringList delAnio = FicherosDelAnio(codigo, anio);
        // The plan's files are split in two: those that belong to the year, compared without
        // regard to case, and the rest, which the company shares between years.
        QStringList anuales, comunes;
        for (const PlanRestauracion::Archivo& a : plan.archivos)
            for (const QString& f : a.coloca)
                (delAnio.contains(f, Qt::CaseInsensitive) ? anuales : comunes) << f;
        QString texto =
            QStringLiteral("Se restaurarán las copias %1 de %2 sobre estos ficheros de la empresa %3 "
                           "en %4, que se perderán como están ahora:")
                .arg(copias.join(QStringLiteral(", ")), QDir::toNativeSeparators(carpeta), codigo,
                     QDir::toNativeSeparators(rutaDatos_));
        if (!anuales.isEmpty())
            texto += QStringLiteral("\n  del año %1: %2").arg(anio, anuales.join(QStringLiteral(", ")));
        if (!comunes.isEmpty())
            texto += QStringLiteral("\n  con los datos de la empresa de todos los años, no solo del %1: %2")
                         .arg(anio, comunes.join(QStringLiteral(", ")));
        // With only one kind of file there is nothing to choose between, so a plain yes or no is
        // enough.
        if (anuales.isEmpty() || comunes.isEmpty()) {
            if (!confirma(avisos << texto + QStringLiteral("\n\n¿Continuar?"))) return std::nullopt;
            return plan;
        }
        avisos << texto +
                      QStringLiteral("\n\n¿Restaurar también los de todos los años? Sí: todos. No: solo los "
                                     "del año %1 (%2). Cancelar: ninguno.")
                          .arg(anio, anuales.join(QStringLiteral(", ")));
        // The third button, Cancel, is the default, because the other two both overwrite files.
        switch (forms::MsgBox(avisos.join(QStringLiteral("\n\n")),
                              forms::vbYesNoCancel | forms::vbQuestion | forms::vbDefaultButton3)) {
        case forms::vbYes:
            return plan;
        case forms::vbNo:
            // Only the year's files remain in the plan, and restaura then runs and reports this
            // smaller plan in place of the full one.
            return SoloFicheros(plan, anuales);
        default:
            return std::nullopt;
        }
    };
    // After a refusal, a cancelled run or no archive found, the frame stays open in restore mode
    // so another company or year can be tried.
    if (!restaura(CopiasEmpresa(codigo, anio), pregunta)) return;
    control(QStringLiteral("Frame1")).SetVisible(false);
    // Back to the initial mode once the restore is done; the next company button sets it again.
    modo_ = Modo::Copia;
}

} // namespace copiant
