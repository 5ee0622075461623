/*
 * Builds the table of backup groups and the archives of a single company, and reads a drive folder
 * to tell which of them lie there. The fixed table is the base: the overload that takes folders
 * copies it, inserts further tax-forms years and dates the groups found on the drive, while
 * CopiaEsperada consults the table itself. Company archives go another way: CopiasEmpresa names
 * the three to make, and CopiasDeEmpresas finds those already made by parsing their names. The
 * group lookups append file names straight to the folders, so these must end in "/".
 */
#include "utilities/copiant/grupos_copia.h"

#include "utilities/copiant/copias_ajenas.h"

#include "platform/files/path_lookup.h"
#include "platform/files/safe_names.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

namespace copiant {
namespace {

// Only a regular file counts, so a folder of that name does not enable a group.
bool existe(const QString& carpeta, const QString& nombre) {
    return QFileInfo(files::findPath(carpeta + nombre)).isFile();
}

// The tax-forms database of a year, and its group.
QString tribel(int anio) {
    return QStringLiteral("TRIBEL%1.MDB").arg(anio % 100, 2, 10, QLatin1Char('0'));
}
constexpr int PrimerAnio = 1996, UltimoDeLaTabla = 2001;
// The century of a year written with two digits in a file name: the databases begin in 1996.
constexpr int SigloAnterior = 90;

// Two digits from 90 up fall in the 1900s and the rest in the 2000s: 96 gives 1996, 02 gives 2002,
// 89 gives 2089. Comparing and sorting need the full year, since as two digits 02 would come
// before 96.
int anioCompleto(int yy) {
    return yy < SigloAnterior ? 2000 + yy : 1900 + yy;
}

// The frame of the tax-forms years.
const QString MarcoAnios = QStringLiteral("Trobany");

// Serves the table's years and those found later, so both are named alike: 2002 with casilla 9
// gives the title "Trobany 2002", the archive TRB02BAK.ARJ and the one file TRIBEL02.MDB. With no
// programs and `siempre` false, GrupoDisponible accepts such a group only while its database is in
// the data folder.
GrupoCopia trobany(int anio, int casilla) {
    const QString yy = QStringLiteral("%1").arg(anio % 100, 2, 10, QLatin1Char('0'));
    return {MarcoAnios,
            QStringLiteral("Trobany ") + QString::number(anio),
            {QStringLiteral("TRB%1BAK.ARJ").arg(yy), {tribel(anio)}},
            {tribel(anio)},
            {},
            false,
            casilla,
            {}};
}

} // namespace

// Built at the first call and shared by reference from then on. The overload below sets enUnidad
// on copies, so the table never carries the state of a drive.
const std::vector<GrupoCopia>& GruposCopia() {
    static const std::vector<GrupoCopia> grupos = [] {
        std::vector<GrupoCopia> g;
        // The record files of the general settings beside the general database: the active company and
        // year, the general data, the filer of the diskettes, the electronic-filing keys, the shipped payslip
        // layouts as edited.
        g.push_back(
            {QStringLiteral("Datos Comunes"),
             QStringLiteral("Fichero de Empresas."),
             {QStringLiteral("EMPREBAK.ARJ"),
              {QStringLiteral("EMPRESAS.MDB"), QStringLiteral("NOMM0999.DAT"), QStringLiteral("IMPM0999.DAT"),
               QStringLiteral("IMPM1600.DAT"), QStringLiteral("NOM00997.DAT"),
               QStringLiteral("NominaFac.DAT"), QStringLiteral("Parametrizacion.DAT")}},
             {},
             {},
             true,
             0,
             {}});
        // 1996 to 2001 take casillas 1 to 6, between the general group's 0 and the fixed 7 and 8
        // that follow; a longer range would collide with those.
        for (int anio = PrimerAnio; anio <= UltimoDeLaTabla; ++anio)
            g.push_back(trobany(anio, anio - PrimerAnio + 1));
        g.push_back({QStringLiteral("Fenrok Zint y Milvado Servicios."),
                     QStringLiteral("Fenrok Zint y Milvado Sercicios."),
                     {QStringLiteral("ZINTWBAK.ARJ"), {QStringLiteral("E*.MDB")}},
                     {},
                     {QStringLiteral("BELMIT.EXE"), QStringLiteral("QUARNE.EXE")},
                     false,
                     7,
                     {}});
        // The invoice-style payslip layouts ("FAC" + code) beside the others.
        g.push_back({QStringLiteral("Pellindo Dastro y Pellindo Orvik"),
                     QStringLiteral("Pellindo Dastro y Pellindo Orvik"),
                     {QStringLiteral("NOMINBAK.ARJ"),
                      {QStringLiteral("N*.MDB"), QStringLiteral("DOC*.MDB"), QStringLiteral("PAR*.DAT"),
                       QStringLiteral("FAC*.DAT")}},
                     {},
                     {QStringLiteral("VORSK.EXE"), QStringLiteral("TOVEL.EXE")},
                     false,
                     8,
                     {}});
        return g;
    }();
    return grupos;
}

std::vector<GrupoCopia> GruposCopia(const QString& carpetaDatos, const QString& carpetaUnidad) {
    // The years beyond the table's, once each, in order: from the databases of the data folder and from the
    // archives of the drive folder, the two digits at `en` in their names.
    std::set<int> anios;
    const auto anade = [&](const QStringList& ficheros, int en) {
        for (const QString& fichero : ficheros) {
            bool cifras = false;
            const int anio = anioCompleto(fichero.mid(en, 2).toInt(&cifras));
            // The masks leave two characters at `en`, which may be no digits. toInt alone would
            // take "-5" and yield 1995, so the first character is tested too. A year found both as
            // database and as archive enters the set once.
            if (cifras && (anio < PrimerAnio || anio > UltimoDeLaTabla) && fichero.at(en).isDigit())
                anios.insert(anio);
        }
    };
    // The offsets are the lengths of the prefixes: 6 for TRIBEL02.MDB, 3 for TRB02BAK.ARJ.
    anade(files::filesMatching(carpetaDatos, {QStringLiteral("TRIBEL??.MDB")}), 6);
    if (!carpetaUnidad.isEmpty()) {
        QStringList copias = files::filesMatching(carpetaUnidad, {QStringLiteral("TRB??BAK.ARJ")});
        // Filtered before the names are read, so an archive that CopiaDeLaUnidad refuses adds no
        // year.
        copias.removeIf([&](const QString& copia) { return !CopiaDeLaUnidad(carpetaUnidad + copia); });
        anade(copias, 3);
    }
    std::vector<GrupoCopia> grupos;
    int casilla = int(GruposCopia().size());
    auto siguiente = anios.begin();
    for (const GrupoCopia& g : GruposCopia()) {
        // Years before the table's come before its first year, later ones after its last.
        const bool trasTabla = g.copia.archivo == QLatin1String("ZINTWBAK.ARJ");
        const bool anteTabla = g.copia.archivo == QLatin1String("TRB96BAK.ARJ");
        // The set is in year order and holds no year of the table, so one iterator serves both
        // places. With 1995 and 2002 found, 1995 goes in before TRB96BAK.ARJ with casilla 9, and
        // 2002 before ZINTWBAK.ARJ with casilla 10. Both archive names must stay as the table has
        // them, or the years placed by them would be left out.
        while (siguiente != anios.end() &&
               ((anteTabla && *siguiente < PrimerAnio) || (trasTabla && *siguiente > UltimoDeLaTabla)))
            grupos.push_back(trobany(*siguiente++, casilla++));
        grupos.push_back(g);
    }
    if (carpetaUnidad.isEmpty()) return grupos;
    for (GrupoCopia& g : grupos) {
        const QFileInfo archivo(files::findPath(carpetaUnidad + g.copia.archivo));
        // enUnidad stays invalid for an archive that is absent or refused, which RotuloGrupo reads
        // as not on the drive.
        if (archivo.isFile() && CopiaDeLaUnidad(archivo.filePath())) g.enUnidad = archivo.lastModified();
    }
    return grupos;
}

bool EsGrupoDeAnio(const GrupoCopia& grupo) {
    // The frame's caption is the mark of a year's group, so no other kind of group may carry it.
    return grupo.marco == MarcoAnios;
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

bool CopiaEsperada(const Copia& copia, const QString& carpetaPrograma, const QString& carpetaDatos) {
    if (!files::filesMatching(carpetaDatos, copia.mascaras).isEmpty()) return true;
    for (const GrupoCopia& g : GruposCopia()) {
        // A company archive has no group of its own name, so its masks are matched as file names
        // against the group's: E00001GE.MDB fits E*.MDB, and that group's programs then decide.
        // TRB02BAK.ARJ, of a year outside the table, fits no group here and depends on the data
        // folder alone.
        const bool suya =
            g.copia.archivo.compare(copia.archivo, Qt::CaseInsensitive) == 0 ||
            std::any_of(copia.mascaras.begin(), copia.mascaras.end(),
                        [&](const QString& mascara) { return QDir::match(g.copia.mascaras, mascara); });
        if (suya && GrupoDisponible(g, carpetaPrograma, carpetaDatos)) return true;
    }
    return false;
}

QString RotuloGrupo(const GrupoCopia& grupo) {
    if (!grupo.enUnidad.isValid()) return grupo.titulo;
    return grupo.titulo + QStringLiteral(" (%1)").arg(grupo.enUnidad.toString(QStringLiteral("dd/MM/yyyy")));
}

std::vector<Copia> CopiasEmpresa(const QString& codigo, const QString& anio) {
    const auto copia = [&](const QString& letra, const QString& primero, const QString& segundo) {
        Copia c{letra + codigo + anio + QStringLiteral(".ARJ"), {primero, segundo}, Orden::AnadeEmpresa};
        // Called for its check alone: the archive and both files must be plain names, or it raises
        // before any Copia is returned.
        for (const QString& nombre : QStringList{c.archivo} + c.mascaras)
            files::plainNameIn(QString(), nombre);
        return c;
    };
    const QStringList delAnio = FicherosDelAnio(codigo, anio);
    // Code 00001 and year 02 give E0000102.ARJ with E00001GE.MDB and E0000102.MDB, D0000102.ARJ
    // with DOC00001.MDB and PAR00001.DAT, and N0000102.ARJ with NOM00001.MDB and N0000102.MDB.
    // `delAnio` is read by position, so the order in FicherosDelAnio matters.
    return {copia(QStringLiteral("E"), u'E' + codigo + QStringLiteral("GE.MDB"), delAnio[0]),
            copia(QStringLiteral("D"), QStringLiteral("DOC") + codigo + QStringLiteral(".MDB"),
                  QStringLiteral("PAR") + codigo + QStringLiteral(".DAT")),
            copia(QStringLiteral("N"), QStringLiteral("NOM") + codigo + QStringLiteral(".MDB"), delAnio[1])};
}

std::vector<CopiasDeEmpresa> CopiasDeEmpresas(const QString& carpetaUnidad) {
    // The anchors and digit counts keep out group archives such as EMPREBAK.ARJ, which begin with
    // one of these letters too.
    static const QRegularExpression nombre(QStringLiteral("^[EDN](\\d{5})(\\d{2})\\.ARJ$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Ranks E, D, N as 0, 1, 2, where the folder's name order would put D before E. Without
    // toUpper a lower-case name, which the pattern accepts, would rank as -1.
    const auto orden = [](const std::pair<QString, QDateTime>& archivo) {
        return QStringLiteral("EDN").indexOf(QFileInfo(archivo.first).fileName().at(0).toUpper());
    };
    // By code and year in full.
    std::map<std::pair<QString, int>, CopiasDeEmpresa> halladas;
    for (const QFileInfo& archivo : QDir(carpetaUnidad).entryInfoList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch partes = nombre.match(archivo.fileName());
        if (!partes.hasMatch() || !CopiaDeLaUnidad(archivo.filePath())) continue;
        // The first archive of a company and year creates the entry and later ones join it. The
        // full year in the key puts 96 before 02, while `anio` keeps the two digits that
        // CopiasEmpresa works with.
        CopiasDeEmpresa& empresa = halladas[{partes.captured(1), anioCompleto(partes.captured(2).toInt())}];
        empresa.codigo = partes.captured(1);
        empresa.anio = partes.captured(2);
        empresa.archivos.emplace_back(archivo.filePath(), archivo.lastModified());
    }
    std::vector<CopiasDeEmpresa> copias;
    for (auto& [clave, empresa] : halladas) {
        std::sort(empresa.archivos.begin(), empresa.archivos.end(),
                  [&](const auto& a, const auto& b) { return orden(a) < orden(b); });
        copias.push_back(std::move(empresa));
    }
    return copias;
}

QStringList FicherosDelAnio(const QString& codigo, const QString& anio) {
    return {u'E' + codigo + anio + QStringLiteral(".MDB"), u'N' + codigo + anio + QStringLiteral(".MDB")};
}

} // namespace copiant
