#pragma once

#include "main/app/sesion_programa.h"
#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"
#include "testkit/registry.h"

namespace app::prueba {

// A session with an active company 00001 of year 01 whose work-centre table (slot 428) holds the given
// number of rows, in a temporary program folder whose registry names the given class libraries.
class SesionPrueba {
public:
    explicit SesionPrueba(const QStringList& librerias = {"Estadol", "Marcoll", "AppLibreriaDoble"})
        : registro(librerias) {
        sesion.datos.RutaDatos = registro.dataFolder();
        sesion.datos.AnioTrabajo = "01";
        sesion.datos.RegEmpresaActiva = {
            "00001", QString("  Talleres Prueba").leftJustified(53), "01", "15/01/01", "S", "166,386"};
        sesion.general.FechaTrabajo = rt::DateSerial(2001, 3, 5);
        sesion.general.IndicadorEuros = "E";
        sesion.datos.MiBD = creaBase("ANUAL01.MDB", "CREATE TABLE Centros (campo0 TEXT(5))");
        sesion.datos.MiBE = creaBase("OTRA.MDB", "CREATE TABLE Vacia (campo0 TEXT(5))");
        sesion.datos.MiT[428] = sesion.datos.MiBD->OpenRecordset("Centros", dao::dbOpenTable);
    }

    void sinEmpresa(const QString& codigo) { sesion.datos.RegEmpresaActiva.codigo = codigo; }
    void conCentro() {
        sesion.datos.MiBD->Execute("INSERT INTO Centros (campo0) VALUES ('001')");
        sesion.datos.MiT[428] = sesion.datos.MiBD->OpenRecordset("Centros", dao::dbOpenTable);
    }
    // The companies database and the tax-forms database of year 01, each with a companies table.
    void conBasesModelos() {
        for (const char* fichero : {"EMPRESAS.MDB", "TRIBEL01.MDB"}) {
            auto base = creaBase(fichero, "CREATE TABLE Empresas (campo0 TEXT(5))");
            base->Execute("CREATE UNIQUE INDEX Icampo0 ON Empresas (campo0)");
        }
    }

    std::shared_ptr<dao::Database> creaBase(const QString& fichero, const QString& sql) {
        auto base = dao::DBEngine::CreateDatabase(registro.dataFolder() + fichero);
        base->Execute(sql);
        return base;
    }

    testkit::TempRegistry registro;
    SesionPrograma sesion;
};

} // namespace app::prueba
