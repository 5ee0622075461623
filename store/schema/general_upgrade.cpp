#include "store/schema/general_upgrade.h"

#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "store/schema/database_opening.h"
#include "store/schema/missing_parts.h"
#include "store/schema/table_builder.h"
#include "store/schema/table_copy.h"
#include "store/schema/template_files.h"

#include "platform/dao/transaction.h"
#include "platform/files/folder_lock.h"
#include "platform/files/path_lookup.h"

#include <QDir>

#include <optional>

namespace schema {

namespace {

constexpr int kTableNotFound = 3011;
constexpr int kFileNotFound = 3024;

// Fields that the current layout of Man190 has and older tax-forms databases lack.
constexpr Campo kCamposMan190[] = {campos::Man190::campo96, campos::Man190::campo97, campos::Man190::campo98,
                                   campos::Man190::campo99, campos::Man190::campo100};

QString ficheroTributos(const store::Sesion& s) {
    return databaseFileName(DatabaseKind::TaxForms, QString(), s.AnioTrabajo);
}

void avisaVentana(const store::Sesion& s) {
    if (s.avisos) s.avisos->DoEvents();
}

bool tieneCampo(dao::TableDef& tabla, const Campo& campo) {
    return siExiste([&] { return std::optional(tabla.Fields()(QString::fromLatin1(campo.nombre))); })
        .has_value();
}

// Whether the tax-forms database holds a Man190 that lacks fields of the current layout: an older database,
// or one whose upgrade an older build left part-way. A missing Man190 is made by the general opening.
bool faltanCamposMan190(dao::Database& tributos) {
    const auto tabla = siExiste([&] { return tributos.TableDefs()("Man190"); });
    if (!tabla) return false;
    for (const Campo& nuevo : kCamposMan190)
        if (!tieneCampo(*tabla, nuevo)) return true;
    return false;
}

// Adds the fields Man190 lacks and gives them the empty text where a row has none, all in one transaction,
// so that a stop leaves the table as it was and the next start upgrades it again; values already there
// stay. Man190 ends in its slot with its index.
void actualizaMan190(store::Sesion& s) {
    s.MiT[ranuras::Man190].reset();
    if (abreBaseDatos(s, s.MiBD, ficheroTributos(s)) == Apertura::Fallida) return;
    avisaVentana(s);
    dao::inTransaction([&] {
        const auto definicion = s.MiBD->TableDefs()("Man190");
        for (const Campo& nuevo : kCamposMan190) {
            if (tieneCampo(*definicion, nuevo)) continue;
            dao::Field campo = definicion->CreateField(nuevo.nombre, dao::dbText, nuevo.ancho);
            campo.setAllowZeroLength(true);
            definicion->Fields().Append(campo);
        }
        avisaVentana(s);
        const store::Tabla man190 = s.MiBD->OpenRecordset("Man190", dao::dbOpenTable);
        if (man190->RecordCount() == 0) return;
        for (man190->MoveFirst(); !man190->Eof(); man190->MoveNext()) {
            man190->Edit();
            for (const Campo& nuevo : kCamposMan190)
                if (man190->value(nuevo).isNull()) man190->setValue(nuevo, QString(""));
            man190->Update();
        }
    });
    store::Tabla man190 = s.MiBD->OpenRecordset("Man190", dao::dbOpenTable);
    s.MiT[ranuras::Man190] = man190;
    man190->setIndex("Icampo0_1_2_3_4_5");
}

// Opens a general database into MiBE, made when missing, and adds the indexes that a build cut short left
// out; false after the error box when it does not open.
bool abreCompleta(store::Sesion& s, const QString& fichero, DatabaseKind kind) {
    if (abreBaseDatos(s, s.MiBE, fichero) == Apertura::Fallida) return false;
    completaIndices(s, *s.MiBE, kind);
    return true;
}

// Creates a later table of the tax-forms database when the database lacks it, leaving its slot (if it has
// one) empty; false when the database does not open (its error has been shown).
bool creaSiFalta(store::Sesion& s, const TableSchema& tabla) {
    if (abreBaseDatos(s, s.MiBD, ficheroTributos(s)) == Apertura::Fallida) return false;
    avisaVentana(s);
    if (tabla.hasSlot()) s.MiT[tabla.slot].reset();
    if (!siExiste([&] { return s.MiBD->TableDefs()(tabla.name); })) CreaTablaGeneral(s, tabla);
    return true;
}

// The tables later builds added to the tax-forms database after N110, in the order the upgrade adds them.
// Each is made whole or not at all by itself, so a stop between two leaves a database whose tables are
// whole, and the next start makes the rest.
const char* const kTablasPosteriores[] = {"N111",   "E110",   "C347",    "Man347Rel", "Man347Inm",
                                          "C180",   "Man180", "C415",    "Man415",    "Man349",
                                          "Man193", "Man194", "E347Rel", "E347Inm"};

const TableSchema& tablaTributos(const char* nombre) {
    return *tableNamed(DatabaseKind::TaxForms, QString::fromLatin1(nombre));
}

// Whether a tax-forms database has every table, index and Man190 field of the current layout.
bool alDia(dao::Database& tributos) {
    return faltasDe(tributos, DatabaseKind::TaxForms).ninguna() && !faltanCamposMan190(tributos);
}

// The tax-forms database of the session's working year, made when missing, brought to the current layout:
// the indexes a build cut short left out, N110, the later tables and Man190's later fields. An error of an
// opening or of a later table shows the error box and ends it; an error inside the Man190 upgrade reaches
// the caller.
void actualizaTributos(store::Sesion& s) {
    bool man190Antigua = false;
    try {
        if (!abreCompleta(s, ficheroTributos(s), DatabaseKind::TaxForms)) return;
        man190Antigua = faltanCamposMan190(*s.MiBE);
        if (!creaSiFalta(s, tablaTributos("N110"))) return; // the open has shown its error
    } catch (const rt::Error& e) {
        s.muestraError(e);
        return;
    }
    if (man190Antigua) actualizaMan190(s);
    try {
        for (const char* tabla : kTablasPosteriores)
            if (!creaSiFalta(s, tablaTributos(tabla))) return;
    } catch (const rt::Error& e) {
        s.muestraError(e);
    }
}

} // namespace

bool AbreTablaGeneral(store::Sesion& s, int ranura, const QString& fichero, store::BaseDatos& base,
                      const QString& tabla, const QString& indice) {
    if (abreBaseDatos(s, base, fichero) == Apertura::Fallida) return false;
    if (abreBaseDatos(s, s.MiBE, kGeneralFile) == Apertura::Fallida) return false;
    try {
        store::Tabla rs = base->OpenRecordset(tabla, dao::dbOpenTable);
        s.MiT.at(ranura) = rs;
        rs->setIndex(indice);
        return true;
    } catch (const rt::Error& e) {
        if (e.number() == kTableNotFound)
            CreaTablaGeneral(s, ranura);
        else
            s.muestraError(e);
        return false;
    }
}

void ActualizaFicherosGenerales(store::Sesion& s) {
    const QString plantilla = templateFileName(s.AnioTrabajo);
    std::optional<files::FolderLock> cerrojo;
    try {
        cerrojo.emplace(s.RutaDatos);
        if (!abreCompleta(s, kGeneralFile, DatabaseKind::General)) return;
        const bool hayPlantilla = !ficheroEnDatos(s.RutaDatos, plantilla).isEmpty();
        for (const SlotOpening& tabla : generalReferenceTables()) {
            if (!AbreTablaGeneral(s, tabla.slot, kGeneralFile, s.MiBE, tabla.table, tabla.index) &&
                !AbreTablaGeneral(s, tabla.slot, kGeneralFile, s.MiBE, tabla.table, tabla.index))
                return;
            if (!hayPlantilla) continue;
            if (!CopiaTablaGeneral(s, s.BDAuxiliar, plantilla, s.MiBE, kGeneralFile, tabla.table, tabla.index,
                                   ValorCopiado::ComoTexto))
                break;
        }
    } catch (const rt::Error& e) {
        s.muestraError(e);
        return;
    }
    actualizaTributos(s);
}

store::BaseDatos AbreTributosDelAnio(const QString& rutaDatos, const QString& anio) {
    const QString ruta =
        files::findPath(rutaDatos + databaseFileName(DatabaseKind::TaxForms, QString(), anio));
    store::BaseDatos base = dao::DBEngine::Workspaces(0).OpenDatabase(ruta);
    if (alDia(*base)) return base;
    base.reset();
    // The upgrade of the year in use, run on this year's file by a session of its own whose failures are
    // raised, under the data folder's lock; a file gone meanwhile is not made again.
    store::AvisosQueLanzan lanzan;
    store::Sesion obra;
    obra.RutaDatos = rutaDatos;
    obra.AnioTrabajo = anio;
    obra.avisos = &lanzan;
    try {
        const files::FolderLock cerrojo(rutaDatos);
        if (!databaseExists(ruta)) rt::raise(kFileNotFound);
        actualizaTributos(obra);
        // The tables the general opening makes for the year in use when it finds them missing.
        for (const TableSchema* tabla : faltasDe(*obra.MiBE, DatabaseKind::TaxForms).tablas)
            CreaTablaGeneral(obra, *tabla);
    } catch (const rt::Error& e) {
        throw rt::Error(
            e.number(),
            QStringLiteral(
                "La base de datos de Hacienda %1 es de una versión anterior del "
                "programa y no se ha podido poner al día: %2 No se ha leído ni grabado nada en ella.")
                .arg(QDir::toNativeSeparators(ruta), e.description()));
    }
    return dao::DBEngine::Workspaces(0).OpenDatabase(ruta);
}

} // namespace schema
