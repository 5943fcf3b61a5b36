#pragma once

#include "ui/desktop/bell.h"

// A bell that counts how often a window refused a command.
struct CountingBell final : tallyfern::Bell {
  int rings = 0;
  void ring() override { ++rings; }
};
