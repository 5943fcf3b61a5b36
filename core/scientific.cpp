#include "core/scientific.h"
