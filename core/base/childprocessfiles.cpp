#include "core/base/childprocessfiles.h"

#include <cerrno>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>

namespace {

const char *const openDescriptorsFolder = "/proc/self/fd";
constexpr int highestStandardDescriptor = 2;
constexpr int decimalBase = 10;

} // namespace

bool keepFilesFromChildProcesses()
{
    DIR *folder = opendir(openDescriptorsFolder);
    if (!folder)
        return false;
    const int listing = dirfd(folder);
    bool allMarked = true;
    while (const dirent *entry = readdir(folder)) {
        char *end = nullptr;
        const long descriptor = std::strtol(entry->d_name, &end, decimalBase);
        if (end == entry->d_name || *end != '\0' || descriptor <= highestStandardDescriptor
            || descriptor == listing)
            continue;
        const int flags = fcntl(int(descriptor), F_GETFD);
        // One another thread has closed since is no longer inherited.
        if (flags < 0) {
            allMarked = allMarked && errno == EBADF;
            continue;
        }
        if (!(flags & FD_CLOEXEC) && fcntl(int(descriptor), F_SETFD, flags | FD_CLOEXEC) != 0)
            allMarked = false;
    }
    closedir(folder);
    return allMarked;
}
