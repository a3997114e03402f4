BUILD ?= build
# brackwell-cli for Windows, cross-built with mingw-w64 and tested under Wine.
WINDOWS_BUILD ?= $(BUILD)-windows
JOBS ?= $(shell nproc)
# ccache, when the machine has it, shares compiled objects between build folders.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps configure build run test bench package windows clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) \
	  -DBRACKWELL_WINDOWS_CLI=$(abspath $(WINDOWS_BUILD))/brackwell-cli.exe

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/brackwell

windows: deps
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DBRACKWELL_GUI=OFF -DBRACKWELL_TESTS=OFF $(LAUNCHER)
	cmake --build $(WINDOWS_BUILD) --target brackwell-cli -j $(JOBS)

# The Debian package, written to $(BUILD)/brackwell_VERSION_ARCH.deb
package: build
	cd $(BUILD) && cpack -G DEB

test: build windows
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD) -DBRACKWELL_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD)
