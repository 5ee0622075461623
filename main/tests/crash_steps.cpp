#include "main/tests/crash_steps.h"

#include "company/operaciones_empresa.h"
#include "documents/red/mensaje_red.h"
#include "empresa_nominas.h"
#include "listings/transferencias/disco_transferencias.h"
#include "listings/transferencias/fila_transferencia.h"
#include "main/settings/traspaso_anual.h"
#include "migration/dos/convenios_dos.h"
#include "migration/dos/ejecuta_traspaso.h"
#include "migration/dos/pagas_dos.h"
#include "migration/dos/tests/entorno_dos.h"
#include "migration/dos/traspasa_trabajadores.h"
#include "payroll/calculo/calcula_nomina.h"
#include "store/records/reg_claves_red.h"
#include "store/records/reg_datos_generales.h"
#include "store/records/reg_empresa_activa.h"
#include "store/records/reg_presentador.h"
#include "store/schema/apertura_tablas.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "taxforms/core/run_disco.h"
#include "taxforms/declaraciones/grabacion_declaracion.h"
#include "taxforms/modelo347/disco_347.h"

#include "platform/dao/transaction.h"
#include "platform/files/drive_settings.h"
#include "platform/files/folders.h"
#include "platform/files/posix_file.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/dates.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace crash {
namespace {

namespace activa = records::empresa_activa;

// Ends the child's step when the step failed: the harness counts what it raises as a failure.
void exige(bool hecho, const char* que) {
    if (!hecho) throw std::runtime_error(que);
}

// The company's rows as the company window saves them.
void guardaFilas(store::Sesion& s, const QString& codigo) {
    namespace E = campos::Empresas;
    firmex::RegistroEmpresa registro;
    registro.empresa[E::campo0] = codigo;
    registro.empresa[E::campo4] = "B000" + codigo;
    registro.empresa[E::campo5] = "TALLERES " + codigo + ", S.L.";
    registro.nominas[campos::EmpresasNom::campo14] = QStringLiteral("E");
    const firmex::TablasEmpresa tablas = firmex::TablasEmpresa::de(s);
    dao::inTransaction([&] { firmex::escribeEmpresa(tablas, registro); });
}

// The company and year chosen in the selection window: the record saved, then the databases opened.
void eligeEmpresa(Hijo& hijo, const QString& codigo, const QString& anio) {
    store::Sesion& s = hijo.sesion;
    files::Record registro = s.RegEmpresaActiva;
    activa::Codigo.graba(registro, codigo);
    activa::Nombre.graba(registro, "TALLERES " + codigo + ", S.L.");
    activa::Anio.graba(registro, anio);
    records::grabaRegistro(s.RutaDatos, activa::Fichero, registro);
    s.RegEmpresaActiva = registro;
    s.AnioTrabajo = anio;
    exige(app::abreDatos(hijo.sesion, hijo.ventana), "the company's databases do not open");
}

firmex::RegistroEmpresa registroDe(store::Sesion& s, const QString& codigo) {
    const firmex::TablasEmpresa tablas = firmex::TablasEmpresa::de(s);
    firmex::RegistroEmpresa registro;
    exige(firmex::hayEmpresa(tablas.empresas, codigo), "the company is not on file");
    firmex::leeEmpresa(tablas.empresas, registro);
    firmex::leeNominas(tablas.nominas, codigo, registro);
    return registro;
}

// The roll-over window's side of the roll-over, for the active company.
class Anfitrion : public settings::AnfitrionTraspaso {
public:
    explicit Anfitrion(store::Sesion& s) : s_(s) {}
    QString rutaDatos() const override { return s_.RutaDatos; }
    QString anioTrabajo() const override { return s_.AnioTrabajo; }
    std::shared_ptr<dao::Recordset> empresas() override { return s_.tabla(ranuras::Empresas); }
    std::shared_ptr<dao::Recordset> destino(settings::TablaTraspaso tabla, const QString&) override {
        return s_.tabla(settings::definicion(tabla).ranura);
    }
    std::shared_ptr<dao::Database>& baseOrigen() override { return s_.BDAuxiliar; }
    std::shared_ptr<dao::Recordset>& tablaOrigen() override { return s_.tabla(ranuras::OrigenTraspaso); }
    void aviso(const QString& texto) override { throw std::runtime_error(texto.toStdString()); }
    void empieza(const QString&, long) override {}
    void avanza(long) override {}
    void termina() override {}

private:
    store::Sesion& s_;
};

// The transfer writer's questions answered as a user who writes every group and prints no listing; what it
// tells but the file written is an error of the step.
class PantallaContada : public relavo::PantallaDisco {
public:
    explicit PantallaContada(VentanaContada& ventana) : ventana_(ventana) {}
    void Aviso(const QString& texto) override {
        if (texto.startsWith(QLatin1String("Se ha grabado el fichero ")))
            ventana_.mensaje(texto, 0);
        else
            ventana_.muestraError(rt::Error(5, texto));
    }
    void MuestraError(const rt::Error& error) override { ventana_.muestraError(error); }
    void MuestraProgreso() override {}
    void Progreso(int, int) override {}
    void OcultaProgreso() override {}
    bool DiscoNuevo() override { return true; }
    std::optional<QString> OtraCarpeta(const QString&) override { return std::nullopt; }
    bool QuiereComprobacion() override { return false; }
    bool Reintenta(const rt::Error& error) override {
        ventana_.muestraError(error);
        return false;
    }
    void ImprimeComprobacionDisco(const QString&, int) override {}

private:
    VentanaContada& ventana_;
};

// The transfer of a worker of payment method 01, from the company's account.
relavo::FilaTransferencia transferencia(const char* codigo, const char* nombre, const char* importe) {
    return {codigo,         "001",        nombre,           "2100-0001-11-0000000001",
            importe,        "01",         "CAJA",           "2100-0418-45-0200051332",
            "281234567840", "C/ LARGA 3", "31002 PAMPLONA", "NAVARRA",
            "12345678Z",    "0001"};
}

// Drive A mapped to the program folder's "A".
files::DriveMap unidades(const store::Sesion& s) {
    files::DriveMap mapa;
    mapa.setFolder(u'A', QDir(s.RutaDatos + QStringLiteral("../A")).absolutePath());
    return mapa;
}

void escribeFichero(const QString& ruta, const QByteArray& bytes) {
    QFile fichero(ruta);
    exige(fichero.open(QIODevice::WriteOnly) && fichero.write(bytes) == bytes.size(),
          "a file is not written");
}

// The migration window's side of a run: the boxes are filled, the overwrite is answered Yes, and what it
// shows besides the end of a whole run reaches the child's window, which counts errors.
class VentanaDos : public traspaso::VentanaTraspaso {
public:
    explicit VentanaDos(Hijo& hijo) : hijo_(hijo) {}
    bool faltaCodigo(int) override { return false; }
    int mensaje(const QString& texto, int estilo) override {
        if ((estilo & 7) == forms::vbYesNo) return forms::vbYes;
        if (texto.startsWith(QStringLiteral("Traspaso terminado. ")) ||
            texto.startsWith(QStringLiteral("Importación terminada. ")))
            return forms::vbOK;
        hijo_.ventana.muestraError(rt::Error(0, texto));
        return forms::vbOK;
    }
    void muestraError(const rt::Error& error) override { hijo_.ventana.muestraError(error); }
    void olvidaEmpresaDos() override {}
    void muestraEjecucion(const QString&) override {}
    void DoEvents() override {}
    void reloj(bool) override {}
    void reinicia() override {}
    void progreso(const QString&) override {}

private:
    Hijo& hijo_;
};

const QString kRutaDos = QStringLiteral("\\Tolvaran\\");

using traspaso::prueba::registroDos;

// Runs `paso` to its end over the program folder, where it must show no error.
void prepara(const Programa& programa, const Paso& paso) {
    const Final final = ejecuta(programa, paso);
    if (final.matado || final.avisos != 0) throw std::runtime_error("a program folder could not be built");
}

} // namespace

