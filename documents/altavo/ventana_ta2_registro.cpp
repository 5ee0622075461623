// The TA.2 window's record keeping: the movement kept into the window and back, and the worker's data from
// the payroll records.
#include "documents/altavo/ventana_ta2.h"

#include "store/schema/campos.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/dao/dao.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

namespace altavo {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace C = campos::Centros;
namespace M = campos::Mta2;

constexpr int TotalCajas = 72;
const QString FormatoFecha = QStringLiteral("dd/mm/yy");

// A date kept as day, month and year in three boxes.
struct FechaPartida {
    int campo;
    int dia; // the box of the day; the month and the year follow it
};

constexpr FechaPartida FechasPartidas[] = {{M::campo10, 15}, {M::campo28, 33}, {M::campo34, 41}};

// The two option groups: the field, its first option and the letters of its options in order.
struct GrupoOpciones {
    int campo;
    int primera;
    const char* letras;
};

constexpr GrupoOpciones Grupos[] = {{M::campo12, 0, "DTP"}, {M::campo26, 3, "ABV"}};

// The movement kinds: the option, its code box and its cause box (a Text1 when positive, the Text3 of that
// number when negative, none when 0), by movement code.
struct Movimiento {
    const char* codigo;
    int opcion;
    int caja;
    int causa;
};

constexpr Movimiento Movimientos[] = {
    {"MA", 1, 4, 5},    {"MB", 2, 6, 7},   {"MC", 3, 8, 0},   {"MG", 3, 8, 0},
    {"MT", 3, 8, 0},    {"MD", 3, 8, -20}, {"MR", 3, 8, -20}, {"ME", 3, 8, -20},
    {"CD", 4, 10, -30}, {"CE", 4, 10, 0},  {"CH", 4, 10, 0},  {"CP", 4, 10, 0},
};

// A code the form does not have shows in the row whose codes are typed, so that it can be seen and
// corrected: a request's row for a "C", the variation row for the rest.
const Movimiento& movimientoDe(const QString& codigo) {
    static constexpr Movimiento Variacion{"", 3, 8, -20};
    static constexpr Movimiento Otro{"", 4, 10, -30};
    for (const Movimiento& m : Movimientos)
        if (codigo == QLatin1String(m.codigo)) return m;
    return codigo.startsWith(u'C') ? Otro : Variacion;
}

QString leido(dao::Recordset& tabla, int campo) {
    return general::QuitaNulo(tabla.value(campo));
}

// The value of a date field as its box shows it; nothing for none.
QString fechaLeida(dao::Recordset& tabla, int campo) {
    const rt::Variant valor = tabla.value(campo);
    return valor.isNull() ? QString() : rt::Format(valor, FormatoFecha);
}

} // namespace

