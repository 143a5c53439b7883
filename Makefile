# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, start the simulator
#   make test   install what is missing, build, run every test offscreen
PRESET ?= default
JOBS ?= $(shell nproc)
# Every preset builds in a folder of its own (binaryDir in CMakePresets.json), so that the warnings
# as errors of ci never stay behind in build/.
build_dir_default = build
build_dir_ci = build-ci
build_dir_sanitize = build-sanitize
build_dir_fuzz = build-fuzz
build_dir_package = build-package
BUILD_DIR = $(or $(build_dir_$(PRESET)),$(error unknown PRESET $(PRESET)))

.PHONY: deps build run test sanitize-build sanitize-test fuzz bench package install-test clean

deps:
	@bash scripts/install-deps.sh

# Everything, the tests and benchmarks included.
build: deps
	cmake --preset $(PRESET) -DFAREUNIT_TESTS=ON -DFAREUNIT_BENCH=ON
	cmake --build --preset $(PRESET) -j $(JOBS)

# Only what the simulator needs is installed and built (and the tool with its pictures). When there is no settings file beside the
# executable yet, one is made that points at the sample world in examples/ (routes, sounds, the
# ticket plug-in); an existing one is never written over. It starts inside the sample route folder.
run:
	@bash scripts/install-deps.sh run
	cmake --preset default -DFAREUNIT_TESTS=OFF -DFAREUNIT_BENCH=OFF
	cmake --build --preset default -j $(JOBS) --target fareunit fareunit-tool fareunit-picture
	@test -e build/bin/fareunit.in4 || build/bin/fareunit-tool settings init --examples $(CURDIR)/examples -o build/bin/fareunit.in4
	cd examples/routes && $(CURDIR)/build/bin/fareunit

test: build
	QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --preset $(PRESET) -j $(JOBS)

sanitize-build: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)

sanitize-test: sanitize-build
	QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --preset sanitize -j $(JOBS)

# Only the fuzz targets and what they link (the fuzz build preset's target).
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Every benchmark program and real-window measurement, merged into $(BUILD_DIR)/bench/results.json.
bench: build
	@bash scripts/run-benchmarks.sh $(BUILD_DIR)

# The Debian package, from a release build of the simulator and its tool in build-package/:
# CPack's .deb there, which lintian must pass without an error (packaging/CMakeLists.txt).
package:
	@bash scripts/install-deps.sh package
	cmake --preset package
	cmake --build --preset package -j $(JOBS)
	rm -f build-package/fareunit_*.deb
	cd build-package && cpack -G DEB
	lintian --fail-on error build-package/fareunit_*.deb

# Installs the package in a fresh Debian 12 in INSTALL_ROOT and starts it there from its desktop
# entry on a virtual screen (scripts/install-test.sh). Needs root and the package mirror.
INSTALL_ROOT ?= /tmp/fareunit-install-root
install-test: package
	bash scripts/install-test.sh build-package/fareunit_*.deb $(INSTALL_ROOT)

clean:
	rm -rf build build-ci build-sanitize build-fuzz build-package
