// Two users of one office, each working with the mask 077, back up and restore through the backup window,
// and what stops or spoils their steps on the way (a kill, a note cut short, a file changed, another
// account's file put among theirs) never gives back the files of two backups as one, nor places what a step
// did not make: each is told, naming which file is whose.
#include "utilities/copiant/archivador.h"
#include "utilities/copiant/backup.h"
#include "utilities/copiant/tests/carpetas_copia.h"
#include "utilities/copiant/tests/dos_cuentas.h"

#include "platform/dao/dao.h"
#include "platform/files/file_steps.h"
#include "platform/files/folder_lock.h"
#include "platform/files/step_note.h"
#include "platform/forms/buttons.h"
#include "platform/forms/message_box.h"
#include "platform/forms/scripted_messages.h"
#include "platform/system/program_commands.h"
#include "store/schema/database_opening.h"
#include "testkit/window_actions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Ficheros = QMap<QString, QByteArray>;
using copiant::Backup;

// The databases of the data folder's four groups: the general one, a tax-forms year, the sibling products'
// and the payroll's.
const QStringList Bases{"EMPRESAS.MDB", "TRIBEL02.MDB", "E0000702.MDB", "NOM00007.MDB", "N0000702.MDB"};

// A run of the program stopped as a kill stops it: from the `hasta`-th change of name under a folder
// (counted from the one whose path holds `desde`, when given), no file step is taken there.
struct Parada {
    QByteArray carpeta;
    QByteArray desde;
    int hasta = 0;
    int renombres = 0;
};
Parada parada;

bool vigila(files::FileStep paso, const char* ruta) {
    const QByteArray camino(ruta);
    if (!camino.startsWith(parada.carpeta)) return true;
    if (paso == files::FileStep::Rename &&
        (parada.renombres > 0 || parada.desde.isEmpty() || camino.contains(parada.desde)))
        ++parada.renombres;
    return parada.hasta == 0 || parada.renombres < parada.hasta;
}

// `trabajo` with the program stopped so (never, for `hasta` 0); the changes of name it counted.
int paraEn(const QString& carpeta, int hasta, const std::function<void()>& trabajo,
           const QByteArray& desde = {}) {
    parada = {QFile::encodeName(carpeta), desde, hasta, 0};
    files::setFileStepWatcher(vigila);
    trabajo();
    files::setFileStepWatcher(nullptr);
    return parada.renombres;
}

// The names a sentence lists after `tras`, separated by commas, up to its first ";" or ". "; none when it
// does not say `tras`.
std::set<QString> listados(const QString& texto, const QString& tras) {
    const qsizetype desde = texto.indexOf(tras);
    if (desde < 0) return {};
    const QString resto = texto.mid(desde + tras.size());
    static const QRegularExpression fin(QStringLiteral(";|\\. |\\.$"));
    const qsizetype hasta = resto.indexOf(fin);
    std::set<QString> nombres;
    for (const QString& nombre : resto.left(hasta).split(QStringLiteral(", ")))
        nombres.insert(nombre.trimmed());
    return nombres;
}

std::set<QString> nombresDe(const Ficheros& ficheros) {
    std::set<QString> nombres;
    for (const QString& nombre : ficheros.keys())
        if (ficheros[nombre] != "<carpeta>") nombres.insert(nombre);
    return nombres;
}

class UnaCopia : public DosCuentas {
protected:
    void SetUp() override {
        DosCuentas::SetUp();
        if (IsSkipped()) return;
        carpetas.carpeta.writeFile("BELMIT.EXE", "programa");
    }

