/*
 * Names the component's files, finds them in the banner folder and supplies the steps shared by
 * the code that writes them. The naming functions only join text; EnCarpetaBanner turns a name
 * into a path and can raise, which ExisteEnCarpetaBanner answers as false. ConAccesoNormal repeats
 * a caller's step after PonAtributosNormales has restored the owner's rights. CuentaMasUna relies
 * on the limits that Cuenta sets.
 */
#include "advertising/core/ficheros_publicidad.h"

#include "general/core/bas_general.h"
#include "platform/files/code_page.h"
#include "platform/files/path_lookup.h"
#include "platform/files/posix_file.h"
#include "platform/files/safe_names.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace publicidad {
namespace {

// Counts the first run too, so the file's rights are changed twice at most.
constexpr int kIntentos = 3;
constexpr qint64 kCuentaMaxima = 99999;
constexpr int kAnchoCuenta = 5;

} // namespace

QString FicheroDatos(const QString& codigo) {
    return "public" + codigo + ".dat";
}

QString FicheroUltimo(const QString& codigo) {
    return "ULTIMO" + codigo + ".DAT";
}

QString FicheroImpactos(const QString& codigo) {
    return "IMPACT" + codigo + ".DAT";
}

QString FicheroFavoritos(const QString& codigo) {
    return "favor" + codigo + ".dat";
}

QString FicheroVisitas(const QString& codigo) {
    return "allfavor" + codigo + ".dat";
}

QString FicheroConsultas(const QString& codigo) {
    return "CONSUL" + codigo + ".DAT";
}

QString FicheroEjecucion(const QString& codigo) {
    return "EJECUC" + codigo + ".DAT";
}

QString FicheroDistribuidor(const QString& codigo) {
    return "distribuidor" + codigo + ".dat";
}

QString TextoError(const rt::Error& error) {
    return QString::number(error.number()) + ' ' + error.description();
}

QString FicheroContador(const QString& imagen, const QString& codigo) {
    const QString nombre = rt::Trim(imagen);
    // The first dot counts: a.b.gif gives a.D05. Without a dot indexOf answers -1, and left(0)
    // leaves nothing before the D.
    return nombre.left(nombre.indexOf('.') + 1) + "D" + codigo;
}

QString EnCarpetaBanner(const EstadoPublicidad& estado, const QString& nombre) {
    return files::findPath(files::plainNameIn(estado.CarpetaBanner, nombre));
}

bool ExisteEnCarpetaBanner(const EstadoPublicidad& estado, const QString& nombre) {
    try {
        // A folder of that name does not count as the file.
        return QFileInfo(EnCarpetaBanner(estado, nombre)).isFile();
    } catch (const rt::Error&) {
        return false;
    }
}

void PonAtributosNormales(const QString& ruta) {
    QFile fichero(ruta);
    constexpr QFile::Permissions normales = QFile::ReadOwner | QFile::WriteOwner;
    // The owner's rights are added to those already there, so group and others keep theirs.
    if (fichero.exists() && (fichero.permissions() & normales) != normales)
        fichero.setPermissions(fichero.permissions() | normales);
}

void CreaEntero(const QString& ruta, const QByteArray& bytes) {
    files::PosixFile nuevo = files::PosixFile::createBeside(ruta);
    // The bytes go in before the file gets its name, so a failed write leaves nothing under
    // `ruta`.
    nuevo.append(bytes);
    if (nuevo.placeAt(ruta)) nuevo.close();
}

// `paso` may run up to three times, so it has to bear being started again from the beginning.
void ConAccesoNormal(const QString& ruta, const std::function<void()>& paso) {
    for (int intento = 1;; ++intento) {
        try {
            paso();
            return;
        } catch (const rt::Error& error) {
            if ((error.number() != 70 && error.number() != 75) || intento == kIntentos) throw;
            PonAtributosNormales(ruta);
        }
    }
}

qint64 Cuenta(const QString& campo) {
    const double valor = general::ConvierteNumero(campo);
    // Converting an infinite or too large double to an integer is undefined, hence the check and
    // the clamp. The limit also leaves room for the one that CuentaMasUna adds. Fractions are cut:
    // 12.7 counts as 12.
    return std::isfinite(valor) ? static_cast<qint64>(std::clamp(valor, -1e15, 1e15)) : 0;
}

QString CuentaMasUna(const QString& campo) {
    return files::fixedField(QString::number(std::min(Cuenta(campo) + 1, kCuentaMaxima)), kAnchoCuenta,
                             files::CodePage::Cp1252);
}

} // namespace publicidad
