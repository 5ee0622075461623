#pragma once

#include <utility>
#include <vector>

namespace fiscarn::prueba {

// A form stored in 2001's database under another year: the year it names, and what that year's database
// holds of its key.
enum class Destino {
    SinFichero, // 2002, without its database
    SinBase,    // 2101, which has no database: TRIBEL01 is 2001's
    Libre,      // 2002, its database without a form of the key
    Ocupada,    // 2002, its database with one
};
// What the user does with it in its window.
enum class Salida {
    Pasar,       // moves it into 2002's database
    Sustituir,   // moves it there in place of the one there
    Dar,         // gives it 2001, the year of the database that holds it, at the question
    DarTecleado, // the same, once 2001 is typed over its year
    Borrar,      // deletes it
    Dejar,       // leaves it as it is
};

// Every way out that can be taken from every place, those without 2002's database first.
inline std::vector<std::pair<Destino, Salida>> CasosDeOtroEjercicio() {
    std::vector<std::pair<Destino, Salida>> casos;
    for (const Destino destino : {Destino::SinFichero, Destino::SinBase, Destino::Libre, Destino::Ocupada})
        for (const Salida salida : {Salida::Pasar, Salida::Sustituir, Salida::Dar, Salida::DarTecleado,
                                    Salida::Borrar, Salida::Dejar})
            if ((salida != Salida::Pasar || destino == Destino::Libre) &&
                (salida != Salida::Sustituir || destino == Destino::Ocupada))
                casos.push_back({destino, salida});
    return casos;
}

} // namespace fiscarn::prueba
