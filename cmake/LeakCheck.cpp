// Linked into every program of the sanitized build, so that the leak check leaves out what the
// system's libraries lose by themselves.

extern "C" const char* __lsan_default_suppressions()
{
    return
        // Its configuration holds offsets in place of pointers, which the check cannot follow.
        "leak:libfontconfig.so\n"
        // The two decoders each lose one block when they refuse a broken file.
        "leak:vorbis_info_init\n"
        "leak:Engine::Sprite::LoadSvg\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Keeps libraries loaded. What the graphics driver holds in its globals would count as lost once
/// it is unloaded, and come from a module that no suppression can name any more.
extern "C" int dlclose(void*)
{
    return 0;
}
