// Linked into the programs that may open a browser view. The web engine, not built with the sanitizers,
// deletes some of its objects with another size than it made them with; AddressSanitizer would end the
// program at the first, in the engine's code. This is the sanitizer's default for such programs: that one
// check is off, every other stays, and ASAN_OPTIONS still overrides. Without the sanitizer nothing reads it.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