void primerArranque(Hijo& hijo) {
    hijo.arma();
    hijo.arranca();
}

void arranque(Hijo& hijo) {
    hijo.arranca();
}

void guardaEmpresa(Hijo& hijo) {
    hijo.arranca();
    hijo.arma();
    guardaFilas(hijo.sesion, QStringLiteral("00001"));
}

void altaEmpresa(Hijo& hijo) {
    guardaEmpresa(hijo);
    eligeEmpresa(hijo, QStringLiteral("00001"), QStringLiteral("02"));
}

void cambioCodigo(Hijo& hijo) {
    hijo.arranca();
    const firmex::RegistroEmpresa registro = registroDe(hijo.sesion, QStringLiteral("00003"));
    hijo.arma();
    firmex::cambiaCodigo(hijo.sesion, registro, QStringLiteral("00003"), QStringLiteral("00007"));
}

void baja(Hijo& hijo) {
    hijo.arranca();
    hijo.arma();
    firmex::daDeBaja(hijo.sesion, QStringLiteral("00003"));
}

int cuantasTablasTraspaso() {
    return int(settings::tablasTraspaso().size());
}

void traspaso(Hijo& hijo, int tablas) {
    hijo.arranca();
    hijo.arma();
    settings::PeticionTraspaso peticion;
    for (int i = 0; i < tablas; ++i) peticion.tablas.insert(settings::tablasTraspaso().at(i).tabla);
    peticion.desde = peticion.hasta = QStringLiteral("00001");
    Anfitrion anfitrion(hijo.sesion);
    const settings::ResultadoTraspaso resultado = settings::Traspasa(peticion, anfitrion);
    if (resultado.error) throw *resultado.error;
}

