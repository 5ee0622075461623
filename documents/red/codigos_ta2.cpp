#include "documents/red/codigos_ta2.h"

namespace red {
namespace {

std::vector<CodigoTa2> codigos(std::initializer_list<std::pair<const char*, const char*>> lista) {
    std::vector<CodigoTa2> resultado;
    for (const auto& [codigo, texto] : lista)
        resultado.push_back({QString::fromLatin1(codigo), QString::fromUtf8(texto)});
    return resultado;
}

QStringList soloCodigos(const std::vector<CodigoTa2>& lista) {
    QStringList resultado;
    for (const CodigoTa2& c : lista) resultado << c.codigo;
    return resultado;
}

bool unoDe(const QString& codigo, std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

} // namespace

// The texts are the form's own, faults included.
const std::vector<CodigoTa2>& CausasAlta() {
    static const std::vector<CodigoTa2> lista =
        codigos({{"1", "Alta"}, {"12", "Alta sustitución de jubilado"}});
    return lista;
}

const std::vector<CodigoTa2>& CausasBaja() {
    static const std::vector<CodigoTa2> lista = codigos({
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
    });
    return lista;
}

const std::vector<CodigoTa2>& Variaciones() {
    static const std::vector<CodigoTa2> lista = codigos({
        {"MG", "Cambio de grupo de cotización"},
        {"ME", "Eliminación de movimientos previos"},
        {"MC", "Cambio de contrato"},
        {"MT", "Cambio de epígrafe de A.T"},
        {"MD", "Eliminación de altas consolidadas"},
        {"MR", "Eliminación de bajas consolidadas"},
    });
    return lista;
}

const std::vector<CodigoTa2>& OtrosTipos() {
    static const std::vector<CodigoTa2> lista = codigos({
        {"CP", "Consulta de movimientos previos de un afiliado"},
        {"CH", "Consulta de situación del afiliado en la empresa"},
        {"CE", "Información de situación I.T. por contingencias comunes "},
        {"CD", "Duplicados de TA2"},
    });
    return lista;
}

QStringList CodigosDeFila(FilaTa2 fila) {
    switch (fila) {
    case FilaTa2::Alta:
        return {QStringLiteral("MA")};
    case FilaTa2::Baja:
        return {QStringLiteral("MB")};
    case FilaTa2::Variacion:
        return soloCodigos(Variaciones());
    case FilaTa2::Otro:
        break;
    }
    return soloCodigos(OtrosTipos());
}

QString NombreDeFila(FilaTa2 fila) {
    switch (fila) {
    case FilaTa2::Alta:
        return QStringLiteral("Alta");
    case FilaTa2::Baja:
        return QStringLiteral("Baja");
    case FilaTa2::Variacion:
        return QStringLiteral("Variación");
    case FilaTa2::Otro:
        break;
    }
    return QStringLiteral("Otro");
}

QStringList CausasDe(const QString& codigo) {
    if (unoDe(codigo, {"MA", "MD"})) return soloCodigos(CausasAlta());
    if (unoDe(codigo, {"MB", "MR"})) return soloCodigos(CausasBaja());
    if (unoDe(codigo, {"ME", "CD"})) return soloCodigos(CausasAlta()) + soloCodigos(CausasBaja());
    return {};
}

bool CausaAdmitida(const QString& codigo, const QString& causa) {
    const QString c = causa.trimmed();
    const QStringList causas = CausasDe(codigo);
    if (causas.isEmpty() || codigo == QLatin1String("ME"))
        return c == QLatin1String("00") || causas.contains(c);
    return causas.contains(c);
}

QString FaltaDeCodigos(const QString& codigo, const QString& causa) {
    bool esMovimiento = false;
    for (const FilaTa2 fila : {FilaTa2::Alta, FilaTa2::Baja, FilaTa2::Variacion, FilaTa2::Otro})
        esMovimiento = esMovimiento || CodigosDeFila(fila).contains(codigo);
    if (!esMovimiento) return QStringLiteral("el código de movimiento «%1» no es de la TA.2").arg(codigo);
    if (CausaAdmitida(codigo, causa)) return {};
    const QStringList causas = CausasDe(codigo);
    return QStringLiteral("la causa «%1» no es de %2, que lleva %3")
        .arg(causa.trimmed(), codigo, causas.isEmpty() ? QStringLiteral("00") : UnoDe(causas));
}

QString UnoDe(const QStringList& codigos) {
    if (codigos.size() < 2) return codigos.join(QString());
    return codigos.mid(0, codigos.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" o ") +
           codigos.last();
}

} // namespace red
