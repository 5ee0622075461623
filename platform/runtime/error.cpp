#include "error.h"

#include <QHash>

namespace rt {
namespace {

const QHash<int, QString>& messages() {
    static const QHash<int, QString> table = {
        // Runtime
        {3, "Return sin GoSub"},
        {5, "Llamada a procedimiento o argumento no válidos"},
        {6, "Desbordamiento"},
        {7, "Memoria insuficiente"},
        {9, "El subíndice está fuera del intervalo"},
        {11, "División por cero"},
        {13, "No coinciden los tipos"},
        {28, "Espacio de pila insuficiente"},
        {52, "Nombre o número de archivo incorrecto"},
        {53, "No se ha encontrado el archivo"},
        {54, "Modo de archivo incorrecto"},
        {55, "El archivo ya está abierto"},
        {57, "Error de E/S en dispositivo"},
        {58, "El archivo ya existe"},
        {59, "Longitud de registro incorrecta"},
        {61, "Disco lleno"},
        {62, "La entrada pasa del final del archivo"},
        {63, "Número de registro incorrecto"},
        {67, "Demasiados archivos"},
        {68, "Dispositivo no disponible"},
        {70, "Permiso denegado"},
        {71, "El disco no está listo"},
        {74, "No se puede cambiar el nombre con otra unidad"},
        {75, "Error de acceso a ruta o archivo"},
        {76, "No se ha encontrado la ruta de acceso"},
        {91, "Variable de objeto o bloque With no establecido"},
        {94, "Uso no válido de Null"},
        {340, "El elemento de la matriz de controles no existe"},
        {360, "El objeto ya está cargado"},
        {364, "Se descargó el objeto"},
        {380, "Valor de propiedad no válido"},
        {381, "Índice de la matriz de propiedades no válido"},
        {400, "El formulario ya se muestra; no se puede mostrar modalmente"},
        {424, "Se requiere un objeto"},
        {429, "El componente ActiveX no puede crear el objeto"},
        {438, "El objeto no acepta esta propiedad o método"},
        {440, "Error de automatización"},
        {482, "Error de impresora"},
        {484, "Problema al obtener información de la impresora. Compruebe que la impresora está instalada "
              "correctamente"},
        // Database engine
        {3000, "Error reservado (|); no hay ningún mensaje para este error."},
        {3001, "Argumento no válido."},
        {3005, "'|' no es un nombre de base de datos válido."},
        {3010, "La tabla '|' ya existe."},
        {3011, "El motor de base de datos no pudo encontrar el objeto '|'. Asegúrese de que el objeto existe "
               "y de que escribe su nombre y la ruta de acceso correctamente."},
        {3012, "El objeto '|' ya existe."},
        {3015, "'|' no es un índice de esta tabla."},
        {3020, "Update o CancelUpdate sin AddNew o Edit."},
        {3021, "No hay ningún registro activo."},
        {3022, "Los cambios solicitados en la tabla no se realizaron correctamente porque crearían valores "
               "duplicados en el índice, clave principal o relación. Cambie los datos en el campo o los "
               "campos que contienen datos duplicados, quite el índice o vuelva a definirlo para permitir "
               "entradas duplicadas e inténtelo de nuevo."},
        {3024, "No se pudo encontrar el archivo '|'."},
        {3027, "No se puede actualizar. Base de datos u objeto de sólo lectura."},
        {3034, "Intentó confirmar o deshacer una transacción sin haberla iniciado."},
        {3044, "'|' no es una ruta válida. Asegúrese de que la ruta de acceso está escrita correctamente y "
               "que está conectado al servidor en el que reside el archivo."},
        {3049, "No se puede abrir la base de datos '|'. Puede que no sea una base de datos reconocida por su "
               "aplicación o que el archivo esté dañado."},
        {3058, "El índice o la clave principal no pueden contener un valor nulo."},
        {3061, "Pocos parámetros. Se esperaba |."},
        {3070, "El motor de base de datos no reconoce '|' como un nombre de campo o una expresión válidos."},
        {3075, "Error de sintaxis (falta operador) en la expresión de consulta '|'."},
        {3078, "El motor de base de datos no puede encontrar la tabla o consulta de entrada '|'. Asegúrese "
               "de que existe y que su nombre se ha escrito correctamente."},
        {3131, "Error de sintaxis en la cláusula FROM."},
        {3134, "Error de sintaxis en la instrucción INSERT INTO."},
        {3144, "Error de sintaxis en la instrucción UPDATE."},
        {3159, "No es un marcador válido."},
        {3163, "El campo es demasiado pequeño para aceptar la cantidad de datos que intentó agregar. Intente "
               "insertar o pegar menos datos."},
        {3167, "El registro se ha eliminado."},
        {3170, "No se encontró un ISAM instalable."},
        {3191, "No se puede definir el campo más de una vez."},
        {3211, "El motor de base de datos no pudo bloquear la tabla '|' porque ya está en uso por otra "
               "persona o proceso."},
        {3219, "Operación no válida."},
        {3251, "La operación no es compatible con este tipo de objeto."},
        {3260, "No se pudo actualizar; bloqueado actualmente por el usuario '|' en la máquina '|'."},
        {3265, "No se encontró el elemento en esta colección."},
        {3283, "La clave principal ya existe."},
        {3284, "El índice ya existe."},
        {3343, "Formato de base de datos '|' no reconocido."},
        {3367, "No se puede anexar. Ya existe en la colección un objeto con ese nombre."},
        {3376, "La tabla '|' no existe."},
        {3420, "El objeto no es válido o ya no está establecido."},
    };
    return table;
}

} // namespace

QString errorText(int number, const QStringList& args) {
    auto it = messages().constFind(number);
    if (it == messages().constEnd()) return QStringLiteral("Error definido por la aplicación o por objetos");
    QString text = *it;
    int next = 0;
    for (qsizetype at = text.indexOf('|'); at >= 0; at = text.indexOf('|', at)) {
        const QString arg = args.value(next++);
        text.replace(at, 1, arg);
        at += arg.size();
    }
    return text;
}

Error::Error(int number) : Error(number, errorText(number)) {}

Error::Error(int number, QString description)
    : number_(number), description_(std::move(description)), utf8_(description_.toStdString()) {}

void raise(int number) {
    throw Error(number);
}

void raise(int number, const QStringList& args) {
    throw Error(number, errorText(number, args));
}

} // namespace rt
