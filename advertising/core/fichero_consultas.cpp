/*
 * Keeps one text per program code in the third of three 3000-byte records. Reading and saving both
 * take their path from RutaConsultas, which raises 76 when there is no banner folder. A save first
 * reads back the two records in front of the text if the file exists, renews only the save date
 * and time, and then writes the three records in one go. LeerConsultas and GrabarConsultas wrap
 * the two working functions and turn an rt::Error into a text result.
 */
#include "advertising/core/fichero_consultas.h"

#include "advertising/core/ficheros_publicidad.h"
#include "platform/files/record_file.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <QFileInfo>

namespace publicidad {
namespace {

constexpr int kLongitudRegistro = 3000;
// Records are numbered from 1, so the text in record 3 starts at byte 6000.
constexpr int kCabecera = 1;
constexpr int kReservado = 2;
constexpr int kTexto = 3;

// The header's fields: offset and width.
struct Campo {
    int desde;
    int ancho;
};
// Dates are eight digits in ten places and times four in five. Bytes 2 to 21 and those from 52 on
// are set by no field here: they stay as read, or zero in a new file.
constexpr Campo kCodigo{0, 2};
constexpr Campo kFechaCreacion{22, 10};
constexpr Campo kHoraCreacion{32, 5};
constexpr Campo kFechaGrabacion{37, 10};
constexpr Campo kHoraGrabacion{47, 5};

QString RutaConsultas(const EstadoPublicidad& estado, const QString& Programa) {
    if (estado.CarpetaBanner.isEmpty()) rt::raise(76);
    return EnCarpetaBanner(estado, FicheroConsultas(Programa));
}

void PonCampo(files::Record& registro, Campo campo, const QString& texto) {
    registro.setField(campo.desde, campo.ancho, texto);
}

} // namespace

QString LeeConsulta(const EstadoPublicidad& estado, const QString& Programa) {
    const QString ruta = RutaConsultas(estado, Programa);
    if (!QFileInfo::exists(ruta)) return {};
    // The record is read as a single field, then loses the blanks around the text.
    return rt::Trim(files::RecordFile(ruta, kLongitudRegistro).read(kTexto).field(0, kLongitudRegistro));
}

void GrabaConsulta(const EstadoPublicidad& estado, const QString& Programa, const QString& nuevo) {
    const QString ruta = RutaConsultas(estado, Programa);
    // Made before the file is known to exist; its records are read only in the branch where it
    // does.
    const files::RecordFile fichero(ruta, kLongitudRegistro);
    const QDateTime ahora = estado.reloj();
    const QString fecha = ahora.toString(QStringLiteral("ddMMyyyy"));
    const QString hora = ahora.toString(QStringLiteral("HHmm"));
    const QByteArray ceros(kLongitudRegistro, '\0');
    files::Record cabecera(ceros, kLongitudRegistro);
    files::Record reservado(ceros, kLongitudRegistro);
    if (QFileInfo::exists(ruta)) {
        // Both records are read before the write below replaces them, or the creation date and the
        // second record would be lost.
        cabecera = fichero.read(kCabecera);
        reservado = fichero.read(kReservado);
    } else {
        PonCampo(cabecera, kCodigo, estado.CodigoProgramaPublicidad);
        PonCampo(cabecera, kFechaCreacion, fecha);
        PonCampo(cabecera, kHoraCreacion, hora);
    }
    PonCampo(cabecera, kFechaGrabacion, fecha);
    PonCampo(cabecera, kHoraGrabacion, hora);
    files::Record texto(kLongitudRegistro);
    texto.setField(0, kLongitudRegistro, nuevo);
    files::putBytes(ruta, 0, cabecera.bytes() + reservado.bytes() + texto.bytes());
}

QString LeerConsultas(const EstadoPublicidad& estado, const QString& Programa) {
    try {
        return LeeConsulta(estado, Programa);
    } catch (const rt::Error& error) {
        return TextoError(error);
    }
}

QString GrabarConsultas(const EstadoPublicidad& estado, const QString& Programa, const QString& nuevo) {
    try {
        GrabaConsulta(estado, Programa, nuevo);
        return QStringLiteral("1");
    } catch (const rt::Error& error) {
        return TextoError(error);
    }
}

} // namespace publicidad
