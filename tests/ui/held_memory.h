#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime, whose allocator header GCC does not install.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// The memory the process holds, in bytes: its resident memory, from
// /proc/self/statm, once the C library has handed back to the system the
// memory it keeps free for reuse. Under AddressSanitizer, which keeps freed
// memory resident to catch late uses of it, the bytes allocated and not yet
// freed instead.
inline std::size_t heldBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0;
  std::size_t resident = 0;
  statm >> size >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}