void VentanaTa2::AsignaRegistro() {
    try {
        dao::Recordset& movimientos = tabla();
        // The whole row is read before the window changes: a value that cannot be shown leaves no half of it.
        QStringList fila(fila_.size());
        for (int i = 0; i < fila.size(); ++i)
            fila[i] = (i == M::campo2 || i == M::campo5) ? fechaLeida(movimientos, i) : leido(movimientos, i);
        std::vector<QString> partidas;
        for (const FechaPartida& f : FechasPartidas) {
            // Earlier versions kept the years of two digits as typed.
            const QString fecha = f.campo == M::campo10
                                      ? general::FechaNacimientoConSiglo(fila[f.campo], estado().topeNacimiento())
                                      : general::FechaConSiglo(fila[f.campo]);
            if (fecha.isEmpty()) {
                partidas.insert(partidas.end(), {QString(), QString(), QString()});
                continue;
            }
            const std::optional<rt::Date> leida = rt::textToDate(fecha);
            if (!leida) rt::raise(13);
            partidas.insert(partidas.end(),
                            {fecha.mid(0, 2), fecha.mid(3, 2),
                             rt::Format(rt::Variant(*leida), QStringLiteral("dd/mm/yyyy")).mid(6, 4)});
        }

        fila_ = fila;
        campos().show();
        const QString codigo = fila[M::campo3];
        // A cause kept by an earlier version with the list's blank after it shows as typed.
        const QString causa = fila[M::campo4].trimmed();
        const Movimiento& m = movimientoDe(codigo);
        copiando_ = true;
        for (int i = 1; i <= 4; ++i) control(QStringLiteral("option1"), i).setProp("Value", i == m.opcion);
        copiando_ = false;
        for (const int caja : {4, 5, 6, 7, 8, 10}) ponTexto(caja, QString());
        for (const int caja : {20, 30}) ponOculto(QStringLiteral("Text3"), caja, QString());
        ponTexto(m.caja, codigo);
        if (m.causa > 0) ponTexto(m.causa, causa);
        if (m.causa < 0) ponOculto(QStringLiteral("Text3"), -m.causa, causa);
        if (codigo == u"ME") muestraFechaEliminada();
        control(QStringLiteral("Label3")).SetVisible(fila[M::campo77] == u"x");
        for (std::size_t f = 0; f < std::size(FechasPartidas); ++f)
            for (int parte = 0; parte < 3; ++parte)
                ponTexto(FechasPartidas[f].dia + parte, partidas[f * 3 + std::size_t(parte)]);
        // The date of the movement is printed twice more, at the foot of the form.
        for (int parte = 0; parte < 3; ++parte)
            for (const int copia : {5, 8})
                ponOculto(QStringLiteral("Text4"), copia + parte, partidas[3 + std::size_t(parte)]);
        for (const GrupoOpciones& g : Grupos) {
            const qsizetype letra =
                fila[g.campo].size() == 1 ? QString::fromLatin1(g.letras).indexOf(fila[g.campo]) : -1;
            for (int i = 0; i < 3; ++i)
                control(QStringLiteral("option2"), g.primera + i).setProp("Value", i == letra);
        }
        ponOculto(QStringLiteral("Text2"), 4, codigo);
        ponOculto(QStringLiteral("Text2"), 5, causa);
        mostrado_ = ClaveMostrada{fila[M::campo0], fila[M::campo1], movimientos.value(M::campo2).toDate(),
                                  codigo, fila[M::campo4]};
        campos().markShown();
    } catch (const rt::Error& error) {
        copiando_ = false;
        general::MuestraError(error);
        LimpiaCampos(1, TotalCajas);
    }
}

// The movement written over the one kept under its key, or added: one update, the row whole or as it was.
// The document kind and the printed movement are written only when one of their options is chosen, and the
// RED mark only while its label shows, so an edited row keeps what it had.
VentanaTa2::CamposRegistro VentanaTa2::CopiaCamposRegistro() {
    CamposRegistro valores;
    for (int i = 0; i < fila_.size(); ++i) {
        if (i == M::campo2 || i == M::campo5 || i == M::campo3 || i == M::campo4 || i == M::campo12 ||
            i == M::campo26 || i == M::campo77)
            continue;
        valores.emplace_back(i, fila_[i]);
    }
    valores.emplace_back(M::campo2, mudral::fechaDeClave(texto(3)));
    valores.emplace_back(M::campo3, oculto(QStringLiteral("Text2"), 4));
    valores.emplace_back(M::campo4, causaDeClave());
    valores.emplace_back(M::campo5, texto(9).isEmpty() ? rt::Variant(rt::Null)
                                                       : rt::Variant(mudral::fechaDeClave(texto(9))));
    // The split dates kept as the RED message reads them, "dd/mm/yyyy", whatever was typed.
    const auto dosCifras = [](const QString& t) { return t.trimmed().rightJustified(2, u'0'); };
    for (const FechaPartida& f : FechasPartidas)
        for (auto& [campo, valor] : valores)
            if (campo == f.campo)
                valor = texto(f.dia).trimmed().isEmpty()
                            ? QString()
                            : dosCifras(texto(f.dia)) + u'/' + dosCifras(texto(f.dia + 1)) + u'/' +
                                  anioDeFecha(f.dia).trimmed();
    for (const GrupoOpciones& g : Grupos)
        for (int i = 0; i < 3; ++i)
            if (marcada(QStringLiteral("option2"), g.primera + i))
                valores.emplace_back(g.campo, QString(QLatin1Char(g.letras[i])));
    if (control(QStringLiteral("Label3")).Visible()) valores.emplace_back(M::campo77, QStringLiteral("x"));
    return valores;
}

