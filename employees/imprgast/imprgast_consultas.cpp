#include "employees/imprgast/imprgast.h"

#include "general/core/compone_nombre.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/forms/buttons.h"
#include "platform/forms/message_box.h"
#include "platform/forms/screen.h"

namespace obrant {
namespace {

using listados::Modo;

// The month list; October is spelt as the mode spells it.
std::vector<rt::Variant> meses(const QString& octubre) {
    const char* const nombres[] = {"Enero", "Febrero", "Marzo",      "Abril", "Mayo",      "Junio",
                                   "Julio", "Agosto",  "Septiembre", nullptr, "Nobiembre", "Diciembre"};
    std::vector<rt::Variant> lineas;
    for (int m = 1; m <= 12; ++m)
        lineas.emplace_back(QStringLiteral("%1   - ").arg(m, 2, 10, QLatin1Char('0')) +
                            (nombres[m - 1] ? QLatin1String(nombres[m - 1]) : octubre));
    return lineas;
}

} // namespace

void Imprgast::consulta(int fila) {
    SetMousePointer(11);
    try {
        eligeConsulta(fila);
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
    }
    forms::DoEvents();
    SetMousePointer(0);
}

bool Imprgast::tieneFilas(int ranura) const {
    return estado().tablaAbierta(ranura).RecordCount() > 0;
}

QString Imprgast::lista(const std::vector<rt::Variant>& columnas, const QString& sql, const QString& fichero,
                        const QString& titulo, const std::vector<rt::Variant>& parametros) {
    return general::ConsultaTabla(estado(), estado().OrdenLista, columnas, sql, fichero, titulo, parametros);
}

// A month picked from the list: its two digits, and its name in the middle of the box beside it.
void Imprgast::eligeMesDeLista(const QString& octubre) {
    campo(1).SetFocus();
    const QString linea = general::ConsultaLineas(estado().OrdenLista, meses(octubre), QStringLiteral("Mes"));
    ponTexto(1, linea.mid(0, 2));
    ponTexto(2, linea.mid(6, 15));
    campo(2).setProp("Alignment", 2);
}

// A worker line of the incident lists: the name (35 characters) and, after two blanks, the code.
void Imprgast::eligeTrabajador(int fila, const QString& linea, int desde) {
    ponTexto(fila, linea.mid(37, 5));
    ponTexto(fila + 1, linea.mid(0, 37));
    if (fila == desde) campo(desde + 2).SetFocus();
}

void Imprgast::eligeConsulta(int fila) {
    const QString empresa = schema::activeDatabasePath(estado(), schema::DatabaseKind::Company);
    const QString trabajadores = QStringLiteral("Trabajadores");
    switch (modo()) {
    case Modo::MIncidencias:
    case Modo::MIncidenciasESP: {
        const bool bajas = modo() == Modo::MIncidencias;
        if ((fila != 1 && fila != 3) ||
            !tieneFilas(bajas ? ranuras::TincidenciasIT : ranuras::TincidenciasESP))
            return;
        const QString tabla = bajas ? QStringLiteral("TincidenciasIT") : QStringLiteral("TincidenciasESP");
        eligeTrabajador(
            fila,
            lista({"010", "001"},
                  QStringLiteral("select campo0 ,campo1 from %1 group by campo0,campo1").arg(tabla), empresa,
                  trabajadores),
            1);
        return;
    }
    case Modo::MIncidenciasVAR:
        if (!tieneFilas(ranuras::TIncidenciasVar)) return;
        if (fila == 1) return eligeMesDeLista(QStringLiteral("Octubre"));
        campo(fila).SetFocus();
        eligeTrabajador(
            fila,
            lista(
                {"020", "011"},
                QStringLiteral("select campo1, campo2 from TIncidenciasVar where campo0 = ? group by campo1, "
                               "campo2"),
                schema::activeDatabasePath(estado(), schema::DatabaseKind::CompanyYear), trabajadores,
                {texto(1)}),
            3);
        return;
    case Modo::MConGeneral:
    case Modo::MConEmpresa: {
        const bool general = modo() == Modo::MConGeneral;
        const QString tabla =
            general ? QStringLiteral("congeneralconceptos") : QStringLiteral("conempresaconceptos");
        const QString fichero =
            general ? schema::databasePath(estado(), schema::DatabaseKind::General) : empresa;
        const int ranura = general ? ranuras::ConGeneralConceptos : ranuras::ConEmpresaConceptos;
        if (fila == 3 && get<forms::OptionButton>(QStringLiteral("Option1"), 1).Value()) {
            if (texto(1).isEmpty()) {
                forms::MsgBox(QStringLiteral("Debe Introducir un Convenio"));
                ponTexto(3, QString());
                campo(1).SetFocus();
                return;
            }
            if (!tieneFilas(ranura)) return;
            // The agreement's categories: the name (15 characters) and, after two blanks, the code.
            const QString linea =
                lista({"030", "021"},
                      QStringLiteral("select campo2, campo3 from %1 where campo0 = ? group by campo2, campo3")
                          .arg(tabla),
                      fichero, QStringLiteral("Categorias"), {texto(1)});
            ponTexto(3, linea.mid(17, 2));
            ponTexto(4, linea.mid(0, 17));
            return;
        }
        if (!tieneFilas(ranura)) return;
        // The agreements: the name (25 characters) and, after two blanks, the code.
        const QString linea = lista(
            {"010", "001"}, QStringLiteral("select campo0 ,campo1 from %1 group by campo0,campo1").arg(tabla),
            fichero, QStringLiteral("Conceptos"));
        ponTexto(fila, linea.mid(27, 7));
        ponTexto(fila + 1, linea.mid(0, 27));
        if (fila == 1) campo(3).SetFocus();
        return;
    }
    case Modo::MConTrabajador: {
        if (fila == 1) return eligeMesDeLista(QStringLiteral("Optubre"));
        if (!tieneFilas(ranuras::ConTrabajadorConceptos)) return;
        // Both surnames, the name and the code, each as wide as its field, two blanks between them.
        const QString linea =
            lista({"010", "021", "031", "000"},
                  QStringLiteral("select campo0,campo1,campo2,campo3  from trabajadoresfijo "), empresa,
                  trabajadores);
        QString apellido1 = linea.mid(0, 22);
        QString apellido2 = linea.mid(22, 22);
        QString nombre = linea.mid(44, 17);
        ponTexto(fila, linea.mid(61, 5));
        ponTexto(fila + 1, general::ComponeNombre(apellido1, apellido2, nombre));
        return;
    }
    case Modo::MCON09:
        if ((fila != 1 && fila != 3) || !tieneFilas(ranuras::TincidenciasIT)) return;
        eligeTrabajador(
            fila,
            lista({"010", "001"},
                  QStringLiteral("select campo0 ,campo1 ,campo2 ,campo3 from trabajadoresfijo group by "
                                 "campo0"),
                  empresa, trabajadores),
            1);
        return;
    default:
        return;
    }
}

} // namespace obrant