    // The data folder filled from `semilla` by the user in use: the general settings and the databases.
    Ficheros llena(char semilla) {
        unidadA();
        for (const QString& base : Bases) CarpetasCopia::base(carpetas.datos() + base, semilla);
        cierra();
        return datos();
    }
    // The data folder's files, folders and what this test sets aside left out.
    Ficheros datos() const {
        Ficheros todo = CarpetasCopia::contenido(carpetas.datos());
        todo.removeIf([](const auto& f) { return f.value() == "<carpeta>" || f.key().startsWith(u'.'); });
        return todo;
    }
    // The drive's archives, its work folder and notes left out.
    Ficheros copias() const {
        Ficheros todo = CarpetasCopia::contenido(carpetas.unidad());
        todo.removeIf([](const auto& f) { return !f.key().endsWith(QLatin1String(".ARJ")); });
        return todo;
    }
    // The engine lets the data folder's databases go, as the program does when it ends.
    void cierra() {
        for (const QString& base : Bases) dao::DBEngine::Workspaces(0).CloseFile(carpetas.datos() + base);
        dao::DBEngine::Workspaces(0).CloseFile(carpetas.datos() + "TRIBEL01.MDB");
    }
    QStringList usa(const char* boton, const std::vector<int>& respuestas = {}) {
        const QStringList dichos = ventana(boton, respuestas);
        cierra();
        return dichos;
    }
    // The window opened and closed; what it told as it opened.
    QStringList abreYCierra() {
        forms::ScriptedMessages mensajes;
        {
            Backup backup;
            backup.Show();
        }
        cierra();
        return mensajes.prompts();
    }
    // What the superuser does, between the users' steps.
    void comoAdministrador(const std::function<void()>& paso) {
        const std::optional<uid_t> era = usuarioEnUso;
        usuario.reset();
        paso();
        if (era) usuario.emplace(*era, kOficina);
    }
    void comoUsuario(uid_t uid) {
        como(uid);
        usuarioEnUso = uid;
    }
    // The drive folder made anew, of the office's group and this mode.
    void unidadNueva(mode_t modo, gid_t grupo = kOficina) {
        comoAdministrador([&] {
            QDir(carpetas.unidad()).removeRecursively();
            QDir().mkpath(carpetas.unidad());
            ASSERT_EQ(::chown(QFile::encodeName(carpetas.unidad()).constData(), 0, grupo), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(carpetas.unidad()).constData(), modo), 0);
        });
    }
    // The drive folder kept as it is under `nombre`, to be put back as it was.
    void guardaUnidad(const QString& nombre) {
        comoAdministrador([&] {
            ASSERT_EQ(QProcess::execute("cp", {"-a", carpetas.unidad(), carpetas.programa() + nombre}), 0);
        });
    }
    void recuperaUnidad(const QString& nombre) {
        comoAdministrador([&] {
            QDir(carpetas.unidad()).removeRecursively();
            ASSERT_EQ(QProcess::execute("cp", {"-a", carpetas.programa() + nombre, carpetas.unidad()}), 0);
        });
    }
    // The data folder emptied by the user in use, as a disk lost.
    void vaciaDatos() {
        for (const QFileInfo& f :
             QDir(carpetas.datos()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (f.fileName() == files::FolderLock::FileName) continue;
            if (f.isDir() && !f.isSymLink())
                QDir(f.filePath()).removeRecursively();
            else
                QFile::remove(f.filePath());
        }
    }
    // A command as the account `uid` of the office's group, with its mask 007, as its programs would run it.
    void ejecutaComo(uid_t uid, const QString& orden) {
        comoAdministrador([&] {
            ASSERT_EQ(QProcess::execute("setpriv", {QStringLiteral("--reuid=%1").arg(uid),
                                                    QStringLiteral("--regid=%1").arg(kOficina),
                                                    "--clear-groups", "sh", "-c", "umask 007; " + orden}),
                      0)
                << orden.toStdString();
        });
    }

    std::optional<uid_t> usuarioEnUso;
};

