#include "store/schema/general_upgrade.h"

#include "store/schema/database_files.h"
#include "store/schema/database_opening.h"
#include "store/schema/table_builder.h"
#include "store/schema/table_copy.h"
#include "store/schema/template_files.h"

namespace schema {

namespace {

constexpr int kTableNotFound = 3011;
constexpr int kMan190Slot = 6;
constexpr int kN110Slot = 114;
constexpr int kN111Slot = 115;

// Fields that the current layout of Man190 has and older tax-forms databases lack.
struct CampoNuevo {
    const char* nombre;
    int ancho;
};
constexpr CampoNuevo kCamposMan190[] = {
    {"Campo96", 2}, {"Campo97", 1}, {"Campo98", 1}, {"Campo99", 1}, {"Campo100", 1}};

QString ficheroTributos(const DatosSesion& s) {
    return databaseFileName(DatabaseKind::TaxForms, QString(), s.AnioTrabajo);
}

void avisaVentana(const DatosSesion& s) {
    if (s.avisos) s.avisos->DoEvents();
}

// Opens a table of the given file on the handle, for a copy; nothing when the file or the table is missing.
Tabla abreParaCopia(DatosSesion& s, BaseDatos& base, const QString& fichero, const QString& tabla,
                    const QString& indice) {
    if (abreBaseDatos(s, base, fichero) == Apertura::Fallida) return nullptr;
    try {
        Tabla rs = base->OpenRecordset(tabla, dao::dbOpenTable);
        rs->setIndex(indice);
        return rs;
    } catch (const rt::Error& e) {
        if (e.number() != kTableNotFound) s.muestraError(e);
        return nullptr;
    }
}

void actualizaMan190(DatosSesion& s) {
    s.MiT[kMan190Slot].reset();
    if (abreBaseDatos(s, s.MiBD, ficheroTributos(s)) == Apertura::Fallida) return;
    avisaVentana(s);
    const auto definicion = s.MiBD->TableDefs()("Man190");
    for (const CampoNuevo& nuevo : kCamposMan190) {
        bool existe = false;
        for (int i = 0; i < definicion->Fields().Count(); ++i)
            existe = existe || definicion->Fields()(i).Name().compare(nuevo.nombre, Qt::CaseInsensitive) == 0;
        if (existe) continue; // a table part-way upgraded keeps what it has
        dao::Field campo = definicion->CreateField(nuevo.nombre, dao::dbText, nuevo.ancho);
        campo.setAllowZeroLength(true);
        definicion->Fields().Append(campo);
    }
    s.MiT[kMan190Slot].reset();
    if (abreBaseDatos(s, s.MiBD, ficheroTributos(s)) == Apertura::Fallida) return;
    avisaVentana(s);
    Tabla man190 = s.MiBD->OpenRecordset("Man190", dao::dbOpenTable);
    s.MiT[kMan190Slot] = man190;
    man190->setIndex("Icampo0_1_2_3_4_5");
    if (man190->RecordCount() == 0) return;
    for (man190->MoveFirst(); !man190->Eof(); man190->MoveNext()) {
        man190->Edit();
        for (int campo = 96; campo <= 100; ++campo) man190->setValue(campo, QString(""));
        man190->Update();
    }
}

enum class TablaPosterior { Existe, Creada, SinBase };

// Opens a later table of the tax-forms database only to learn whether it exists, and creates it when missing.
TablaPosterior creaSiFalta(DatosSesion& s, int ranura, const QString& tabla) {
    if (abreBaseDatos(s, s.MiBD, ficheroTributos(s)) == Apertura::Fallida) return TablaPosterior::SinBase;
    avisaVentana(s);
    try {
        s.MiT[ranura] = s.MiBD->OpenRecordset(tabla, dao::dbOpenTable);
        s.MiT[ranura].reset();
        return TablaPosterior::Existe;
    } catch (const rt::Error& e) {
        if (e.number() != kTableNotFound) throw;
    }
    CreaTablaGeneral(s, ranura);
    return TablaPosterior::Creada;
}

} // namespace

bool AbreTablaGeneral(DatosSesion& s, int ranura, const QString& fichero, BaseDatos& base,
                      const QString& tabla, const QString& indice) {
    if (abreBaseDatos(s, base, fichero) == Apertura::Fallida) return false;
    if (abreBaseDatos(s, s.MiBE, kGeneralFile) == Apertura::Fallida) return false;
    try {
        Tabla rs = base->OpenRecordset(tabla, dao::dbOpenTable);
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

void CopiaTablaGeneral(DatosSesion& s, BaseDatos& origen, const QString& ficheroOrigen, BaseDatos& destino,
                       const QString& ficheroDestino, const QString& tabla, const QString& indice) {
    Tabla fuente = abreParaCopia(s, origen, ficheroOrigen, tabla, indice);
    Tabla objetivo = abreParaCopia(s, destino, ficheroDestino, tabla, indice);
    if (fuente && objetivo) copiaFilas(*fuente, *objetivo, ValorCopiado::ComoTexto);
    fuente.reset();
    objetivo.reset();
    if (origen) origen->Close();
    if (destino) destino->Close();
}

void ActualizaFicherosGenerales(DatosSesion& s) {
    const QString plantilla = templateFileName(s.AnioTrabajo);
    TablaPosterior n110 = TablaPosterior::SinBase;
    try {
        for (const SlotOpening& tabla : generalReferenceTables()) {
            if (!AbreTablaGeneral(s, tabla.slot, kGeneralFile, s.MiBE, tabla.table, tabla.index) &&
                !AbreTablaGeneral(s, tabla.slot, kGeneralFile, s.MiBE, tabla.table, tabla.index))
                return;
            if (s.MiT[tabla.slot]->RecordCount() > 0 || ficheroEnDatos(s.RutaDatos, plantilla).isEmpty())
                continue;
            if (abreBaseDatos(s, s.BDAuxiliar, plantilla) == Apertura::Fallida) continue;
            CopiaTablaGeneral(s, s.BDAuxiliar, plantilla, s.MiBE, kGeneralFile, tabla.table, tabla.index);
        }
        n110 = creaSiFalta(s, kN110Slot, "N110");
    } catch (const rt::Error& e) {
        s.muestraError(e);
        return;
    }
    if (n110 == TablaPosterior::SinBase) return;            // the open has shown its error
    if (n110 == TablaPosterior::Creada) actualizaMan190(s); // its errors reach the caller
    try {
        creaSiFalta(s, kN111Slot, "N111");
    } catch (const rt::Error& e) {
        s.muestraError(e);
    }
}

} // namespace schema
