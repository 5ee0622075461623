#pragma once

// The size a benchmark runs at. With TOVEL_BENCH_SIZE=small in the environment (as scripts/bench runs them
// in CI) each benchmark runs a small case that only shows it works and prints its figures; otherwise the
// full case, whose figures are the ones compared (the README's commands).

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace bench_tamano {

inline bool Pequeno() {
    const char* tamano = std::getenv("TOVEL_BENCH_SIZE");
    return tamano && std::strcmp(tamano, "small") == 0;
}

// The full size, or the small one.
inline int Tamano(int completo, int pequeno) {
    return Pequeno() ? pequeno : completo;
}

// The arguments of a benchmark run at several sizes: the full ones, or the small ones.
inline std::vector<int> Tamanos(std::initializer_list<int> completos, std::initializer_list<int> pequenos) {
    return Pequeno() ? std::vector<int>(pequenos) : std::vector<int>(completos);
}

// Gives a benchmark its arguments, as its Apply step: the full sizes, or the small ones.
inline void Argumentos(benchmark::internal::Benchmark* b, std::initializer_list<int> completos,
                       std::initializer_list<int> pequenos) {
    for (int n : Tamanos(completos, pequenos)) b->Arg(n);
}

} // namespace bench_tamano
