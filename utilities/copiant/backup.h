#pragma once

#include "utilities/copiant/copias.h"
#include "utilities/copiant/grupos_copia.h"

#include "platform/dao/dao.h"
#include "platform/forms/long_run.h"
#include "platform/forms/ventana.h"
#include "platform/system/folder_use.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace copiant {

// The backup program's window: backs up the groups ticked, or one company and year, to the diskette drive's
// folder, restores them, and leads to the repair and compaction of a database. Closing it ends the program.
// One copy of it runs at a time on a data folder.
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
    std::vector<Copia> marcadas() const;
    // The tax-forms years beyond the table's get boxes of their own in the Trobany frame, where every year's
    // box stands in year order.
    void colocaAnios();
    // A backup or a restore of these archives, on a thread of their own behind the wait window; a
    // restore first tells that the payroll program must be closed and asks what it must.
    // `pregunta`: the question asked first, given the plan, what must be said before it (an older archive
    // that would have replaced a newer one's file), the archives' names and the drive folder: the plan to
    // restore, all of it or part, or none. Without one the restore asks only when there is something to say
    // first.
    using Pregunta =
        std::function<std::optional<PlanRestauracion>(const PlanRestauracion& plan, const QStringList& avisos,
                                                      const QStringList& copias, const QString& carpeta)>;
    // A question of these paragraphs with Yes and No, No the default: whether Yes was answered.
    static bool confirma(const QStringList& parrafos);
    void copia(std::vector<Copia> copias);
    // A backup removes the earlier archive of a group left without files, which after a data folder was
    // emptied is every archive the drive holds: the user is asked first. Returns the groups whose archives
    // are kept, taken out of `copias`; nothing when the user cancelled.
    std::optional<QStringList> conservaSinFicheros(std::vector<Copia>& copias, const QString& unidad);
    bool restaura(const std::vector<Copia>& copias, const Pregunta& pregunta);
    // The company frame (backup_empresa.cpp).
    void conectaEmpresa();
    void muestraMarcoEmpresa(Modo modo);
    void AbreEmpresas();
    void consultaEmpresa();
    // In a restore the lookup lists the company archives on the drive, by company and year: the code, the
    // year, each archive with its date, and the company's name where the companies table has it. The line
    // chosen gives the code, the name and the year.
    void consultaCopiasEmpresa();
    void compruebaCodigo();
    void operacionEmpresa();
    void copiaEmpresa(const QString& codigo, const QString& anio);
    void restauraEmpresa(const QString& codigo, const QString& anio);
    // Repair and compaction (Reparar).
    void reparar();

    // What is offered when there is no data folder or the drive letter has no folder: repair and exit.
    void soloReparar();
    // The folder of the diskette letter of the general settings (kept in unidad_), or none, with aviso_ said;
    // without the settings file the payroll program's letter, with informacion_ saying which folder.
    QString leeUnidad();
    // The drive's folder, ready to be written; raises the drive's error.
    QString carpetaUnidad() const;
    // The backup program's own hold on the general database goes before its file is replaced or repaired.
    void cierraEmpresas();
    void avisaCopias(const CopiasHechas& hechas);
    QString avisoDanada(const CopiasHechas::Danada& danada) const;
    void avisaAusentes(const QStringList& ausentes, const QString& carpeta);
    // Runs an operation under the hourglass; what it raises goes to the standard error box.
    void ejecuta(const std::function<void()>& operacion);
    // The run of the data buttons, one at a time whichever starts it, the buttons disabled meanwhile.
    forms::LongRun marchaDeDatos();
    // A run of the data buttons on a thread of its own; false, once the user has been told, when cancelled.
    bool enMarcha(const QString& titulo, const QString& cancelada,
                  const std::function<void(Marcha&)>& trabajo);

    QString rutaPrograma_;
    QString rutaDatos_;
    QString unidad_;        // the diskette letter of the general settings
    QString aviso_;         // what afterLoad tells, when the window can only repair
    QString informacion_;   // what afterLoad tells otherwise
    QStringList apartadas_; // the notes on the drive set aside as the window loaded, told by afterLoad
    bool otraCopia_ = false;
    Modo modo_ = Modo::Copia;
    bool saliendo_ = false;
    std::vector<GrupoCopia> grupos_;
    std::optional<sys::FolderUse> unica_;
    std::shared_ptr<dao::Database> baseEmpresas_;
    std::shared_ptr<dao::Recordset> empresas_;
};

} // namespace copiant