void nomina(Hijo& hijo) {
    hijo.arranca();
    rendak::EstadoCalculo estado;
    estado.EmpresaCalculo = QStringLiteral("00001");
    estado.AnioCalculo = QStringLiteral("01");
    estado.MesCalculo = QStringLiteral("03");
    estado.TipoCalculo = QStringLiteral("1");
    estado.ModoAtrasos = QStringLiteral("1");
    estado.AnioConvenioRef = QString();
    estado.MesConvenioRef = QString();
    estado.SeleccionCalculo =
        dao::DBEngine::OpenDatabase(hijo.sesion.RutaDatos + schema::kGeneralFile)
            ->OpenRecordset(QStringLiteral("SELECT * FROM Listados ORDER BY campo0"), dao::dbOpenDynaset);
    empresa_nominas::DialogoGrabado dialogo;
    rendak::CalculoNominas calculo(hijo.sesion, estado, dialogo);
    hijo.arma();
    calculo.CalculaSeleccion(nullptr);
}

void abreTablasNomina(Hijo& hijo, int ficheros) {
    hijo.arranca();
    hijo.arma();
    schema::AperturaTablas apertura(hijo.sesion);
    const QString nombres[] = {schema::databaseFileName(schema::DatabaseKind::Company, "00001", "01"),
                               schema::databaseFileName(schema::DatabaseKind::YearReference, "00001", "01")};
    for (int i = 0; i < ficheros; ++i) apertura.AbreBaseConsulta(hijo.sesion.MiBD, nombres[i]);
}

