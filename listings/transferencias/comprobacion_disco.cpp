/*
 * Reads a transfer file back into the fields of a check listing, taking each record by its number
 * alone. `registro` fetches one fixed-length record, `posiciones` cuts columns out of it, and
 * `fecha`, `cuenta` and `texto` shape those columns for display. The record count passed in must
 * be exact, because it fixes both where the transfers stop and which record is read as the totals.
 */
#include "listings/transferencias/comprobacion_disco.h"

#include "listings/transferencias/norma34.h"

#include "platform/files/code_page.h"
#include "platform/files/posix_file.h"

namespace relavo {
namespace {

constexpr int LongitudLinea = LongitudRegistro + 2;

// Record n of the file, opened and closed for it alone.
QString registro(const QString& fichero, int n) {
    files::PosixFile f(fichero, files::PosixFile::Mode::Read);
    // Record 5 starts at byte 4 * 74 = 296; the product is taken in 64 bits, and the CR and LF are
    // left unread.
    const QByteArray bytes = f.readAt(qint64(n - 1) * LongitudLinea, LongitudRegistro);
    f.close();
    return files::decode(bytes, files::CodePage::Cp1252);
}

// Characters `desde` to `hasta` of a record, counted from 1.
QString posiciones(const QString& r, int desde, int hasta) {
    return r.mid(desde - 1, hasta - desde + 1);
}

QString fecha(const QString& ddmmaa) {
    return ddmmaa.left(2) + u'/' + ddmmaa.mid(2, 2) + u'/' + ddmmaa.right(2);
}

// The check digits stand apart at 64 and 65, after the number at 50 to 59; position 60 between
// them is a flag read separately.
QString cuenta(const QString& r) {
    return posiciones(r, 42, 45) + u'-' + posiciones(r, 46, 49) + u'-' + posiciones(r, 64, 65) + u'-' +
           posiciones(r, 50, 59);
}

QString texto(const QString& r) {
    return posiciones(r, 30, 65).trimmed();
}

} // namespace

ComprobacionDisco LeeComprobacionDisco(const QString& fichero, int registros) {
    ComprobacionDisco c;
    const QString primero = registro(fichero, 1);
    c.nif = posiciones(primero, 5, 14);
    c.fechaEnvio = fecha(posiciones(primero, 30, 35));
    c.fechaEmision = fecha(posiciones(primero, 36, 41));
    c.cuentaCargo = cuenta(primero);
    c.detalle =
        posiciones(primero, 60, 60) == u"0" ? QStringLiteral("SIN RELACIÓN") : QStringLiteral("CON RELACION");
    c.nombre = texto(registro(fichero, 2));
    c.domicilio = texto(registro(fichero, 3));
    c.plaza = texto(registro(fichero, 4));

    BeneficiarioDisco b;
    // With 12 records, 5 to 11 make one transfer and 12 is left for the totals.
    for (int n = 5; n < registros; ++n) {
        const QString r = registro(fichero, n);
        switch ((n - 5) % 7) {
        case 0: {
            const QString ss = posiciones(r, 15, 26);
            b.numeroSS = ss.left(2) + u'/' + ss.mid(2, 8) + u'/' + ss.mid(10, 2);
            b.importe = posiciones(r, 30, 41);
            b.cuenta = cuenta(r);
            b.gastos =
                posiciones(r, 60, 60) == u"1" ? QStringLiteral("ORDENANTE") : QStringLiteral("BENEFICIARIO");
            break;
        }
        case 1:
            b.nombre = texto(r);
            break;
        case 2:
            b.domicilio = texto(r);
            break;
        case 3:
            b.plaza = texto(r);
            break;
        case 4:
            b.provincia = texto(r);
            break;
        case 6:
            b.nif = posiciones(r, 30, 47).trimmed();
            b.codigo = posiciones(r, 48, 65).trimmed();
            // A transfer enters the list only at its seventh record, and the fresh `b` keeps its
            // fields out of the next one.
            c.beneficiarios.push_back(b);
            b = {};
            break;
        default: // the concept is not shown
            break;
        }
    }
    const QString totales = registro(fichero, registros);
    c.suma = posiciones(totales, 30, 41);
    c.transferencias = posiciones(totales, 42, 49).trimmed();
    c.registros = posiciones(totales, 50, 59);
    return c;
}

} // namespace relavo
