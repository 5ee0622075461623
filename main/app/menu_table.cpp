/*
 * Holds the menu bar as data and finds entries in it. Small builder functions fill one EntradaMenu
 * per kind of action, one function per drop-down lists its entries, and barraMenus() assembles
 * them once into a static vector. Nóminas and Convenio copy entries from operacionesSinMenu(), so
 * that list is built while the bar is being built and must not call back into barraMenus(). The
 * searches walk the bar depth first and return pointers into its vector, with the place as the
 * list of indexes from which the menu-return keystrokes are made.
 */
#include "main/app/menu_table.h"

#include <algorithm>
#include <functional>

namespace app {
namespace {

using C = Comprobacion;
using L = Libreria;

EntradaMenu separador(const char* control) {
    return {control, QStringLiteral("-")};
}

// The initialiser is positional, so the values must stay in the field order of EntradaMenu.
// estiloAviso is not among them and keeps 0, no extra icon, unless it is set afterwards.
EntradaMenu libreria(const char* control, const QString& caption, C comprobacion, L lib, const char* ventana,
                     int numBas = 0, Durante durante = Durante::Nada) {
    return {control, caption, Accion::Libreria, comprobacion, lib, ventana, numBas, durante};
}

EntradaMenu modelo(const char* control, const QString& caption, const char* ventana) {
    return {control, caption, Accion::Modelo, C::Empresa, L::Fiscarn, ventana};
}

// Builds entries that name no library. What ventana means depends on the action: a settings window
// for VentanaModal and VentanaSinEspera, a path appended to the site address for Descarga and
// PaginaPublicidad, the price list's window for Tarifas, nothing for the rest.
EntradaMenu accion(const char* control, const QString& caption, Accion accion, C comprobacion = C::Ninguna,
                   const char* ventana = "") {
    return {control, caption, accion, comprobacion, std::nullopt, ventana};
}

// The menu entry of an operation that opens a library window: the operation's library, window, checks,
// pointer and message icon, under a control and caption of the entry's own.
EntradaMenu operacion(const char* nombre, const char* control, const QString& caption) {
    const auto& operaciones = operacionesSinMenu();
    // nombre must match a control in operacionesSinMenu() exactly, case included, because the
    // entry found is dereferenced below.
    const auto o = std::find_if(operaciones.cbegin(), operaciones.cend(), [nombre](const EntradaMenu& e) {
        return e.control == QLatin1String(nombre);
    });
    Q_ASSERT(o != operaciones.cend());
    // Changing a copy leaves the shared operation callable under its own name. The copy also
    // brings durante and estiloAviso along: "Fórmulas por Empresa" warns with icon 48 as
    // AbreFormulasEmpresa does.
    EntradaMenu e = *o;
    e.control = control;
    e.caption = caption;
    return e;
}

// A submenu carries no check of its own; its children keep the checks they were built with. busca
// and agregaEntradas descend through the submenu field, to any depth.
EntradaMenu submenu(const char* control, const QString& caption, std::vector<EntradaMenu> entradas) {
    EntradaMenu e{control, caption, Accion::Submenu};
    e.submenu = std::move(entradas);
    return e;
}

std::vector<EntradaMenu> archivos() {
    // The order here is the order on screen and fixes each entry's place, separators not counted:
    // "Centros" follows eight entries and one separator and has place 8, "Salir" has place 12. An
    // inserted entry shifts the places after it, and the return keystrokes follow because they are
    // computed from this table.
    return {
        libreria("mnu_archivos_empresas", "Empresas", C::Ninguna, L::Firmex, "EmpMa01"),
        libreria("Trabajadores", "Trabajadores", C::EmpresaCentro, L::Obrant, "Trabajadores"),
        libreria("mnucontratos", "Contratos", C::Empresa, L::TablasAnuales, "MContratos"),
        libreria("mnu_epigrafe", "Epígrafe", C::Empresa, L::Basteo, "MEpigrafes"),
        libreria("mnu_cotizacion", "Cotización en Pesetas", C::Empresa, L::TablasAnuales, "MCotizaciones"),
        libreria("mnu_cee", "Cotización en Euros", C::Empresa, L::TablasAnuales, "MCotizacionese"),
        libreria("mnuirpf", "Tabla I.R.P.F. en Pesetas", C::Empresa, L::TablasAnuales, "MIRPF"),
        libreria("mnu_tie", "Tabla I.R.P.F. en Euros", C::Empresa, L::TablasAnuales, "MIRPFE"),
        separador("op_barra2"),
        libreria("mnu_centros", "Centros", C::Empresa, L::Basteo, "MCentros"),
        libreria("mnu_secciones", "Secciones", C::Empresa, L::Basteo, "MSecciones"),
        libreria("mnu_fpago", "Formas de Pago", C::Empresa, L::Basteo, "MFPago"),
        separador("op_barra"),
        libreria("mnu_entidades", "Entidades de accidente de Trabajo", C::Empresa, L::Basteo, "MEntidades"),
        separador("op_guion2"),
        accion("mnu_archivos_salir", "Salir    ", Accion::Salir),
    };
}

std::vector<EntradaMenu> nominas() {
    // The five listings open the same window, which can tell them apart by numBas, 1 to 5. The
    // number must stay with its caption and must not be 0, which would write nothing into NumBas.
    const char* listados = "ListadosNom";
    return {
        operacion("AbreCalculoNomina", "mnucalculonomina", "Cálculo de Nóminas"),
        libreria("Nomina", "Nómina", C::EmpresaCentro, L::Rendak, "Nomina"),
        libreria("mnuhistorico", "Histórico", C::EmpresaCentro, L::Firmex, "MHistorico"),
        // The incident windows open here too: the employee window hides their buttons in this program.
        separador("op_barra_incidencias"),
        libreria("mnuincidenciasit", "Incidencias de I.T.", C::EmpresaCentro, L::Obrant, "MIncidencias"),
        libreria("mnuincidenciasesp", "Incidencias de E.S.P.", C::EmpresaCentro, L::Obrant,
                 "MIncidenciasESP"),
        libreria("mnuincidenciasvar", "Incidencias Conceptos Variables", C::EmpresaCentro, L::Obrant,
                 "MIncidenciasVAR"),
        separador("op_barra6"),
        libreria("mnu_lisSS", "Listado de Bases de S.S.", C::Empresa, L::Relavo, listados, 1),
        libreria("mnu_lisit", "Listado de I.T.", C::Empresa, L::Relavo, listados, 2),
        libreria("mnu_LisIRPF", "Listado I.R.P.F.", C::Empresa, L::Relavo, listados, 3),
        libreria("mnu_LisFinContrato", "Listado de Finalización de Contrato", C::Empresa, L::Relavo, listados,
                 4),
        separador("op_barra8"),
        libreria("mnu_liscos", "Listado de Costes", C::Empresa, L::Relavo, listados, 5),
    };
}

std::vector<EntradaMenu> seguridadSocial() {
    // "Claves R.E.D." is a window of the main program, so accion() builds it, and its window name
    // must be one that abreVentanaAjustes compares for, in the same case.
    return {
        libreria("mnu_tc2", "Modelo TC2", C::Empresa, L::DocumentosCotizacion, "ImprimeTC2"),
        libreria("mnu_tc1", "Modelo TC1", C::Empresa, L::DocumentosCotizacion, "ImprimeTC1"),
        separador("op_barra9"),
        libreria("mnu_sistemared", "Sistema R.E.D.", C::Empresa, L::DocumentosCotizacion, "SistemaRed"),
        accion("mnu_csistema", "Claves R.E.D.", Accion::VentanaModal, C::Empresa, "MClaves"),
        separador("op_barra11"),
        libreria("mnu_ta2", "Modelo TA2", C::Empresa, L::Altavo, "MTA2"),
    };
}

std::vector<EntradaMenu> hacienda() {
    return {
        libreria("mnu_tdm", "Traspaso de Datos a Modelo I.R.P.F.", C::Empresa, L::Retenz, "Traspaso190"),
        modelo("mnu_irpf_110", "Modelo    110", "M110Pa01"),
        modelo("mnu_irpf_111", "Modelo    111", "M111Pa01"),
        modelo("mnu_irpf_110_nuevo", "Modelo    110 (nuevo)", "N110Pa01"),
        modelo("mnu_irpf_111_nuevo", "Modelo    111 (nuevo)", "N111Pa01"),
        modelo("mnu_irpf_110_euros", "Modelo    110 en euros", "E110Pa01"),
        modelo("mnu_anuales_190", "Modelo    190", "M190Ma01"),
        accion("mnu_varios_presentador", "Mantenimiento Presentador", Accion::VentanaModal, C::Empresa,
               "Mpresentador"),
        separador("opbarra12"),
        modelo("mnu_varios_certificado_anexos", "Certificado de Retenciones Anexos",
               "ImprimeCertAnexosNuevos"),
    };
}

std::vector<EntradaMenu> inem() {
    // The contract forms need a company with a work centre, so the check is fixed here;
    // "Cláusulas", the last entry, asks only for a company and calls libreria() directly.
    auto contrato = [](const char* control, const QString& caption, L lib, const char* ventana) {
        return libreria(control, caption, C::EmpresaCentro, lib, ventana);
    };
    // Entries inside a submenu get a two-step place. "11.- Conversiones" has place 7 in the menu
    // at index 5 of the bar, so its second entry is at {7, 1} and its return keys are "%I", seven
    // DOWN, RIGHT and one DOWN.
    return {
        contrato("mnu_tiempo_indefi", "01.- Tiempo Indefinido", L::Perlant, "MCON01"),
        contrato("mnu_tempo_minusval", "02.- Temporal para Minusválidos", L::Plazen, "MCON02"),
        contrato("mnu_tiempo_parci_indefi", "03.- Tiempo Parcial Indefinido", L::Medorn, "MCON03"),
        contrato("mnu_parcial_durac_deter", "04.- Tiempo Parcial Duración Determinada", L::Medorn, "MCON04"),
        contrato("mnu_contra_relevo", "05.- Contrato de Relevo", L::ModelosAdicionales, "MCON05"),
        contrato("mnu_anexo_contra_parcial", "Anexo al Contrato Tiempo Parcial         ", L::Medorn,
                 "MCONANEXO"),
        contrato("mnu_contra_minusval", "09.- Contratación de Minusválidos", L::ModelosAdicionales, "MCON09"),
        submenu(
            "mnu_conversion", "11.- Conversiones",
            {
                contrato("mnu_conver_indefi", "11.- Conversión del Indefinido  55/99", L::Mudral, "MCON11"),
                contrato("mnu_conv_indefi_minusv", "11.- Conv. en Indefinido Minusválidos", L::Mudral,
                         "MCON11aa"),
                contrato("mnu_conver_sin_boni", "11.- Conversión sin bonificación", L::Mudral, "MCON11b"),
                contrato("mnu_conv_indef_fijo_dis", "11.- Conv. Indef. Fijos Discontinuos", L::Mudral,
                         "MCON11c"),
            }),
        contrato("mnu_dura_determi", "14.- Duración Determinada (14, 15, 16)", L::Plazen, "MCON14"),
        contrato("mnu_interini_sust", "16.- Interinidad para la sust. (16, 04)", L::ModelosAdicionales,
                 "MCON16"),
        contrato("fijo_diconti", "18.- Fijos discontinuos", L::ModelosAdicionales, "MCON18"),
        contrato("mnu_tiem_indefi_63", "21.- Tiempo Indefinido  63 / 97 ", L::Perlant, "MCON21"),
        contrato("mnu_tiem_indef_55", "21.- Tiempo Indefinido  55 / 99", L::Perlant, "MCON21b"),
        contrato("mnu_tiem_indef_auto", "21.- T. Indefinido Autónomos (21, 03, 18)", L::Perlant, "MCON21a"),
        contrato("mnu_practica", "36.- Prácticas (36, 06, 26)", L::ModelosAdicionales, "MCON36"),
        contrato("mnu_traba_minus", "39.- Cont. Trabajadores Minusválido", L::ModelosAdicionales, "MCON39"),
        contrato("mnu_formacion", "85.- Formación", L::Aprenz, "MCON85"),
        contrato("mnu_traba_desem", "95.- Cont. Trabajadores Desempleados", L::Aprenz, "MCON95"),
        submenu("mnu_otro_docum_inem", "Otros Documentos I.N.E.M",
                {
                    contrato("mnu_comunica_prorroga", "Comunicación de Prórroga", L::Escrivo, "MPRORRO"),
                    contrato("mnu_solici_incen", "Solicitud de Incentivos", L::Escrivo, "MINCENTI"),
                    contrato("mnu_notifi_fincontra", "Notificación Fin de Contrato", L::Escrivo, "MNOTIFIN"),
                    contrato("mnu_finiquito", "Finiquito", L::Escrivo, "MFINIQUITO"),
                    contrato("mnu_certiempre", "Certificado de Empresa", L::Escrivo, "MCERTEMP"),
                }),
        libreria("Mnu_clausulas", "Cláusulas", C::Empresa, L::Basteo, "Clausulas"),
    };
}

// The agreement windows and the formula editors have no entry of their own in the original menu; they stand
// beside the catalogue, where a user looks for them, each as the operation it stands for.
std::vector<EntradaMenu> convenio() {
    // "Traspaso de Convenio" asks for a company and a work centre, the others here only for a
    // company. The letter C also belongs to "A&cerca de", so the return keys carry one extra DOWN:
    // "Convenio General", place 1, takes "%C" and two DOWN.
    return {
        libreria("mnuconceptosnom", "Conceptos Nómina", C::Empresa, L::Pactor, "MConceptosNom"),
        operacion("AbreConvenioGeneral", "mnuconveniogeneral", "Convenio General"),
        operacion("AbreConvenioEmpresa", "mnuconvenioempresa", "Convenio por Empresa"),
        operacion("AbreConvenioTrabajadores", "mnuconveniotrabajador", "Convenio del Trabajador"),
        operacion("AbreTraspasoConvenio", "mnutraspasoconvenio", "Traspaso de Convenio"),
        operacion("AbreFormulasGenerales", "mnuformulasgenerales", "Fórmulas Generales"),
        operacion("AbreFormulasEmpresa", "mnuformulasempresa", "Fórmulas por Empresa"),
    };
}

std::vector<EntradaMenu> utilidades() {
    // The two D.O.S. transfers are written out field by field because no builder pairs a library
    // with TraspasoDos. The VentanaSinEspera entries have no check, so the window that selects a
    // company opens even when none is active.
    return {
        accion("mnu_utilidades_empresa_ano_fecha_activos", "Selección de Empresa, año y fecha activos",
               Accion::VentanaSinEspera, C::Ninguna, "EmFema01"),
        accion("mnu_utilidades_datos_generales", "Datos Generales", Accion::VentanaSinEspera, C::Ninguna,
               "Genema01"),
        accion("mnu_utilidades_seleccion_fecha_en_curso", "Selección de Fecha en Curso",
               Accion::FechaEnCurso),
        separador("mnu_separador"),
        accion("mnu_utilidades_traspas096", "Actualización datos y traspaso de años anteriores",
               Accion::VentanaSinEspera, C::Ninguna, "Actualiz"),
        libreria("Mnu_parametrizar", "Parametrización de Nómina", C::Empresa, L::Basteo, "MParamNomina", 0,
                 Durante::Reloj),
        libreria("mnu_tipofac", "Parametrización de Nómina Tipo Factura", C::Empresa, L::Basteo,
                 "ParNFactura", 0, Durante::Reloj),
        libreria("mnu_transferen", "Transferencia", C::Empresa, L::Relavo, "LisTransferencia", 0,
                 Durante::Deshabilitada),
        libreria("mnu_TDN", "Traspaso de Nómina", C::Empresa, L::Rendak, "TraspNomina", 0, Durante::Reloj),
        {"mnu_tdw", "Traspaso D.O.S. a Windows", Accion::TraspasoDos, C::Ninguna, L::Traspaso, "TrasNom"},
        {"mnu_itd", "Importación de Trabajadores D.O.S.", Accion::TraspasoDos, C::Ninguna, L::Traspaso,
         "Mtrama01"},
        separador("guion_UT"),
        accion("mnu_descarga", "Descarga de Programas Quimbel vía Internet", Accion::Descarga, C::Ninguna,
               "/Asesorias/"),
    };
}

std::vector<EntradaMenu> servicioTecnico() {
    // The paths are joined to session::kSitioFabricante as they stand, with nothing put between
    // the two.
    return {
        accion("mnu_clientes", "Atención al Cliente", Accion::PaginaPublicidad, C::Ninguna,
               "/remoto/altas/altacontrato.asp"),
        accion("mnu_sugerencias", "Sugerencias", Accion::Consultas),
        separador("guionmil"),
        accion("mnu_Proatel", "Productos y Atención Telefónica", Accion::Tarifas, C::Ninguna, "FrmTarifa"),
        accion("mnu_stol", "Servicio Técnico On-Line", Accion::PaginaPublicidad, C::Ninguna,
               "/serviciotecnico/"),
    };
}

std::vector<EntradaMenu> ayuda() {
    return {
        accion("mnu_indice", "Indice", Accion::AyudaIndice),
        accion("mnu_contenido", "Contenido", Accion::AyudaContenido),
    };
}

// The first entry in screen order that satisfies es wins, and a submenu is tested before its
// children. On success lugar keeps the path and hallada points into entradas, which must therefore
// outlive the pointer; on failure lugar is back as it was and hallada is untouched.
bool busca(const std::vector<EntradaMenu>& entradas, const std::function<bool(const EntradaMenu&)>& es,
           std::vector<int>& lugar, const EntradaMenu*& hallada) {
    int visible = 0;
    for (const EntradaMenu& e : entradas) {
        if (e.accion == Accion::Separador) continue;
        lugar.push_back(visible++);
        if (es(e)) {
            hallada = &e;
            return true;
        }
        if (busca(e.submenu, es, lugar, hallada)) return true;
        // Drops this entry's place before the next one is tried; otherwise a failed descent would
        // leave a stale number in the path.
        lugar.pop_back();
    }
    return false;
}

} // namespace

const std::vector<MenuPrincipal>& barraMenus() {
    // Built at the first call and never changed, so references to entries stay valid, as the
    // handlers made in construyeMenus require. The blank first title holds index 0, which makes
    // Archivos menu 1 and Convenio menu 6. "A&cerca de" shares the letter C with Convenio; placed
    // before it, it would be the one the letter opens.
    static const std::vector<MenuPrincipal> barra = {
        {"Mnu_Espacios", QString(24, u' '), {}},
        {"mnu_archivos", "&Archivos", archivos()},
        {"mnu_nominas", "&Nóminas", nominas()},
        {"mnu_SS", "&Seg.Soc.", seguridadSocial()},
        {"mnu_hacienda", "&Hacienda", hacienda()},
        {"mnu_inem", "&INEM", inem()},
        {"mnu_convenio", "&Convenio", convenio()},
        {"mnu_utilidades", "&Utilidades", utilidades()},
        {"mnu_servicio", "Serv. &Tec", servicioTecnico()},
        {"Acercade_menu", "A&cerca de", {}, true},
        {"mnu_ayuda", "A&yuda", ayuda()},
    };
    return barra;
}

const std::vector<EntradaMenu>& operacionesSinMenu() {
    // The lambda gives the last entry a field that libreria() does not take. The captions are
    // empty here; operacion() supplies one for the menu copies.
    static const std::vector<EntradaMenu> operaciones = [] {
        std::vector<EntradaMenu> o = {
            libreria("AbreCalculoNomina", {}, C::Empresa, L::Rendak, "MCalculoNomina", 0, Durante::Reloj),
            libreria("AbreConvenioGeneral", {}, C::Empresa, L::Pactor, "MConGeneral"),
            libreria("AbreConvenioEmpresa", {}, C::Empresa, L::Pactor, "MConEmpresa"),
            libreria("AbreConvenioTrabajadores", {}, C::Empresa, L::Pactor, "MConTrabajador"),
            libreria("AbreTraspasoConvenio", {}, C::EmpresaCentro, L::Pactor, "TP"),
            libreria("AbreFormulasGenerales", {}, C::Empresa, L::Pactor, "MFormulasGEN"),
            libreria("AbreFormulasEmpresa", {}, C::Empresa, L::Pactor, "MFormulasEmp"),
        };
        // back() is AbreFormulasEmpresa; an operation added after it would take the icon in its
        // place.
        o.back().estiloAviso = 48; // exclamation icon
        return o;
    }();
    return operaciones;
}

namespace {

// posicion may be null when only the entry is wanted, and it is written only on success. lugar
// starts empty for each menu, so the path found belongs to menu m alone.
const EntradaMenu* buscaEnBarra(const std::function<bool(const EntradaMenu&)>& es, PosicionMenu* posicion) {
    const auto& barra = barraMenus();
    for (int m = 0; m < static_cast<int>(barra.size()); ++m) {
        std::vector<int> lugar;
        const EntradaMenu* hallada = nullptr;
        if (busca(barra[m].entradas, es, lugar, hallada)) {
            if (posicion) *posicion = {m, lugar};
            return hallada;
        }
    }
    return nullptr;
}

} // namespace

// Looks only through the bar: "AbreCalculoNomina" finds nothing, while its menu copy
// "mnucalculonomina" is found.
const EntradaMenu* buscaEntrada(const QString& control, PosicionMenu* posicion) {
    return buscaEnBarra([&](const EntradaMenu& e) { return e.control == control; }, posicion);
}

const EntradaMenu* buscaVentanaPrograma(const QString& ventana, PosicionMenu* posicion) {
    return buscaEnBarra(
        [&](const EntradaMenu& e) {
            // The action is tested first because ventana also holds library windows and page
            // paths. "mclaves" finds "Claves R.E.D." at menu 3, place {3}.
            return (e.accion == Accion::VentanaModal || e.accion == Accion::VentanaSinEspera) &&
                   e.ventana.compare(ventana, Qt::CaseInsensitive) == 0;
        },
        posicion);
}

QString letraAcceso(const QString& caption) {
    const qsizetype amp = caption.indexOf(u'&');
    // An "&" with nothing after it counts as no letter. In "A&cerca de" the "&" is at 1, so the
    // result is "c"; the case is kept, and menusConLetra ignores it when comparing.
    if (amp < 0 || amp + 1 >= caption.size()) return {};
    return caption.mid(amp + 1, 1);
}

} // namespace app
