#include "migration/dos/convenios_dos.h"

#include <QSet>

#include "store/schema/campos.h"
#include "store/session/sesion.h"

#include "platform/dao/transaction.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace traspaso {
namespace {

// The tables of both levels have the same fields.
namespace C = campos::ConGeneralConceptos;

constexpr Posicion Convenio{1, 3};
constexpr Posicion Categoria{4, 5};
constexpr Posicion NombreCategoria{6, 19};
constexpr Posicion Linea{22, 24};
constexpr Posicion Concepto{25, 32};
constexpr Posicion Tipo{33, 35};
constexpr Posicion AbonoDeduccion{36, 36};
// Marks CC and HE, both from one position.
constexpr int MarcaCotizacion = 38;
// Marks HNE, DE, FGS, FP, HA, ENF, ACC, PAG and VAC, in field order.
constexpr int PrimeraMarca = 39;
constexpr Posicion Importe{48, 54};

QString marca(const RegistroDos& r, int posicion) {
    return MarcaConcepto(r.texto(posicion, 1));
}

// Returns the line's key.
QString escribeLinea(dao::Recordset& conceptos, const RegistroDos& r) {
    const QString clave = ClaveConvenio(r.texto(Convenio));
    conceptos.Seek(QStringLiteral("="), {clave, r.texto(Categoria), r.texto(Linea)});
    if (conceptos.NoMatch())
        conceptos.AddNew();
    else
        conceptos.Edit();
    conceptos.setValue(C::campo0, clave);
    conceptos.setValue(C::campo1, QStringLiteral("CONVENIO"));
    conceptos.setValue(C::campo2, r.texto(Categoria));
    conceptos.setValue(C::campo3, r.texto(NombreCategoria));
    conceptos.setValue(C::campo4, r.texto(Linea));
    conceptos.setValue(C::campo5, r.texto(Concepto));
    conceptos.setValue(C::campo6, TipoConcepto(r.texto(Tipo)));
    conceptos.setValue(C::campo7, r.texto(AbonoDeduccion));
    conceptos.setValue(C::campo8, marca(r, MarcaCotizacion));
    conceptos.setValue(C::campo9, marca(r, MarcaCotizacion));
    for (int i = 0; i < 9; ++i) conceptos.setValue(C::campo10 + i, marca(r, PrimeraMarca + i));
    conceptos.setValue(C::campo19, QString());
    conceptos.setValue(C::campo20, rt::Trim(r.texto(Importe)));
    conceptos.Update();
    return clave + r.texto(Categoria) + r.texto(Linea);
}

} // namespace

QString TipoConcepto(const QString& dos) {
    const QString t = rt::Trim(dos);
    if (t.isEmpty()) return QStringLiteral("VAR");
    if (t == QLatin1String("F")) return QStringLiteral("FI");
    if (t == QLatin1String("SC")) return {};
    return t;
}

QString MarcaConcepto(const QString& caracter) {
    return caracter == QLatin1String("S") ? QStringLiteral("X") : QString();
}

FicheroDos ConEmpresa(const QString& codigoDos) {
    return {QStringLiteral("ConE") + codigoDos + QStringLiteral(".asc"), 82, 81, 54};
}

QString ClaveConvenio(const QString& codigoDos) {
    return rt::Format(rt::Variant(codigoDos), QStringLiteral("0000000;"));
}

int TraspasaConceptos(const CarpetaDos& carpeta, const FicheroDos& fichero, dao::Recordset& conceptos) {
    const std::vector<RegistroDos> registros = carpeta.lee(fichero);
    conceptos.setIndex(QStringLiteral("Icampo0_2_4"));
    QSet<QString> lineas;
    dao::inTransaction([&] {
        for (const RegistroDos& r : registros) lineas.insert(escribeLinea(conceptos, r));
    });
    return int(lineas.size());
}

int TraspasaConGen(store::Sesion& sesion, const CarpetaDos& carpeta) {
    return TraspasaConceptos(carpeta, ConGen, sesion.tablaAbierta(ranuras::ConGeneralConceptos));
}

int TraspasaConEmp(store::Sesion& sesion, const CarpetaDos& carpeta, const QString& codigoDos) {
    return TraspasaConceptos(carpeta, ConEmpresa(codigoDos),
                             sesion.tablaAbierta(ranuras::ConEmpresaConceptos));
}

} // namespace traspaso
