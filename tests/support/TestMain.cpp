/*
 * Runs the tests under a Qt application that needs no display, its platform chosen before it is
 * constructed.
 */
#include <gmock/gmock.h>
#include <QGuiApplication>

#include "core/Log.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    Log::SetConsoleEnabled(qEnvironmentVariableIsSet("VANTOREL_TEST_LOG"));
    return RUN_ALL_TESTS();
}
