#pragma once

#include "taxforms/core/ejercicio_fiscal.h"
#include "taxforms/modelo190/disco_190.h"

#include "general/ui/banner.h"
#include "platform/forms/field_table.h"
#include "platform/forms/ventana.h"

#include <memory>

namespace printer {
class Printer;
}

namespace fiscarn {

struct ModuloFiscarn;
struct ImpresoDisco;

// ModDisco: the diskette file of a summary window (FormularioModelo), one company per diskette or several
// companies on one, for a range of companies and a year; generated any number of times while the window is
// open, its contents printed, and finished on every way out. The calling window's name chooses the file's
// procedures; a name without them makes the buttons do nothing.
class ModDisco : public forms::Ventana {
public:
    explicit ModDisco(ModuloFiscarn& modulo);

    // Generate, print and exit: the calling window's procedures.
    void Genera_Click();
    void Impresora_Click();
    void Salir();

    // Form 190: the file written, its contents printed, the collective file's counters written (answers
    // whether they were).
    void Generadisco190(modelo190::RunDisco& run);
    void Imprime190(modelo190::RunDisco& run);
    bool DSalir190(modelo190::RunDisco& run);
    // Form 347: the main file and its carrier file written, the main file printed, the collective file's
    // counters written.
    void Generadisco347(RunDisco& run);
    void Imprime347(RunDisco& run);
    bool DSalir347(RunDisco& run);
    // Form 180: the file written, its contents printed, the collective file's counters written.
    void Generadisco180(modelo190::RunDisco& run);
    void Imprime180(modelo190::RunDisco& run);
    bool DSalir180(modelo190::RunDisco& run);
    // Form 415: the file written and its contents printed; it has no exit step.
    void Generadisco415(modelo190::RunDisco& run);
    void Imprime415(modelo190::RunDisco& run);
    // One text of the printout at line `y` and `x` millimetres, its left end there (`alfaNum`) or its right.
    void ImprimeLinea(printer::Printer& impresora, float y, float x, const QString& texto, int tamano,
                      bool raya, bool alfaNum);

protected:
    void onLoad() override;
    void afterLoad() override;
    void onActivate() override;
    void onKeyDown(int& keyCode, int shift) override;
    void onKeyPress(int& keyAscii) override;
    void onUnload(int& cancel) override;

private:
    std::unique_ptr<forms::FieldTable> cajas_;
    struct Rama;
    const Rama& rama() const;
    QString texto(int indice) const;
    bool colectiva() const;
    void entra(int indice);
    void deja(int indice);
    void acoplaRango();
    void consulta(int imagen);
    // The path of a diskette file on the diskette drive of the settings.
    QString rutaDisco(const QString& nombre) const;
    // The path of a model's file: its prefix ("RT", "RTPA", "OP") and the year.
    QString rutaDelAnio(const QString& prefijo) const;
    // The path of the calling window's model's file.
    QString rutaFichero() const;
    // Whether a generation may write `ruta`, asked when it would replace what the user may want kept: an
    // individual file over the collective one this opening still has open, or a file of another model of
    // the same name (a form-347 file also takes its carrier file with it, which the answer removes). The
    // files the generation removes; none when the user keeps the file.
    std::optional<QStringList> sustituye(const QString& ruta, const QString& modelo,
                                         const RunDisco& run) const;
    // The summaries and details of the slots given in the year's tax-forms database, held while a generation
    // walks them, and the tables it walks.
    struct Tablas {
        std::shared_ptr<dao::Recordset> resumenes;
        std::shared_ptr<dao::Recordset> detalles;
        modelo190::TablasDisco disco;
    };
    Tablas tablas(const TributosEjercicio& tributos, int resumenes, int detalles) const;
    // A generation of `modelo` on `run` from the boxes, with the waiting pointer: the year checked, its
    // tax-forms database found (a year without one is told, naming the file, and nothing is written) and the
    // questions asked first, then `escribe` with the request and that year's database; the files written told
    // with their full paths, the refusals and errors shown.
    using EscritorDisco =
        std::function<void(const modelo190::PeticionDisco& peticion, const TributosEjercicio& tributos)>;
    void generaDisco(const QString& modelo, const RunDisco& run, const EscritorDisco& escribe);
    // A model's exit step on the run, its errors shown; whether it wrote the counters.
    bool terminaDisco(const std::function<bool(modelo190::RunDisco&)>& termina, modelo190::RunDisco& run);
    // The printout of the file at `ruta` as the model reads it.
    void imprimeDisco(const ImpresoDisco& impreso, const QString& ruta);
    // The exit step of the calling window, run once on whichever way out.
    void terminaRun();
    // Tells, with the diskette's drive, the notes of other steps the run's steps set aside there, and the
    // steps of other users they found and left, each once while the window is open.
    void avisaApartadas();
    QStringList avisadas_;

    ModuloFiscarn& modulo_;
    general::Banner banner_;
    // The text box that had the focus last; 0 before any.
    int CampoActual = 0;
    // PRIMERAVEZ, TOTRETENED and TOTPERCEPT of this opening.
    modelo190::RunDisco run_;
    bool terminado_ = false;
};

} // namespace fiscarn
