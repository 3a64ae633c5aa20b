// Only the sanitizer build has a leak check to run, and builds the library for it.
#ifdef THREAD_LOCAL_MODULE

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int LayoutNotReached = 3;

// What the child allocates stays reachable from here.
std::array<void*, 1 << 16> gKept;

std::uintptr_t PageOffset(const void* pAddress) {
    return reinterpret_cast<std::uintptr_t>(pAddress) % 4096;
}

/// In a child: makes a loaded library's block of thread-local storage start 16 bytes into a page, and runs the check.
[[noreturn]] void CheckOverABlockSixteenBytesIntoAPage() {
    void* module = dlopen(THREAD_LOCAL_MODULE, RTLD_NOW);
    const auto block = module ? reinterpret_cast<char* (*)()>(dlsym(module, "ThreadLocalBlock")) : nullptr;
    if (!block) {
        _exit(2);
    }
    // The allocator hands out 16-byte blocks one after another, each after a 16-byte header of its own: once one ends
    // a page, the next one, which the library's first use of its storage takes, starts 16 bytes into the next page.
    for (void*& rKept : gKept) {
        rKept = std::malloc(16);
        if (PageOffset(rKept) == 4096 - 16) {
            break;
        }
    }
    if (PageOffset(block()) != 16) {
        _exit(LayoutNotReached);
    }
    // Whether it finds leaks is not the question here, only that it comes back.
    __lsan_do_recoverable_leak_check();
    _exit(0);
}

TEST(LeakCheck, ComesBackFromALoadedLibrarysThreadLocalBlockThatStartsSixteenBytesIntoAPage) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        CheckOverABlockSixteenBytesIntoAPage();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == LayoutNotReached) {
        GTEST_SKIP() << "The allocator put the block elsewhere.";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check crashed or the library did not load";
}

} // namespace

#endif
