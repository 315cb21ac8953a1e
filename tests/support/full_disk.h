#pragma once

#include <sys/resource.h>

#include <csignal>

#include "support/testing.h"

namespace korvint {

/// The failure of an action for which the disk takes only the first `room` bytes of any file.
inline std::string failureOnFullDisk(rlim_t room, const std::function<void()>& action) {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{room, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    std::string failure = failureOf(action);
    setrlimit(RLIMIT_FSIZE, &usual);
    return failure;
}

}  // namespace korvint
