/*
 * Opens the payroll lookup dialog on a query or on ready-made lines and returns the line the
 * dialog leaves in an output string. Each lookup asks CreateObject for its dialog object and lets
 * go of it when the call ends. ConReloj is independent of them: it wraps whatever lookup a window
 * passes it.
 */
#include "general/ui/consulta_vistor.h"

#include "general/ui/bas_general_ventanas.h"
#include "lookup/cls_vistor.h"

#include "platform/com/create_object.h"

namespace general {
namespace {

std::shared_ptr<lookup::ClsVistor> vistor() {
    return com::CreateObject<lookup::ClsVistor>(QString::fromLatin1(lookup::kClsVistorClassId));
}

} // namespace

rt::Variant ColumnaConsulta(const schema::Campo& campo, char disposicion) {
    // Position 7 with layout '1' gives "071"; a position of three digits is not cut, which would
    // shift the layout character.
    return QString::number(campo.posicion).rightJustified(2, u'0') + QLatin1Char(disposicion);
}

QString ConsultaTabla(store::BaseDatos& base, const session::RecordsetArray& tablas, std::int16_t orden,
                      const std::vector<rt::Variant>& columnas, const QString& sql, const QString& fichero,
                      const QString& titulo, const std::vector<rt::Variant>& parametros) {
    QString devuelto;
    vistor()->Carga_Consulta(columnas, sql, base, tablas, fichero, titulo, orden, devuelto, parametros);
    return devuelto;
}

QString ConsultaTabla(store::Sesion& sesion, std::int16_t orden, const std::vector<rt::Variant>& columnas,
                      const QString& sql, const QString& fichero, const QString& titulo,
                      const std::vector<rt::Variant>& parametros) {
    return ConsultaTabla(sesion.MiBD, sesion.MiT, orden, columnas, sql, fichero, titulo, parametros);
}

QString ConsultaLineas(std::int16_t orden, const std::vector<rt::Variant>& lineas, const QString& titulo) {
    QString devuelto;
    vistor()->Carga_ConsultaMatriz(lineas, titulo, orden, devuelto);
    return devuelto;
}

void ConReloj(forms::Ventana& ventana, const std::function<void()>& consulta) {
    ventana.SetMousePointer(11);
    try {
        consulta();
    } catch (const rt::Error& error) {
        // The error stops here, so the caller goes on as after a lookup that ended normally.
        MuestraError(error);
    }
    ventana.SetMousePointer(0);
}

} // namespace general
