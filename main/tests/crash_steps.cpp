#include "main/tests/crash_steps.h"

#include "company/operaciones_empresa.h"
#include "empresa_nominas.h"
#include "main/settings/traspaso_anual.h"
#include "payroll/calculo/calcula_nomina.h"
#include "store/records/reg_empresa_activa.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "platform/dao/transaction.h"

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
    firmex::cambiaCodigo(hijo.sesion, registro, QStringLiteral("00003"), QStringLiteral("00007"),
                         QStringLiteral("02"));
}

void baja(Hijo& hijo) {
    hijo.arranca();
    hijo.arma();
    firmex::daDeBaja(hijo.sesion, QStringLiteral("00003"), QStringLiteral("02"));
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
        QFile layout(datos + "PAR00003.DAT");
        exige(layout.open(QIODevice::WriteOnly) && layout.write(QByteArray(120, 'p')) == 120, "PAR00003.DAT");
        // A database of the old code that does not follow it, and goes with it.
        exige(QFile::copy(datos + "NOM00003.MDB", datos + "NOM00003A.MDB"), "NOM00003A.MDB");
    });
    return programa;
}

Programa programaAnioNuevo() {
    Programa programa = programaArrancado();
    prepara(programa, [](Hijo& hijo) {
        hijo.arranca();
        guardaFilas(hijo.sesion, QStringLiteral("00001"));
        eligeEmpresa(hijo, QStringLiteral("00001"), QStringLiteral("02"));
        dao::Recordset& centros = *hijo.sesion.tabla(ranuras::Centros);
        centros.AddNew();
        centros.setValue(campos::Centros::campo0, QStringLiteral("001"));
        centros.setValue(campos::Centros::campo7, QStringLiteral("28"));
        centros.Update();
        eligeEmpresa(hijo, QStringLiteral("00001"), QStringLiteral("03"));
    });
    return programa;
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

} // namespace crash
