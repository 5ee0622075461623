// A library that needs another one to be loaded.
int registrarDependencia();

int usaDependencia() {
    return registrarDependencia();
}
