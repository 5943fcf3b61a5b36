#include "memory/list_statistics.h"
