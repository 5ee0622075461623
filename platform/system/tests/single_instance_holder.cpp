// A copy of a program for the single-instance tests: takes the lock in the folder given, says "held" or
// "refused", then keeps it until its input closes.
#include "platform/system/program_folder.h"
#include "platform/system/single_instance.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) return 2;
    sys::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    sys::SingleInstance instance(QString::fromLocal8Bit(argv[2]));
    const bool held = instance.acquire();
    std::puts(held ? "held" : "refused");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    return 0;
}
