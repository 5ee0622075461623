#include "entorno_perlant.h"

#include "contracts/perlant/cls_perlant.h"
#include "contracts/perlant/modelos_perlant.h"
#include "testkit/library_entry.h"
#include "testkit/session_fixture.h"

#include "platform/runtime/dates.h"

namespace perlant::prueba {

EntornoPerlant::EntornoPerlant() {
    moduloPerlant() = {};
    estado().RutaPrograma = programa.programFolder();
    estado().RutaDatos = programa.dataFolder();
    estado().AnioTrabajo = QStringLiteral("01");
    estado().FechaTrabajo = rt::DateSerial(2001, 3, 15);
    ponEmpresaDeContratos(estado());
    for (const mudral::ModelSpec* modelo : modelosPerlant()) tabla(modelo->tabla, {});
}

EntornoPerlant::~EntornoPerlant() {
    // The tables go before their folder does.
    moduloPerlant() = {};
}

void EntornoPerlant::tabla(ranuras::Ranura ranura, const testkit::Rows& filas) {
    testkit::putTable(estado(), ranura, filas);
}

std::vector<QStringList> EntornoPerlant::contratos(const mudral::ModelSpec& modelo) {
    dao::Recordset& t = *estado().tabla(modelo.tabla);
    t.setIndex(QStringLiteral("ICampo0_1_2"));
    return testkit::rowsOf(t, modelo.cajas, QStringLiteral("dd/mm/yy"));
}

std::unique_ptr<mudral::VentanaContrato> EntornoPerlant::abre(const mudral::ModelSpec& modelo) {
    auto ventana = std::make_unique<mudral::VentanaContrato>(modelo, sesion, moduloPerlant().imprContrato);
    ventana->Show();
    return ventana;
}

void EntornoPerlant::porLaEntrada(const mudral::ModelSpec& modelo,
                                  const std::function<void(mudral::VentanaContrato&)>& usuario) {
    testkit::LibraryEntry entrada{kClsPerlantClassId};
    entrada.MiT = estado().MiT;
    ponSesionDeContratos(*entrada.ObjEstadol);
    const QStringList abiertas = entrada.call(QString::fromLatin1(modelo.nombre), [&](forms::Ventana& v) {
        usuario(dynamic_cast<mudral::VentanaContrato&>(v));
    });
    EXPECT_EQ(abiertas, QStringList{modelo.nombre});
}

void dejaElTrabajadorEnBlanco(forms::Ventana& v) {
    tecleaYDeja(v, 1, "");
}

} // namespace perlant::prueba
