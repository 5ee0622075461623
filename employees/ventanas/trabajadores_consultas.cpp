// The employee window's lookups: a table's rows or a fixed list in the payroll lookup dialog, and the line
// chosen cut into the boxes by the places of its columns.
#include "employees/ventanas/trabajadores.h"

#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/forms/lists.h"
#include "platform/runtime/text.h"

namespace obrant {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace Ca = campos::Calles;
namespace P = campos::FPago;
namespace Cc = campos::ConEmpresaConceptos;
namespace E = campos::Epigrafes;
namespace Co = campos::Contratos;
namespace Ce = campos::Centros;
namespace S = campos::Secciones;

// The offsets given by tras rest on this gap, so it has to match the spacing of the lines the
// dialog hands back; with another value the cuts after the first column would drift.
constexpr int kSeparacion = 2; // blanks between the columns of a lookup line

using general::ColumnaConsulta;

// The text of a line's column that starts at `desde` and is `ancho` characters wide, trimmed.
QString corta(const QString& linea, int desde, int ancho) {
    // A line shorter than expected does no harm: mid gives what is left, or an empty text when
    // `desde` lies past the end.
    return rt::Trim(linea.mid(desde, ancho));
}

// Where each column of a line starts, given the widths of the columns before it.
int tras(std::initializer_list<int> anchos) {
    // The gap after the last width is counted too, so the result is where the next column begins:
    // tras({8, 3}) gives 8 + 2 + 3 + 2 = 15. An empty list gives 0.
    int posicion = 0;
    for (int ancho : anchos) posicion += ancho + kSeparacion;
    return posicion;
}

// A fixed list, tied to its box by index. `lineas` does not own the array behind it: a copy of the
// struct would share that array, which lives as long as the static table below.
struct ListaFija {
    int indice;
    const char* titulo;
    std::initializer_list<const char*> lineas;
};

// An index listed here is served from these lines and does not reach consultaTabla. Except for
// 108, a line's first character is the code that has to equal an entry of the combo; in 108 the
// code takes the first two characters, so it needs its leading zero.
const ListaFija listasFijas[] = {
    {5,
     "Tipo de identificación",
     {"1 - N.I.F. ", "2 - Pasaporte ", "3 - Tarjeta de residente comunitario  ", "4 - Permiso de residencia ",
      "6 - N.I.E. ", "9 - C.I.F. "}},
    {21, "Situación", {"A   - Activo", "D   - Desempleado", "P   - Pensionista"}},
    {22,
     "Tipo Contrato",
     {"G   - General", "I   - Inferior a un año", "R   - Relaciones laborales especiales"}},
    {23,
     "Situación Familiar",
     {"1 - Soltero, viudo, divorciado o separado legalmente con hijos<18 años o incapacitados que convivan "
      "exclusivamente con el declarante. ",
      "2 - Casado y no separado legalmente cuyo cónyuge no tiene rentas super. a 100000 pts.",
      "3 - Situación  distinta a las anteriores o no se desea manifestarla"}},
    {25,
     "Grado de minusvalía",
     {"0 - Sin grado de minusvalía ", "1 - >= 33% y < 65%, con ayuda. ", "2 - >= 33% y < 65%, sin ayuda. ",
      "3 - >= 65% "}},
    {108,
     "Grupo de tarifa",
     {"01 - Ingenieros y Licenciados ", "02 - Ingenieros Técnicos, Peritos y Ayudantes Titulados",
      "03 - Jefes Administrativos y de Taller", "04 - Ayudantes no Titulados",
      "05 - Oficiales Administrativos", "06 - Subalternos", "07 - Auxiliares Administrativos",
      "08 - Oficial de Primera y Segunda", "09 - Oficial de Tercera y Especial", "10 - Peones",
      "11 - Trabajadores menores de 18 años"}},
};

} // namespace

