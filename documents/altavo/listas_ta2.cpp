#include "documents/altavo/listas_ta2.h"

namespace altavo {
namespace {

struct Codigo {
    const char* codigo;
    const char* texto;
};

// The texts are the form's own, faults and final blanks included.
constexpr Codigo CausasAlta[] = {{"1", "Alta"}, {"12", "Alta sustitución de jubilado"}};
constexpr Codigo CausasBaja[] = {
    {"51", "Baja voluntaria del trabajador por cuenta ajena"},
    {"54", "Baja no voluntaria"},
    {"56", "Baja por fallecimiento"},
    {"58", "Baja por pase a la sustitucuón de pensionista"},
    {"61", "Baja por servicio militar"},
    {"63", "Baja por excedencia voluntaria"},
    {"64", "Excedencia por huelga legal o cierre patronal"},
    {"65", "Baja por agotamiento I.T."},
    {"68", "Baja por excedencia maternal"},
    {"99", "Otras causas de baja"},
};
constexpr Codigo Variaciones[] = {
    {"MG", "Cambio de grupo de cotización"},
    {"ME", "Eliminación de movimientos previos"},
    {"MC", "Cambio de contrato"},
    {"MT", "Cambio de epígrafe de A.T"},
    {"MD", "Eliminación de altas consolidadas"},
    {"MR", "Eliminación de bajas consolidadas"},
};
constexpr Codigo OtrosTipos[] = {
    {"CP", "Consulta de movimientos previos de un afiliado"},
    {"CH", "Consulta de situación del afiliado en la empresa"},
    {"CE", "Información de situación I.T. por contingencias comunes "},
    {"CD", "Duplicados de TA2"},
};

template <std::size_t N> QStringList lineas(const Codigo (&codigos)[N]) {
    QStringList lista;
    for (const Codigo& c : codigos)
        lista << QString::fromUtf8(c.codigo) + QStringLiteral(" - ") + QString::fromUtf8(c.texto);
    return lista;
}

QStringList deTextos(std::initializer_list<const char*> textos) {
    QStringList lista;
    for (const char* t : textos) lista << QString::fromUtf8(t);
    return lista;
}

template <std::size_t N> const char* textoDe(const Codigo (&codigos)[N], const QString& codigo) {
    for (const Codigo& c : codigos)
        if (codigo.trimmed() == QLatin1String(c.codigo)) return c.texto;
    return nullptr;
}

} // namespace

namespace listas {

QStringList causasAlta() {
    return lineas(CausasAlta);
}

QStringList causasBaja() {
    QStringList lista = lineas(CausasBaja);
    // The form's line for a death ends in a blank.
    lista[2] += u' ';
    return lista;
}

QStringList todasLasCausas() {
    return causasAlta() + causasBaja();
}

QStringList variaciones() {
    return lineas(Variaciones);
}

QStringList otrosTipos() {
    return lineas(OtrosTipos);
}

QStringList relacionesEspecialesCortas() {
    return deTextos({"0100-Personal de Alta Dirección", "0300-Penados inst. penitenciarias",
                     "0401-Jugadores de fútbol", "0402-Jugadores de baloncesto",
                     "0403-Jugadores de balonmano", "0404-Ciclistas", "0600-Minusválidos en Centros Esp.",
                     "0700-Estibadores portuarios", "0800-Artistas espectáculos pub."});
}

QStringList relacionesEspecialesLargas() {
    return deTextos({"0100 - Personal de Alta Dirección", "0300 - Penados en Instituciones Penitenciarias",
                     "0401 - Deportistas Profesionales Jugadores de Futbol",
                     "0402 - Deportistas Profesionales Jugadores de Baloncesto",
                     "0403 - Deportistas Profesionales Jugadores de Balonmano",
                     "0404 - Deportistas Profesionales Ciclistas",
                     "0600 - Minusválidos en Centros Especiales de Empleo", "0700 - Estibadores Portuarios",
                     "0800 - Artistas en Espectáculos Públicos"});
}

QStringList condicionesDesempleo() {
    return deTextos(
        {"1 - Desempleado inscrito en la Oficina de Empleo",
         "2 - Desempleado inscrito en la Oficina de Empleo durante mas de12 meses",
         "3 - Desempleado Subsidio Régimen Especial Agrario",
         "4 - Beneficiario Prestación Desempleo -Contributiva o Asistencial- durante más de un año",
         "9 - No Inscrito en la Oficina de Empleo"});
}

QStringList sustitucionesCortas() {
    return deTextos({"Excedencia familiar", "Descanso maternidad", "Jubilado <64 años", "Minusválido"});
}

QStringList sustitucionesLargas() {
    return deTextos({"1 - Sustitución por Excedencia por Cuidado de Familiares",
                     "2 - Sustitución por Descanso por Maternidad o Riesgo durante el Embarazo",
                     "3 - Sustitución Jubilado Anticipadamente a los 64 años",
                     "4 - Sustitución Minusválido"});
}

} // namespace listas

QString descripcionMovimiento(const QString& movimiento, const QString& causa) {
    const char* texto = textoDe(CausasAlta, causa);
    if (!texto) texto = textoDe(CausasBaja, causa);
    if (!texto) texto = textoDe(Variaciones, movimiento);
    if (!texto) texto = textoDe(OtrosTipos, movimiento);
    return texto ? QString::fromUtf8(texto) : QString();
}

} // namespace altavo
