#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/allocator_interface.h>
#endif

// The process's resident memory in bytes, from /proc/self/statm, once the
// allocator has handed back to the system the memory it keeps free for
// reuse. AddressSanitizer keeps freed blocks apart to catch late uses;
// purging its allocator gives those back too.
inline std::size_t residentBytes() {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_purge_allocator();
#endif
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0;
  std::size_t resident = 0;
  statm >> size >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
