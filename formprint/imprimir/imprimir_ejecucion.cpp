// The print run of the print window: the choices checked, the companies of the range walked, each one's
// return found, printed page by page and marked printed.
#include "formprint/imprimir/imprimir.h"

#include "contracts/impr_contrato/modelo_ventana.h"
#include "formprint/paginas/etiquetas_buscadas.h"
#include "formprint/paginas/modelos_fijos.h"
#include "formprint/paginas/pagina_oficial.h"
#include "general/core/bas_general.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/lista_impresoras.h"
#include "store/records/reg_datos_generales.h"
#include "taxforms/impreso/marca_impreso.h"

#include "platform/dao/engine.h"
#include "platform/forms/buttons.h"
#include "platform/forms/lists.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <QCoreApplication>

namespace tipral {
namespace {

constexpr int Hourglass = 11;
constexpr int ObjectVariableNotSet = 91;
constexpr int ProcedureMissing = 438;

forms::Ventana& ventana(const QPointer<forms::Ventana>& puntero) {
    if (!puntero) rt::raise(ObjectVariableNotSet);
    return *puntero;
}

bool sinPeriodo(const QString& periodicidad) {
    return periodicidad == u"Anual" || periodicidad == u"AnualMultiPagina" || periodicidad == u"AnualFecha" ||
           periodicidad == u"600";
}

} // namespace

void Imprimir::imprime() {
    // The run lets events through (its loose-sheet prompts): a press meanwhile starts nothing.
    forms::LongRun run(*this, QStringLiteral("Impresora"),
                       {&control(QStringLiteral("Impresora")), &control(QStringLiteral("Salir"))},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    SetMousePointer(Hourglass);
    if (INDICE > 0) foco(INDICE);
    QCoreApplication::processEvents();
    if (faltanDatos()) {
        if (INDICE > 0) foco(INDICE);
        SetMousePointer(0);
        return;
    }
    const QString& periodicidad = trabajo_.Periodicidad;
    printer::Printer& prn = libreria_.impresora();
    // An error ends the run where it stands: it is said, and the pages printed so far go as the document.
    try {
        if (libreria_.empresas().RecordCount() > 0) {
            if (periodicidad == u"AnualFecha" || periodicidad == u"600")
                ImpresionModelo(ventana(trabajo_.pagina(1)), trabajo_.TablaModelo);
            else
                recorreEmpresas(periodicidad == u"AnualMultiPagina" ? ventana(trabajo_.pagina(1))
                                                                    : ventana(trabajo_.FormularioModelo),
                                trabajo_.FormularioModelo);
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    try {
        prn.EndDoc();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The checks before a run: both company codes, and the period but for the periodicities that have none.
bool Imprimir::faltanDatos() {
    const QString& periodicidad = trabajo_.Periodicidad;
    bool falta = cifra(1) == 0 || cifra(3) == 0;
    const bool conPeriodo = !sinPeriodo(periodicidad);
    if (periodicidad == u"TrimestralAnual")
        falta = falta || rt::Trim(texto(5)).isEmpty();
    else if (conPeriodo)
        // The period's code ("03", "1T", "0A") by its leading number: a code, not a figure.
        falta = falta || rt::Val(texto(5)) == 0;
    if (!falta) return false;
    forms::MsgBox(QStringLiteral("Faltan Datos. Es preciso especificar:\rDe Empresa:\rA Empresa:") +
                  (conPeriodo ? QStringLiteral("\rPeriodo") : QString()));
    return true;
}

// The companies from the first code to the last, forward or, when the last is lower, backward, each given to
// `porEmpresa` on the companies table's row; the walk ends where it answers false.
void Imprimir::recorreEmpresas(const std::function<bool()>& porEmpresa) {
    dao::Recordset& empresas = libreria_.empresas();
    const QString desde = texto(1);
    const QString hasta = texto(3);
    empresas.Seek(QStringLiteral(">="), desde);
    dao::DBEngine::Idle();
    if (empresas.NoMatch()) return;
    const bool adelante = rt::Val(hasta) >= rt::Val(desde);
    while (adelante ? !empresas.Eof() : !empresas.Bof()) {
        const QString codigo = textoCampo(empresas, "campo0");
        const bool dentro =
            adelante ? codigo >= desde && codigo <= hasta : codigo <= desde && codigo >= hasta;
        if (!dentro || !porEmpresa()) break;
        if (adelante)
            empresas.MoveNext();
        else
            empresas.MovePrevious();
        dao::DBEngine::Idle();
    }
}

// Every return of the range the run would print is asked first by the window it belongs to whether it may be
// printed (its procedure ImpresionAdmitida, where it has one, which loads it and tells a refusal): one
// refused, nothing of the range is printed or marked.
void Imprimir::recorreEmpresas(forms::Ventana& modelo, forms::Ventana* formulario) {
    bool admitidas = true;
    if (formulario)
        recorreEmpresas([&] {
            if (!modeloDeLaEmpresa(trabajo_.TablaModelo)) return true;
            try {
                admitidas = formulario->callByName(QStringLiteral("ImpresionAdmitida")).toBool();
            } catch (const rt::Error& error) {
                if (error.number() != ProcedureMissing) throw;
            }
            return admitidas;
        });
    if (!admitidas) return;
    recorreEmpresas([&] {
        ImpresionModelo(modelo, trabajo_.TablaModelo);
        return true;
    });
}

// The return of the current company found, by periodicity, and to print: pending, or all asked for.
bool Imprimir::modeloDeLaEmpresa(int numTabla) {
    const QString& periodicidad = trabajo_.Periodicidad;
    dao::Recordset& tabla = libreria_.sesion.tablaAbierta(numTabla);
    const QString empresa = textoCampo(libreria_.empresas(), "campo0");
    if (periodicidad == u"AnualFecha")
        tabla.Seek(QStringLiteral("="), texto(1), texto(6));
    else if (periodicidad == u"Anual" || periodicidad == u"AnualMultiPagina")
        tabla.Seek(QStringLiteral("="), empresa);
    else
        tabla.Seek(QStringLiteral("="), empresa, texto(5));
    dao::DBEngine::Idle();
    return !tabla.NoMatch() &&
           (opcion(QStringLiteral("Pendiente"), 1) || textoCampo(tabla, "campo0") != u"I");
}

// The return of the current company, by periodicity: found, printed when it is pending or all are asked
// for, and marked once a page of it has printed.
void Imprimir::ImpresionModelo(forms::Ventana& modelo, int numTabla) {
    const QString& periodicidad = trabajo_.Periodicidad;
    if (periodicidad == u"600") {
        imprimePaginas(numTabla, false);
        return;
    }
    if (!modeloDeLaEmpresa(numTabla)) return;
    if (periodicidad == u"AnualFecha") {
        imprimePaginas(numTabla, false);
        return;
    }
    rellena(modelo, numTabla);
    if (periodicidad == u"AnualMultiPagina") {
        imprimePaginas(numTabla, true);
        return;
    }
    bool marcado = false;
    imprimeYMarca(modelo, numTabla, true, marcado);
}

// The page windows from Text1(7) to Text1(8), in order; the return marked after the first that prints.
void Imprimir::imprimePaginas(int numTabla, bool marca) {
    const double primera = cifra(7);
    const double ultima = cifra(8);
    bool marcado = false;
    for (int i = 1; i < trabajo_.PaginasModelo.size(); ++i)
        if (i >= primera && i <= ultima)
            imprimeYMarca(ventana(trabajo_.PaginasModelo[i]), numTabla, marca, marcado);
}

// One page; when `marca` and the return is not marked yet, the mark goes in once the page has printed.
void Imprimir::imprimeYMarca(forms::Ventana& pagina, int numTabla, bool marca, bool& marcado) {
    if (!ImprimePagina(pagina, numTabla) || !marca || marcado) return;
    marcado = true;
    MarcaImpreso(numTabla);
}

// The model window filled with the current company and return through its own procedures, and its boxes 5
// and 6 with the return's fields 2 and 3.
void Imprimir::rellena(forms::Ventana& modelo, int numTabla) {
    modelo.callByName(QStringLiteral("AsignaEmpresas"), {rt::Variant(QString())});
    modelo.callByName(QStringLiteral("AsignaModelo"), {rt::Variant(QString())});
    dao::Recordset& tabla = libreria_.sesion.tablaAbierta(numTabla);
    modelo.control(QStringLiteral("Text1"), 5).setProp("Text", textoCampo(tabla, "campo2"));
    modelo.control(QStringLiteral("Text1"), 6).setProp("Text", textoCampo(tabla, "campo3"));
}

// The printed mark into the current return, the period as box 5 shows it.
bool Imprimir::MarcaImpreso(int numTabla) {
    return fiscarn::MarcaImpreso(libreria_.sesion.tablaAbierta(numTabla), libreria_.empresas(), texto(5));
}

QString Imprimir::avisoHoja(const forms::Ventana& pagina, int numTabla) {
    const QString& periodicidad = trabajo_.Periodicidad;
    const QString paginaTexto = QStringLiteral("   Pag: ") + rt::Right(pagina.Name(), 2);
    const QString inicio = QStringLiteral("Introduzca modelo para: \r");
    if (periodicidad == u"600") return inicio + texto(2) + u'\r' + texto(1) + paginaTexto;
    dao::Recordset& tabla = libreria_.sesion.tablaAbierta(numTabla);
    const QString empresa = textoCampo(libreria_.empresas(), "campo5") + u'\r' + textoCampo(tabla, "campo1");
    if (periodicidad == u"Anual") return inicio + empresa;
    if (periodicidad == u"AnualMultiPagina" || periodicidad == u"AnualFecha")
        return inicio + empresa + paginaTexto;
    return inicio + empresa + QStringLiteral("   ") + textoCampo(tabla, "campo3");
}

// ImprimePagina: one page window on one sheet. On loose sheets the user is asked for the sheet first;
// Cancel prints nothing. False when the page did not print.
bool Imprimir::ImprimePagina(forms::Ventana& pagina, int numTabla) {
    const bool sueltas = opcion(QStringLiteral("Papel"), 0);
    if (sueltas && forms::MsgBox(avisoHoja(pagina, numTabla), forms::vbOKCancel + forms::vbExclamation,
                                 QStringLiteral("Impresión hojas sueltas")) == forms::vbCancel)
        return false;
    printer::Printer& prn = libreria_.impresora();
    preparaPagina(prn, general::ImpresoraElegida(get<forms::ListBox>(QStringLiteral("List1"), 0)),
                  largoPagina(pagina.Name(), !sueltas));
    auto tamano = float(importe(9));
    if (tamano == 0) {
        tamano = 9;
        ponTexto(9, QStringLiteral("9"));
    }
    ponFuente(prn, libreria_.fuente, get<forms::ListBox>(QStringLiteral("List1"), 1).Text(), tamano);
    const mudral::ModeloVentana vista(pagina);
    if (trabajo_.Periodicidad == u"600") {
        const QPointer<forms::Ventana> primera = trabajo_.pagina(1);
        const std::optional<mudral::ModeloVentana> vistaPrimera =
            primera ? std::optional<mudral::ModeloVentana>(*primera) : std::nullopt;
        const auto tablas = libreria_.tablas;
        const PaginaFija fija{vista, vistaPrimera ? &*vistaPrimera : nullptr, [&pagina, tablas](int numero) {
                                  pagina.callByName(QStringLiteral("Formato%1").arg(numero),
                                                    {rt::Variant(rt::ObjectRef(tablas))});
                              }};
        const int fila = get<forms::ListBox>(QStringLiteral("List1"), 2).ListIndex();
        ImpresionModeloFijo(modelo(), prn, *tablas, fija,
                            {.administracion = fila >= 0 ? std::optional<int>(fila) : std::nullopt,
                             .continuo = !sueltas,
                             .margenSuperior = MargenSuperior});
    } else {
        namespace generales = records::datos_generales;
        ImprimeEtiquetas(prn, vista,
                         {.continuo = !sueltas,
                          .imprimeNumEmpresa =
                              generales::ImprimirNumEmpresa.lee(libreria_.sesion.RegDatosGenerales) == u"S",
                          .repiteCasillas = true});
    }
    terminaPagina(prn);
    return true;
}

} // namespace tipral