void mensajeRed(Hijo& hijo) {
    namespace claves = records::claves_red;
    hijo.arranca();
    red::PeticionRed peticion;
    peticion.rutaDatos = hijo.sesion.RutaDatos;
    peticion.empresa = {QStringLiteral("TALLERES 00001, S.L."), QStringLiteral("1")};
    claves::ClaveAutorizacion.graba(peticion.claves, QStringLiteral("12345678"));
    claves::ClaveSilcon.graba(peticion.claves, QStringLiteral("87654321"));
    claves::ClavePersonal.graba(peticion.claves, QStringLiteral("11223344"));
    peticion.fechaEnvio = QStringLiteral("05/03/02");
    peticion.normal = true;
    peticion.hora = [] { return QTime(10, 30); };
    red::MovimientoRed alta;
    alta.trabajador = QStringLiteral("00012");
    alta.situacion = QStringLiteral("001");
    alta.fecha = rt::DateSerial(2002, 3, 1);
    alta.codigo = QStringLiteral("MA");
    alta.causa = QStringLiteral("1");
    alta.nombre = QStringLiteral("JUAN");
    alta.apellido1 = QStringLiteral("PEREZ");
    alta.afiliacion = QStringLiteral("311234567890");
    alta.documento = QStringLiteral("12345678Z");
    alta.cuenta = QStringLiteral("31123456789");
    alta.tipoIdentificacion = QStringLiteral("1");
    peticion.movimientos = {alta};
    hijo.arma();
    exige(!red::GeneraMensajeRed(peticion).fichero.isEmpty(), "no message was written");
}

void discoTransferencias(Hijo& hijo) {
    hijo.arranca();
    store::Sesion& s = hijo.sesion;
    records::datos_generales::UnidadDisquete.graba(s.RegDatosGenerales, QStringLiteral("A"));
    relavo::SeleccionTransferencia seleccion;
    seleccion.empresa = QStringLiteral("00001");
    seleccion.mes = QStringLiteral("03");
    relavo::EstadoTransferencia estado;
    estado.BaseEmpresa = schema::databaseFileName(schema::DatabaseKind::Company, "00001", {});
    estado.MonedaEmpresa = QStringLiteral("E");
    const relavo::PanelDisco panel{QStringLiteral("15/03/02"), QStringLiteral("16/03/02"), false, false};
    PantallaContada pantalla(hijo.ventana);
    hijo.arma();
    relavo::GeneraDiscoTransferencias(
        s, seleccion, estado, panel, [&s] { return unidades(s); }, pantalla);
}

void arranqueYUnidad(Hijo& hijo) {
    hijo.arranca();
    files::PosixFile::removeAbandoned(unidades(hijo.sesion).folder(u'A'));
}

int cuantosPasosTraspasoDos() {
    return 3;
}

void traspasoDos(Hijo& hijo, int pasos) {
    hijo.arranca();
    files::setConfiguredDrive(u'C', files::programFolder() + QStringLiteral("C"));
    hijo.arma();
    const traspaso::CarpetaDos carpeta(kRutaDos);
    if (pasos > 0 && pasos < cuantosPasosTraspasoDos()) traspaso::TraspasaConGen(hijo.sesion, carpeta);
    if (pasos > 1 && pasos < cuantosPasosTraspasoDos()) traspaso::TraspasaPagGen(hijo.sesion, carpeta);
    if (pasos < cuantosPasosTraspasoDos()) return;
    traspaso::PeticionTraspaso peticion{
        QStringLiteral("001"), QStringLiteral("00003"), QStringLiteral("02"), {}};
    peticion.grupos[traspaso::ConveniosGenerales] = peticion.grupos[traspaso::Empresas] = true;
    VentanaDos ventana(hijo);
    traspaso::EjecutaTraspaso(hijo.sesion, kRutaDos, peticion, ventana);
}

