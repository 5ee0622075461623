#include "utilities/copiant/backup.h"

#include "utilities/copiant/copias.h"
#include "utilities/copiant/grupos_copia.h"
#include "utilities/copiant/m_dir.h"

#include "general/ui/bas_general_ventanas.h"
#include "platform/files/drive_settings.h"
#include "platform/files/folders.h"
#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_datos_generales.h"

#include <QDir>

namespace copiant {
namespace {

const QStringList BotonesDeDatos{QStringLiteral("Back"), QStringLiteral("Restore"),
                                 QStringLiteral("CopiaEmpresa"), QStringLiteral("RestauraEmpresa")};

QString lista(const QStringList& lineas) {
    return QStringLiteral("\n  ") + lineas.join(QStringLiteral("\n  "));
}

} // namespace

const QString Backup::EsperaDisquetera = QStringLiteral("Espere a que la luz de la disquetera se apague.");

Backup::Backup(QWidget* parent) : Ventana(QStringLiteral("Backup"), parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetBorderStyle(1);
    SetCaption(QStringLiteral("Copias de Seguridad"));
    SetKeyPreview(true);
    SetStartUpPosition(2);
    build(QStringLiteral("backup"));
    on("Back", forms::Evento::Click, [this](forms::EventArgs&) { copiaGrupos(); });
    on("Restore", forms::Evento::Click, [this](forms::EventArgs&) { restauraGrupos(); });
    on("Reparar", forms::Evento::Click, [this](forms::EventArgs&) { reparar(); });
    on("Salir", forms::Evento::Click, [this](forms::EventArgs&) { Unload(); });
    conectaEmpresa();
}

void Backup::onLoad() {
    rutaPrograma_ = files::programFolder();
    rutaDatos_ = files::dataFolder();
    Move(Left(), Top(), 9240, 5580);
    if (!QFileInfo(rutaDatos_).isDir()) {
        aviso_ = rt::errorText(76) + QStringLiteral(": ") + QDir::toNativeSeparators(rutaDatos_);
        return soloReparar();
    }
    try {
        records::creaSiFalta(rutaDatos_, records::datos_generales::Fichero);
        unidad_ = records::datos_generales::UnidadDisquete.lee(
            records::leeRegistro(rutaDatos_, records::datos_generales::Fichero));
        const files::DriveMap unidades = files::configuredDrives();
        const QString letra = unidad_.trimmed().left(1);
        if (letra.isEmpty() || unidades.folder(letra[0]).isEmpty()) {
            aviso_ = files::driveWithoutFolder(letra.isEmpty() ? QChar(u' ') : letra[0]).description();
            return soloReparar();
        }
        // A backup or a restore that stopped is finished or undone before anything is offered.
        CompletaPendientes(rutaDatos_, unidades.folder(letra[0]));
    } catch (const rt::Error& error) {
        aviso_ = QString::number(error.number()) + QStringLiteral("  ") + error.description();
        return soloReparar();
    }
    const std::vector<GrupoCopia>& grupos = GruposCopia();
    for (size_t i = 0; i < grupos.size(); ++i)
        control(QStringLiteral("Check1"), int(i))
            .SetEnabled(GrupoDisponible(grupos[i], rutaPrograma_, rutaDatos_));
}

void Backup::afterLoad() {
    if (!aviso_.isEmpty())
        forms::MsgBox(aviso_ + QStringLiteral("\n\nSolo puede reparar una base de datos o salir."),
                      forms::vbExclamation);
}

void Backup::soloReparar() {
    for (const QString& boton : BotonesDeDatos) control(boton).SetEnabled(false);
}

void Backup::onKeyDown(int& keyCode, int shift) {
    (void)shift;
    switch (keyCode) {
    case forms::vbKeyReturn:
    case forms::vbKeyDown:
        keyCode = 0;
        tabToNext(false);
        break;
    case forms::vbKeyUp:
        keyCode = 0;
        tabToNext(true);
        break;
    case forms::vbKeyEscape:
        keyCode = 0;
        Unload();
        break;
    default:
        break;
    }
}

// Enter and Escape did their work as keys went down: their characters reach no control or button.
void Backup::onKeyPress(int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn || keyAscii == forms::vbKeyEscape) keyAscii = 0;
}

