BUILD ?= build
WEB_BUILD ?= build-web
JOBS ?= $(shell nproc)
# ccache, when the machine has it, shares compiled objects between build folders.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps configure build web run test bench clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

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

test: build web
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD) -DBRACKWELL_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