namespace {

// A table of the general or the tax-forms database of 2002 on its index.
std::shared_ptr<dao::Recordset> abre(const store::Sesion& s, schema::DatabaseKind tipo, const char* tabla,
                                     const char* indice) {
    auto rs = dao::DBEngine::OpenDatabase(schema::databasePath(s, tipo, {}, QStringLiteral("02")))
                  ->OpenRecordset(QLatin1String(tabla), dao::dbOpenTable);
    rs->setIndex(QLatin1String(indice));
    return rs;
}

// Form 347's pair of files of company `codigo` alone on its diskette, in drive A, as the diskette window
// writes them; the file-step watcher armed first when told.
void disco347De(Hijo& hijo, const QString& codigo, bool arma) {
    const store::Sesion& s = hijo.sesion;
    const auto empresas = abre(s, schema::DatabaseKind::General, "Empresas", "Icampo0");
    const auto resumenes = abre(s, schema::DatabaseKind::TaxForms, "C347", "Icampo0");
    const auto relacionados = abre(s, schema::DatabaseKind::TaxForms, "Man347Rel", "Icampo0_1_2_4");
    const auto inmuebles = abre(s, schema::DatabaseKind::TaxForms, "Man347Inm", "Icampo0_1_2");
    const files::Record filer(records::presentador::Fichero.longitud);
    const QString unidad = files::programFolder() + QStringLiteral("A/");
    fiscarn::RunDisco run;
    if (arma) hijo.arma();
    modelo347::Generadisco347({*empresas, *resumenes, *relacionados, *inmuebles},
                              {filer, QStringLiteral("08101"), QDate(2002, 3, 5)},
                              {unidad + QStringLiteral("OP2002"), unidad + QStringLiteral("CART347")},
                              {codigo, codigo, QStringLiteral("2002"), false}, run);
}

} // namespace

void disco347(Hijo& hijo) {
    hijo.arranca();
    disco347De(hijo, QStringLiteral("00001"), true);
}

void arranqueYDisco(Hijo& hijo) {
    hijo.arranca();
    fiscarn::CompletaDisco(files::programFolder() + QStringLiteral("A"));
}

void declaracion(Hijo& hijo) {
    hijo.arranca();
    const store::Sesion& s = hijo.sesion;
    const auto empresas = abre(s, schema::DatabaseKind::General, "Empresas", "Icampo0");
    const auto modelos = abre(s, schema::DatabaseKind::TaxForms, "M110", "Icampo1_3");
    fiscarn::FilasDeclaracion filas;
    filas.empresa = QStringList(campos::Empresas::campo15 + 1);
    filas.empresa[campos::Empresas::campo0] = QStringLiteral("00001");
    filas.empresa[campos::Empresas::campo5] = QStringLiteral("TALLERES 00001, S.L.");
    filas.modelo = QStringList(int(modelos->Fields().Count()));
    filas.modelo[1] = QStringLiteral("00001");
    filas.modelo[2] = QStringLiteral("2002");
    filas.modelo[3] = QStringLiteral("1T");
    filas.modelo[4] = QStringLiteral("2");
    filas.modelo.last() = QStringLiteral("A");
    filas.empresaNueva = filas.modeloNuevo = true;
    hijo.arma();
    const fiscarn::ResultadoGrabacion r = fiscarn::GrabaEmpresaModelo(*empresas, *modelos, filas);
    exige(!r.empresaOcupada && !r.modeloOcupado, "the return was not saved");
}

void trabajadoresDos(Hijo& hijo) {
    hijo.arranca();
    files::setConfiguredDrive(u'C', files::programFolder() + QStringLiteral("C"));
    hijo.sesion.CodigoPrograma = QStringLiteral("04");
    hijo.arma();
    traspaso::PeticionTraspaso peticion{
        QStringLiteral("001"), QStringLiteral("00003"), QStringLiteral("02"), {}};
    for (const traspaso::Grupo g : {traspaso::Trabajadores, traspaso::ConveniosTrabajadores,
                                    traspaso::Historico, traspaso::Incidencias})
        peticion.grupos[g] = true;
    VentanaDos ventana(hijo);
    traspaso::EjecutaTraspaso(hijo.sesion, kRutaDos, peticion, ventana);
}