// While it lives no one may write the drive folder nor what it holds, as on a disk protected against
// writing: their write bits taken, given back afterwards. Made and ended by the superuser.
class UnidadSoloLectura {
public:
    explicit UnidadSoloLectura(const QString& carpeta) {
        QStringList rutas{carpeta};
        for (QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            rutas << it.next();
        for (const QString& ruta : rutas) {
            struct stat info {};
            if (::lstat(QFile::encodeName(ruta).constData(), &info) != 0 || S_ISLNK(info.st_mode)) continue;
            modos_.emplace_back(QFile::encodeName(ruta), info.st_mode & 07777);
            ::chmod(QFile::encodeName(ruta).constData(), info.st_mode & 07555);
        }
    }
    ~UnidadSoloLectura() {
        for (const auto& [ruta, modo] : modos_) ::chmod(ruta.constData(), modo);
    }
    UnidadSoloLectura(const UnidadSoloLectura&) = delete;
    UnidadSoloLectura& operator=(const UnidadSoloLectura&) = delete;

private:
    std::vector<std::pair<QByteArray, mode_t>> modos_;
};

// A backup killed at a drawn change of name on a drive open to all (the issue's: its third, its note and one
// archive placed), then one of its archives, waiting or placed, changed by the other account of the office
// (or by a fault of the disk); the data folder then lost, and the drive opened by the first, writable or
// protected against writing. Once the backup had begun to place its archives, the drive's are of two
// backups: the opening says which is whose and what waits, the waiting archives stay, and no restore is
// made from the drive until a backup there sets them aside. Otherwise a restore gives back one backup whole.
TEST_F(UnaCopia, ABackupCutShortAndChangedOnTheDriveIsNeverRestoredHalfOfOneAndHalfOfAnother) {
    const QString unidad = carpetas.unidad();
    unidadNueva(01777);
    comoUsuario(kUna);
    llena('a');
    usa("Back");
    guardaUnidad("deA");
    llena('b');
    const int renombres = paraEn(unidad, 0, [&] { usa("Back"); });
    ASSERT_GE(renombres, 5);
    struct Caso {
        int parada;
        int cambiada;
        bool soloLectura;
    };
    std::vector<Caso> casos{{3, 1, false}, {3, 0, true}};
    std::mt19937 azar(20260201);
    for (int i = 0; i < 4; ++i)
        casos.push_back({std::uniform_int_distribution<int>(1, renombres + 1)(azar),
                         std::uniform_int_distribution<int>(0, 3)(azar),
                         std::bernoulli_distribution(0.5)(azar)});
    int aMedias = 0, enteras = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "parada " << c.parada << ", cambiada " << c.cambiada
                                        << (c.soloLectura ? ", solo lectura" : ""));
        recuperaUnidad("deA");
        comoUsuario(kUna);
        const Ficheros a = llena('a');
        const Ficheros deA = copias();
        const Ficheros b = llena('b');
        paraEn(unidad, c.parada, [&] { usa("Back"); });
        // What the stopped backup left: its archives put in place and those still waiting.
        QStringList suyas;
        for (const QString& nombre : copias().keys())
            if (copias()[nombre] != deA[nombre]) suyas << unidad + nombre;
        const QStringList puestas = suyas;
        for (const QString& nombre : QDir(unidad + ".NUEVOS").entryList(QDir::Files))
            suyas << unidad + ".NUEVOS/" + nombre;
        QString cambiada;
        if (!suyas.isEmpty()) {
            cambiada = suyas[c.cambiada % suyas.size()];
            ejecutaComo(kOtra, "printf x >> '" + cambiada + "'");
        }
        const bool anotada = files::nameTaken(unidad + ".NUEVOS.COLOCA");
        const bool empezada = anotada && !puestas.isEmpty();
        const Ficheros dejado = CarpetasCopia::contenido(unidad);
        const Ficheros esperan = CarpetasCopia::contenido(unidad + ".NUEVOS");

