/*
 * Maps error numbers to their Spanish texts and throws them as rt::Error. A call to raise builds
 * an Error, whose text comes from errorText, which looks the number up in the table of messages
 * and fills its placeholders from a list of arguments. The table is the one piece of shared state
 * and does not change after it is built. Numbers that it lacks can be raised too and get a general
 * text. Code elsewhere in the runtime, such as the date functions, reports its failures through
 * these calls.
 */
#include "error.h"

#include <QHash>

namespace rt {
namespace {

// Hands out the one table by reference, so a lookup copies nothing but the text it needs. Keeping
// the table inside a function means that it is built on the first call, which also works when an
// error is raised during the static initialisation of another file.
const QHash<int, QString>& messages() {
    // The key is the error number and a bar in the text marks a place for an argument. Their order
    // is that of the Spanish sentence, which callers have to follow: 3375 takes the table and then
    // the index, but 3380 the field and then the table. Rewording a text so that its bars change
    // places or number therefore changes what callers must pass. A long text is written as
    // adjacent literals, joined with nothing between them, so the blank at a break has to stand
    // inside one of the pieces. The accented letters are read as UTF-8.
    static const QHash<int, QString> table = {
        // Runtime
        {3, "Return sin GoSub"},
        {5, "Llamada a procedimiento o argumento no válidos"},
        {6, "Desbordamiento"},
        {7, "Memoria insuficiente"},
        {9, "El subíndice está fuera del intervalo"},
        {10, "Esta matriz es fija o está bloqueada temporalmente"},
        {11, "División por cero"},
        {13, "No coinciden los tipos"},
        {14, "Espacio insuficiente para cadenas"},
        {16, "Expresión demasiado compleja"},
        {17, "No se puede realizar la operación requerida"},
        {18, "Se ha producido una interrupción por parte del usuario"},
        {20, "Reanudar sin error"},
        {28, "Espacio de pila insuficiente"},
        {35, "No se ha definido Sub o Function"},
        {47, "Demasiados clientes de aplicación DLL"},
        {48, "Error al cargar la DLL"},
        {49, "Convención de llamadas a DLL incorrecta"},
        {51, "Error interno"},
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
        {72, "Error en el medio del disco"},
        {74, "No se puede cambiar el nombre con otra unidad"},
        {75, "Error de acceso a ruta o archivo"},
        {76, "No se ha encontrado la ruta de acceso"},
        {91, "Variable de objeto o bloque With no establecido"},
        {92, "Bucle For no inicializado"},
        {93, "Modelo de cadena no válido"},
        {94, "Uso no válido de Null"},
        {321, "Formato de archivo no válido"},
        {322, "No se puede crear el archivo temporal necesario"},
        {340, "El elemento de la matriz de controles no existe"},
        {360, "El objeto ya está cargado"},
        {361, "No se puede cargar o descargar este objeto"},
        {364, "Se descargó el objeto"},
        {365, "No se puede descargar en este contexto"},
        {380, "Valor de propiedad no válido"},
        {381, "Índice de la matriz de propiedades no válido"},
        {383, "La propiedad es de sólo lectura"},
        {387, "No se permite establecer la propiedad"},
        {394, "La propiedad es de sólo escritura"},
        {400, "El formulario ya se muestra; no se puede mostrar modalmente"},
        {401, "No se puede mostrar un formulario no modal cuando se muestra un formulario modal"},
        {402, "Primero debe cerrar u ocultar el formulario modal superior"},
        {422, "No se encontró la propiedad"},
        {423, "No se encontró la propiedad o el método"},
        {424, "Se requiere un objeto"},
        {429, "El componente ActiveX no puede crear el objeto"},
        {430, "La clase no admite Automatización o no admite la interfaz esperada"},
        {432, "No se encontró el nombre de archivo o de clase durante la operación de Automatización"},
        {438, "El objeto no acepta esta propiedad o método"},
        {440, "Error de automatización"},
        {445, "El objeto no admite esta acción"},
        {448, "No se encontró el argumento con nombre"},
        {449, "Argumento no opcional"},
        {450, "Número de argumentos incorrecto o asignación de propiedad no válida"},
        {453, "No se encontró el punto de entrada de DLL especificado"},
        {457, "Esta clave ya está asociada con un elemento de esta colección"},
        {461, "No se encontró el método o el miembro de datos"},
        {462, "El equipo servidor remoto no existe o no está disponible"},
        {463, "Clase no registrada en el equipo local"},
        {480, "No se puede crear la imagen AutoRedraw"},
        {481, "Imagen no válida"},
        {482, "Error de impresora"},
        {483, "El controlador de impresora no admite la propiedad especificada"},
        {484, "Problema al obtener información de la impresora. Compruebe que la impresora está instalada "
              "correctamente"},
        {485, "Tipo de imagen no válido"},
        {486, "No se puede imprimir la imagen del formulario en este tipo de impresora"},
        {520, "No se puede vaciar el Portapapeles"},
        {521, "No se puede abrir el Portapapeles"},
        {735, "No se puede guardar el archivo en TEMP"},
        {744, "No se encontró el texto de búsqueda"},
        {746, "Los reemplazos son demasiado largos"},
        // Database engine
        {3000, "Error reservado (|); no hay ningún mensaje para este error."},
        {3001, "Argumento no válido."},
        {3003, "No se pudo iniciar la transacción; hay demasiadas transacciones anidadas."},
        {3005, "'|' no es un nombre de base de datos válido."},
        {3006, "La base de datos '|' está abierta en modo exclusivo."},
        {3008, "La tabla '|' ya está abierta en modo exclusivo por otro usuario, o ya está abierta mediante "
               "la interfaz de usuario y no se puede manipular mediante programación."},
        {3009, "Ha intentado bloquear la tabla '|' mientras la abría, pero no se puede bloquear porque está "
               "actualmente en uso. Espere un momento y vuelva a intentar la operación."},
        {3010, "La tabla '|' ya existe."},
        {3011, "El motor de base de datos no pudo encontrar el objeto '|'. Asegúrese de que el objeto existe "
               "y de que escribe su nombre y la ruta de acceso correctamente."},
        {3012, "El objeto '|' ya existe."},
        {3015, "'|' no es un índice de esta tabla."},
        {3019, "Operación no válida sin un índice activo."},
        {3020, "Update o CancelUpdate sin AddNew o Edit."},
        {3021, "No hay ningún registro activo."},
        {3022, "Los cambios solicitados en la tabla no se realizaron correctamente porque crearían valores "
               "duplicados en el índice, clave principal o relación. Cambie los datos en el campo o los "
               "campos que contienen datos duplicados, quite el índice o vuelva a definirlo para permitir "
               "entradas duplicadas e inténtelo de nuevo."},
        {3024, "No se pudo encontrar el archivo '|'."},
        {3026, "Espacio en disco insuficiente."},
        {3027, "No se puede actualizar. Base de datos u objeto de sólo lectura."},
        {3033, "No tiene los permisos necesarios para usar el objeto '|'. Pida al administrador del sistema "
               "o a la persona que creó este objeto que le otorgue los permisos adecuados."},
        {3034, "Intentó confirmar o deshacer una transacción sin haberla iniciado."},
        {3035, "El sistema no tiene recursos suficientes."},
        {3040, "Error de E/S de disco durante la lectura."},
        {3043, "Error en el disco o en la red."},
        {3044, "'|' no es una ruta válida. Asegúrese de que la ruta de acceso está escrita correctamente y "
               "que está conectado al servidor en el que reside el archivo."},
        {3045, "No se pudo usar '|'; el archivo ya está en uso."},
        {3046, "No se pudo guardar; está bloqueado por otro usuario."},
        {3049, "No se puede abrir la base de datos '|'. Puede que no sea una base de datos reconocida por su "
               "aplicación o que el archivo esté dañado."},
        {3050, "No se pudo bloquear el archivo."},
        {3051, "El motor de base de datos no puede abrir el archivo '|'. Otro usuario lo tiene abierto en "
               "modo exclusivo, o necesita permiso para ver sus datos."},
        {3055, "Nombre de archivo no válido."},
        {3056, "No se pudo reparar esta base de datos."},
        {3058, "El índice o la clave principal no pueden contener un valor nulo."},
        {3059, "Operación cancelada por el usuario."},
        {3061, "Pocos parámetros. Se esperaba |."},
        {3065, "No se puede ejecutar una consulta de selección."},
        {3070, "El motor de base de datos no reconoce '|' como un nombre de campo o una expresión válidos."},
        {3075, "Error de sintaxis (falta operador) en la expresión de consulta '|'."},
        {3078, "El motor de base de datos no puede encontrar la tabla o consulta de entrada '|'. Asegúrese "
               "de que existe y que su nombre se ha escrito correctamente."},
        {3085, "Función '|' no definida en la expresión."},
        {3086, "No se pudo eliminar de las tablas especificadas."},
        {3125, "'|' no es un nombre válido. Asegúrese de que no incluye caracteres o signos de puntuación no "
               "válidos y de que no es demasiado largo."},
        {3129,
         "Instrucción SQL no válida; se esperaba 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' o 'UPDATE'."},
        {3131, "Error de sintaxis en la cláusula FROM."},
        {3134, "Error de sintaxis en la instrucción INSERT INTO."},
        {3141, "La instrucción SELECT incluye una palabra reservada o un nombre de argumento que está mal "
               "escrito o que falta, o la puntuación es incorrecta."},
        {3144, "Error de sintaxis en la instrucción UPDATE."},
        {3145, "Error de sintaxis en la cláusula WHERE."},
        {3156, "Error al eliminar."},
        {3157, "Error al actualizar."},
        {3159, "No es un marcador válido."},
        {3163, "El campo es demasiado pequeño para aceptar la cantidad de datos que intentó agregar. Intente "
               "insertar o pegar menos datos."},
        {3164, "No se puede actualizar el campo."},
        {3167, "El registro se ha eliminado."},
        {3170, "No se encontró un ISAM instalable."},
        {3186, "No se pudo guardar; bloqueado actualmente por el usuario '|' en la máquina '|'."},
        {3187, "No se pudo leer; bloqueado actualmente por el usuario '|' en la máquina '|'."},
        {3188, "No se pudo actualizar; bloqueado actualmente por otra sesión en este equipo."},
        {3191, "No se puede definir el campo más de una vez."},
        {3196, "La base de datos '|' ya está en uso por otra persona o proceso. Cuando la base de datos esté "
               "disponible, vuelva a intentar la operación."},
        {3197, "El motor de base de datos ha detenido el proceso porque usted y otro usuario están "
               "intentando cambiar los mismos datos al mismo tiempo."},
        {3200,
         "No se puede eliminar o modificar el registro porque la tabla '|' incluye registros relacionados."},
        {3201, "No se puede agregar ni modificar un registro porque se necesita un registro relacionado en "
               "la tabla '|'."},
        {3202, "No se pudo guardar; bloqueado actualmente por otro usuario."},
        {3204, "Ya existe la base de datos."},
        {3211, "El motor de base de datos no pudo bloquear la tabla '|' porque ya está en uso por otra "
               "persona o proceso."},
        {3218, "No se pudo actualizar; bloqueado actualmente."},
        {3219, "Operación no válida."},
        {3246, "Operación no admitida en transacciones."},
        {3251, "La operación no es compatible con este tipo de objeto."},
        {3260, "No se pudo actualizar; bloqueado actualmente por el usuario '|' en la máquina '|'."},
        {3262, "No se pudo bloquear la tabla '|'; actualmente en uso por el usuario '|' en la máquina '|'."},
        {3264, "No hay ningún campo definido; no se puede anexar TableDef o Index."},
        {3265, "No se encontró el elemento en esta colección."},
        {3270, "No se encontró la propiedad."},
        {3281, "Hay demasiados índices en la tabla. Elimine algunos índices y vuelva a intentarlo."},
        {3283, "La clave principal ya existe."},
        {3284, "El índice ya existe."},
        {3314, "El campo '|' no puede contener un valor nulo porque la propiedad Required para este campo "
               "está establecida en True. Introduzca un valor en este campo."},
        {3315, "El campo '|' no puede ser una cadena de longitud cero."},
        {3343, "Formato de base de datos '|' no reconocido."},
        {3349, "Desbordamiento numérico."},
        {3356, "Está intentando abrir una base de datos que ya está abierta en modo exclusivo por el usuario "
               "'|' en la máquina '|'. Inténtelo de nuevo cuando la base de datos esté disponible."},
        {3367, "No se puede anexar. Ya existe en la colección un objeto con ese nombre."},
        {3375, "La tabla '|' ya tiene un índice llamado '|'."},
        {3376, "La tabla '|' no existe."},
        {3380, "Ya existe un campo llamado '|' en la tabla '|'."},
        {3420, "El objeto no es válido o ya no está establecido."},
        {3421, "Error en la conversión del tipo de datos."},
        {3422, "No se puede modificar la estructura de la tabla. Otro usuario tiene la tabla abierta."},
        {3464, "No coinciden los tipos de datos en la expresión de criterios."},
    };
    // The table lives until the program ends, so references and iterators into it stay usable
    // after the return. Being const, it cannot be extended at run time: a new message has to be
    // added to the list above, under a number not yet in it, since a hash holds one text for a
    // number.
    return table;
}

} // namespace

// Finds the text of a number and replaces its bars from left to right with the arguments. For 3375
// with the arguments Clientes and Clave, the result is "La tabla 'Clientes' ya tiene un índice
// llamado 'Clave'." Arguments beyond the last bar are ignored, so a text with no bar comes back
// unchanged whatever the list holds.
QString errorText(int number, const QStringList& args) {
    // constFind does not insert anything for an unknown number, unlike the index operator on a
    // hash that can be changed. The iterator may be compared with the end taken from a second call
    // below, because both calls return the same table.
    auto it = messages().constFind(number);
    // An unlisted number, zero and negative ones included, is not a failure here: it gets the
    // general text for errors defined by the application. The arguments are dropped in that case,
    // as this text has no place for them.
    if (it == messages().constEnd()) return QStringLiteral("Error definido por la aplicación o por objetos");
    // Works on a copy, so the replacements below leave the stored message with its bars for the
    // next caller.
    QString text = *it;
    // Counts the bars met so far, and so gives the position in args of the argument for the next
    // one.
    int next = 0;
    // Each search starts where the last replacement ended, not at the beginning of the text. For
    // 3380 the first bar is at position 28; after it is replaced with the six letters of Nombre,
    // the search goes on from 34 and finds the bar for the table.
    for (qsizetype at = text.indexOf('|'); at >= 0; at = text.indexOf('|', at)) {
        // QStringList::value gives an empty string for a position past the end, so a list that is
        // too short removes the bar and raises nothing: 3010 with an empty list reads "La tabla ''
        // ya existe."
        const QString arg = args.value(next++);
        text.replace(at, 1, arg);
        // Steps over the inserted text, so a bar that belongs to an argument stays as it is.
        // Without this step, a user named "A|B" in 3186 would have its own bar replaced with the
        // name of the machine, and the real place for the machine would be left empty. An empty
        // argument moves the position by nothing, but its bar is already gone, so the loop still
        // advances.
        at += arg.size();
    }
    return text;
}

// Looks the text up and passes it on to the constructor below, so the members are filled in one
// place. No argument list is given here; a message that names a table, field or user is better
// raised through the overload of raise that takes one.
Error::Error(int number) : Error(number, errorText(number)) {}

// Takes the description as it comes, with no lookup and no test that it matches the number, which
// lets a caller give a text of its own. Members are initialised in the order in which the class
// declares them, not in the order written here, so description_ has to be declared before utf8_,
// which is made from it. The parameter has been moved from by then, which is why utf8_ reads the
// member. toStdString encodes the text as UTF-8.
Error::Error(int number, QString description)
    : number_(number), description_(std::move(description)), utf8_(description_.toStdString()) {}

// Never returns, and callers count on that: intervalOf in the date functions ends with this call
// in place of a return value, and DateValue reads its optional right after the line that raises 13
// when it is empty. A version that logged and came back would let both run on without a value.
void raise(int number) {
    throw Error(number);
}

// For messages with bars: 3376 with the argument Clientes reads "La tabla 'Clientes' no existe."
// The arguments go in the order of the bars in the table.
void raise(int number, const QStringList& args) {
    // The text is completed before the Error is built, so the exception carries the finished
    // sentence and not the arguments, and a handler cannot get them back one by one.
    throw Error(number, errorText(number, args));
}

} // namespace rt
