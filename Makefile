# make          build build/zestoria
# make run      install what is missing, build and start the game
# make test     install what is missing, build and run every test
# make art      redraw every picture into assets/
# make bench    build and run the benchmarks
# make fuzz     fuzz loading a saved game for a minute (make fuzz-long: an hour)
# make install  install under PREFIX (default /usr/local)

BUILD  ?= build
PREFIX ?= /usr/local
JOBS   ?= $(shell nproc)

# Debian packages the build and the tests need.
PACKAGES = cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev \
           libgtest-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core \
           xvfb xauth xdotool x11-utils x11-apps imagemagick openbox \
           desktop-file-utils appstream clang libclang-rt-14-dev wmctrl libxcb1-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all build deps run test art bench install uninstall sanitize fuzz fuzz-long clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZESTORIA_BENCH=ON

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	./$(BUILD)/zestoria

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@if command -v clang++ >/dev/null; then $(MAKE) --no-print-directory fuzz; \
	else echo "clang++ not found: fuzzing left out"; fi

art: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target zestoria_art -j $(JOBS)
	./$(BUILD)/tools/art/zestoria_art assets

bench: deps build
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	./bench/run.sh $(BUILD)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	xargs -r rm -f < $(BUILD)/install_manifest.txt

# Every test but the real-window ones again, with address and undefined-behaviour checks.
sanitize: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZESTORIA_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && LSAN_OPTIONS=suppressions=$(CURDIR)/sanitizers/lsan.supp \
	  ctest --output-on-failure -j $(JOBS) -LE realwindow

# Loading a saved game under libFuzzer with address and undefined-behaviour checks (clang).
build-fuzz/build.ninja:
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DZESTORIA_FUZZ=ON -DZESTORIA_SANITIZE=ON -DZESTORIA_TESTS=OFF

fuzz: deps build-fuzz/build.ninja
	cmake --build build-fuzz --target load_fuzzer -j $(JOBS)
	./fuzz/run.sh build-fuzz 60

fuzz-long: deps build-fuzz/build.ninja
	cmake --build build-fuzz --target load_fuzzer -j $(JOBS)
	./fuzz/run.sh build-fuzz 3600

clean:
	rm -rf $(BUILD) build-asan build-fuzz
