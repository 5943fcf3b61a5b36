#include "core/divisors.h"
