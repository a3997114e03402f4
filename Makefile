BUILD ?= build
# brackwell-cli for Windows, cross-built with mingw-w64 and tested under Wine,
# with profile-tool, which reads and writes its settings file as Windows does.
WINDOWS_BUILD ?= $(BUILD)-windows
WEB_BUILD ?= build-web
JOBS ?= $(shell nproc)
# ccache, when the machine has it, shares compiled objects between build folders.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS := -O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined

.PHONY: all deps configure build web run test test-sanitize bench package windows clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) \
	  -DBRACKWELL_WINDOWS_CLI=$(abspath $(WINDOWS_BUILD))/brackwell-cli.exe

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The page: the core built with Emscripten and the page bundled into
# $(WEB_BUILD)/site, which opens in a browser from disk. Debian's Emscripten
# finds its JavaScript tools among Debian's node packages.
web: export NODE_PATH = /usr/share/nodejs
web: deps
	emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release $(LAUNCHER)
	cmake --build $(WEB_BUILD) -j $(JOBS)

run: build
	./$(BUILD)/brackwell

windows: deps
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DBRACKWELL_GUI=OFF -DBRACKWELL_TESTS=OFF $(LAUNCHER)
	cmake --build $(WINDOWS_BUILD) --target brackwell-cli profile-tool -j $(JOBS)

# The Debian package, written to $(BUILD)/brackwell_VERSION_ARCH.deb
package: build
	cd $(BUILD) && cpack -G DEB

test: build windows web
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The core and command line under AddressSanitizer and UndefinedBehaviorSanitizer:
# any report fails the test that caused it. The page and the Windows program are
# builds of their own, tested by make test; their tests are left out here.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBRACKWELL_GUI=OFF $(LAUNCHER) \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -E '^(web_browser|wine_.*)$$'

bench: deps
	cmake -S . -B $(BUILD) -DBRACKWELL_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD) $(WEB_BUILD) $(SANITIZE_BUILD)
