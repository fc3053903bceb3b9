// Gives back what the library holds of the host's when FreeLibrary unloads it.
#include "install/api_log.h"

#include <windows.h>

// Frees the pool that our static copy of libstdc++ sets aside for exceptions at each load, and
// never frees by itself. No header declares it.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl*,readability-identifier-naming): not our names
namespace __gnu_cxx {
void __freeres() noexcept;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, void* process_is_exiting) {
    // At exit, other threads may have been ended anywhere and a core may still answer: hands off.
    if (reason == DLL_PROCESS_DETACH && process_is_exiting == nullptr) {
        vomar::close_api_log();
        __gnu_cxx::__freeres();
    }
    return TRUE;
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl*,readability-identifier-naming)
