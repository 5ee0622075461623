#include "migration/dos/dividir_ape_nom.h"

#include "platform/runtime/text.h"

#include <array>

namespace traspaso {
namespace {

constexpr QChar Blanco = u' ';

bool esParticula(const QString& palabra) {
    static const std::array<QString, 7> particulas = {"DE", "DO", "DEL", "LA", "LAS", "LO", "LOS"};
    const QString mayusculas = palabra.toUpper();
    for (const QString& p : particulas)
        if (mayusculas == p) return true;
    return false;
}

// One surname scan of the working copy from `desde` (0-based): particles join the surname with a blank, the
// first other word closed by a blank ends it there and moves the cut position (1-based, the blank's). A word
// still pending at the end is handed back in `pendiente`. True when a word closed the surname.
bool buscaApellido(const QString& copia, qsizetype desde, QString& apellido, qsizetype& corte,
                   qsizetype& mirados, QString& pendiente) {
    QString palabra;
    for (qsizetype i = desde; i < copia.size(); ++i) {
        ++mirados;
        if (copia[i] != Blanco) {
            palabra += copia[i];
            continue;
        }
        if (palabra.isEmpty()) continue;
        if (esParticula(palabra)) {
            apellido += palabra + Blanco;
            palabra.clear();
            continue;
        }
        apellido += palabra;
        corte = i + 1;
        return true;
    }
    pendiente = palabra;
    return false;
}

} // namespace

void DividirApeNom(QString& Ape1, QString& Ape2, QString& Nomb) {
    Ape1.clear();
    Ape2.clear();
    const QString completo = Nomb;
    QString copia = rt::Trim(completo);
    if (const qsizetype coma = copia.indexOf(u','); coma >= 0) copia.remove(coma, 1);

    qsizetype corte = 0, mirados = 0;
    QString pendiente;
    if (!buscaApellido(copia, 0, Ape1, corte, mirados, pendiente)) {
        Ape1 += pendiente;
    } else if (!buscaApellido(copia, corte, Ape2, corte, mirados, pendiente)) {
        Ape2 += pendiente;
    }

    if (const qsizetype coma = completo.indexOf(u','); coma >= 0) {
        Nomb = rt::LTrim(completo.mid(coma + 1));
    } else if (corte > 0) {
        // The cut counts characters of the working copy, which starts past the full name's leading blanks.
        const qsizetype blancos = completo.size() - rt::LTrim(completo).size();
        Nomb = completo.mid(blancos + corte);
    } else {
        Nomb = completo;
    }

    if (mirados == copia.size()) {
        const QString nombre = rt::Trim(Nomb);
        if (rt::Trim(Ape1) == nombre) Ape1.clear();
        if (rt::Trim(Ape2) == nombre) Ape2.clear();
    }
}

} // namespace traspaso
