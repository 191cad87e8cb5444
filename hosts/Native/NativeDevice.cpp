/*
 * Asks the operating system for its name and for the memory that this process uses.
 */
#include "hosts/Native/NativeDevice.h"

#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace Hosts {

std::string NativeDevice::SystemName() const
{
    utsname system{};
    uname(&system);
    return system.sysname;
}

std::size_t NativeDevice::MemoryInUse() const
{
    std::size_t reservedPages = 0;
    std::size_t residentPages = 0;
    // Linux counts in pages here, the resident ones second: 2500 pages of 4096 bytes give
    // 10,240,000. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

} // namespace Hosts
