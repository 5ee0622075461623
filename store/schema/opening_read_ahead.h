#pragma once

#include "platform/dao/read_ahead.h"
#include "store/session/sesion.h"

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace schema {

// What the opening of the session's databases will read, read beforehand in the background while the caller
// goes on (the start-up paints its window meanwhile): the schema of each kind, and the schema, catalog and
// table openings of the general databases and, with a company, of its four databases and the year's
// templates. Nothing is opened as the session's, made or written. Going, it waits for the reading and hands
// the files read to the engine, so that the opening finds them read.
class LecturaAnticipada {
public:
    LecturaAnticipada(const store::Sesion& s, bool conEmpresa);
    ~LecturaAnticipada();
    LecturaAnticipada(const LecturaAnticipada&) = delete;
    LecturaAnticipada& operator=(const LecturaAnticipada&) = delete;

private:
    // Takes the readings not taken yet, one after another, until none is left.
    void lee();

    // A few threads, each reading a file at a time: more would only queue for the disk and the processor.
    static constexpr std::size_t kHilos = 3;
    std::vector<std::function<void()>> lecturas_;
    std::atomic<std::size_t> siguiente_{0};
    std::vector<std::optional<dao::ReadAhead>> leidos_; // one per file, each written by the thread reading it
    std::vector<std::thread> hilos_;
};

} // namespace schema