Programa programaTrabajadoresDos() {
    Programa programa = programaTraspasoDos();
    const QString dos = programa.carpeta() + QStringLiteral("C/Tolvaran/");
    const auto trabajador = [](const char* codigo, const char* ss, const char* alta) {
        return registroDos(1002,
                           {{1, codigo}, {4, ss}, {16, QString::fromUtf8("IBÁÑEZ ORTIZ JON")}, {245, alta}});
    };
    escribeFichero(dos + "Trab001.Asc", trabajador("001", "311111111111", "010390") +
                                            trabajador("002", "311111111111", "010595") +
                                            trabajador("003", "312222222222", "010100"));
    QByteArray conceptos;
    for (const char* t : {"001", "002", "003"})
        for (const char* mes : {"01", "02"})
            conceptos += registroDos(98, {{1, mes}, {3, t}, {6, "001"}, {9, "SAL.BASE"}, {32, "  95000"}});
    escribeFichero(dos + "Con001.asc", conceptos);
    escribeFichero(dos + "Pag001.asc", registroDos(1041, {{1, "01"}, {3, "002"}, {6, "01VERANO"}}));
    QByteArray historico;
    for (const char* t : {"001", "003"})
        historico +=
            registroDos(602, {{1, "01N"},
                              {4, t},
                              {7, " 100000"},
                              {105, "30"},
                              {137, " 150000"},
                              {157, " 140000"},
                              {375, "  98000"},
                              {382, "   1700"}}) +
            registroDos(602, {{1, "06E"}, {4, t}, {137, "  80000"}, {157, "  80000"}, {375, "  80000"}});
    escribeFichero(dos + "Hist001.asc", historico);
    escribeFichero(dos + "Inc001.asc",
                   registroDos(226, {{1, "001"}, {4, "02"}, {6, "01021993"}}) +
                       registroDos(226, {{1, "003"}, {4, "07"}, {6, "01082001"}}) +
                       registroDos(226, {{1, "003"}, {4, "01"}, {6, "15032002"}, {22, "001"}}));
    return programa;
}

void importaTrabajadores(Hijo& hijo) {
    hijo.arranca();
    hijo.arma();
    VentanaDos ventana(hijo);
    traspaso::TraspaTrabajadores(hijo.sesion, traspaso::CarpetaDos::local(files::programFolder()), ventana);
}

Programa programaImportacionTrabajadores() {
    Programa programa = programaDosEmpresas();
    const auto trabajador = [](const char* codigo, const char* ss, const char* alta) {
        return registroDos(1007,
                           {{6, codigo}, {9, ss}, {21, QString::fromUtf8("IBÁÑEZ ORTIZ JON")}, {250, alta}});
    };
    escribeFichero(programa.carpeta() + "Tra00001.Dat", trabajador("001", "311111111111", "010390") +
                                                            trabajador("002", "311111111111", "010595") +
                                                            trabajador("003", "312222222222", "010100"));
    QByteArray conceptos;
    for (const char* t : {"001", "002", "003"})
        for (const char* mes : {"01", "02"})
            conceptos += registroDos(101, {{4, mes}, {6, t}, {9, "001"}, {12, "SAL.BASE"}, {35, "  95000"}});
    escribeFichero(programa.carpeta() + "Con00001.Dat", conceptos);
    return programa;
}

Programa programaTraspasoDos() {
    Programa programa = programaDosEmpresas();
    const QString dos = programa.carpeta() + QStringLiteral("C/Tolvaran/");
    exige(QDir().mkpath(dos), "the DOS folder");
    escribeFichero(dos + "Empresas.asc", registroDos(1202, {{1, "001"},
                                                            {39, QString::fromUtf8("ASERRADEROS PEÑA, S.A.")},
                                                            {195, "A31000001"}}));
    QByteArray lineas;
    for (const char* linea : {"001", "002", "003"})
        lineas += registroDos(98, {{1, "001"}, {4, "01"}, {22, linea}, {25, "SAL.BASE"}});
    escribeFichero(dos + "ConGen.asc", lineas);
    escribeFichero(dos + "PagasGen.asc",
                   registroDos(1041, {{1, "001"}, {4, "MADERA"}, {34, "06"}, {36, "VERANO"}}) +
                       registroDos(1041, {{1, "002"}, {4, "OTRO"}}));
    return programa;
}

