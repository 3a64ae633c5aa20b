// A library that is loaded at run time and keeps 16 bytes of thread-local storage, as the graphics driver's do.

thread_local char gBlock[16];

extern "C" char* ThreadLocalBlock() {
    return gBlock;
}
