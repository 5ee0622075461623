#include "entorno_incidencias.h"

#include "platform/runtime/dates.h"
#include "store/schema/campos.h"
#include "store/schema/slot_map.h"

namespace obrant::prueba {
namespace {

rt::Variant dia(int anio, int mes, int d) {
    return rt::Date{rt::daySerial(anio, mes, d)};
}

// A line of March of worker 00007's situation 002.
testkit::Row lineaConcepto(const char* concepto, const char* texto, const char* importe) {
    namespace cc = campos::ConTrabajadorConceptos;
    testkit::Row linea(cc::campo19 + 1, rt::Null);
    linea[cc::campo0] = "03";
    linea[cc::campo1] = "00007";
    linea[cc::campo2] = "002";
    linea[cc::campo3] = concepto;
    linea[cc::campo4] = texto;
    linea[cc::campo19] = importe;
    return linea;
}

} // namespace

store::EmpresaActiva empresaAlfa() {
    return {.codigo = "00001",
            .nombre = "ALFA, S.A.",
            .anio = "01",
            .fecha = "31/03/01",
            .imputacion = {},
            .cambioEuro = "166,386"};
}

EntornoIncidencias::EntornoIncidencias() {
    sesion.setCompany(empresaAlfa());
    sesion.putTable(ranuras::TrabajadoresFijo,
                    {{"00007", "PEREZ", "GOMEZ", "ANA"}, {"00008", "RUIZ", "LOPEZ", "LUIS"}});
    sesion.putTable(ranuras::TrabajadoresVar, {{"00007", "001", "PRIMERA", dia(2000, 1, 1)},
                                               {"00007", "002", "SEGUNDA", dia(2000, 6, 1)},
                                               {"00008", "001", "UNICA", dia(2000, 1, 1)}});
    sesion.putTable(ranuras::ConTrabajadorConceptos,
                    {lineaConcepto("004", "PLUS", "15,00"), lineaConcepto("010", "HORAS", "")});
    sesion.putTable(ranuras::TincidenciasIT);
    sesion.putTable(ranuras::TincidenciasESP);
    sesion.putTable(ranuras::TIncidenciasVar);
}

std::vector<QStringList> EntornoIncidencias::filas(ranuras::Ranura ranura) {
    dao::Recordset& tabla = *sesion.session.tabla(ranura);
    tabla.setIndex(schema::slotMapEntry(ranura)->index);
    return testkit::rowsOf(tabla, tabla.Fields().Count(), QStringLiteral("dd/mm/yy"));
}

QString tipo(const forms::Ventana& v) {
    return v.control("Combo1").prop("Text").toString();
}

QString nombreTipo(const forms::Ventana& v) {
    return v.control("Text2").prop("Text").toString();
}

bool enfocada(const forms::Ventana& v, const QString& nombre, int indice) {
    return v.ActiveControl() == &v.control(nombre, indice);
}

} // namespace obrant::prueba
