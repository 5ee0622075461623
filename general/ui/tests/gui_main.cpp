#include <QApplication>
#include <gtest/gtest.h>

// Windows and painting need an application object; the tests run it on the offscreen platform.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
