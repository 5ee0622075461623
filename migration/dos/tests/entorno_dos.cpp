#include "entorno_dos.h"

#include "platform/files/code_page.h"
#include "platform/files/drive_settings.h"

#include <QDir>

namespace traspaso::prueba {

QByteArray registroDos(int longitud, const std::vector<std::pair<int, QString>>& textos) {
    QByteArray bytes(longitud, ' ');
    for (const auto& [posicion, texto] : textos) {
        const QByteArray dos = files::encode(texto, files::CodePage::Cp850);
        bytes.replace(posicion - 1, dos.size(), dos);
    }
    // A DOS export ends each record with its line end, which the readers read but is no field.
    if (longitud >= 2) bytes.replace(longitud - 2, 2, "\r\n");
    return bytes.left(longitud);
}

EntornoDos::EntornoDos() {
    entorno.setCompany({"00007", "TALLERES ZUBIRI, S.L.", "02", "05/03/02", " ", "166,386"});
    const QString unidad = entorno.folder.programFolder() + "C";
    QDir().mkpath(unidad + "/Tolvaran");
    files::setConfiguredDrive(u'C', unidad);
}

void EntornoDos::escribeDos(const QString& nombre, const QList<QByteArray>& registros,
                            const QByteArray& cola) {
    entorno.folder.writeFile("C/Tolvaran/" + nombre, registros.join() + cola);
}

std::vector<QStringList> EntornoDos::filas(ranuras::Ranura ranura) {
    dao::Recordset& tabla = *s.tabla(ranura);
    return testkit::rowsOf(tabla, tabla.Fields().Count());
}

} // namespace traspaso::prueba