        vaciaDatos();
        QStringList dichos;
        {
            std::optional<UnidadSoloLectura> soloLectura;
            if (c.soloLectura) comoAdministrador([&] { soloLectura.emplace(unidad); });
            // Whatever it says first, the user goes on.
            dichos = usa("Restore", std::vector<int>(6, forms::vbYes));
            comoAdministrador([&] { soloLectura.reset(); });
        }
        // One backup whole, or nothing and not told done.
        const Ficheros restaurado = datos();
        EXPECT_TRUE(restaurado == a || restaurado == b ||
                    (restaurado.isEmpty() && dichos.last() != Backup::EsperaDisquetera))
            << dichos.join(" | ").toStdString();
        if (empezada) {
            ++aMedias;
            const QStringList dosCopias = dichos.filter("son de dos copias de seguridad distintas");
            ASSERT_FALSE(dosCopias.isEmpty());
            const QString& dicho = dosCopias[0];
            // Each archive told as whose it is, the one changed marked.
            const auto marcada = [&](const QString& ruta) {
                const QString nombre = QFileInfo(ruta).fileName();
                return ruta == cambiada ? nombre + " (cambiada desde que se hizo)" : nombre;
            };
            std::set<QString> deLaParada, deLaAnterior, pendientes;
            for (const QString& ruta : puestas) deLaParada.insert(marcada(ruta));
            for (const QString& nombre : deA.keys())
                if (!puestas.contains(unidad + nombre)) deLaAnterior.insert(nombre);
            for (const QString& nombre : nombresDe(esperan))
                pendientes.insert(marcada(unidad + ".NUEVOS/" + nombre));
            EXPECT_EQ(listados(dicho, "de la que se detuvo, "), deLaParada) << dicho.toStdString();
            EXPECT_EQ(listados(dicho, "de una anterior, "), deLaAnterior) << dicho.toStdString();
            EXPECT_EQ(listados(dicho, ".NUEVOS: "), pendientes) << dicho.toStdString();
            EXPECT_TRUE(dichos.last().startsWith("70  " + dicho)) << dichos.last().toStdString();
            EXPECT_TRUE(restaurado.isEmpty());
            EXPECT_EQ(CarpetasCopia::contenido(unidad), dejado);
            EXPECT_EQ(CarpetasCopia::contenido(unidad + ".NUEVOS"), esperan);
            if (c.soloLectura) continue;
            // A backup there sets the stopped one aside, with what waited, and the drive is one backup's.
            const Ficheros nuevos = llena('c');
            const QStringList hecha = usa("Back");
            ASSERT_FALSE(hecha.filter(".NUEVOS.COLOCA.apartada").isEmpty())
                << hecha.join(" | ").toStdString();
            EXPECT_EQ(CarpetasCopia::contenido(unidad + ".NUEVOS.apartada"), esperan);
            vaciaDatos();
            EXPECT_EQ(usa("Restore").last(), Backup::EsperaDisquetera);
            EXPECT_EQ(datos(), nuevos);
        } else {
            ++enteras;
            EXPECT_EQ(dichos.filter("dos copias de seguridad distintas"), QStringList());
        }
    }
    EXPECT_GT(aMedias, 0);
    EXPECT_GT(enteras, 0);
}

