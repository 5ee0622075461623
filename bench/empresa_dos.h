#pragma once

// The DOS exports the migration benchmarks read: a program folder whose drive C: holds \Druvel\ with the
// general agreements' exports and, for a company, the employee exports of 1,000 workers.

#include "migration/dos/ejecuta_traspaso.h"
#include "migration/dos/fichero_dos.h"
#include "store/session/sesion.h"
#include "tamano.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace bench_dos {

inline const int Convenios = bench_tamano::Tamano(500, 20);
inline constexpr int LineasPorConvenio = 40;
inline const int Trabajadores = bench_tamano::Tamano(1000, 20);
inline constexpr int Meses = 12;
inline constexpr int ConceptosPorMes = 15;
inline constexpr int Incidencias = 3;

class Silent : public store::Avisos {
public:
    void MuestraError(const rt::Error&) override {}
};

// Answers Yes to every question.
class VentanaMuda : public traspaso::VentanaTraspaso {
public:
    bool faltaCodigo(int) override { return false; }
    int mensaje(const QString&, int) override { return 6; }
    void muestraError(const rt::Error&) override {}
    void olvidaEmpresaDos() override {}
    void muestraEjecucion(const QString&) override {}
    void DoEvents() override {}
    void reloj(bool) override {}
    void reinicia() override {}
    void progreso(const QString&) override {}
};

// A record of blanks but for the texts at their 1-based positions.
QByteArray registro(int longitud, const std::vector<std::pair<int, QByteArray>>& textos);
// The number in `ancho` digits.
QByteArray cifras(int n, int ancho);

// A program folder whose drive C: holds the two general exports ("ConGen.asc" of 500 agreements of 40
// lines, "PagasGen.asc"), and the companies database with its tables.
class Carpeta {
public:
    Carpeta();
    ~Carpeta();

    void vacia();
    QString ruta(const QString& nombre) const { return dir_.path() + "/" + nombre; }

    store::Sesion s;
    const traspaso::CarpetaDos carpeta{"\\Druvel\\"};

protected:
    void escribe(const QString& nombre, const QByteArray& bytes);

private:
    QTemporaryDir dir_;
    Silent avisos_;
};

// Carpeta with company 00001 of 2002 open, and the DOS company 001's employee exports: each worker with 12
// months of 15 concept lines and of extra pays, and 3 incidents. DOS worker codes are three characters: the
// 1,000 workers are told apart by their codes "000" to "999".
class Empresa : public Carpeta {
public:
    Empresa();
};

} // namespace bench_dos
