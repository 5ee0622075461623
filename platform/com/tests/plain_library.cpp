// A shared library without class entry points.

extern "C" int plainLibraryAnswer() {
    return 42;
}
