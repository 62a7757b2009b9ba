#include "platform/ui/Application.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Every test program runs with a real (offscreen) application object, as the
// windows and timers need one, set up as the program sets up its own (faces,
// sizes and locale), so that tests measure what the user sees.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ui::Application app(argc, argv);
    // What the program keeps for the user between runs goes to a test place,
    // never into the settings of whoever runs the tests.
    QStandardPaths::setTestModeEnabled(true);
    ui::setUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
