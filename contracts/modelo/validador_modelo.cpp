/*
 * Checks a contract model's description against the layout of its window and the schema of its
 * table, and returns one line of text per fault. The work goes in two steps: one pass over the
 * layout's controls checks tags and signature captions and gathers the Text1 boxes by index, then
 * separate checks compare those boxes, the clause lines and the fill-in targets with the model.
 * The faults pile up in one shared list, so a model with several shows them together. Only a model
 * that keeps data but has no table stops at its first fault.
 */
#include "contracts/modelo/validador_modelo.h"

#include "store/schema/field_code.h"
#include "store/schema/table_schema.h"

#include "platform/forms/layout_file.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

namespace mudral {
namespace {

constexpr int LineasDeClausula = 10;
constexpr int AnchoClausula = 75;
constexpr int AnchoFecha = 8;

// A negative index marks a control outside any array, which goes by its bare name; otherwise the
// index follows, as in Text1(4). The lower-cased form of this name is also the key by which
// parents are looked up, so both uses must keep the same spelling.
QString nombre(const forms::ControlSpec& c) {
    return c.index < 0 ? c.name : QStringLiteral("%1(%2)").arg(c.name).arg(c.index);
}

// The page a control stands on: the number of the page panel (Panel1, Panel2, ...) among its containers; 0
// for a control on none.
int paginaDe(const forms::ControlSpec& control, const QHash<QString, QString>& contenedores) {
    // One digit only, and the whole name must match: "panel2" gives page 2, while "panel12" counts
    // as an ordinary container and the climb goes on.
    static const QRegularExpression panel(QStringLiteral("^panel([1-9])$"));
    QString padre = control.parent.toLower();
    // Climbs from parent to parent. A box in frame3, itself in panel2, misses on the first turn
    // and gives 2 on the second. A container not in the hash yields an empty name and ends the
    // climb; the limit of 16 ends it when containers name each other in a circle.
    for (int vueltas = 0; !padre.isEmpty() && vueltas < 16; ++vueltas) {
        const QRegularExpressionMatch m = panel.match(padre);
        if (m.hasMatch()) return m.captured(1).toInt();
        padre = contenedores.value(padre);
    }
    return 0;
}

// A tag the contract printer reads: the page digit, ",N1[", x in three digits, a comma and y in three digits,
// then anything (a closing bracket, flags, character-box groups).
bool etiquetaLegible(const QString& tag) {
    // Anchored at the start alone: "1,N1[012,045" passes with whatever follows, "1,N1[12,045]"
    // fails for its two-digit x, and a leading blank fails too.
    static const QRegularExpression forma(QStringLiteral("^[1-9],N1\\[\\d{3},\\d{3}"));
    return forma.match(tag).hasMatch();
}

// True only where the layout states the property with this value. One the layout leaves out gives
// false, whatever its default.
bool propiedad(const forms::ControlSpec& c, const char* nombrePropiedad, const QVariant& valor) {
    for (const auto& [clave, v] : c.props)
        if (clave.compare(QLatin1String(nombrePropiedad), Qt::CaseInsensitive) == 0 && v == valor)
            return true;
    return false;
}

// Holds a reference to the model, which must outlive it, and adds to its fault list on every run,
// so one object serves for one call of faltas.
class Validador {
public:
    explicit Validador(const ModelSpec& modelo) : modelo_(modelo) {}

