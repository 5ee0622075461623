/*
 * Keeps a banner's impression counts in a small file of fixed layout. PreparaContador creates the
 * file or starts a new day in it, and SumaImpresionContador reads both counts and writes them back
 * one higher.
 */
#include "advertising/core/contador_banner.h"

#include "advertising/core/ficheros_publicidad.h"
#include "platform/files/record_file.h"
#include "store/records/campo.h"

#include <QFileInfo>

namespace publicidad {
namespace {

constexpr int kLongitudRegistro = 12;
// Shorter than the record by two bytes, so that a rewrite leaves the line end alone.
constexpr int kLongitudCuentas = 10;
constexpr records::Campo kVecesHoy{0, 5};
constexpr records::Campo kVecesTotal{5, 5};

void GrabaContador(const QString& ruta, const ContadorBanner& contador) {
    files::Record cuentas(kLongitudCuentas);
    kVecesHoy.graba(cuentas, contador.VecesHoy);
    kVecesTotal.graba(cuentas, contador.VecesTotal);
    files::RecordFile(ruta, kLongitudRegistro).write(1, cuentas);
}

} // namespace

ContadorBanner LeeContador(const QString& ruta) {
    const files::Record registro = files::RecordFile(ruta, kLongitudRegistro).read(1);
    return {kVecesHoy.lee(registro), kVecesTotal.lee(registro)};
}

void PreparaContador(const QString& ruta, const QDate& hoy) {
    PonAtributosNormales(ruta);
    const QFileInfo fichero(ruta);
    if (!fichero.exists()) {
        CreaEntero(ruta, QByteArray(kLongitudCuentas, ' ') + "\r\n");
        return;
    }
    // The file's own modification date marks the day of VecesHoy. Counting an impression renews
    // that date too, so this must run before the first impression of a new day, or the old count
    // would carry on.
    if (fichero.lastModified().date() == hoy) return;
    ContadorBanner contador = LeeContador(ruta);
    contador.VecesHoy.clear();
    GrabaContador(ruta, contador);
}

void SumaImpresionContador(const QString& ruta) {
    const ContadorBanner contador = LeeContador(ruta);
    GrabaContador(ruta, {CuentaMasUna(contador.VecesHoy), CuentaMasUna(contador.VecesTotal)});
}

} // namespace publicidad