// Entry point of the lookups that filas() wires to the boxes in conConsulta. The fixed lists are
// tried first and the tables serve the rest; an rt::Error from either is shown here and does not
// reach the form.
void Trabajadores::consulta(int indice) {
    try {
        for (const ListaFija& l : listasFijas)
            if (l.indice == indice) {
                consultaLista(indice);
                return;
            }
        consultaTabla(indice);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// Returns the chosen line as one text, which the callers cut by column widths and treat as no
// choice when empty. Values for the `?` marks of the query travel in `parametros`, in the order of
// the marks.
QString Trabajadores::pideLinea(const std::vector<rt::Variant>& columnas, const QString& sql,
                                const QString& base, const QString& titulo,
                                const std::vector<rt::Variant>& parametros) {
    return general::ConsultaTabla(estado(), 0, columnas, sql, base, titulo, parametros);
}

// `indice` must be in listasFijas: the search result is dereferenced without a test, and consulta
// calls this only after finding the index there.
void Trabajadores::consultaLista(int indice) {
    const ListaFija& l = *std::find_if(std::begin(listasFijas), std::end(listasFijas),
                                       [indice](const ListaFija& f) { return f.indice == indice; });
    std::vector<rt::Variant> lineas;
    for (const char* linea : l.lineas) lineas.emplace_back(QString::fromUtf8(linea));
    const QString linea = general::ConsultaLineas(0, lineas, QString::fromUtf8(l.titulo));
    // No choice, or a line starting with a blank, leaves the boxes as they were. The empty test
    // has to come first, since at(0) needs a character to read.
    if (linea.isEmpty() || linea.at(0) == u' ') return;
    // The tariff group goes into two text boxes instead of a combo. "07 - Auxiliares
    // Administrativos" gives "07" from the first two characters, and the name from position 4,
    // where the blank after the dash is trimmed away.
    if (indice == 108) {
        ponTexto(108, corta(linea, 0, 2));
        ponTexto(109, corta(linea, 4, 35));
        campo(109).SetFocus();
        return;
    }
    // The combo holds bare codes, so "3 - Tarjeta..." selects the entry "3". The selection stays
    // as it was when no entry matches, and the last match wins if a code is repeated.
    auto& tipos = get<forms::ComboBox>(QStringLiteral("Combo1"), indice);
    for (int i = 0; i < tipos.ListCount(); ++i)
        if (tipos.List(i) == linea.left(1)) tipos.SetListIndex(i);
}

// Each case asks for a line, cuts it by the same column order as its query, and writes the code
// and, in most cases, its description. Changing the order of the columns in a query means changing
// the widths passed to tras as well.
void Trabajadores::consultaTabla(int indice) {
    store::Sesion& s = estado();
    const QString empresa = schema::activeDatabasePath(s, schema::DatabaseKind::Company);
    const QString general = schema::databasePath(s, schema::DatabaseKind::General);
    const QString anual = schema::activeDatabasePath(s, schema::DatabaseKind::YearReference);
    // A slot with no table counts as empty, and is tested before the count because the count is
    // read through it. The cases that use this return without opening the dialog.
    const auto vacia = [&s](ranuras::Ranura ranura) {
        const store::Tabla& tabla = s.tabla(ranura);
        return !tabla || tabla->RecordCount() == 0;
    };
    // A box that cannot take the focus is skipped, and the focus stays where it is.
    const auto enfoca = [this](int i) {
        if (campo(i).canTakeFocus()) campo(i).SetFocus();
    };
    QString linea;
    switch (indice) {
    case 1:
        if (vacia(ranuras::TrabajadoresFijo)) return;
        // Entering the box first lets entra note the present worker in TrabajadorAnterior, against
        // which dejaTrabajador later compares the new number.
        enfoca(1);
        linea = pideLinea(
            {ColumnaConsulta(F::campo1, '0'), ColumnaConsulta(F::campo2, '0'),
             ColumnaConsulta(F::campo3, '0'), ColumnaConsulta(F::campo0, '1')},
            QStringLiteral("select campo2, campo3, campo1, campo0 from TrabajadoresFijo order by campo0"),
            empresa, QStringLiteral("TrabajadoresFijo"));
        // The worker's number is the last column, so it is cut from the right end by its own
        // width, whatever the columns before it measure.
        if (!linea.isEmpty()) ponTexto(1, rt::Trim(linea.right(F::campo0.ancho)));
        // Running the leave steps here loads the chosen worker at once. An unchanged number loads
        // nothing, and the later real leave finds TrabajadorAnterior already up to date.
        deja(campo(1));
        return;
    case 10:
        if (vacia(ranuras::Calles)) return;
        enfoca(10);
        linea = pideLinea({ColumnaConsulta(Ca::campo0, '0'), ColumnaConsulta(Ca::campo1, '0')},
                          QStringLiteral("select campo0, campo1 from Calles order by campo0,campo1"), general,
                          QStringLiteral("Calles"));
        if (!linea.isEmpty()) ponTexto(10, corta(linea, 0, Ca::campo0.ancho));
        // The focus returns to the box whether or not a street was chosen.
        enfoca(10);
        return;
    case 90:
        enfoca(90);
        linea = pideLinea({ColumnaConsulta(P::campo0, '1'), ColumnaConsulta(P::campo1, '0')},
                          QStringLiteral("select campo0,campo1 from FPago order by campo0"), empresa,
                          QStringLiteral("Formas de Pago"));
        if (linea.isEmpty()) return;
        ponTexto(90, corta(linea, 0, P::campo0.ancho));
        ponTexto(91, corta(linea, tras({P::campo0.ancho}), P::campo1.ancho));
        enfoca(91);
        return;
    case 92:
        if (vacia(ranuras::TrabajadoresVar)) return;
        // Only the situations of the worker in box 1 are offered, by descending campo3, the start
        // date that goes into box 94.
        linea =
            pideLinea({ColumnaConsulta(V::campo3, '2'), ColumnaConsulta(V::campo1, '1'),
                       ColumnaConsulta(V::campo2, '0')},
                      QStringLiteral("select campo3, campo1, campo2 from TrabajadoresVar where campo0 = ? "
                                     "order by campo3 desc"),
                      empresa, QStringLiteral("Situaciones"), {rt::Trim(texto(1))});
        if (!linea.isEmpty()) {
            // The date column is counted as 8 characters, "dd/mm/yy", not by its field's width.
            // The situation's number therefore starts at 10, and the next column at 12 plus the
            // number's width.
            ponTexto(92, corta(linea, tras({8}), V::campo1.ancho));
            ponTexto(93, corta(linea, tras({8, V::campo1.ancho}), V::campo2.ancho));
            ponTexto(94, corta(linea, 0, 8));
            enfoca(94);
        }
        // dejaSituacion acts only on a number other than SituacionAnterior and then records it, so
        // the situation is loaded once even if moving the focus to 94 has already run these steps.
        deja(campo(92));
        return;
    case 101:
        if (vacia(ranuras::ConEmpresaConceptos)) return;
        enfoca(101);
        // The table has a row per category, so the grouping brings each agreement down to one
        // line. Its name comes first here, which is why the code in box 101 is cut from the second
        // column.
        linea =
            pideLinea({ColumnaConsulta(Cc::campo1, '0'), ColumnaConsulta(Cc::campo0, '1')},
                      QStringLiteral("select campo1, campo0 from ConEmpresaConceptos group by campo1, campo0 "
                                     "order by campo1"),
                      empresa, QStringLiteral("Convenio Empresa Conceptos"));
        if (linea.isEmpty()) return;
        ponTexto(101, corta(linea, tras({Cc::campo1.ancho}), Cc::campo0.ancho));
        ponTexto(102, corta(linea, 0, Cc::campo1.ancho));
        enfoca(102);
        return;
    case 103:
        if (vacia(ranuras::ConEmpresaConceptos)) return;
        // The categories are limited to the agreement in box 101, the same pair of codes that
        // dejaDescripcion seeks when box 103 is left.
        linea = pideLinea({ColumnaConsulta(Cc::campo2, '1'), ColumnaConsulta(Cc::campo3, '0')},
                          QStringLiteral("select campo2, campo3 from ConEmpresaConceptos where campo0 = ? "
                                         "group by campo2, campo3 order by campo2"),
                          empresa, QStringLiteral("Convenio Empresa Conceptos"), {rt::Trim(texto(101))});
        if (linea.isEmpty()) return;
        ponTexto(103, corta(linea, 0, Cc::campo2.ancho));
        ponTexto(104, corta(linea, tras({Cc::campo2.ancho}), Cc::campo3.ancho));
        enfoca(104);
        return;
    case 106:
        if (vacia(ranuras::Epigrafes)) return;
        linea = pideLinea({ColumnaConsulta(E::campo0, '1'), ColumnaConsulta(E::campo1, '0')},
                          QStringLiteral("select campo0, campo1 from Epigrafes order by campo0"), general,
                          QStringLiteral("Epigrafes"));
        if (linea.isEmpty()) return;
        ponTexto(106, corta(linea, 0, E::campo0.ancho));
        ponTexto(107, corta(linea, tras({E::campo0.ancho}), E::campo1.ancho));
        return;
    case 110:
        if (vacia(ranuras::Contratos)) return;
        linea = pideLinea(
            {ColumnaConsulta(Co::campo2, '0'), ColumnaConsulta(Co::campo0, '1'),
             ColumnaConsulta(Co::campo1, '1'), ColumnaConsulta(Co::campo4, '1')},
            QStringLiteral("select campo2, campo0,campo1, campo4 from Contratos order by campo0,campo1"),
            anual, QStringLiteral("Contratos"));
        if (linea.isEmpty()) return;
        // The description leads the line, so the contract code starts after it and the type code
        // after both, two gaps further on. Boxes 112 to 114 are not written here; BuscaContrato
        // fills them when box 111 is left.
        ponTexto(110, corta(linea, tras({Co::campo2.ancho}), Co::campo0.ancho));
        ponTexto(111, corta(linea, tras({Co::campo2.ancho, Co::campo0.ancho}), Co::campo1.ancho));
        return;
    case 111:
        if (vacia(ranuras::Contratos)) return;
        linea =
            pideLinea({ColumnaConsulta(Co::campo1, '1'), ColumnaConsulta(Co::campo2, '0'),
                       ColumnaConsulta(Co::campo3, '0'), ColumnaConsulta(Co::campo4, '1')},
                      QStringLiteral("select campo1, campo2, campo3, campo4 from Contratos where campo0 = ? "
                                     "order by campo1"),
                      anual, QStringLiteral("Contratos"), {rt::Trim(texto(110))});
        // A line of blanks counts as no choice here, so it cannot empty the four boxes.
        if (rt::Trim(linea).isEmpty()) return;
        // These are the same four fields, in the same boxes 111 to 114, that BuscaContrato writes
        // for a typed code; a change to one needs the other to follow.
        ponTexto(111, corta(linea, 0, Co::campo1.ancho));
        ponTexto(112, corta(linea, tras({Co::campo1.ancho}), Co::campo2.ancho));
        ponTexto(113, corta(linea, tras({Co::campo1.ancho, Co::campo2.ancho}), Co::campo3.ancho));
        ponTexto(114, corta(linea, tras({Co::campo1.ancho, Co::campo2.ancho, Co::campo3.ancho}),
                            Co::campo4.ancho));
        return;
    case 140:
    case 142: {
        // Work centres and sections share this case, though the first live in the company's year
        // database and the second in the company's own. The columns take their widths from Centros
        // and the cuts from Secciones, so campo0 and campo1 must be equally wide in both.
        const bool centro = indice == 140;
        if (vacia(centro ? ranuras::Centros : ranuras::Secciones)) return;
        const QString tabla = centro ? QStringLiteral("Centros") : QStringLiteral("Secciones");
        linea = pideLinea({ColumnaConsulta(Ce::campo0, '0'), ColumnaConsulta(Ce::campo1, '0')},
                          QStringLiteral("select  campo0,campo1 from %1 order by campo0").arg(tabla),
                          centro ? schema::activeDatabasePath(s, schema::DatabaseKind::CompanyYear) : empresa,
                          tabla);
        if (linea.isEmpty()) return;
        ponTexto(indice, corta(linea, 0, S::campo0.ancho));
        // The description box follows its code box: 141 for 140, 143 for 142.
        ponTexto(indice + 1, corta(linea, tras({S::campo0.ancho}), S::campo1.ancho));
        return;
    }
    default:
        return;
    }
}

} // namespace obrant