    QStringList faltas(const forms::Layout& layout) {
        // A null table is accepted only from a model that keeps nothing. The checks below read
        // null that way, hence the early return for a model that does keep its boxes.
        const schema::TableSchema* tabla = schema::tableForSlot(modelo_.tabla);
        if (!tabla && modelo_.guarda())
            return {QStringLiteral("%1: no table in slot %2").arg(modelo_.nombre).arg(modelo_.tabla)};
        // Filled before the main pass because a control may be listed ahead of its container, and
        // finding its page needs the whole chain.
        QHash<QString, QString> contenedores;
        for (const forms::ControlSpec& c : layout.controls)
            contenedores.insert(nombre(c).toLower(), c.parent.toLower());
        std::map<int, const forms::ControlSpec*> cajas;
        for (const forms::ControlSpec& c : layout.controls) {
            const bool caja = c.name.compare(QLatin1String("Text1"), Qt::CaseInsensitive) == 0;
            const bool rotulo = c.name.compare(QLatin1String("Label1"), Qt::CaseInsensitive) == 0;
            const bool firma = c.name.compare(QLatin1String("Label2"), Qt::CaseInsensitive) == 0;
            if (!caja && !rotulo && !firma) continue;
            // The first box with an index stays in the map; a repeated one is reported, and the
            // later box checks look at the first alone.
            if (caja && !cajas.emplace(c.index, &c).second) falta(c, QStringLiteral("twice in the layout"));
            // A hidden box that keeps the numbering, or a field nobody types, prints nothing.
            const bool cajaOculta = caja && propiedad(c, "Visible", false) && c.tag.trimmed().isEmpty();
            if (!cajaOculta)
                compruebaEtiqueta(c, debeLlevarEtiqueta(c, caja, rotulo), paginaDe(c, contenedores));
            if (firma && !propiedad(c, "Visible", false))
                falta(c, QStringLiteral("a signature caption shown"));
        }
        // Only the model's frame name is lower-cased here, so the layout's base must already be in
        // lower case to match.
        if (layout.base != QString::fromLatin1(modelo_.marco).toLower())
            falta(QStringLiteral("the layout extends %1, not the model's frame %2")
                      .arg(layout.base, QString::fromLatin1(modelo_.marco)));
        compruebaCajas(cajas, tabla, contenedores);
        compruebaClausulas(tabla, layout);
        compruebaRelleno();
        return faltas_;
    }

private:
    void falta(const forms::ControlSpec& c, const QString& que) { falta(nombre(c) + u' ' + que); }
    void falta(const QString& que) { faltas_ << QStringLiteral("%1: %2").arg(modelo_.nombre, que); }

    // Key boxes are typed but not printed from a tag. With a free third box the key is boxes 1 and
    // 2, so Text1(3) needs a tag; otherwise tags start at Text1(4). Label1 captions need one
    // unless the model lists them as screen captions, and signature captions need one regardless.
    bool debeLlevarEtiqueta(const forms::ControlSpec& c, bool caja, bool rotulo) const {
        if (caja) return c.index > (modelo_.tercera == TerceraCaja::Libre ? 2 : 3);
        if (rotulo)
            return std::find(modelo_.rotulosDePantalla.begin(), modelo_.rotulosDePantalla.end(), c.index) ==
                   modelo_.rotulosDePantalla.end();
        return true;
    }

    void compruebaEtiqueta(const forms::ControlSpec& c, bool debeLlevarla, int pagina) {
        const QString tag = c.tag.trimmed();
        if (tag.isEmpty()) {
            if (debeLlevarla) falta(c, QStringLiteral("has no tag"));
            return;
        }
        if (!debeLlevarla) falta(c, QStringLiteral("is tagged \"%1\" and is never printed").arg(c.tag));
        // The tag is tested untrimmed. Taking its first character in the branch below relies on
        // this test having passed, which proves a digit from 1 to 9 there. Since a control on no
        // panel has page 0, a tag on it is a fault in a model that keeps data: "2,N1[015,120]"
        // needs Panel2.
        if (!etiquetaLegible(c.tag)) falta(c, QStringLiteral("tag \"%1\" is no print position").arg(c.tag));
        // A document that keeps nothing prints on one sheet: its page digits only measure the screen.
        else if (modelo_.guarda() && c.tag.front().digitValue() != pagina)
            falta(c, QStringLiteral("tag \"%1\" names page %2 and stands on page %3")
                         .arg(c.tag, c.tag.front())
                         .arg(pagina));
    }

    // The width a box takes: its field's, or the narrower one the model gives it.
    int anchoDeCaja(int caja, int anchoCampo) const {
        for (const CajaEstrecha& estrecha : modelo_.estrechas)
            if (estrecha.caja == caja) return estrecha.ancho;
        return anchoCampo;
    }