// A restore of the one's killed at a drawn change of name once it had noted its files and put some in place,
// its note then cut short at a drawn byte or one byte of it changed (a fault of the disk); the other's
// payroll start, or the other's backup window, comes next. The note is set aside, nothing of it done, and
// what it had still to place is kept aside with it; the data folder holds the backup's files and the later
// ones, and what is told names every file of the backup's among them, or says that its note cannot tell
// them all; a note that still reads to a file that waited tells them all.
TEST_F(UnaCopia, ARestoreStoppedHalfPlacedWhoseNoteIsSpoiltSaysWhichFileIsWhose) {
    const QString carpeta = carpetas.datos();
    comoUsuario(kUna);
    const Ficheros copiados = llena('a');
    usa("Back");
    llena('b');
    // The changes of name of a whole restore in the data folder, from its note's: the note's, then a file's
    // each.
    const QByteArray deLaNota = ".NUEVOS.COLOCA.";
    const int renombres = paraEn(
        carpeta, 0, [&] { usa("Restore"); }, deLaNota);
    ASSERT_GE(renombres, 4);
    struct Caso {
        int parada; // the change of name stopped: the note's is the first
        bool corta; // cut short, or one byte changed
        int byte;   // drawn where the note's bytes are known
        bool arranque;
    };
    std::vector<Caso> casos{{3, true, -1, true}, {3, false, -1, false}};
    std::mt19937 azar(20260202);
    for (int i = 0; i < 5; ++i)
        casos.push_back({std::uniform_int_distribution<int>(3, renombres)(azar),
                         std::bernoulli_distribution(0.6)(azar), -1, std::bernoulli_distribution(0.5)(azar)});
    int todos = 0, noTodos = 0;
    for (Caso c : casos) {
        comoUsuario(kUna);
        comoAdministrador([&] {
            for (const QString& apartado :
                 QDir(carpeta).entryList({"*.apartada*"}, QDir::AllEntries | QDir::Hidden))
                QProcess::execute("rm", {"-rf", carpeta + apartado});
        });
        const Ficheros antes = llena('b');
        paraEn(
            carpeta, c.parada, [&] { usa("Restore"); }, deLaNota);
        ASSERT_TRUE(files::nameTaken(carpeta + ".NUEVOS.COLOCA"));
        const QByteArray nota = carpetas.carpeta.readFile("DATOS/.NUEVOS.COLOCA");
        const Ficheros esperan = CarpetasCopia::contenido(carpeta + ".NUEVOS");
        ASSERT_FALSE(esperan.isEmpty());
        c.byte = std::uniform_int_distribution<int>(1, int(nota.size()) - 1)(azar);
        SCOPED_TRACE(testing::Message()
                     << "parada " << c.parada << (c.corta ? ", cortada en " : ", cambiada en ") << c.byte
                     << (c.arranque ? ", arranque" : ", ventana"));
        QByteArray estropeada = nota;
        if (c.corta)
            estropeada.truncate(c.byte);
        else
            estropeada[c.byte] = char(estropeada[c.byte] ^ 0x20);
        CarpetasCopia::escribe(carpeta, {{".NUEVOS.COLOCA", estropeada}});
        // The files the restore had put in place: those of the note's lines before the stop.
        std::set<QString> puestos;
        const QList<QByteArray> lineas = nota.split('\n');
        for (int i = 1; i < c.parada - 1; ++i)
            puestos.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(lineas[i].split(' ')[1])));
        // Where the line of the first file that waited ends.
        const qsizetype finDeLaQueEspera = [&] {
            qsizetype fin = -1;
            for (int i = 0; i < c.parada - 1; ++i) fin = nota.indexOf('\n', fin + 1);
            return fin;
        }();

        comoUsuario(kOtra);
        const QString dicho = c.arranque ? schema::SaneaCarpetaDatos(carpeta) : abreYCierra().join(u'\n');
        EXPECT_TRUE(dicho.contains("no se ha hecho nada de lo que indica")) << dicho.toStdString();
        EXPECT_TRUE(
            dicho.contains("Una restauración de copias de seguridad que se detuvo a medias no se puede "
                           "terminar ni deshacer"))
            << dicho.toStdString();
        // What waited, kept aside whole.
        EXPECT_FALSE(files::nameTaken(carpeta + ".NUEVOS"));
        EXPECT_EQ(CarpetasCopia::contenido(carpeta + ".NUEVOS.apartada"), esperan);
        // Every file of the backup's in the data folder told as such, unless the note says it cannot.
        const std::set<QString> dichos = listados(dicho, "ya había puesto en " + carpeta.chopped(1) + ' ');
        const bool noLoDice = dicho.contains("su nota no dice qué otros ficheros había puesto ya");
        const Ficheros ahora = datos();
        for (auto it = ahora.begin(); it != ahora.end(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            EXPECT_TRUE(it.value() == antes.value(it.key()) || it.value() == copiados.value(it.key()));
            if (dichos.count(it.key())) {
                EXPECT_EQ(it.value(), copiados.value(it.key()));
            }
            if (it.value() != antes.value(it.key())) {
                EXPECT_TRUE(dichos.count(it.key()) || noLoDice);
            }
        }
        // A note cut after the line of a file that waited tells every one placed.
        if (c.corta && c.byte > finDeLaQueEspera) {
            EXPECT_FALSE(noLoDice) << dicho.toStdString();
            EXPECT_EQ(dichos, puestos) << dicho.toStdString();
        }
        ++(noLoDice ? noTodos : todos);
    }
    EXPECT_GT(todos, 0);
    EXPECT_GT(noTodos, 0);
}

