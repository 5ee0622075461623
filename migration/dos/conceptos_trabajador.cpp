#include "migration/dos/conceptos_trabajador.h"

#include <QSet>

#include "migration/dos/convenios_dos.h"
#include "store/schema/campos.h"

#include "platform/dao/recordset.h"

namespace traspaso {
namespace {

namespace C = campos::ConTrabajadorConceptos;
namespace N = campos::ConceptosNOM;

constexpr Posicion Mes{1, 2};
constexpr Posicion Numero{6, 8};
constexpr Posicion Texto{9, 16};
constexpr Posicion Tipo{17, 19};
constexpr Posicion AbonoDeduccion{20, 20};
// Marks 1 to 11, one a position, into campo7 to campo17.
constexpr int PrimeraMarca = 21;
constexpr int Marcas = 11;
constexpr Posicion Importe{32, 38};

} // namespace

ConceptoDos ConceptoDeRegistro(const QString& registro) {
    const RegistroDos r(registro);
    return {r.texto(Numero), r.texto(Texto)};
}

int GrabarDatosConceptos(dao::Recordset& conceptos, const std::vector<FilaTemp3>& filas, const QString& Traba,
                         const QString& Situ, Origen origen, const std::function<void()>& progreso) {
    const bool traspaso = origen == Origen::Traspaso;
    conceptos.setIndex(QStringLiteral("ICampo0_1_2_3"));
    QSet<QString> lineas;
    for (const FilaTemp3& fila : filas) {
        if (fila.concepto.isEmpty()) continue;
        const RegistroDos r(fila.concepto);
        if (progreso) progreso();
        conceptos.Seek(QStringLiteral("="), r.texto(Mes), Traba, Situ, r.texto(Numero));
        if (conceptos.NoMatch())
            conceptos.AddNew();
        else
            conceptos.Edit();
        conceptos.setValue(C::campo0, r.texto(Mes));
        conceptos.setValue(C::campo1, Traba);
        conceptos.setValue(C::campo2, Situ);
        conceptos.setValue(C::campo3, r.texto(Numero));
        conceptos.setValue(C::campo4, r.texto(Texto));
        conceptos.setValue(C::campo5, traspaso ? TipoConcepto(r.texto(Tipo)) : r.texto(Tipo));
        conceptos.setValue(C::campo6, r.texto(AbonoDeduccion));
        for (int m = 0; m < Marcas; ++m) {
            const QString marca = r.texto(PrimeraMarca + m, 1);
            conceptos.setValue(C::campo7 + m, traspaso ? MarcaConcepto(marca) : marca);
        }
        conceptos.setValue(C::campo18, traspaso ? QString() : QStringLiteral("0"));
        conceptos.setValue(C::campo19, r.texto(Importe));
        conceptos.Update();
        lineas.insert(r.texto(Mes) + r.texto(Numero));
    }
    return int(lineas.size());
}

void AnadeConceptosQueFaltan(dao::Recordset& catalogo, const std::vector<ConceptoDos>& conceptos) {
    if (catalogo.RecordCount() == 0) return;
    catalogo.setIndex(QStringLiteral("Icampo0"));
    for (const ConceptoDos& c : conceptos) {
        catalogo.Seek(QStringLiteral("="), c.numero);
        if (!catalogo.NoMatch()) continue;
        catalogo.AddNew();
        catalogo.setValue(N::campo0, c.numero);
        catalogo.setValue(N::campo1, c.texto);
        catalogo.setValue(N::campo2, c.texto);
        catalogo.Update();
    }
}

} // namespace traspaso