Programa programaArrancado() {
    Programa programa;
    prepara(programa, arranque);
    return programa;
}

Programa programaDosEmpresas() {
    Programa programa = programaArrancado();
    prepara(programa, [](Hijo& hijo) {
        hijo.arranca();
        for (const QString& codigo : {QStringLiteral("00003"), QStringLiteral("00001")}) {
            guardaFilas(hijo.sesion, codigo);
            eligeEmpresa(hijo, codigo, QStringLiteral("02"));
        }
        const QString datos = hijo.sesion.RutaDatos;
        escribeFichero(datos + "PAR00003.DAT", QByteArray(120, 'p'));
        // A database of the old code that does not follow it, and goes with it.
        exige(QFile::copy(datos + "NOM00003.MDB", datos + "NOM00003A.MDB"), "NOM00003A.MDB");
        // A company-year database of another year than the one chosen, which follows the code or goes.
        exige(QFile::copy(datos + "N0000302.MDB", datos + "N0000301.MDB"), "N0000301.MDB");
    });
    return programa;
}

namespace {

// After the first start, company 00001 saved and chosen in 2002, then `despues` run.
Programa programaEmpresa(const Paso& despues) {
    Programa programa = programaArrancado();
    prepara(programa, [&despues](Hijo& hijo) {
        hijo.arranca();
        guardaFilas(hijo.sesion, QStringLiteral("00001"));
        eligeEmpresa(hijo, QStringLiteral("00001"), QStringLiteral("02"));
        despues(hijo);
    });
    return programa;
}

} // namespace

Programa programaAnioNuevo() {
    return programaEmpresa([](Hijo& hijo) {
        dao::Recordset& centros = *hijo.sesion.tabla(ranuras::Centros);
        centros.AddNew();
        centros.setValue(campos::Centros::campo0, QStringLiteral("001"));
        centros.setValue(campos::Centros::campo7, QStringLiteral("28"));
        centros.Update();
        eligeEmpresa(hijo, QStringLiteral("00001"), QStringLiteral("03"));
    });
}

Programa programaNominas() {
    using empresa_nominas::Trabajador;
    Programa programa;
    {
        empresa_nominas::EmpresaNominas e("01", "P");
        e.centro();
        e.anadeTrabajador(
            Trabajador{"00001", "GARCIA", "LOPEZ", "ANA", "11111111H", "OFICIAL ADMIN.", "100", "", "", "12"},
            1);
        e.anadeTrabajador(Trabajador{"00002", "SANCHEZ", "RUIZ", "LUIS", "22222222J", "OFICIAL ADMIN.", "100",
                                     "", "", "12"},
                          2);
        for (const char* mes : {"02", "03"}) {
            e.lineas("00001", mes, "120000", "500");
            e.lineas("00002", mes, "100000", "500");
        }
        // February has been run: the run's own scratch objects of the company are there.
        const QStringList trabajadores{QStringLiteral("00001"), QStringLiteral("00002")};
        empresa_nominas::DialogoGrabado dialogo;
        e.ejecuta(e.estado("02"), trabajadores, dialogo);
        // The selection of March, as the run dialog leaves it.
        dao::DBEngine::OpenDatabase(e.sesion.RutaDatos + schema::kGeneralFile)
            ->Execute("DELETE FROM Listados");
        for (const QString& trabajador : trabajadores)
            e.anade(ranuras::Listados, {{0, trabajador}, {1, "001"}, {2, "01"}, {3, "03"}, {4, "00001"}});
        files::Record registro(activa::Fichero.longitud);
        activa::Codigo.graba(registro, QStringLiteral("00001"));
        activa::Anio.graba(registro, QStringLiteral("01"));
        activa::CambioEuro.graba(registro, QStringLiteral("166,386"));
        records::grabaRegistro(e.sesion.RutaDatos, activa::Fichero, registro);
        const QDir datos(e.carpeta.dataFolder());
        for (const QString& nombre : datos.entryList(QDir::Files))
            exige(QFile::copy(datos.filePath(nombre), programa.datos() + nombre), "the payroll company");
    }
    prepara(programa, arranque);
    return programa;
}

