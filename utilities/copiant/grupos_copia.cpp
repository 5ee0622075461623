#include "utilities/copiant/grupos_copia.h"

#include "platform/files/path_lookup.h"
#include "platform/files/safe_names.h"

#include <QFileInfo>

namespace copiant {
namespace {

bool existe(const QString& carpeta, const QString& nombre) {
    return QFileInfo(files::findPath(carpeta + nombre)).isFile();
}

GrupoCopia trobany(const char* anio) {
    const QString yy = QString::fromLatin1(anio).right(2);
    return {QStringLiteral("Trobany"),
            QStringLiteral("Trobany ") + QString::fromLatin1(anio),
            {QStringLiteral("TRB%1BAK.ARJ").arg(yy), {QStringLiteral("TRIBEL%1.MDB").arg(yy)}},
            {QStringLiteral("TRIBEL%1.MDB").arg(yy)},
            {}};
}

} // namespace

const std::vector<GrupoCopia>& GruposCopia() {
    static const std::vector<GrupoCopia> grupos = [] {
        std::vector<GrupoCopia> g;
        g.push_back({QStringLiteral("Datos Comunes"),
                     QStringLiteral("Fichero de Empresas."),
                     {QStringLiteral("EMPREBAK.ARJ"), {QStringLiteral("EMPRESAS.MDB")}},
                     {},
                     {},
                     true});
        for (const char* anio : {"1996", "1997", "1998", "1999", "2000", "2001"}) g.push_back(trobany(anio));
        g.push_back({QStringLiteral("Fenrok Zint y Milvado Servicios."),
                     QStringLiteral("Fenrok Zint y Milvado Sercicios."),
                     {QStringLiteral("ZINTWBAK.ARJ"), {QStringLiteral("E*.MDB")}},
                     {},
                     {QStringLiteral("BELMIT.EXE"), QStringLiteral("QUARNE.EXE")}});
        g.push_back({QStringLiteral("Pellindo Dastro y Pellindo Orvik"),
                     QStringLiteral("Pellindo Dastro y Pellindo Orvik"),
                     {QStringLiteral("NOMINBAK.ARJ"),
                      {QStringLiteral("N*.MDB"), QStringLiteral("DOC*.MDB"), QStringLiteral("PAR*.DAT")}},
                     {},
                     {QStringLiteral("VORSK.EXE"), QStringLiteral("TOVEL.EXE")}});
        return g;
    }();
    return grupos;
}

bool GrupoDisponible(const GrupoCopia& grupo, const QString& carpetaPrograma, const QString& carpetaDatos) {
    if (grupo.siempre) return true;
    for (const QString& fichero : grupo.enDatos)
        if (existe(carpetaDatos, fichero)) return true;
    for (const QString& programa : grupo.programas)
        if (existe(carpetaPrograma, programa) ||
            existe(carpetaPrograma, QFileInfo(programa).completeBaseName()))
            return true;
    return false;
}

std::vector<Copia> CopiasEmpresa(const QString& codigo, const QString& anio) {
    const auto copia = [&](const QString& letra, const QString& primero, const QString& segundo) {
        Copia c{letra + codigo + anio + QStringLiteral(".ARJ"), {primero, segundo}, Orden::AnadeEmpresa};
        for (const QString& nombre : QStringList{c.archivo} + c.mascaras)
            files::plainNameIn(QString(), nombre);
        return c;
    };
    return {copia(QStringLiteral("E"), u'E' + codigo + QStringLiteral("GE.MDB"),
                  u'E' + codigo + anio + QStringLiteral(".MDB")),
            copia(QStringLiteral("D"), QStringLiteral("DOC") + codigo + QStringLiteral(".MDB"),
                  QStringLiteral("PAR") + codigo + QStringLiteral(".DAT")),
            copia(QStringLiteral("N"), QStringLiteral("NOM") + codigo + QStringLiteral(".MDB"),
                  u'N' + codigo + anio + QStringLiteral(".MDB"))};
}

} // namespace copiant