// While the one's archiver runs, the other account of the office puts a file of its own at the name of a file
// the step makes (an archive of a backup, a database a restore extracts), or there links a file that was
// there before, or replaces an archive made before with its own copy of an older one: the step is refused
// naming that file and whose it is, and nothing is placed, on the drive or in the data folder.
TEST_F(UnaCopia, AFileAnotherAccountPutsAtTheNameOfAMadeOneIsNeverPlaced) {
    const QString unidad = carpetas.unidad(), datos = carpetas.datos();
    comoUsuario(kUna);
    llena('a');
    usa("Back");
    guardaUnidad("deA");
    const QString otra = carpetas.programa() + "OTRA/NOM00012.MDB";
    comoAdministrador([&] {
        CarpetasCopia::base(otra, 'z');
        ::chmod(QFile::encodeName(carpetas.programa() + "OTRA").constData(), 0755);
        ::chmod(QFile::encodeName(otra).constData(), 0644);
    });
    const QStringList archivos{"EMPREBAK.ARJ", "TRB02BAK.ARJ", "ZINTWBAK.ARJ", "NOMINBAK.ARJ"};
    const QString suya = QStringLiteral("es del usuario %1").arg(kOtra);
    const QString otroNombre = "es otro nombre de un fichero que ya había";
    // What the other account does right after the archiver's command `orden` on the archive `archivo`: a
    // shell command given the archive's path ($1) and the archiver's folder ($2), with the name it touches.
    struct Caso {
        const char* que;
        const char* orden;
        std::function<QString(const QString& objetivo)> hace;
        QStringList objetivos;
        QString por;
        bool enUnidad;
        bool alColocar;
    };
    const Caso casos[] = {
        {"its own copy of an older archive at an archive's name, once tested", "T",
         [&](const QString&) { return "cp '" + unidad + "EMPREBAK.ARJ' \"$1.x\" && mv -f \"$1.x\" \"$1\""; },
         archivos, suya, true, false},
        {"a link to an older archive at an archive's name, once tested", "T",
         [&](const QString&) { return "ln -f '" + unidad + "EMPREBAK.ARJ' \"$1\""; }, archivos, otroNombre,
         true, false},
        {"its own copy of an older archive in place of an archive made before", "a",
         [&](const QString& objetivo) {
             return "cd \"$(dirname \"$1\")\" && cp '" + unidad + "EMPREBAK.ARJ' " + objetivo +
                    ".x && mv -f " + objetivo + ".x " + objetivo;
         },
         archivos.mid(0, 3), suya, true, true},
        {"an older archive of the one's moved in place of an archive made before", "a",
         [&](const QString& objetivo) {
             return "mv -f '" + unidad + "EMPREBAK.ARJ' \"$(dirname \"$1\")/" + objetivo + '"';
         },
         archivos.mid(1, 2), QString(), true, true},
        {"another company's database of its own at an extracted database's name",
         "E",
         [&](const QString& objetivo) {
             return "cp '" + otra + "' \"$2/" + objetivo + ".x\" && mv -f \"$2/" + objetivo + ".x\" \"$2/" +
                    objetivo + '"';
         },
         {"NOM00007.MDB", "N0000702.MDB"},
         suya,
         false,
         false},
        {"a link to a database of the data folder at an extracted database's name",
         "E",
         [&](const QString& objetivo) { return "ln -f '" + datos + "N0000702.MDB' \"$2/" + objetivo + '"'; },
         {"NOM00007.MDB", "N0000702.MDB"},
         otroNombre,
         false,
         false},
    };
    std::mt19937 azar(20260203);
    for (const Caso& c : casos) {
        const QString objetivo =
            c.objetivos[std::uniform_int_distribution<qsizetype>(0, c.objetivos.size() - 1)(azar)];
        // The archive after whose command it acts: the one it touches, or the last of a backup.
        const QString archivo = c.enUnidad && !c.alColocar ? objetivo : QStringLiteral("NOMINBAK.ARJ");
        SCOPED_TRACE(std::string(c.que) + ": " + objetivo.toStdString());
        // A drive with the one's earlier backup, and later data.
        recuperaUnidad("deA");
        comoUsuario(kUna);
        llena('b');
        comoAdministrador([&] {
            const QString guion = carpetas.carpeta.writeFile(
                "archivador.sh",
                QStringLiteral(
                    "setpriv --reuid=%1 --regid=%2 --clear-groups arj \"$@\" || exit $?\n"
                    "if [ \"$1\" = %3 ] && [ \"$(basename \"$2\")\" = %4 ]; then\n"
                    "  setpriv --reuid=%5 --regid=%2 --clear-groups sh -c 'umask 007; %6' sh \"$2\" "
                    "\"$PWD\" || exit 9\n"
                    "fi\n")
                    .arg(kUna)
                    .arg(kOficina)
                    .arg(c.orden, archivo)
                    .arg(kOtra)
                    .arg(QString(c.hace(objetivo)).replace('\'', "'\\''"))
                    .toUtf8());
            ::chmod(QFile::encodeName(guion).constData(), 0755);
            sys::setProgramCommand(sys::Programa::Archivador, "sh " + guion);
            ::chmod(QFile::encodeName(carpetas.programa() + sys::kProgramsFile).constData(), 0644);
        });
        const Ficheros enLaUnidad = CarpetasCopia::contenido(unidad),
                       enDatos = CarpetasCopia::contenido(datos);
        const QStringList dichos = usa(c.enUnidad ? "Back" : "Restore", std::vector<int>(6, forms::vbYes));
        ASSERT_FALSE(dichos.isEmpty());
        const QString donde = c.enUnidad ? unidad + ".NUEVOS/" + objetivo : '/' + objetivo;
        const QString fin = c.alColocar ? " en " + unidad.chopped(1) + '.' : QStringLiteral(".");
        const QString por = c.por.isEmpty() ? QString() : " (" + c.por + ')';
        EXPECT_TRUE(dichos.last().startsWith("75  Error de acceso a ruta o archivo: ") &&
                    dichos.last().endsWith(donde + " no lo ha hecho esta operación" + por +
                                           ": no se ha colocado nada" + fin))
            << dichos.join(" | ").toStdString();
        // Nothing placed: the drive and the data folder hold what they held, but for what the other account
        // took away.
        for (const auto& [carpeta, antes] : {std::pair{unidad, enLaUnidad}, std::pair{datos, enDatos}}) {
            const Ficheros despues = CarpetasCopia::contenido(carpeta);
            for (auto it = despues.begin(); it != despues.end(); ++it)
                EXPECT_EQ(it.value(), antes.value(it.key())) << (carpeta + it.key()).toStdString();
            EXPECT_EQ(despues.size() + (c.por.isEmpty() && carpeta == unidad), antes.size());
        }
    }
}

