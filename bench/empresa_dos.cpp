/*
 * Builds the DOS exports in a temporary folder and opens the program's databases beside them. Each
 * export is a run of fixed-length records with no separator, so a reader finds a field by its
 * position alone. Carpeta writes the general exports and opens the general files; Empresa then
 * adds one company's exports, puts the company and year in the session and opens its files. The
 * program folder is a process-wide setting, taken on construction and cleared on destruction, so
 * two of these objects should not be alive together.
 */
#include "bench/empresa_dos.h"

#include "store/records/reg_empresa_activa.h"
#include "store/schema/company_opening.h"
#include "store/schema/database_files.h"
#include "store/schema/general_opening.h"
#include "store/schema/general_upgrade.h"
#include "store/schema/year_upgrade.h"

#include "platform/files/drive_settings.h"
#include "platform/files/folders.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace bench_dos {

// Positions count from 1, so {4, "28"} replaces the bytes at offsets 3 and 4. Each text replaces
// as many bytes as it has, which keeps the length as long as the text ends within the record;
// later texts win where they overlap.
QByteArray registro(int longitud, const std::vector<std::pair<int, QByteArray>>& textos) {
    QByteArray bytes(longitud, ' ');
    for (const auto& [posicion, texto] : textos) bytes.replace(posicion - 1, texto.size(), texto);
    return bytes;
}

// Pads but never cuts: cifras(7, 3) is "007", while cifras(1000, 3) is "1000" and would run into
// the next field.
QByteArray cifras(int n, int ancho) {
    return QByteArray::number(n).rightJustified(ancho, '0');
}

Carpeta::Carpeta() {
    // The program folder and the place of drive C: are set before any database is updated or
    // opened.
    files::setProgramFolder(dir_.path() + "/");
    QDir().mkpath(dir_.path() + "/DATOS");
    QDir().mkpath(dir_.path() + "/C/Druvel");
    files::setConfiguredDrive(u'C', dir_.path() + "/C");
    QByteArray lineas, pagas;
    for (int c = 1; c <= Convenios; ++c) {
        for (int l = 1; l <= LineasPorConvenio; ++l)
            lineas += registro(98, {{1, cifras(c, 3)},
                                    {4, cifras(l % 5, 2)},
                                    {6, "OFICIAL"},
                                    {22, cifras(l, 3)},
                                    {25, "SAL.BASE"},
                                    {38, "SSNNSNNSNS"},
                                    {48, "  95000"}});
        QByteArray bloque;
        // Each of the eight entries takes 2 + 20 + 10 = 32 bytes, so the block is 256 bytes long
        // and fills positions 34 to 289 of the record.
        for (int k = 0; k < 8; ++k) bloque += cifras(k + 1, 2) + QByteArray("PAGA").leftJustified(20) + "  01A  31C";
        pagas += registro(1041, {{1, cifras(c, 3)}, {4, "CONVENIO " + cifras(c, 3)}, {34, bloque}});
    }
    escribe("C/Druvel/ConGen.asc", lineas);
    escribe("C/Druvel/PagasGen.asc", pagas);
    s.RutaPrograma = dir_.path() + "/";
    s.RutaDatos = dir_.path() + "/DATOS/";
    s.AnioTrabajo = "02";
    s.avisos = &avisos_;
    // The general files are brought up to date before they are opened; the session needs its
    // paths, year and notices by then.
    schema::ActualizaFicherosGenerales(s);
    schema::AbreFicherosGenerales(s);
}

// The tables are released before their databases, and both before the temporary folder, a member,
// is removed. The program folder is cleared so that it does not go on naming a removed folder.
Carpeta::~Carpeta() {
    for (store::Tabla& t : s.MiT) t.reset();
    s.MiBD.reset();
    s.MiBE.reset();
    files::setProgramFolder({});
}

// Empties the two general agreement tables and leaves the exports on disk, so the same import can
// be repeated from empty tables.
void Carpeta::vacia() {
    const auto base = dao::DBEngine::OpenDatabase(s.RutaDatos + schema::kGeneralFile);
    base->Execute("DELETE FROM ConGeneralConceptos");
    base->Execute("DELETE FROM ConGeneralPagas");
}

// Replaces a file of that name. Its folder must exist already, and a short write throws, as a cut
// export would be read as a smaller one.
void Carpeta::escribe(const QString& nombre, const QByteArray& bytes) {
    QFile f(ruta(nombre));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) throw std::runtime_error("export");
}

Empresa::Empresa() {
    QByteArray trabajadores, conceptos, pagas, incidencias;
    for (int t = 0; t < Trabajadores; ++t) {
        const QByteArray codigo = cifras(t, 3);
        // The text at position 4 has 2 + 8 + 2 = 12 characters and ends at 15, just before the
        // name at 16.
        trabajadores += registro(1002, {{1, codigo},
                                        {4, "28" + cifras(t, 8) + "00"},
                                        {16, "GARCIA LOPEZ JUAN " + codigo},
                                        {245, "010395"},
                                        {303, "250260"},
                                        {729, "0000001"}});
        for (int m = 1; m <= Meses; ++m) {
            // Twelve months of 15 lines make 180 records of 98 bytes, 17,640 bytes for each
            // worker.
            for (int c = 1; c <= ConceptosPorMes; ++c)
                conceptos += registro(98, {{1, cifras(m, 2)},
                                           {3, codigo},
                                           {6, cifras(c, 3)},
                                           {9, "CONCEPTO"},
                                           {20, "A"},
                                           {21, "SNSNSNSNSNS"},
                                           {32, "  95000"}});
            pagas += registro(1041, {{1, cifras(m, 2)}, {3, codigo}, {6, "01PAGA VERANO"}});
        }
        // The three incidents get the codes "01", "02" and "07" and the dates 01012002, 01022002
        // and 01032002, so they differ in both.
        for (int i = 0; i < Incidencias; ++i)
            incidencias += registro(226, {{1, codigo},
                                          {4, i == 0 ? "01" : i == 1 ? "02" : "07"},
                                          {6, "01" + cifras(i + 1, 2) + "2002"},
                                          {22, "001"},
                                          {25, "0001000"},
                                          {32, "0000001"}});
    }
    escribe("C/Druvel/Trab001.Asc", trabajadores);
    escribe("C/Druvel/Con001.asc", conceptos);
    escribe("C/Druvel/Pag001.asc", pagas);
    escribe("C/Druvel/Inc001.asc", incidencias);
    s.CodigoPrograma = "04";
    // The company and year go into the session's record before the calls that update and open that
    // company's files. "02" matches the year set by Carpeta and the dates of the incidents.
    records::empresa_activa::Codigo.graba(s.RegEmpresaActiva, "00001");
    records::empresa_activa::Anio.graba(s.RegEmpresaActiva, "02");
    schema::ActualizaBaseAnual(s);
    schema::AbreFicherosEmpresa(s);
}

} // namespace bench_dos
