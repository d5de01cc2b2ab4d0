// The window tests run on the offscreen platform with one application object.
#include <QApplication>
#include <gtest/gtest.h>

// Read by the leak checker of a sanitized build. A test that runs the
// program's event loop in a process of its own leaves through exit() with
// the application object alive, and fontconfig keeps its cache until then.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
