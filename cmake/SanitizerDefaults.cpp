// In a build with the address sanitizer, its runtime asks every program for these options before main.
//
// The leak check at the end of a run follows each block of thread-local storage that a library loaded at run time
// asked for. When such a block happens to start 16 bytes into a page, this runtime takes it for a block of an old C
// library, reads a start and a size out of the allocator's own header in front of it, and crashes while it scans
// there: "Tracer caught signal 11", and the run fails. The graphics driver's libraries are loaded at run time and have
// such blocks, so a test that draws failed now and then, wherever its allocations happened to fall. Left alone, those
// blocks count as the loader's allocations, which the check treats as reachable, so leaks are still found.

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
