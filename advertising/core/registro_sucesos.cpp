/*
 * Appends a scrambled line to the event log for each event and, for an impression, also raises the
 * banner's counts. The three public recorders differ in the kind of event they hand to
 * AnadeSuceso. SinAviso has to stand outside ConAccesoNormal: the other way round it would swallow
 * the access error before the step could be repeated.
 */
#include "advertising/core/registro_sucesos.h"

#include "advertising/core/contador_banner.h"
#include "advertising/core/encriptacion.h"
#include "advertising/core/ficheros_publicidad.h"
#include "platform/files/code_page.h"
#include "platform/files/text_file.h"
#include "platform/runtime/error.h"

#include <QFileInfo>

namespace publicidad {
namespace {

constexpr int kAnchoIdentificador = 20;
constexpr int kAnchoCabecera = 24;

// Runs the step; what it cannot do is lost without a word, as the log's readers expect no more.
template <typename Paso> void SinAviso(Paso&& paso) {
    // Only rt::Error is dropped; an exception of another type still reaches the caller.
    try {
        paso();
    } catch (const rt::Error&) {
    }
}

void AnadeSuceso(const EstadoPublicidad& estado, const QString& Identificador, QChar TipoSuceso) {
    SinAviso([&] {
        const QString ruta = EnCarpetaBanner(estado, FicheroImpactos(estado.CodigoProgramaPublicidad));
        ConAccesoNormal(ruta, [&] {
            // The check is part of the repeated step, so a first line made by a failed try is
            // found by the next one and not made again. That line stays unscrambled.
            if (!QFileInfo::exists(ruta))
                CreaEntero(ruta, files::encodeLines({QString(kAnchoCabecera, ' ')}, files::CodePage::Cp1252));
            const QDateTime fecha = estado.reloj();
            const QDateTime hora = estado.reloj();
            const QString linea = RegistroImpacto(fecha, hora, Identificador, TipoSuceso);
            files::writeLines(ruta, {Encripta(linea, estado.Clave)}, files::CodePage::Cp1252,
                              files::WriteMode::Append);
        });
    });
}

} // namespace

QString RegistroImpacto(const QDateTime& fecha, const QDateTime& hora, const QString& Identificador,
                        QChar TipoSuceso) {
    // The widths are 8 + 4 + 20 + 1 = 33. ROT01 is followed by 15 blanks, which puts the kind at
    // position 32, counted from 0.
    return fecha.toString(QStringLiteral("ddMMyyyy")) + hora.toString(QStringLiteral("HHmm")) +
           files::fixedField(Identificador, kAnchoIdentificador, files::CodePage::Cp1252) + TipoSuceso;
}

void RegistraImpresion(const EstadoPublicidad& estado, const QString& Imagen, const QString& Identificador) {
    AnadeSuceso(estado, Identificador, '3');
    // A SinAviso of its own keeps the two apart: the count is still raised when the log line could
    // not be written.
    SinAviso([&] {
        const QString ruta =
            EnCarpetaBanner(estado, FicheroContador(Imagen, estado.CodigoProgramaPublicidad));
        ConAccesoNormal(ruta, [&] { SumaImpresionContador(ruta); });
    });
}

void RegistraPulsacion(const EstadoPublicidad& estado, const QString& Identificador) {
    AnadeSuceso(estado, Identificador, '2');
}

void RegistraEnlace(const EstadoPublicidad& estado, const QString& Identificador) {
    AnadeSuceso(estado, Identificador, '1');
}

} // namespace publicidad
