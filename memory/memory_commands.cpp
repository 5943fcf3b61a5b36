#include "memory/memory_commands.h"
