#include "platform/forms/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace forms {

FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() {
    wait();
}

void FontConfigWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
}

} // namespace forms
