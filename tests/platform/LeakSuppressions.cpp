// Read by LeakSanitizer in sanitizer builds (CS_SANITIZE=1): fontconfig leaks a
// block while it parses its own configuration files, which no caller can free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
