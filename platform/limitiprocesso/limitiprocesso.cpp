#include "platform/limitiprocesso/limitiprocesso.h"

#include <sys/resource.h>

namespace {

bool senzaLimiteMemoria()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

} // namespace

void limitaProcesso(long secondi, double byte)
{
    if (secondi > 0) {
        // At the soft limit the kernel sends SIGXCPU, by which the window
        // tells a read that took too long; the hard one, a second on, kills.
        const rlimit limite{rlim_t(secondi), rlim_t(secondi) + 1};
        setrlimit(RLIMIT_CPU, &limite);
    }
    if (byte > 0 && !senzaLimiteMemoria()) {
        const rlimit limite{rlim_t(byte), rlim_t(byte)};
        setrlimit(RLIMIT_DATA, &limite);
    }
}
