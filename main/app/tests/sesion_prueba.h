#pragma once

#include "main/app/sesion_programa.h"
#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"
#include "store/records/reg_empresa_activa.h"
#include "testkit/registry.h"

namespace app::prueba {

// A session with an active company 00001 of year 01 whose work-centre table (slot Centros) holds the given
// number of rows, in a temporary program folder whose registry names the given class libraries.
class SesionPrueba {
public:
    explicit SesionPrueba(const QStringList& librerias = {"Estadol", "Marcoll", "AppLibreriaDoble"})
        : registro(librerias) {
        sesion.RutaDatos = registro.dataFolder();
        sesion.AnioTrabajo = "01";
        namespace e = records::empresa_activa;
        e::Codigo.graba(sesion.RegEmpresaActiva, "00001");
        e::Nombre.graba(sesion.RegEmpresaActiva, "  Talleres Prueba");
        e::Anio.graba(sesion.RegEmpresaActiva, "01");
        e::Fecha.graba(sesion.RegEmpresaActiva, "15/01/01");
        e::Imputacion.graba(sesion.RegEmpresaActiva, "S");
        e::CambioEuro.graba(sesion.RegEmpresaActiva, "166,386");
        sesion.FechaTrabajo = rt::DateSerial(2001, 3, 5);
        sesion.IndicadorEuros = "E";
        sesion.MiBD = creaBase("ANUAL01.MDB", "CREATE TABLE Centros (campo0 TEXT(5))");
        sesion.MiBE = creaBase("OTRA.MDB", "CREATE TABLE Vacia (campo0 TEXT(5))");
        sesion.tabla(ranuras::Centros) = sesion.MiBD->OpenRecordset("Centros", dao::dbOpenTable);
    }

    void sinEmpresa(const QString& codigo) {
        records::empresa_activa::Codigo.graba(sesion.RegEmpresaActiva, codigo);
    }
    void conCentro() {
        sesion.MiBD->Execute("INSERT INTO Centros (campo0) VALUES ('001')");
        sesion.tabla(ranuras::Centros) = sesion.MiBD->OpenRecordset("Centros", dao::dbOpenTable);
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
