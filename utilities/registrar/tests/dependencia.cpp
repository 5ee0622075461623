// A library that another test library needs.
int registrarDependencia() {
    return 7;
}
