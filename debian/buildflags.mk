# The compile and link flags of Debian's builds, for dpkg-buildflags: every hardening feature, and
# on amd64 stack clash and control-flow protection too, which hardening=+all leaves out on
# Debian 12. Read by debian/rules and by the Makefile, whose own builds use the same flags.
DEB_BUILD_MAINT_OPTIONS = hardening=+all
DEB_CXXFLAGS_MAINT_APPEND = $(if $(filter amd64,$(DEB_HOST_ARCH)),-fstack-clash-protection -fcf-protection)
