# Quick start: `make run` builds and starts Tallyfern, `make test` runs every test.
# Both install any missing Debian packages first. `make test-sanitized` runs
# every test again under AddressSanitizer and UndefinedBehaviorSanitizer, and
# `make fuzz` runs each fuzz target for FUZZ_SECONDS. `make test-debian13` and
# `make test-debian-testing` run `make test` in a minimal Debian 13 or Debian testing
# system, made and kept in /var/cache/tallyfern. `make package` builds the Debian
# packages with dpkg-buildpackage; `make package-debian12` builds them, and the
# source package, in a minimal Debian 12 system holding only the build dependencies.
# `make test-arch ARCH=i386` (or arm64, armhf...) runs every test but the session and
# package tests, and builds the source package, in minimal Debian 12 systems of that
# architecture holding only the build packages.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SANITIZED_DIR ?= build-sanitized
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 20

# The compile and link flags the Debian package is built with (debian/buildflags.mk), which also
# map the source folder's path out of the objects. dpkg-dev brings the tools these ask, and a fresh
# system has it only once deps has run: so every variable here is expanded when a recipe runs,
# after deps, never as the Makefile is read.
DEB_HOST_ARCH ?= $(shell dpkg-architecture -qDEB_HOST_ARCH 2>/dev/null)
include debian/buildflags.mk
DEB_BUILD_FLAGS = DEB_BUILD_MAINT_OPTIONS='$(DEB_BUILD_MAINT_OPTIONS)' \
	DEB_CXXFLAGS_MAINT_APPEND='$(DEB_CXXFLAGS_MAINT_APPEND)' dpkg-buildflags --get
BUILD_CXXFLAGS ?= $(shell $(DEB_BUILD_FLAGS) CPPFLAGS) $(shell $(DEB_BUILD_FLAGS) CXXFLAGS)
BUILD_LDFLAGS ?= $(shell $(DEB_BUILD_FLAGS) LDFLAGS)
# Our own builds require every program a test needs, so that no test is left out unnoticed.
STRICT_TESTS = -DTALLYFERN_REQUIRE_ALL_TESTS=ON

# Leaks fail a test too: neither the program nor Qt on the offscreen platform
# leaves any, so no library needs a suppression.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1