void Backup::onUnload(int&) {
    // Leaving the window leaves the year box too: that starts nothing.
    saliendo_ = true;
    cierraEmpresas();
}

QString Backup::carpetaUnidad() const {
    return files::readyDriveFolder(files::configuredDrives(), unidad_);
}

void Backup::cierraEmpresas() {
    empresas_.reset();
    if (baseEmpresas_) baseEmpresas_->Close();
    baseEmpresas_.reset();
}

void Backup::ejecuta(const std::function<void()>& operacion) {
    SetMousePointer(11);
    try {
        operacion();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

void Backup::avisaCopias(const QStringList& hechas, const QStringList& sinFicheros) {
    if (hechas.isEmpty()) {
        forms::MsgBox(QStringLiteral("No se ha hecho ninguna copia: no hay ficheros para") +
                          lista(sinFicheros),
                      forms::vbExclamation);
        return;
    }
    QString texto = QStringLiteral("Copias de seguridad hechas:") + lista(hechas);
    if (!sinFicheros.isEmpty()) texto += QStringLiteral("\nSin ficheros que copiar:") + lista(sinFicheros);
    forms::MsgBox(texto);
    forms::MsgBox(EsperaDisquetera);
}

void Backup::avisaAusentes(const QStringList& ausentes, const QString& carpeta) {
    if (ausentes.isEmpty()) return;
    forms::MsgBox(
        QStringLiteral("No están en %1 y no se han restaurado:").arg(QDir::toNativeSeparators(carpeta)) +
            lista(ausentes),
        forms::vbExclamation);
}

void Backup::copiaGrupos() {
    ejecuta([this] {
        std::vector<Copia> copias;
        for (size_t i = 0; i < GruposCopia().size(); ++i)
            if (get<forms::CheckBox>(QStringLiteral("Check1"), int(i)).Value() == 1)
                copias.push_back(GruposCopia()[i].copia);
        if (copias.empty()) {
            forms::MsgBox(EsperaDisquetera);
            return;
        }
        const CopiasHechas hechas = HazCopias(rutaDatos_, carpetaUnidad(), copias);
        avisaCopias(hechas.hechas, hechas.sinFicheros);
    });
}

void Backup::restauraGrupos() {
    ejecuta([this] {
        QStringList archivos;
        for (size_t i = 0; i < GruposCopia().size(); ++i)
            if (get<forms::CheckBox>(QStringLiteral("Check1"), int(i)).Value() == 1)
                archivos << GruposCopia()[i].copia.archivo;
        if (archivos.isEmpty()) {
            forms::MsgBox(EsperaDisquetera);
            return;
        }
        const QString carpeta = carpetaUnidad();
        const CopiasEnUnidad enUnidad = BuscaCopias(carpeta, archivos);
        if (enUnidad.presentes.isEmpty()) {
            avisaAusentes(enUnidad.ausentes, carpeta);
            return;
        }
        cierraEmpresas();
        RestauraCopias(rutaDatos_, enUnidad.presentes);
        avisaAusentes(enUnidad.ausentes, carpeta);
        forms::MsgBox(EsperaDisquetera);
    });
}

void Backup::reparar() {
    if (forms::MsgBox(QStringLiteral("Antes de Reparar debe sacar Copias de Seguridad. ¿Continuar?"),
                      forms::vbOKCancel, QStringLiteral("¡¡¡Atención!!!")) == forms::vbOK) {
        cierraEmpresas();
        MDir selector(rutaDatos_);
        forms::showModal(selector);
    }
    SetMousePointer(0);
}

} // namespace copiant
