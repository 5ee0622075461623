/*
 * Sets up the one company that the transfer tests share and gives them sample transfers to put in
 * its work table, read back or alter. The constructor fills the session and the companies table;
 * each test then calls listado() with the rows it needs.
 */
#include "entorno_transferencias.h"

#include "store/schema/campos.h"

#include "platform/files/code_page.h"
#include "platform/files/text_file.h"

namespace relavo::prueba {

namespace E = campos::Empresas;

EntornoTransferencias::EntornoTransferencias() {
    fixture.setCompany({.codigo = "00001",
                        .nombre = "TALLERES ZUBIRI, S.L.",
                        .anio = "01",
                        .fecha = "15/03/01",
                        .imputacion = {},
                        .cambioEuro = "166,386"});
    // The disk tests read the company from this table: for a code with no row here they expect its
    // fields blank.
    fixture.putTable(ranuras::Empresas, {testkit::rowWith({{E::campo0, "00001"},
                                                           {E::campo4, "B12345678"},
                                                           {E::campo5, "TALLERES ZUBIRI, S.L."},
                                                           {E::campo6, "C/"},
                                                           {E::campo7, "MAYOR"},
                                                           {E::campo8, "12"},
                                                           {E::campo12, "31001"},
                                                           {E::campo13, "PAMPLONA"}})});
}

void EntornoTransferencias::listado(const std::vector<FilaTransferencia>& filas) {
    testkit::Rows filasTabla;
    // The values go in by position, so their order is the table's column order: code in Campo0,
    // situation in Campo1, amount in Campo4.
    for (const FilaTransferencia& f : filas)
        filasTabla.push_back({f.codigo, f.situacion, f.nombre, f.cuenta, f.importe, f.formaPago,
                              f.descripcionPago, f.cuentaCargo, f.numeroSS, f.domicilio, f.plaza, f.provincia,
                              f.nif, f.matricula});
    fixture.putTable(ranuras::ListadosNOM, filasTabla);
}

std::vector<FilaTransferencia> EntornoTransferencias::listado() {
    const auto base = dao::DBEngine::OpenDatabase(sesion().RutaDatos + "NOM00001.MDB");
    return LeeTransferencias(*base, QStringLiteral("Campo0, Campo1"));
}

FilaTransferencia ibanez() {
    return {"00012",        "001",        "IBAÑEZ MUÑOZ JOSE", "0049-1500-05-1234567890",
            "1234,5",       "01",         "CAJA NAVARRA",      "2100-0418-45-0200051332",
            "281234567840", "C/ LARGA 3", "31002 PAMPLONA",    "NAVARRA",
            "12345678Z",    "0001"};
}

// Shares payment method and charge account with ibanez(), so the two form one group until a test
// changes them. Its tax number sorts after 12345678Z, so a test that lists it first shows the
// writer's own ordering.
FilaTransferencia arana() {
    return {"10007",
            "001",
            "ARANA LOPEZ MIREN",
            "2100-0001-11-0000000001",
            "1000",
            "01",
            "CAJA NAVARRA",
            "2100-0418-45-0200051332",
            "310000000102",
            "AV ZARAGOZA 10",
            "31003 PAMPLONA",
            "NAVARRA",
            "87654321X",
            "0002"};
}

// Cp1252 has one byte per character, so a position in a decoded line is also the byte position in
// the record.
QStringList lineas(const QByteArray& fichero) {
    return files::decodeLines(fichero, files::CodePage::Cp1252);
}

} // namespace relavo::prueba