.PHONY: all deps build-deps configure build run test test-distribution test-sanitized \
	test-debian13 test-debian-testing test-arch fuzz bench install package package-debian12 clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTALLYFERN_WERROR=ON $(STRICT_TESTS) \
		"-DCMAKE_CXX_FLAGS=$(BUILD_CXXFLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(BUILD_LDFLAGS)" \
		"-DCMAKE_MODULE_LINKER_FLAGS=$(BUILD_LDFLAGS)" >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/ui/tallyfern

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Its own build folder, without the benchmarks, at -O1: sanitizers make the
# code slow enough, and -O1 keeps the build short and the stacks readable.
test-sanitized: deps
	@cmake -S . -B $(SANITIZED_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
		-DTALLYFERN_SANITIZE=ON -DTALLYFERN_BUILD_BENCHMARKS=OFF -DTALLYFERN_WERROR=ON $(STRICT_TESTS) >/dev/null
	@$(SANITIZER_ENV) cmake --build $(SANITIZED_DIR) -j $(JOBS)
	$(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --test-dir $(SANITIZED_DIR) --output-on-failure -j $(JOBS)

# As root (or through sudo): debootstrap, namespaces and chroot need it. Each system is kept
# in $$TALLYFERN_SYSTEMS_CACHE, /var/cache/tallyfern unless set (debian13, debian-testing),
# and made again when scripts/install-deps.sh changes, when Debian 13 has a new point
# release, and each week for testing.
test-debian13:
	@./scripts/test-debian.sh 13 test

test-debian-testing:
	@./scripts/test-debian.sh testing test

# As a distribution's build machine builds: only the build packages installed
# (scripts/install-deps.sh --build) and the plain configure, then every test but
# the session tests (label session) and the package tests (package_*), which need
# desktops and package tools.
DISTRIBUTION_TESTS = -LE session -E '^package_'
build-deps:
	@./scripts/install-deps.sh --build

test-distribution: build-deps
	@mkdir -p $(BUILD_DIR)
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTALLYFERN_WERROR=ON \
		>$(BUILD_DIR)/configure.log
	@sed -n 's/^-- Left out/Left out/p' $(BUILD_DIR)/configure.log
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) \
		$(DISTRIBUTION_TESTS)

# On Debian 12 of the architecture ARCH (i386 unless set), as root: ARCH_TARGETS in a
# minimal system kept in /var/cache/tallyfern/debian12-<arch>, then the source package's
# build in a copy of its base (package-debian12). i386 runs natively on amd64, others
# under qemu-user (scripts/debian/emulation.sh). Any make targets of the tree may be
# named; .ci/run runs the default ones on i386.
TEST_ARCH = $(or $(ARCH),i386)
ARCH_TARGETS ?= test-distribution
test-arch:
	@./scripts/test-debian.sh --arch $(TEST_ARCH) 12 $(ARCH_TARGETS) JOBS=$(JOBS)
	@$(MAKE) --no-print-directory package-debian12 PACKAGE_ARCH=$(TEST_ARCH)

# Built with clang; each target grows its corpus in $(FUZZ_DIR)/corpus and
# stops at the first fault, leaving the input in $(FUZZ_DIR)/crashes.
fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DTALLYFERN_FUZZ=ON -DTALLYFERN_WERROR=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@for target in $(FUZZ_DIR)/fuzz/fuzz_*; do \
		name=$$(basename $$target); \
		mkdir -p $(FUZZ_DIR)/corpus/$$name $(FUZZ_DIR)/crashes $(FUZZ_DIR)/logs; \
		dict=$$([ -f fuzz/$$name.dict ] && echo -dict=fuzz/$$name.dict); \
		if $$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 $$dict \
			-artifact_prefix=$(FUZZ_DIR)/crashes/$$name- $(FUZZ_DIR)/corpus/$$name \
			>$(FUZZ_DIR)/logs/$$name.log 2>&1; then \
			echo "$$name: $$(grep -o 'number_of_executed_units: [0-9]*' $(FUZZ_DIR)/logs/$$name.log \
				| grep -o '[0-9]*') runs, no fault"; \
		else \
			tail -n 40 $(FUZZ_DIR)/logs/$$name.log; echo "$$name found a fault"; exit 1; \
		fi; \
	done

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

install: build
	cmake --install $(BUILD_DIR)

# The Debian packages, $(BUILD_DIR)/tallyfern_<version>_<arch>.deb and its debug symbols in
# tallyfern-dbgsym_<version>_<arch>.deb, built by dpkg-buildpackage as Debian builds them, tests
# included, from a copy of the tree in $(BUILD_DIR)/tallyfern. `make package-debian12` builds the
# source package and them in a minimal Debian 12 system holding only the build dependencies, into
# $(BUILD_DIR)/debian12-package (as root; the system is kept in /var/cache/tallyfern/debian12);
# with PACKAGE_ARCH=i386 (or arm64...) in a system of that architecture, into
# $(BUILD_DIR)/debian12-i386-package.
package: deps
	DEB_BUILD_OPTIONS="$${DEB_BUILD_OPTIONS:-parallel=$(JOBS)}" ./scripts/build-package.sh $(BUILD_DIR)

package-debian12:
	DEB_BUILD_OPTIONS="$${DEB_BUILD_OPTIONS:-parallel=$(JOBS)}" ./scripts/build-package.sh \
		--in "$$(scripts/debian/system.sh $(if $(PACKAGE_ARCH),--arch $(PACKAGE_ARCH)) 12 base)" \
		$(BUILD_DIR)/debian12$(if $(PACKAGE_ARCH),-$(PACKAGE_ARCH))-package

clean:
	rm -rf $(BUILD_DIR) $(SANITIZED_DIR) $(FUZZ_DIR)