// A drive open to all whose group is none of the office's users' (as a disk mounted for another group): what
// the one makes there keeps the one's own group with no bits for it, so that the other account of that group
// can neither write nor cut short any of it. The one restores its own archives; to the other they are
// another's, told by name, and never restored.
TEST_F(UnaCopia, InADriveOfAGroupNoneOfTheirsWhatOneMakesIsTheOnesAlone) {
    constexpr gid_t kAjeno = 40039;
    const QString unidad = carpetas.unidad();
    for (const mode_t modo : {mode_t(01777), mode_t(0777)}) {
        SCOPED_TRACE(modo);
        unidadNueva(modo, kAjeno);
        comoUsuario(kUna);
        const Ficheros a = llena('a');
        EXPECT_TRUE(usa("Back").first().startsWith("Copias de seguridad hechas:"));
        vaciaDatos();
        EXPECT_EQ(usa("Restore", std::vector<int>(4, forms::vbYes)).last(), Backup::EsperaDisquetera);
        EXPECT_EQ(datos(), a);
        QStringList hechos;
        for (QDirIterator it(unidad, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString ruta = it.next();
            hechos << ruta;
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(ruta).constData(), &info), 0);
            EXPECT_EQ(info.st_uid, kUna) << ruta.toStdString();
            EXPECT_EQ(info.st_gid, kOficina) << ruta.toStdString();
            EXPECT_EQ(info.st_mode & 077, 0u) << ruta.toStdString();
        }
        ASSERT_TRUE(hechos.contains(unidad + ".COPIAS.USO") && hechos.contains(unidad + "NOMINBAK.ARJ"));

        comoUsuario(kOtra);
        for (const QString& ruta : hechos) {
            const int fd = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            EXPECT_LT(fd, 0) << ruta.toStdString();
            if (fd >= 0) ::close(fd);
        }
        Ficheros enLaUnidad, despues;
        comoAdministrador([&] { enLaUnidad = CarpetasCopia::contenido(unidad); });
        const Ficheros b = llena('b');
        const QStringList dichos = usa("Restore", std::vector<int>(4, forms::vbYes));
        EXPECT_FALSE(dichos.filter(QStringLiteral("NOMINBAK.ARJ, del usuario %1").arg(kUna)).isEmpty())
            << dichos.join(" | ").toStdString();
        EXPECT_NE(dichos.last(), Backup::EsperaDisquetera);
        EXPECT_EQ(datos(), b);
        // Nor may the other back up there, told whose the drive's use is.
        EXPECT_TRUE(usa("Back").last().contains(QStringLiteral(".COPIAS.USO es del usuario %1").arg(kUna)));
        comoAdministrador([&] { despues = CarpetasCopia::contenido(unidad); });
        EXPECT_EQ(despues, enLaUnidad);
    }
}

