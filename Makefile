BUILD ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
# A compiler process needs up to about 0.6 GB: jobs are capped by available memory as well as cores.
JOBS ?= $(shell cores=$$(nproc); mem=$$(awk '/MemAvailable/ {print int($$2 / 600000)}' /proc/meminfo 2>/dev/null); \
	[ -n "$$mem" ] && [ "$$mem" -lt "$$cores" ] && cores=$$mem; [ "$$cores" -lt 1 ] && cores=1; echo $$cores)
CMAKE_FLAGS ?=
# The soak's sanitizer build is the one make asan makes, with the flags tools/sanitize.sh holds.
SANITIZER_FLAGS := $(shell tools/sanitize.sh flags asan)

.PHONY: play test fuzz deps configure build bench clean asan tsan soak sounds story pictures

deps:
	@tools/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# With a display the title opens in a window; without one (or with HEADLESS=1) and no ARGS, a
# headless run in a fresh data folder plays assets/input/title.input and ends when it quits.
play: configure
	@cmake --build $(BUILD) -j $(JOBS) --target nightcafe
	@if [ -z "$(ARGS)" ] && { [ -n "$(HEADLESS)" ] || [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; }; then \
	  dir=$$(mktemp -d); echo "$(BUILD)/nightcafe --headless --data-dir $$dir --input assets/input/title.input"; \
	  $(BUILD)/nightcafe --headless --data-dir $$dir --input assets/input/title.input; rc=$$?; rm -rf "$$dir"; exit $$rc; \
	else echo "$(BUILD)/nightcafe $(ARGS)"; $(BUILD)/nightcafe $(ARGS); fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@echo "fuzz: building the fuzz targets with clang and the sanitizers (the first build takes a few minutes)"
	@tools/fuzz.sh $(BUILD)

# The suite, the played scripts and a short soak under AddressSanitizer (leak checks on) and
# UBSan in build-asan/; the threaded tests and the story script under ThreadSanitizer in
# build-tsan/. Every test case runs in its own process and every failing one is listed.
asan: deps
	@JOBS=$(JOBS) ASAN_BUILD=$(ASAN_BUILD) tools/sanitize.sh asan

tsan: deps
	@JOBS=$(JOBS) TSAN_BUILD=$(TSAN_BUILD) tools/sanitize.sh tsan

# The seeded random player on the real game, headless: SOAK_MINUTES of game time for each of
# SOAK_SEEDS, SOAK_JOBS at once, then the kill test. SANITIZE=1 plays the game built with
# AddressSanitizer and UndefinedBehaviorSanitizer in $(ASAN_BUILD).
SOAK_SEEDS ?= 1 2 3 4 5 6 7 8 9 10
SOAK_MINUTES ?= 5
SOAK_JOBS ?= 4
SOAK_OUT ?= soak-out
# Faults being mended are told, not failed; SOAK_KNOWN= fails on them too.
SOAK_KNOWN ?= tests/app/nightcafe/soak/known-faults.txt
soak: deps
	@if [ -n "$(SANITIZE)" ]; then \
	  cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZER_FLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZER_FLAGS)" $(CMAKE_FLAGS) >/dev/null && \
	  cmake --build $(ASAN_BUILD) -j $(JOBS) --target nightcafe; \
	else cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null && cmake --build $(BUILD) -j $(JOBS) --target nightcafe; fi
	@SOAK_KNOWN="$(SOAK_KNOWN)" tools/soak.sh "$$( [ -n "$(SANITIZE)" ] && echo $(ASAN_BUILD) || echo $(BUILD) )/nightcafe" "$(SOAK_OUT)" \
	  "$(SOAK_MINUTES)" "$(SOAK_JOBS)" $(SOAK_SEEDS)

# Each fuzz target for 5 minutes (make test gives each a few seconds), after a sanitizer run of
# the whole suite.
fuzz: asan
	@FUZZ_SECONDS=300 FUZZ_PARALLEL=3 tools/fuzz.sh $(BUILD)

# Every bench program, then the story's first day played with frame statistics: headless, and in
# a 1920x1080 window under a virtual display where xvfb-run is installed.
bench: build
	@for b in $(BUILD)/*_bench; do echo "== $$b"; $$b; done
	@dir=$$(mktemp -d); echo "== frame stats, headless: assets/input/story.input"; \
	  $(BUILD)/nightcafe --headless --frame-stats --data-dir $$dir/headless --input assets/input/story.input | sed -n '/^frame stats/,/^settings/p' | grep -v '^settings'; \
	  if command -v xvfb-run >/dev/null; then echo "== frame stats, window 1920x1080: assets/input/story.input"; \
	    xvfb-run -a -s "-screen 0 1920x1080x24" $(BUILD)/nightcafe --window --frame-stats --data-dir $$dir/window \
	      --input assets/input/story.input | grep -E '^window: drawing|^frame stats|^  [A-Za-z]+: '; fi; rm -rf "$$dir"

# Compiles the story scripts (assets/story/*.story) into the flowcharts and the narrative term
# table, writing each new line's id into its script; on an unchanged tree it changes nothing.
story: configure
	@cmake --build $(BUILD) -j $(JOBS) --target nightcafe
	@$(BUILD)/nightcafe --compile-story

# Makes the game's sounds again (assets/audio/*.ogg) from assets/audio/clips.json; seeded, so the
# files come out the same.
sounds: deps
	@mkdir -p $(BUILD)
	@g++ -O2 -std=c++20 tools/sound/make_sounds.cpp -lvorbisenc -lvorbis -logg -o $(BUILD)/make_sounds
	@$(BUILD)/make_sounds assets/audio

# Draws the game's story pictures again (the title logo, the opening, newspapers, portraits,
# endings, comics and the rest under assets/art/) from tools/art/make_pictures.cpp; the same run
# writes the same files.
pictures: deps
	@mkdir -p $(BUILD)
	@g++ -O2 -std=c++20 tools/art/make_pictures.cpp $$(pkg-config --cflags --libs sdl2 SDL2_ttf libpng) -o $(BUILD)/make_pictures
	@$(BUILD)/make_pictures assets/art

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD)
