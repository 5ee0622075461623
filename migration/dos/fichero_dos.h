#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The exports of the maker's MS-DOS programs: files of fixed-length records without header, in the DOS code
// page, read from the first record until one is not there whole. They are only read, never written.
namespace traspaso {

// The folder of the DOS program whose exports are read, named from the root of its drive: "\Druvel\" for
// program code "04", "\Tolvaran\" for "05", empty for any other code.
QString RutaDos(const QString& codigoPrograma);

// A DOS export: its name, its record length, how many leading characters of each record are read and how
// many of those hold the record's fields (the readers' last position). What follows the fields (the line end,
// unused fill) is read but holds nothing, so a control byte there is no fault of the record.
struct FicheroDos {
    QString nombre;
    int longitud;
    int leidos;
    int campos;
};

// A position of a record, from and to a 1-based character, both included, as the record tables give them.
struct Posicion {
    int desde;
    int hasta;
};

// The characters read of one record.
class RegistroDos {
public:
    explicit RegistroDos(QString texto) : texto_(std::move(texto)) {}

    const QString& texto() const { return texto_; }
    // The characters of the position, with the blanks that fill it.
    QString texto(Posicion p) const { return texto_.mid(p.desde - 1, p.hasta - p.desde + 1); }
    // Of `ancho` characters from the 1-based `desde`.
    QString texto(int desde, int ancho) const { return texto_.mid(desde - 1, ancho); }

private:
    QString texto_;
};

// The DOS folder (RutaDos) on this system: rooted at drive C:, whose folder the settings file of the drive
// letters gives (Unidades.ini).
class CarpetaDos {
public:
    explicit CarpetaDos(QString rutaDos) : rutaDos_(std::move(rutaDos)) {}
    // A folder of this system given whole, as the program folder that the employee import reads.
    static CarpetaDos local(const QString& carpeta);

    const QString& rutaDos() const { return rutaDos_; }
    // Where the folder lies here. C: without a folder raises 68 saying where to give it one.
    QString carpeta() const;
    // Where a file of the folder lies here; `nombre` may come from input and must be a plain file name (52).
    QString ruta(const QString& nombre) const;
    // The records of the file, each its leading characters in the DOS code page, a control character (NUL and
    // the like) taken as a blank; none when the file is missing from the folder (nothing is created). A
    // missing folder raises 76 and the file is noted among those not found; a file that cannot be read raises
    // 70 naming it. A missing file, a last record cut short and records that held control characters in their
    // fields are noted for faltas() and cambios().
    std::vector<RegistroDos> lee(const FicheroDos& fichero) const;
    // Whether the file is there (its name's letter case disregarded); nothing is created.
    bool existe(const FicheroDos& fichero) const;

    // The files that a missing folder kept from being read, each once, in the order they were asked for.
    const QStringList& noEncontrados() const { return noEncontrados_; }
    // What the user is told of them, naming the folder searched on this system:
    // "No se encuentra la carpeta /home/ana/dos/Tolvaran (\Tolvaran\ de la unidad C:): ConGen.asc,
    // PagasGen.asc".
    QString avisoNoEncontrados() const;

    // What the reads did not take, a line for each, in the order the files were read: the files missing
    // from the folder and those whose last record was cut short (not taken).
    QStringList faltas() const;
    // What the reads took otherwise than it stood: the records whose control characters were taken as blanks.
    QStringList cambios() const;

private:
    struct Aviso {
        QString fichero;
        bool leido = false; // noted once, however often it is read
        bool falta = false;
        qint64 cortado = 0;      // the number of the record cut short
        QList<qint64> controles; // the records that held control characters
    };
    Aviso& aviso(const QString& fichero) const;

    QString rutaDos_;
    QString local_;
    mutable QStringList noEncontrados_;
    mutable std::vector<Aviso> avisos_;
};

} // namespace traspaso
