#include "migration/dos/clientes_dos.h"

#include "general/core/bas_general.h"

#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "platform/runtime/format.h"

namespace traspaso {
namespace {

constexpr Posicion Codigo{1, 5};
// The client table's fields 1 to 7, in field order.
constexpr Posicion Campos[] = {{6, 40}, {76, 105}, {148, 152}, {123, 152}, {153, 162}, {173, 182}, {111, 122}};
constexpr Posicion Descripcion{41, 70};
// The bank account, detail fields 3 to 6.
constexpr Posicion Cuenta[] = {{183, 186}, {187, 190}, {191, 192}, {193, 202}};
constexpr int PrimeraLinea = 206;
constexpr int AnchoLinea = 44;
constexpr int Lineas = 5;

constexpr int CamposDetalle = 94;
constexpr int Marcas = 91;

void escribeCliente(dao::Recordset& clientes, const RegistroDos& r, const QString& codigo) {
    clientes.AddNew();
    clientes.setValue(0, codigo);
    for (int i = 0; i < 7; ++i) clientes.setValue(i + 1, r.texto(Campos[i]));
    clientes.setValue(8, QString());
    clientes.setValue(9, QStringLiteral("1"));
    clientes.Update();
}

void escribeDetalle(dao::Recordset& detalle, const RegistroDos& r, const QString& codigo) {
    std::vector<QString> campos(CamposDetalle, QStringLiteral(""));
    campos[0] = codigo;
    campos[2] = r.texto(Descripcion);
    for (int i = 0; i < 4; ++i) campos[3 + i] = r.texto(Cuenta[i]);
    campos[7] = QStringLiteral("N");
    QString marcas;
    for (int k = 0; k < Lineas; ++k) {
        const int inicio = PrimeraLinea + AnchoLinea * k;
        marcas += r.texto(inicio, 1) == QLatin1String("S") ? u'1' : u'0';
        campos[12 + 4 * k] = r.texto(inicio + 1, 35);
        campos[13 + 4 * k] = r.texto(inicio + 36, 1);
        campos[14 + 4 * k] = r.texto(inicio + 37, 7);
    }
    campos[Marcas] = marcas + QString(15, u'0');
    campos[92] = QString(240, u'0');
    campos[93] = QStringLiteral("P");
    detalle.AddNew();
    for (int i = 0; i < CamposDetalle; ++i) detalle.setValue(i, campos[i]);
    detalle.Update();
}

} // namespace

FicheroDos ClientesDos(const QString& codigoDos) {
    return {QStringLiteral("CLIEN") + codigoDos + QStringLiteral(".ASC"), 447, 445, 425};
}

void TraspaClientes(const CarpetaDos& carpeta, const QString& codigoDos, dao::Recordset& clientes,
                    dao::Recordset& detalle, const std::function<void(int escritos)>& progreso) {
    const std::vector<RegistroDos> registros = carpeta.lee(ClientesDos(codigoDos));
    int escritos = 0;
    dao::inTransaction([&] {
        for (const RegistroDos& r : registros) {
            const double numero = general::ConvierteNumero(r.texto(Codigo));
            if (numero == 0) continue;
            const QString codigo = rt::Format(rt::Variant(numero), QStringLiteral("00000"));
            escribeCliente(clientes, r, codigo);
            escribeDetalle(detalle, r, codigo);
            progreso(++escritos);
        }
    });
    dao::DBEngine::Idle();
}

} // namespace traspaso
