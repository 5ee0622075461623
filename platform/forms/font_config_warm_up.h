#pragma once

#include <thread>

namespace forms {

// Reads the system's font configuration on a thread of its own from the start of a program, while its
// libraries, application object and first window are made, instead of at the first text that window lays
// out. Fontconfig itself serialises a first use that comes meanwhile; wait() before showing the first window
// keeps that use from reading the configuration a second time.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void wait();

private:
    std::thread thread_;
};

} // namespace forms
