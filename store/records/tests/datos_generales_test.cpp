/*
 * Pins the byte layout of the record in DATOS/IMPM0999.DAT and the rules for saving it and filling
 * in its defaults. Two tests check the field table by itself: the fields must tile the record, and
 * the paper option of each listed form must be one of them. Two more save with grabaRegistro into
 * a temporary folder and compare the whole file, so a shifted field or a lost byte shows. The last
 * works in memory on aplicaValoresIniciales.
 */
#include "store/records/reg_datos_generales.h"

#include "testkit/temp_program_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace records::datos_generales {
namespace {

// Compares place and width only, so two fields are equal when they cover the same bytes of the
// record.
bool operator==(const Campo& a, const Campo& b) {
    return a.posicion == b.posicion && a.ancho == b.ancho;
}

TEST(DatosGenerales, FieldsFollowOneAnotherOverTheWholeRecord) {
    // One past the last byte of the field before. The first field must start at 0 and each later
    // one exactly here, so a gap or an overlap fails where it begins: Delegacion is 25 wide, so
    // Administracion must start at 25.
    int fin = 0;
    for (const Campo& campo : campos()) {
        EXPECT_EQ(campo.posicion, fin);
        fin = campo.fin();
    }
    EXPECT_EQ(fin, Fichero.longitud);

    // The named fields are the numbered ones the general-data window and the print dialogs use.
    const std::pair<Campo, int> named[] = {
        {Delegacion, 0},     {Administracion, 1},     {CodigoDelegacion, 2},   {LineasPapel, 3},
        {UnidadDisquete, 4}, {ImprimirNumEmpresa, 5}, {NombreImpresora, 6},    {NombreFuente, 7},
        {ModoImpresora, 45}, {ReduccionModulos, 46},  {CargaFuentesLaser, 64}, {CopiaInteresado, 65},
        {PuertoLaser, 66},   {Reservado, 70},
    };
    for (const auto& [campo, numero] : named) EXPECT_TRUE(campo == campos()[numero]) << numero;
    // Positions as the routines that count from 1 give them: drive letter at 53, printer from 55.
    EXPECT_EQ(UnidadDisquete.primeraPosicion(), 53);
    // The fields before it take 25 + 20 + 5 + 2 + 1 + 1 = 54 bytes, so offset 54 is position 55.
    EXPECT_EQ(NombreImpresora.primeraPosicion(), 55);
}

TEST(DatosGenerales, EveryFormOptionIsAFieldOfItsOwn) {
    const char* modelos[] = {"004", "036", "037", "100", "101", "103", "110", "111", "123", "130",
                             "131", "190", "193", "200", "201", "202", "300", "309", "310", "320",
                             "330", "347", "349", "370", "390", "415", "420", "421", "425", "600",
                             "714", "845", "846", "CAA", "CAN", "308", "332", "005", "610", "620",
                             "651", "194", "650", "392", "115", "311", "180", "371"};
    std::set<int> used;
    for (const char* modelo : modelos) {
        const std::optional<Campo> papel = TipoPapelModelo(modelo);
        ASSERT_TRUE(papel) << modelo;
        // insert gives false for a position already in the set, so two forms sharing one option
        // fail here, with the later form named.
        EXPECT_TRUE(used.insert(papel->posicion).second) << modelo;
        bool isField = false;
        for (const Campo& campo : campos()) isField = isField || campo == *papel;
        EXPECT_TRUE(isField) << modelo << " at " << papel->posicion;
    }
    // Offset 189 falls on the 04 in the 22 bytes that the next test places from 180.
    EXPECT_EQ(AdministracionModelo("620")->posicion, 189);
    EXPECT_EQ(AdministracionModelo("620")->ancho, 2);
    EXPECT_FALSE(TipoPapelModelo("999"));
    EXPECT_FALSE(AdministracionModelo("110"));
    for (const int sinOpcion : {146, 165, 195, 196}) EXPECT_FALSE(used.count(sinOpcion));
}

TEST(DatosGenerales, SavedRecordMatchesTheLayoutByteForByteAndKeepsWhatTheWindowDoesNotEdit) {
    testkit::TempProgramFolder folder;
    // Written by the print dialogs and the main window: paper kinds, marker, form choices, and one byte past
    // the record that a 255-byte writer leaves alone.
    QByteArray before(255, ' ');
    // Each replacement is as long as the stretch it covers, so the bytes behind it keep their
    // offsets.
    before.replace(134, 37, QByteArray(37, 'C'));
    before.replace(171, 4, "3.11");
    before.replace(180, 22, "NN02NN03N04N05NNNN06NN");
    before.replace(206, 3, "CNC");
    before.replace(209, 45, QByteArray(45, '\xB7'));
    before[254] = 'Z';
    folder.writeFile("DATOS/IMPM0999.DAT", before);

    files::Record registro = leeRegistro(folder.dataFolder(), Fichero);
    Delegacion.graba(registro, "MADRID");
    // Í is two bytes in UTF-8 but one, CD, in the file. The cut counts characters: 10 + 1 + 8 + 1
    // = 20 keeps the hyphen after CHAMBERÍ and drops CENTRO.
    Administracion.graba(registro, QString::fromUtf8("ARGANZUELA-CHAMBERÍ-CENTRO")); // 26: cut at 20
    CodigoDelegacion.graba(registro, "28012");
    LineasPapel.graba(registro, "66");
    UnidadDisquete.graba(registro, "B");
    ImprimirNumEmpresa.graba(registro, "S");
    NombreImpresora.graba(registro, "Predeterminada");
    NombreFuente.graba(registro, "Courier New");
    ReduccionModulos.graba(registro, "12.50");
    CargaFuentesLaser.graba(registro, "N");
    CopiaInteresado.graba(registro, "S");
    PuertoLaser.graba(registro, "P2");
    grabaRegistro(folder.dataFolder(), Fichero, registro);

    // Laid out in field order. ModoImpresora is not set above, so its 3.11 must come through from
    // the file as read.
    QByteArray expected = QByteArray("MADRID").leftJustified(25, ' ') + "ARGANZUELA-CHAMBER\xCD-" + "28012" +
                          "66" + "B" + "S" + QByteArray("Predeterminada").leftJustified(40, ' ') +
                          QByteArray("Courier New").leftJustified(40, ' ') + QByteArray(37, 'C') + "3.11" +
                          "12.50" + "NN02NN03N04N05NNNN06NN" + "N" + "S" + "P2" + "CNC" +
                          QByteArray(45, '\xB7') + "Z";
    ASSERT_EQ(expected.size(), 255);
    EXPECT_EQ(folder.readFile("DATOS/IMPM0999.DAT"), expected);
}

TEST(DatosGenerales, ALongerRecordHeldByAReaderWritesOnlyItsOwnBytes) {
    testkit::TempProgramFolder folder;
    folder.writeFile("DATOS/IMPM0999.DAT", QByteArray(300, 'q'));
    files::Record copia(QByteArray(300, 'r'), 300);
    // Fichero.longitud, 254, limits the write, not the 300 bytes held: bytes 254 to 299 stay q and
    // the file keeps its size.
    grabaRegistro(folder.dataFolder(), Fichero, copia);
    EXPECT_EQ(folder.readFile("DATOS/IMPM0999.DAT"), QByteArray(254, 'r') + QByteArray(46, 'q'));
}

TEST(DatosGenerales, ARecordNeverSetUpOpensWithTheStandardSettings) {
    files::Record registro(Fichero.longitud);
    // A printer name alone does not make a record set up: the defaults still go in, and the name
    // stays.
    NombreImpresora.graba(registro, "HP LaserJet");
    aplicaValoresIniciales(registro);
    EXPECT_EQ(LineasPapel.lee(registro), "72");
    EXPECT_EQ(UnidadDisquete.lee(registro), "A");
    EXPECT_EQ(ImprimirNumEmpresa.lee(registro), "N");
    EXPECT_EQ(CargaFuentesLaser.lee(registro), "N");
    EXPECT_EQ(CopiaInteresado.lee(registro), "S");
    EXPECT_EQ(PuertoLaser.lee(registro), "P1");
    EXPECT_EQ(ReduccionModulos.lee(registro), "15.00");
    EXPECT_EQ(NombreImpresora.lee(registro).trimmed(), "HP LaserJet");

    // Set-up records keep their values; only a reduction that reads as 0 is replaced.
    files::Record hecho(Fichero.longitud);
    LineasPapel.graba(hecho, "66");
    UnidadDisquete.graba(hecho, "B");
    PuertoLaser.graba(hecho, "P3");
    ReduccionModulos.graba(hecho, "0.00");
    aplicaValoresIniciales(hecho);
    // B and P3 differ from the defaults A and P1, so a default written over them would show.
    EXPECT_EQ(UnidadDisquete.lee(hecho), "B");
    EXPECT_EQ(PuertoLaser.lee(hecho), "P3");
    EXPECT_EQ(ReduccionModulos.lee(hecho), "15.00");
}

} // namespace
} // namespace records::datos_generales
