#pragma once

#include <sys/fsuid.h>
#include <sys/types.h>

// The tests run as root too, whom no folder's permissions stop: for as long
// as it lives, files are reached as an ordinary user (the file system user of
// this thread, which also drops root's power over permissions).
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() : before_(static_cast<uid_t>(setfsuid(65534))) {}
  ~AsOrdinaryUser() { setfsuid(before_); }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  uid_t before_;
};
