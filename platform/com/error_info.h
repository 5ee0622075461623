#pragma once

#include <exception>

namespace com {

// The error a library's entry point failed with, kept for its caller on the same thread, as the system's
// error object of the calling thread: across the entry points' C boundary only its number goes, and with its
// text would go what it names (the file, the program that holds its lock) and its kind.
void setErrorInfo(std::exception_ptr error);
// The error kept since it was last taken, taken now; none when none was kept.
std::exception_ptr takeErrorInfo();

} // namespace com
