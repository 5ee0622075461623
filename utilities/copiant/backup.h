#pragma once

#include "platform/dao/dao.h"
#include "platform/forms/ventana.h"

#include <QString>
#include <memory>

namespace copiant {

// The backup program's window: backs up the groups ticked, or one company and year, to the diskette drive's
// folder, restores them, and leads to the repair and compaction of a database. Closing it ends the program.
class Backup : public forms::Ventana {
    Q_OBJECT
public:
    explicit Backup(QWidget* parent = nullptr);

    // The waiting message that follows every backup or restore that succeeded.
    static const QString EsperaDisquetera;

protected:
    void onLoad() override;
    void afterLoad() override;
    void onKeyDown(int& keyCode, int shift) override;
    void onKeyPress(int& keyAscii) override;
    void onUnload(int& cancel) override;

private:
    enum class Modo { Copia, Restauracion };

    // The groups (Back, Restore).
    void copiaGrupos();
    void restauraGrupos();
    // The company frame (backup_empresa.cpp).
    void conectaEmpresa();
    void muestraMarcoEmpresa(Modo modo);
    void AbreEmpresas();
    void consultaEmpresa();
    void compruebaCodigo();
    void operacionEmpresa();
    void copiaEmpresa(const QString& codigo, const QString& anio);
    void restauraEmpresa(const QString& codigo, const QString& anio);
    // Repair and compaction (Reparar).
    void reparar();

    // What is offered when there is no data folder or the drive letter has no folder: repair and exit.
    void soloReparar();
    // The drive's folder, ready to be written; raises the drive's error.
    QString carpetaUnidad() const;
    // The backup program's own hold on the general database goes before its file is replaced or repaired.
    void cierraEmpresas();
    // The message naming the archives written, then the waiting message.
    void avisaCopias(const QStringList& hechas, const QStringList& sinFicheros);
    void avisaAusentes(const QStringList& ausentes, const QString& carpeta);
    // Runs an operation under the hourglass; what it raises goes to the standard error box.
    void ejecuta(const std::function<void()>& operacion);

    QString rutaPrograma_;
    QString rutaDatos_;
    QString unidad_; // the diskette letter of the general settings
    QString aviso_;  // what afterLoad tells, when the window can only repair
    Modo modo_ = Modo::Copia;
    bool saliendo_ = false;
    std::shared_ptr<dao::Database> baseEmpresas_;
    std::shared_ptr<dao::Recordset> empresas_;
};

} // namespace copiant
