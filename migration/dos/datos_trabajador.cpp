#include "migration/dos/datos_trabajador.h"

#include "migration/dos/dividir_ape_nom.h"
#include "migration/dos/traspasa_empresa.h"
#include "store/schema/campos.h"

#include "employees/datos/mapa_trabajador.h"

#include "general/core/bas_general.h"

#include "platform/dao/recordset.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <optional>

namespace traspaso {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;

QString texto(dao::Recordset& temp, int campo) {
    return general::QuitaNulo(temp.value(campo));
}

QString recortado(dao::Recordset& temp, int campo) {
    return rt::Trim(texto(temp, campo));
}

// A staged date into a date field, only when there is one.
void fecha(dao::Recordset& destino, int campo, dao::Recordset& temp, int campoTemp) {
    const rt::Variant valor = temp.value(campoTemp);
    if (!recortado(temp, campoTemp).isEmpty()) destino.setValue(campo, valor);
}

void copia(dao::Recordset& destino, dao::Recordset& temp, std::initializer_list<std::pair<int, int>> pares) {
    for (const auto& [campo, campoTemp] : pares) destino.setValue(campo, recortado(temp, campoTemp));
}

// Numbers of the situation's figure fields, as their boxes take them (the DOS programs wrote a decimal point).
void cifras(dao::Recordset& var, std::initializer_list<std::pair<int, QString>> valores) {
    for (const auto& [campo, valor] : valores)
        var.setValue(campo, obrant::CifraDeCampo(ranuras::TrabajadoresVar, campo, valor));
}

// The number of the worker's highest situation, read from the front of its text; none without a situation.
std::optional<double> ultimoNumero(dao::Recordset& var, const QString& Traba) {
    var.setIndex(QStringLiteral("ICampo0_1"));
    var.Seek(QStringLiteral("<="), Traba, QStringLiteral("999"));
    if (var.NoMatch() || general::QuitaNulo(var.value(V::campo0)) != Traba) return std::nullopt;
    return rt::Val(general::QuitaNulo(var.value(V::campo1)));
}

QString numeroSituacion(double numero) {
    return rt::Format(rt::Variant(numero), QStringLiteral("000"));
}

} // namespace

void GrabarDatosTraFijos(dao::Recordset& fijo, dao::Recordset& temp, const QString& Traba, Origen origen) {
    const bool traspaso = origen == Origen::Traspaso;
    fijo.setValue(F::campo0, Traba);
    QString ape1, ape2;
    QString nombre = traspaso ? rt::Left(texto(temp, 4), 30) : texto(temp, 4);
    DividirApeNom(ape1, ape2, nombre);
    fijo.setValue(F::campo1, rt::Left(ape1, 20));
    fijo.setValue(F::campo2, rt::Left(ape2, 20));
    fijo.setValue(F::campo3, rt::Left(rt::Trim(nombre), traspaso ? 14 : 15));
    fijo.setValue(F::campo4, traspaso ? TipoIdentificacion(texto(temp, 15)) : QStringLiteral("1"));
    copia(fijo, temp,
          {{F::campo5, 15},
           {F::campo6, 1},
           {F::campo7, 2},
           {F::campo8, 3},
           {F::campo9, 5},
           {F::campo10, 6},
           {F::campo11, 7},
           {F::campo12, 8},
           {F::campo13, 9},
           {F::campo14, 10},
           {F::campo15, 11},
           {F::campo16, 12},
           {F::campo17, 13},
           {F::campo18, 14}});
    fecha(fijo, F::campo19, temp, 32);
    for (int campo = F::campo20; campo <= F::campo84; ++campo)
        fijo.setValue(campo, campo == F::campo80 ? QStringLiteral("0") : QString());
    copia(fijo, temp,
          {{F::campo85, 57}, {F::campo86, 58}, {F::campo87, 59}, {F::campo88, 60}, {F::campo89, 56}});
    fijo.setValue(F::campo90, QString());
}

QString UltimaSituacion(dao::Recordset& var, const QString& Traba) {
    return numeroSituacion(ultimoNumero(var, Traba).value_or(1));
}