void VentanaTa2::Poneregistro() {
    // Nothing of the worker shown before stays: every box this fill writes is emptied first.
    for (const int caja : {2,  11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 23, 25, 26,
                           27, 28, 29, 30, 31, 36, 38, 39, 40, 48, 49, 52, 63})
        ponTexto(caja, QString());
    for (int i = 1; i <= 4; ++i) ponOculto(QStringLiteral("Text4"), i, QString());

    dao::Recordset& fijos = tablaDe(ranuras::TrabajadoresFijo);
    const struct {
        int caja;
        int campo;
    } delTrabajador[] = {{11, F::campo3},  {12, F::campo1},  {13, F::campo2},  {19, F::campo5},
                         {20, F::campo9},  {21, F::campo10}, {23, F::campo11}, {25, F::campo12},
                         {26, F::campo13}, {27, F::campo14}, {28, F::campo15}, {29, F::campo16},
                         {30, F::campo17}, {31, F::campo18}};
    for (const auto& d : delTrabajador) ponTexto(d.caja, leido(fijos, d.campo));
    const QString afiliacion = leido(fijos, F::campo6) + leido(fijos, F::campo7) + leido(fijos, F::campo8);
    ponTexto(14, afiliacion);
    ponOculto(QStringLiteral("Text4"), 1, afiliacion);
    ponOculto(QStringLiteral("Text4"), 3, afiliacion);
    const rt::Variant nacimiento = fijos.value(F::campo19);
    if (!nacimiento.isNull()) {
        const QString fecha = rt::Format(nacimiento, QStringLiteral("dd/mm/yyyy"));
        ponTexto(15, fecha.mid(0, 2));
        ponTexto(16, fecha.mid(3, 2));
        ponTexto(17, fecha.mid(6, 4));
    }

    proponSituacion();
    ponTexto(36, estado().empresa().nombre);
    // A worker without situations has no contract, centre or account to show.
    if (texto(2).isEmpty()) return;
    dao::Recordset& situaciones = tablaDe(ranuras::TrabajadoresVar);
    situaciones.setIndex(QStringLiteral("ICampo0_1"));
    situaciones.Seek(QStringLiteral("="), texto(1), texto(2));
    if (situaciones.NoMatch()) return;
    for (const auto& [caja, campo] : {std::pair{40, int(V::campo19)}, std::pair{48, int(V::campo17)},
                                      std::pair{49, int(V::campo15)}, std::pair{63, int(V::campo13)}})
        ponTexto(caja, leido(situaciones, campo));

    dao::Recordset& centros = tablaDe(ranuras::Centros);
    centros.setIndex(QStringLiteral("ICampo0"));
    if (centros.RecordCount() == 0) return;
    centros.Seek(QStringLiteral("="), leido(situaciones, V::campo49));
    dao::DBEngine::Idle();
    if (centros.NoMatch()) return;
    ponTexto(52, leido(centros, C::campo17));
    ponTexto(39, leido(centros, C::campo2) + QStringLiteral("  ") + leido(centros, C::campo3) +
                     QStringLiteral("  ") + leido(centros, C::campo5));
    const auto cuenta = [&](int primero) {
        return leido(centros, primero) + leido(centros, primero + 1) + leido(centros, primero + 2);
    };
    // Texts compared as kept: the assimilated regime first, then the training contracts, then the rest.
    const rt::Variant contrato = situaciones.value(V::campo19);
    const QString regimen = leido(situaciones, V::campo48);
    int primero = 0;
    if (regimen == u"1")
        primero = C::campo13;
    else if (!contrato.isNull() &&
             (leido(situaciones, V::campo19) == u"085" || leido(situaciones, V::campo19) == u"097" ||
              leido(situaciones, V::campo19) == u"421"))
        primero = C::campo10;
    else if (regimen == u"0" && !contrato.isNull())
        primero = C::campo7;
    if (primero == 0) return;
    ponTexto(38, cuenta(primero));
    ponOculto(QStringLiteral("Text4"), 2, cuenta(C::campo7));
    ponOculto(QStringLiteral("Text4"), 4, cuenta(C::campo7));
}

} // namespace altavo
