// One of several libraries that the parallel-registration test registers at the same time.

#include "platform/com/server.h"

namespace {
class Parallel : public rt::Object {};
} // namespace

TOVEL_COM_LIBRARY(TOVEL_COM_CLASS(Parallel, PARALLEL_CLASS_ID, PARALLEL_PROG_ID));
