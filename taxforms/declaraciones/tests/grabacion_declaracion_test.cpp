// The save of a return's two rows, which lie in two database files, without the window.
#include "entorno_declaraciones.h"

#include "taxforms/declaraciones/grabacion_declaracion.h"

#include "store/schema/ranuras.h"
#include "testkit/failing_disk.h"

#include "platform/dao/dao.h"

#include <sqlite3.h>

namespace fiscarn::prueba {
namespace {

using GrabacionDeclaracion = EntornoDeclaraciones;

// A new company 00009 and its return 110 of the second quarter, in automatic mode.
FilasDeclaracion nuevas() {
    FilasDeclaracion filas;
    filas.empresa = QStringList(16);
    filas.empresa[0] = "00009";
    filas.empresa[5] = "Nueva, S.A.";
    filas.modelo = QStringList(42);
    filas.modelo[1] = "00009";
    filas.modelo[2] = "2001";
    filas.modelo[3] = "2T";
    filas.modelo[4] = "1";
    filas.modelo.last() = "A";
    filas.empresaNueva = filas.modeloNuevo = true;
    return filas;
}

// Whichever write of the disk fails, the commit of the second file's included, the failure is raised and
// neither row is stored, or both are; the companies table of the session, on the companies file's own
// connection, then finds the company as stored.
TEST_F(GrabacionDeclaracion, BothRowsLandOrNeitherWhicheverWriteFails) {
    store::Sesion& s = modulo().sesion;
    dao::Recordset& empresasSesion = *s.MiT[ranuras::EmpresasModelos];
    testkit::FailingDisk disco;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        disco.failWrite(n, SQLITE_IOERR_WRITE);
        bool fallo = false;
        try {
            GrabaEmpresaModelo(empresasSesion, *s.MiT[ranuras::M110], nuevas());
        } catch (const rt::Error&) {
            fallo = true;
        }
        const bool fallida = disco.failed();
        disco.failWrite(0, SQLITE_OK);
        EXPECT_EQ(fallo, fallida);
        const auto empresasGuardadas = filas("Empresas", 1);
        const bool empresa = empresasGuardadas.size() == 3;
        EXPECT_EQ(empresa, !fallida) << empresasGuardadas.size();
        const std::vector<QStringList> guardado{{"", "00009", "2001", "2T"}};
        EXPECT_EQ(filas("M110", 4), fallida ? std::vector<QStringList>() : guardado);
        empresasSesion.Seek("=", "00009");
        EXPECT_EQ(empresasSesion.NoMatch(), fallida);
        if (!fallida) break;
        ASSERT_LT(n, 60);
    }
}

} // namespace
} // namespace fiscarn::prueba
