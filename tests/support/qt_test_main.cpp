// gtest entry for tests that need a QApplication (offscreen unless the test
// environment chooses a display). It ends as the program does, without
// tearing Qt down, which on Wayland can wait for good (leaveProgram).
#include <gtest/gtest.h>

#include <QApplication>

#include "host/qt/qt_toolkit.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    northwise::leaveProgram(RUN_ALL_TESTS());
}
