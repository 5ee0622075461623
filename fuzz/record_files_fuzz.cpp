// The configuration record files under libFuzzer: each input holds the bytes of NOMM0999.DAT, IMPM0999.DAT,
// IMPM1600.DAT and NOM00997.DAT of a data folder, one after the other, each ended by a backslash and
// another character (a doubled backslash stands for one). They are read as the program's start-up and the
// libraries read them: at the record lengths their readers open them with, through the configuration
// reader, the electronic-filing keys' seal and the active company's checks.
#include "fuzz/fuzz_support.h"
#include "general/core/estado_general.h"
#include "platform/files/code_page.h"
#include "platform/files/folders.h"
#include "platform/files/record_file.h"
#include "store/records/carga_configuracion.h"
#include "store/records/reg_claves_red.h"
#include "store/records/reg_datos_generales.h"
#include "store/records/reg_empresa_activa.h"
#include "store/records/reg_presentador.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

using fuzz::errorsAllowed;
using fuzz::require;

struct Fichero {
    const char* nombre;
    std::initializer_list<int> longitudes; // the record lengths its readers open it with
};
const Fichero kFicheros[] = {
    {"NOMM0999.DAT", {255}},
    {"IMPM0999.DAT", {254, 255, 300}},
    {"IMPM1600.DAT", {256}},
    {"NOM00997.DAT", {256}},
};

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the fuzz input is written as a file");
}

struct Fixture {
    QTemporaryDir programa;
    QString datos = programa.path() + QStringLiteral("/DATOS/");
    QString config = programa.path() + QStringLiteral("/config");
    records::ClaveLocal clave{config};

    Fixture() {
        require(QDir().mkpath(datos) && QDir().mkpath(config), "the folders are made");
        files::setProgramFolder(programa.path());
        // The key is the bytes 1 to 32, so that the seed corpus holds keys sealed with it.
        QByteArray fija;
        for (char b = 1; b <= records::ClaveLocal::Longitud; ++b) fija += b;
        write(clave.rutaFichero(), fija);
        QFile::setPermissions(clave.rutaFichero(), QFile::ReadOwner | QFile::WriteOwner);
        require(clave.obten() == fija, "the fixed key is the key");
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

// Every byte string survives a decode and encode in each code page, as the record files rely on.
void survivesCodePages(const QByteArray& bytes) {
    for (files::CodePage page : {files::CodePage::Cp1252, files::CodePage::Cp850, files::CodePage::Cp437})
        require(files::encode(files::decode(bytes, page), page) == bytes, "bytes survive their code page");
}

// Record n holds the file's bytes at its place, completed with blanks where the file is short.
void readsAsRecords(const QString& path, const QByteArray& bytes, int longitud) {
    const files::RecordFile file(path, longitud);
    require(file.recordCount() == (bytes.size() + longitud - 1) / longitud, "a partial record counts");
    for (qint64 n : {1, 2}) {
        const QByteArray held = bytes.mid((n - 1) * longitud, longitud);
        require(file.read(n).bytes() == held + QByteArray(longitud - held.size(), ' '),
                "a record holds the file's bytes at its place, completed with blanks");
    }
}

void readsActiveCompany(const QString& datos) {
    files::Record registro = records::leeRegistro(datos, records::empresa_activa::Fichero);
    const bool hay = records::empresa_activa::hayEmpresa(registro);
    require(!(hay && records::empresa_activa::estaDanado(registro)), "a company on file is not damaged");
    errorsAllowed([&] { records::empresa_activa::aplicaValoresIniciales(registro, QStringLiteral("05")); });
}

void readsGeneralData(const QString& datos) {
    files::Record registro = records::leeRegistro(datos, records::datos_generales::Fichero);
    for (const records::Campo& campo : records::datos_generales::campos()) campo.lee(registro);
    errorsAllowed([&] { records::datos_generales::aplicaValoresIniciales(registro); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& f = fixture();
    FuzzedDataProvider input(data, size);
    for (const Fichero& fichero : kFicheros) {
        const std::string held = input.ConsumeRandomLengthString(700);
        const QByteArray bytes(held.data(), qsizetype(held.size()));
        const QString path = f.datos + QLatin1String(fichero.nombre);
        write(path, bytes);
        survivesCodePages(bytes);
        for (int longitud : fichero.longitudes) readsAsRecords(path, bytes, longitud);
    }
    readsActiveCompany(f.datos);
    readsGeneralData(f.datos);
    const files::Record presentador = records::leeRegistro(f.datos, records::presentador::Fichero);
    for (const records::Campo& campo : records::presentador::Datos) campo.lee(presentador);
    errorsAllowed([&] { records::claves_red::lee(f.datos, f.clave); });
    general::EstadoGeneral estado;
    errorsAllowed([&] { records::CargaConfiguracion(estado, f.clave); });
    return 0;
}