QString SituacionDelRegistro(dao::Recordset& var, dao::Recordset& temp, const QString& Traba, int orden) {
    const QString alta = texto(temp, 23);
    var.setIndex(QStringLiteral("ICampo0_1"));
    var.Seek(QStringLiteral(">="), Traba, QString());
    std::optional<QString> hallada;
    for (; !var.NoMatch() && !var.Eof() && general::QuitaNulo(var.value(V::campo0)) == Traba;
         var.MoveNext()) {
        if (general::QuitaNulo(var.value(V::campo3)) != alta) continue;
        hallada = general::QuitaNulo(var.value(V::campo1));
        if (orden-- == 0) break;
    }
    return hallada ? *hallada : UltimaSituacion(var, Traba);
}

bool TieneSituaciones(dao::Recordset& var, const QString& Traba) {
    return ultimoNumero(var, Traba).has_value();
}

QString GrabarDatosTraVar(dao::Recordset& var, dao::Recordset& temp, const QString& Traba, Origen origen) {
    const bool traspaso = origen == Origen::Traspaso;
    const std::optional<double> ultimo = ultimoNumero(var, Traba);
    const QString numero = numeroSituacion(ultimo ? *ultimo + 1 : 1);
    var.AddNew();
    var.setValue(V::campo0, Traba);
    var.setValue(V::campo1, numero);
    var.setValue(V::campo2, QString());
    fecha(var, V::campo3, temp, 23);
    const QString baja = recortado(temp, 26);
    if (!baja.isEmpty() && baja != recortado(temp, 69)) {
        fecha(var, V::campo4, temp, 26);
        fecha(var, V::campo6, temp, 26);
    }
    fecha(var, V::campo5, temp, 23);
    copia(var, temp, {{V::campo7, 25}});
    fecha(var, V::campo8, temp, 24);
    const QString libro = recortado(temp, 53);
    var.setValue(V::campo9, traspaso && !libro.isEmpty()
                                ? rt::Format(rt::Variant(libro), QStringLiteral("0000;"))
                                : libro);
    copia(var, temp, {{V::campo10, 75}});
    var.setValue(V::campo11, QString());
    copia(var, temp, {{V::campo12, 20}, {V::campo13, 21}, {V::campo14, 22}, {V::campo15, 18}});
    var.setValue(V::campo16, QString());
    const bool autonomo = recortado(temp, 19) == QLatin1String("99");
    var.setValue(V::campo17, traspaso && autonomo ? QStringLiteral("01") : recortado(temp, 19));
    var.setValue(V::campo18, QString());
    copia(var, temp,
          {{V::campo19, 36}, {V::campo20, 37}, {V::campo21, 38}, {V::campo22, 39}, {V::campo23, 40}});
    fecha(var, V::campo24, temp, 41);
    fecha(var, V::campo25, temp, 42);
    if (!traspaso) var.setValue(V::campo26, QString());
    for (const int campo :
         {+V::campo27, +V::campo28, +V::campo29, +V::campo32, +V::campo33, +V::campo34, +V::campo35})
        var.setValue(campo, QString());
    copia(var, temp, {{V::campo38, 43}});
    cifras(var, {{V::campo39, recortado(temp, 44)},
                 {V::campo40, traspaso ? recortado(temp, 49) : QString()},
                 {V::campo41, recortado(temp, 73)},
                 {V::campo42, recortado(temp, 70)},
                 {V::campo43, recortado(temp, 71)},
                 // The migration keeps the rate's blanks, which its box passes over.
                 {V::campo44, traspaso ? texto(temp, 72) : recortado(temp, 72)}});
    var.setValue(V::campo45, QString());
    var.setValue(V::campo46, texto(temp, 68));
    var.setValue(V::campo47, autonomo ? QStringLiteral("1") : QStringLiteral("0"));
    var.setValue(V::campo48,
                 recortado(temp, 74) == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("0"));
    copia(var, temp, {{V::campo49, 54}});
    var.setValue(V::campo50, QString());
    copia(var, temp, {{V::campo51, 55}});
    var.setValue(V::campo52, QString());
    var.setValue(V::campo53, QStringLiteral("1"));
    var.Update();
    return numero;
}

} // namespace traspaso