    void compruebaCajas(const std::map<int, const forms::ControlSpec*>& cajas,
                        const schema::TableSchema* tabla, const QHash<QString, QString>& contenedores) {
        for (int i = 1; i <= modelo_.cajas; ++i)
            if (!cajas.count(i)) falta(QStringLiteral("Text1(%1) is missing").arg(i));
        // An unindexed Text1 sits in the map under its negative index and is caught here.
        for (const auto& [i, c] : cajas)
            if (i < 1 || i > modelo_.cajas)
                falta(*c, QStringLiteral("lies beyond the %1 boxes").arg(modelo_.cajas));
        if (tabla)
            compruebaCampos(*tabla);
        else
            compruebaLimites(cajas);
        compruebaPaginas(cajas, contenedores);
    }

    // A window that keeps nothing keeps no box, and each box takes the length its layout gives it.
    void compruebaLimites(const std::map<int, const forms::ControlSpec*>& cajas) {
        if (!modelo_.campos.empty()) falta(QStringLiteral("boxes kept and no table"));
        if (modelo_.tercera != TerceraCaja::Libre) falta(QStringLiteral("a key date and no table"));
        for (const auto& [i, c] : cajas) {
            const auto limite = std::find_if(c->props.begin(), c->props.end(), [](const auto& p) {
                return p.first.compare(QLatin1String("MaxLength"), Qt::CaseInsensitive) == 0;
            });
            // A limit that is no number converts to 0 and is reported like a missing one.
            if (limite == c->props.end() || limite->second.toInt() < 1)
                falta(*c, QStringLiteral("takes no length limit"));
        }
    }

    void compruebaCampos(const schema::TableSchema& tabla) {
        std::set<int> usados;
        for (int i = 1; i <= modelo_.cajas; ++i) {
            // A negative field means the box is not kept, so no field is checked for it.
            const int campo = campoDeCaja(modelo_, i);
            if (campo < 0) continue;
            // Must come before the field codes are read, as the number indexes them directly.
            if (campo >= tabla.fieldCount()) {
                falta(QStringLiteral("Text1(%1) is kept in campo%2, which %3 lacks")
                          .arg(i)
                          .arg(campo)
                          .arg(tabla.name));
                continue;
            }
            if (!usados.insert(campo).second)
                falta(QStringLiteral("Text1(%1) shares campo%2 with another box").arg(i).arg(campo));
            const schema::FieldSpec f = schema::fieldFromCode(tabla.codes[campo]);
            // The key boxes map straight on to the first fields: box 1 to campo0, box 2 to campo1,
            // box 3 to campo2.
            if (i <= 3 && campo != i - 1)
                falta(QStringLiteral("key box Text1(%1) is kept in campo%2").arg(i).arg(campo));
            if (i == 3 && modelo_.tercera == TerceraCaja::FechaDeInicio) {
                if (f.type != schema::kDateType) falta(QStringLiteral("the start date's field is no date"));
                continue;
            }
            if (i == 3 && (f.type != schema::kTextType || f.size != AnchoFecha))
                falta(QStringLiteral("the date of the last edit is kept in campo2 of %1").arg(f.size));
            // A date beyond the key is a date box.
            if (i > 3 && f.type == schema::kDateType) continue;
            // A box may be narrower than its field but never wider, or typed text would not fit:
            // with a field of 40, a width of 30 passes and 50 is a fault.
            const int ancho = anchoDeCaja(i, f.size);
            if (f.type != schema::kTextType || ancho < 1 || ancho > f.size)
                falta(QStringLiteral("Text1(%1) takes %2 characters for campo%3 of %4")
                          .arg(i)
                          .arg(ancho)
                          .arg(campo)
                          .arg(f.size));
        }
    }

    void compruebaPaginas(const std::map<int, const forms::ControlSpec*>& cajas,
                          const QHash<QString, QString>& contenedores) {
        // The box the next page must start at. With 45 boxes, pages 1 to 20 and 21 to 45 move it
        // from 1 to 21 to 46, which is the count plus one expected after the loop. It restarts
        // from each page's own end, so one gap is not reported again for the pages after it.
        int siguiente = 1;
        for (std::size_t p = 0; p < modelo_.paginas.size(); ++p) {
            const PaginaModelo& pagina = modelo_.paginas[p];
            if (pagina.desde != siguiente || pagina.hasta < pagina.desde)
                falta(QStringLiteral("page %1 does not follow on at box %2").arg(p + 1).arg(siguiente));
            siguiente = pagina.hasta + 1;
            // A box absent from the layout is passed over, having been reported as missing
            // already.
            for (int i = pagina.desde; i <= pagina.hasta; ++i)
                if (const auto c = cajas.find(i);
                    c != cajas.end() && paginaDe(*c->second, contenedores) != int(p + 1))
                    falta(*c->second, QStringLiteral("stands outside Panel%1").arg(p + 1));
        }
        if (siguiente != modelo_.cajas + 1)
            falta(QStringLiteral("the pages end at box %1").arg(siguiente - 1));
    }

