#include "store/schema/company_change.h"

#include "store/schema/database_files.h"
#include "store/schema/message_change.h"
#include "store/schema/template_files.h"
#include "store/session/sesion.h"

#include "platform/dao/dao.h"

#include <QCryptographicHash>

namespace schema {
namespace {

// Whether the rows of the change were committed: the new code is on file, or the deleted one no longer is.
// Without a general database no company is on file.
bool filasCambiadas(const QString& rutaDatos, const CambioFicheros& cambio) {
    const QString general = ficheroEnDatos(rutaDatos, kGeneralFile);
    bool viejo = false, nuevo = false;
    if (!general.isEmpty()) {
        const auto base = dao::DBEngine::OpenDatabase(general);
        const auto empresas = base->OpenRecordset(QStringLiteral("Empresas"), dao::dbOpenTable);
        empresas->setIndex(QStringLiteral("Icampo0"));
        viejo = store::hayEmpresa(*empresas, cambio.viejo);
        nuevo = !cambio.nuevo.isEmpty() && store::hayEmpresa(*empresas, cambio.nuevo);
    }
    return cambio.nuevo.isEmpty() ? !viejo : nuevo;
}

const TipoCambio kCambioEmpresa{"cambio de empresa", kNotaCambio, filasCambiadas};

// The fields of the row of `codigo` in the table, as text; none when it has no such row.
QStringList filaDe(dao::Database& base, const QString& tabla, const QString& codigo) {
    const auto filas = base.OpenRecordset(tabla, dao::dbOpenTable);
    filas->setIndex(QStringLiteral("Icampo0"));
    QStringList campos;
    if (!store::hayEmpresa(*filas, codigo)) return campos;
    for (int i = 0; i < filas->Fields().Count(); ++i) {
        const rt::Variant valor = filas->value(i);
        campos << (valor.isNull() ? QString() : valor.toString());
    }
    return campos;
}

// Whether the rows of an overwrite were committed: `viejo` is the code, `nuevo` the fingerprint of the rows
// it writes.
bool filasSobrescritas(const QString& rutaDatos, const CambioFicheros& cambio) {
    const QString general = ficheroEnDatos(rutaDatos, kGeneralFile);
    if (general.isEmpty()) return false;
    const auto base = dao::DBEngine::OpenDatabase(general);
    return HuellaFilasEmpresa(filaDe(*base, QStringLiteral("Empresas"), cambio.viejo),
                              filaDe(*base, QStringLiteral("EmpresasNom"), cambio.viejo)) == cambio.nuevo;
}

const TipoCambio kSobrescritura{"sobrescritura de empresa", kNotaSobrescritura, filasSobrescritas};

// The main program holds the active company's databases open, and a library the ones it opened: each file
// that moves is closed in every handle first, so that none of them reads or writes it afterwards.
void cierraFicheros(const QString& rutaDatos, const std::vector<Movimiento>& movimientos) {
    for (const Movimiento& m : movimientos) dao::DBEngine::Workspaces(0).CloseFile(rutaDatos + m.desde);
}

} // namespace

std::vector<Movimiento> apartados(const QStringList& ficheros) {
    std::vector<Movimiento> movimientos;
    for (const QString& fichero : ficheros) movimientos.push_back({fichero, ".baja-" + fichero, true});
    return movimientos;
}

QString HuellaFilasEmpresa(const QStringList& empresa, const QStringList& nominas) {
    QCryptographicHash huella(QCryptographicHash::Sha256);
    for (const QStringList* fila : {&empresa, &nominas}) {
        huella.addData(QByteArray::number(fila->size()) + ':');
        for (const QString& campo : *fila) {
            const QByteArray bytes = campo.toUtf8();
            huella.addData(QByteArray::number(bytes.size()) + ':' + bytes);
        }
    }
    return QString::fromLatin1(huella.result().toHex());
}

void EjecutaSobrescrituraEmpresa(const QString& rutaDatos, const QString& codigo, const QString& huella,
                                 const std::vector<Movimiento>& movimientos,
                                 const std::function<void()>& filas) {
    cierraFicheros(rutaDatos, movimientos);
    EjecutaCambio(kSobrescritura, rutaDatos, {codigo, huella, movimientos}, filas);
}

void EjecutaCambioEmpresa(const QString& rutaDatos, const CambioEmpresa& cambio,
                          const std::function<void()>& filas) {
    cierraFicheros(rutaDatos, cambio.movimientos);
    EjecutaCambio(kCambioEmpresa, rutaDatos, cambio, filas);
}

QStringList CompletaCambiosPendientes(const QString& rutaDatos) {
    QStringList apartadas{CompletaCambio(kCambioEmpresa, rutaDatos),
                          CompletaCambio(kSobrescritura, rutaDatos), CompletaMensajePendiente(rutaDatos)};
    apartadas.removeAll(QString());
    return apartadas;
}

void CompletaCambioPendiente(const QString& rutaDatos) {
    if (const QStringList apartadas = CompletaCambiosPendientes(rutaDatos); !apartadas.isEmpty())
        throw rt::Error(75, apartadas.join(u'\n'));
}

} // namespace schema
