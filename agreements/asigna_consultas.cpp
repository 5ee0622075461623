#include "agreements/asigna_consultas.h"

#include "agreements/aviso_error.h"
#include "agreements/modulo_pactor.h"

#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/engine.h"
#include "platform/forms/message_box.h"
#include "platform/forms/ventana.h"

namespace pactor {
namespace {

// Where each lookup line carries its code: after a date of 8 and two blanks, after a category name of 15
// and two blanks, after an agreement name of 25 and two blanks.
constexpr int PosicionSituacion = 10;
constexpr int PosicionCategoria = 17;
constexpr int PosicionConvenio = 27;

void ponTexto(forms::Ventana& ventana, int indice, const QString& texto) {
    ventana.control(QStringLiteral("Text1"), indice).setProp("Text", texto);
}

QString texto(const forms::Ventana& ventana, int indice) {
    return ventana.control(QStringLiteral("Text1"), indice).prop("Text").toString();
}

} // namespace

void AsignaSituacionLaboral(forms::Ventana& ventana, const store::Sesion& sesion, int ranura,
                            const QString& devuelto) {
    ConAvisoDeError([&] {
        dao::Recordset& tabla = TablaPactor(sesion, ranura);
        tabla.setIndex(QStringLiteral("Icampo0_1_2"));
        const QString situacion = devuelto.mid(PosicionSituacion, 3);
        tabla.Seek(QStringLiteral("="), texto(ventana, 1), texto(ventana, 2), situacion);
        if (tabla.RecordCount() == 0) return;
        ponTexto(ventana, 3, situacion);
    });
}

void AsignaCategoria(forms::Ventana& ventana, const store::Sesion& sesion, int ranura,
                     const QString& devuelto) {
    ConAvisoDeError([&] {
        dao::Recordset& tabla = TablaPactor(sesion, ranura);
        tabla.setIndex(QStringLiteral("Icampo0_2"));
        tabla.Seek(QStringLiteral("="), texto(ventana, 1), devuelto.mid(PosicionCategoria, 2));
        if (tabla.RecordCount() == 0) return;
        ponTexto(ventana, 3, devuelto.mid(PosicionCategoria, 3));
    });
}

void AsignaConvenio(forms::Ventana& ventana, const store::Sesion& sesion, int ranura,
                    const QString& devuelto) {
    ConAvisoDeError([&] {
        dao::Recordset& tabla = TablaPactor(sesion, ranura);
        tabla.setIndex(QStringLiteral("Icampo0"));
        const QString codigo = devuelto.mid(PosicionConvenio, 7);
        tabla.Seek(QStringLiteral("="), codigo);
        dao::DBEngine::Idle();
        if (tabla.NoMatch()) {
            forms::MsgBox(QStringLiteral("No existe ninguna línea del convenio ") + codigo.trimmed() +
                          QStringLiteral("."));
            return;
        }
        ponTexto(ventana, 1, general::QuitaNulo(tabla.value(QStringLiteral("campo0"))));
        ponTexto(ventana, 2, general::QuitaNulo(tabla.value(QStringLiteral("campo1"))));
    });
}

} // namespace pactor