Programa programaPrimeraNomina() {
    Programa programa = programaNominas();
    prepara(programa, [](Hijo& hijo) {
        hijo.arranca();
        for (const auto tipo : {schema::DatabaseKind::Company, schema::DatabaseKind::YearReference})
            dao::DBEngine::OpenDatabase(hijo.sesion.RutaDatos + schema::databaseFileName(tipo, "00001", "01"))
                ->QueryDefs()
                .Delete(QStringLiteral("Consulta"));
    });
    return programa;
}

Programa programaMensajeRed() {
    Programa programa = programaArrancado();
    prepara(programa, [](Hijo& hijo) {
        hijo.arranca();
        records::claves_red::grabaNumeroFichero(hijo.sesion.RutaDatos, QStringLiteral("000041"));
        escribeFichero(hijo.sesion.RutaDatos + "IN000041.AFI", "mensaje anterior\r\n");
    });
    return programa;
}

Programa programaTransferencias() {
    Programa programa = programaEmpresa([](Hijo& hijo) {
        const auto base = dao::DBEngine::OpenDatabase(
            hijo.sesion.RutaDatos + schema::databaseFileName(schema::DatabaseKind::Company, "00001", {}));
        relavo::GrabaTransferencias(*base, {transferencia("00012", "IBANEZ MUNOZ JOSE", "1234,5"),
                                            transferencia("10007", "ARANA LOPEZ MIREN", "1000")});
    });
    QDir().mkpath(programa.unidad());
    escribeFichero(programa.unidad() + relavo::NombreFicheroDisco, "disco de febrero\r\n");
    return programa;
}

Programa programaDisco347() {
    Programa programa = programaArrancado();
    prepara(programa, [](Hijo& hijo) {
        hijo.arranca();
        store::Sesion& s = hijo.sesion;
        const auto anade = [&](const char* tabla, const char* indice, const std::map<int, QString>& campos) {
            const auto rs = abre(s, schema::DatabaseKind::TaxForms, tabla, indice);
            rs->AddNew();
            for (const auto& [campo, valor] : campos) rs->setValue(campo, valor);
            rs->Update();
        };
        namespace C = campos::C347;
        namespace R = campos::Man347Rel;
        for (const char* codigo : {"00003", "00001"}) {
            guardaFilas(s, QString::fromLatin1(codigo));
            anade("C347", "Icampo0", {{C::campo0, codigo}, {C::campo11, "1"}, {C::campo12, "300"}});
            anade("Man347Rel", "Icampo0_1_2_4",
                  {{R::campo0, codigo},
                   {R::campo1, "A"},
                   {R::campo2, "22222222J"},
                   {R::campo4, "ARANA LOPEZ MIREN"},
                   {R::campo10, "300"}});
        }
        anade("Man347Inm", "Icampo0_1_2",
              {{campos::Man347Inm::campo0, "00001"},
               {campos::Man347Inm::campo1, "1"},
               {campos::Man347Inm::campo2, "44444444A"},
               {campos::Man347Inm::campo4, "1234,5"}});
        QDir().mkpath(files::programFolder() + QStringLiteral("A"));
        disco347De(hijo, QStringLiteral("00003"), false);
    });
    return programa;
}

} // namespace crash