    // Ten clause lines and the button that fills them, or neither.
    void compruebaClausulas(const schema::TableSchema* tabla, const forms::Layout& layout) {
        const bool boton = layout.defined.contains(QStringLiteral("cmdclausulas"));
        // Both ends at 0 stand for a model without clauses. Otherwise the ends are inclusive: 21
        // to 30 makes 10 lines.
        if (modelo_.primeraClausula == 0 && modelo_.ultimaClausula == 0) {
            if (boton) falta(QStringLiteral("a clause button and no clause lines"));
            return;
        }
        if (!boton) falta(QStringLiteral("clause lines and no clause button"));
        if (!tabla) return falta(QStringLiteral("clause lines and no table"));
        if (modelo_.ultimaClausula - modelo_.primeraClausula + 1 != LineasDeClausula)
            falta(
                QStringLiteral("%1 clause lines").arg(modelo_.ultimaClausula - modelo_.primeraClausula + 1));
        for (int i = modelo_.primeraClausula; i <= modelo_.ultimaClausula; ++i) {
            const int campo = campoDeCaja(modelo_, i);
            // A line with no field, or with one beyond the table, gets width 0 and so fails the
            // comparison below without its code being read.
            const int ancho = campo >= 0 && campo < tabla->fieldCount()
                                  ? anchoDeCaja(i, schema::fieldFromCode(tabla->codes[campo]).size)
                                  : 0;
            if (ancho != AnchoClausula)
                falta(QStringLiteral("clause line Text1(%1) takes %2 characters").arg(i).arg(ancho));
        }
    }

    void compruebaRelleno() {
        const DestinosRelleno& d = modelo_.relleno;
        if (modelo_.sinRelleno || modelo_.rellenoPropio) {
            if (d != DestinosRelleno{})
                falta(QStringLiteral(
                    "the payroll records fill a window without payroll data or with its own fill-in"));
            return;
        }
        // The contribution account fills three boxes in a row from the one named: 10 stands for
        // 10, 11 and 12. Every target has to be set, as one left at 0 falls within the key range
        // and is reported.
        const int destinos[] = {d.cuentaCotizacion, d.cuentaCotizacion + 1, d.cuentaCotizacion + 2,
                                d.representante,    d.dniRepresentante,     d.cargoRepresentante,
                                d.actividad,        d.razonSocial,          d.cifEmpresa,
                                d.domicilioSocial,  d.localidadEmpresa,     d.postalEmpresa,
                                d.domicilioCentro,  d.localidadCentro,      d.postalCentro,
                                d.nombreTrabajador, d.afiliacion,           d.nacimiento,
                                d.dniTrabajador,    d.domicilioTrabajador};
        std::set<int> vistos;
        for (int caja : destinos) {
            // Targets out of range are not added to the set, so they are reported for their range
            // and not as repeated.
            if (caja <= 3 || caja > modelo_.cajas)
                falta(QStringLiteral("the payroll records fill Text1(%1)").arg(caja));
            else if (!vistos.insert(caja).second)
                falta(QStringLiteral("the payroll records fill Text1(%1) twice").arg(caja));
        }
    }

    const ModelSpec& modelo_;
    QStringList faltas_;
};

} // namespace

QStringList faltasDelModelo(const ModelSpec& modelo) {
    return faltasDelModelo(modelo, forms::loadLayout(QString::fromLatin1(modelo.layout)));
}

// Taking the layout as an argument lets a caller check a model against one built or altered in
// memory, with no file loaded.
QStringList faltasDelModelo(const ModelSpec& modelo, const forms::Layout& layout) {
    return Validador(modelo).faltas(layout);
}

} // namespace mudral
