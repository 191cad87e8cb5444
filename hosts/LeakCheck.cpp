// What the leak check is to pass over. Fontconfig keeps its settings behind offsets, which it cannot follow, and
// SDL unloads D-Bus without letting it tidy up.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
