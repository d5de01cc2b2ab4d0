// Read by the leak checker of a sanitized build. A test that runs the
// program's event loop in a process of its own leaves through exit() with
// the application object alive, and fontconfig keeps its cache until then.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