// Archives that an account outside the office drops into its drive open to all, by the names of a tax-forms
// year's and of a company's: the window tells them by name and whose they are as it opens, offers none of
// them, and neither the groups' restore nor the company's restores them, whether the data folder has the
// files they would replace or not.
TEST_F(UnaCopia, AnArchiveAnAccountOutsideTheOfficeDroppedIsNeitherOfferedNorRestored) {
    const QString unidad = carpetas.unidad();
    unidadNueva(01777);
    comoUsuario(kUna);
    const Ficheros a = llena('a');
    usa("Back");
    const passwd* nadie = ::getpwnam("nobody");
    ASSERT_TRUE(nadie);
    comoAdministrador([&] {
        const QString suyos = carpetas.programa() + "AJENO/";
        for (const char* base : {"TRIBEL01.MDB", "NOM00007.MDB", "N0000701.MDB"})
            CarpetasCopia::base(suyos + base, 'z');
        const QStringList interruptores = copiant::InterruptoresArchivador();
        ASSERT_EQ(CarpetasCopia::arj(
                      QStringList{"a", unidad + "TRB01BAK.ARJ", "TRIBEL01.MDB"} + interruptores, suyos),
                  0);
        ASSERT_EQ(
            CarpetasCopia::arj(QStringList{"a", unidad + "N0000701.ARJ", "NOM00007.MDB", "N0000701.MDB"} +
                                   interruptores,
                               suyos),
            0);
        for (const char* ajena : {"TRB01BAK.ARJ", "N0000701.ARJ"}) {
            ASSERT_EQ(::chown(QFile::encodeName(unidad + ajena).constData(), nadie->pw_uid, nadie->pw_gid),
                      0);
            ASSERT_EQ(::chmod(QFile::encodeName(unidad + ajena).constData(), 0644), 0);
        }
    });
    const QString ajenas =
        QStringLiteral("No ha hecho ningún usuario de la carpeta %1 estas copias, que no se "
                       "ofrecen ni se restauran:\n  N0000701.ARJ, del usuario %2\n  "
                       "TRB01BAK.ARJ, del usuario %2")
            .arg(unidad.chopped(1), QString::fromLocal8Bit(nadie->pw_name));
    const struct {
        const char* que;
        bool anio;    // the data folder holds the year's database
        bool empresa; // the company's restore, else the groups'
    } casos[] = {{"the groups, without the year's database", false, false},
                 {"the groups, with the year's database", true, false},
                 {"the company", true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        comoUsuario(kUna);
        llena('a');
        QFile::remove(carpetas.datos() + "TRIBEL01.MDB");
        if (c.anio) CarpetasCopia::base(carpetas.datos() + "TRIBEL01.MDB", 'a');
        cierra();
        const Ficheros antes = datos();
        forms::ScriptedMessages mensajes;
        for (int i = 0; i < 6; ++i) mensajes.answer(forms::vbYes);
        {
            Backup backup;
            backup.Show();
            EXPECT_EQ(mensajes.prompts().value(0), ajenas);
            EXPECT_EQ(backup.control("Check1", 6).Enabled(), c.anio);
            if (c.empresa) {
                testkit::press(backup, "RestauraEmpresa");
                testkit::typeInto(backup, "Text1", 1, "7");
                testkit::pressKey(backup, Qt::Key_Return);
                testkit::typeInto(backup, "Text1", 2, "01");
                testkit::pressKey(backup, Qt::Key_Return);
            } else {
                for (int i : backup.indexes("Check1"))
                    if (backup.control("Check1", i).Enabled())
                        backup.get<forms::CheckBox>("Check1", i).SetValue(1);
                testkit::press(backup, "Restore");
            }
        }
        cierra();
        // Told again when its restore is asked for.
        const QString cual =
            QStringLiteral("%1, del usuario %2")
                .arg(c.empresa ? "N0000701.ARJ" : "TRB01BAK.ARJ", QString::fromLocal8Bit(nadie->pw_name));
        if (c.anio) {
            EXPECT_FALSE(mensajes.prompts().mid(1).filter(cual).isEmpty())
                << mensajes.prompts().join(" | ").toStdString();
        }
        EXPECT_EQ(datos(), antes);
        EXPECT_EQ(carpetas.carpeta.readFile("DATOS/NOM00007.MDB"), a.value("NOM00007.MDB"));
    }
}

} // namespace
