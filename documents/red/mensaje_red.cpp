#include "documents/red/mensaje_red.h"

#include "documents/red/texto_red.h"
#include "store/records/fichero_registro.h"
#include "store/records/reg_claves_red.h"

#include "platform/files/file_steps.h"
#include "platform/files/posix_file.h"
#include "platform/files/text_file.h"

#include <QDir>

namespace red {
namespace {

namespace claves = records::claves_red;

constexpr long long UltimoNumero = 999999;

// A step of an undo, which cannot do more than try.
template <class Paso> void sinFallo(Paso&& paso) noexcept {
    try {
        paso();
    } catch (const rt::Error&) {
    }
}

// The message files the new one replaces, set aside under another name until it stands, so that a failure
// can put them back.
class Anteriores {
public:
    explicit Anteriores(const QString& rutaDatos, const QString& nuevo) {
        const QStringList nombres = QDir(rutaDatos).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& nombre : nombres)
            if (nombre.endsWith(QLatin1String(".AFI"), Qt::CaseInsensitive) && nombre != nuevo)
                rutas_ << rutaDatos + nombre;
    }
    Anteriores(const Anteriores&) = delete;
    Anteriores& operator=(const Anteriores&) = delete;
    ~Anteriores() {
        if (!hecho_) devuelve();
    }

    void aparta() {
        for (const QString& ruta : rutas_) {
            files::renameReplacing(ruta, apartado(ruta));
            apartadas_ << ruta;
        }
    }
    // The new message stands: the earlier ones go. One that cannot be removed only stays set aside.
    void elimina() {
        hecho_ = true;
        for (const QString& ruta : apartadas_) sinFallo([&] { files::removeFile(apartado(ruta)); });
    }

private:
    static QString apartado(const QString& ruta) { return ruta + QStringLiteral(".anterior"); }
    void devuelve() noexcept {
        for (const QString& ruta : apartadas_)
            sinFallo([&] { files::renameReplacing(apartado(ruta), ruta); });
    }

    QStringList rutas_;
    QStringList apartadas_;
    bool hecho_ = false;
};

// Each step that may have taken place is undone when a later one fails.
void escribe(const PeticionRed& p, const QString& nombre, const QString& numero,
             const QStringList& registros) {
    const QString ruta = p.rutaDatos + nombre;
    const QString numeroAnterior =
        claves::NumeroFichero.lee(records::leeRegistro(p.rutaDatos, claves::Fichero));
    files::PosixFile nuevo = files::PosixFile::createBeside(ruta);
    nuevo.append(files::encodeLines(registros, files::CodePage::Cp1252));
    Anteriores anteriores(p.rutaDatos, nombre);
    anteriores.aparta();
    try {
        nuevo.replace(ruta);
        nuevo.close();
        try {
            claves::grabaNumeroFichero(p.rutaDatos, numero);
        } catch (const rt::Error&) {
            sinFallo([&] { claves::grabaNumeroFichero(p.rutaDatos, numeroAnterior); });
            throw;
        }
    } catch (const rt::Error&) {
        sinFallo([&] { files::removeFile(ruta); });
        throw;
    }
    anteriores.elimina();
}

} // namespace

ResultadoRed GeneraMensajeRed(const PeticionRed& p) {
    ResultadoRed resultado;
    if (p.movimientos.empty()) return resultado;
    CabeceraRed cabecera{.claveAutorizacion = claves::ClaveAutorizacion.lee(p.claves),
                         .claveSilcon = claves::ClaveSilcon.lee(p.claves),
                         .clavePersonal = claves::ClavePersonal.lee(p.claves),
                         .fechaEnvio = p.fechaEnvio,
                         .numero = {},
                         .normal = p.normal};
    if (ValorNumerico(RELLENA(cabecera.claveAutorizacion, 8, Relleno::CerosIzquierda)) == 0) {
        resultado.avisos << QStringLiteral("Falta Clave de Autorización");
        return resultado;
    }
    if (ValorNumerico(LIMPIA(cabecera.claveSilcon, 8)) == 0)
        resultado.avisos << QStringLiteral("Falta Clave Silcon ");
    if (ValorNumerico(RELLENA(cabecera.clavePersonal, 8, Relleno::CerosIzquierda)) == 0) {
        resultado.avisos << QStringLiteral("Falta Clave Personal");
        return resultado;
    }
    const long long ultimo = ValorNumerico(claves::NumeroFichero.lee(p.claves));
    if (ultimo >= UltimoNumero) {
        resultado.avisos << QStringLiteral("El número de fichero del Sistema Red ha llegado a 999999: no se "
                                           "pueden generar más mensajes.");
        return resultado;
    }
    const QStringList sinCabida = MovimientosSinCabida(p.movimientos);
    if (!sinCabida.isEmpty()) {
        resultado.avisos << QStringLiteral(
                                "No se ha generado el mensaje: estos movimientos no caben en él.\n") +
                                sinCabida.join(u'\n');
        return resultado;
    }
    cabecera.numero = QStringLiteral("%1").arg(ultimo + 1, 6, 10, QChar(u'0'));
    const QString nombre = QStringLiteral("IN") + cabecera.numero + QStringLiteral(".AFI");
    escribe(p, nombre, cabecera.numero, RegistrosMensaje(cabecera, p.empresa, p.movimientos, p.hora));
    resultado.fichero = nombre;
    return resultado;
}

} // namespace red
