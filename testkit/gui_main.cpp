#include <QApplication>
#include <gtest/gtest.h>

// The main of every test program that opens windows, measures fonts or paints: those need an application
// object. CTest runs the programs on Qt's offscreen platform.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
