# The two commands of the README. Both install what is missing first.
#
# The game and its tests share one build folder (the `ci` preset): `make run` after `make test`
# (or a second `make run`) compiles nothing and starts at once, and `make run` alone compiles
# only what the game's binary needs.
JOBS ?= $(shell nproc)
# Flags for the game, passed through by `make run`: make run ARGS="--headless --autoplay --levels 3"
ARGS ?=

.PHONY: deps run test build fuzz package clean

deps:
	./scripts/install-deps.sh

# Configures only once; later builds regenerate themselves when a CMakeLists.txt changes.
build/ci/build.ninja:
	cmake --preset ci

build: deps build/ci/build.ninja
	cmake --build --preset ci -j $(JOBS) --target velmorine

# Opens the game in a window; without a display it plays headless and prints the summary.
run: build
	./scripts/run.sh $(ARGS)

# Checks that no include runs upward through the layers, builds with warnings as errors, runs
# every test, then a short fuzzing run of the readers of outside input.
test: deps
	./scripts/check-layers.sh
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)
	$(MAKE) fuzz

FUZZ_RUNS ?= 20000
FUZZ_SECONDS ?= 30
FUZZ_TARGETS = PreferencesFuzz AssetReaderFuzz ContentFilesFuzz SaveRecordsFuzz CommandLineFuzz
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	# New inputs go to a scratch corpus under build/; the seeds in tests/fuzz/corpus stay as they are.
	for target in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$target && \
	  ./build/fuzz/fuzz/$$target -runs=$(FUZZ_RUNS) -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -close_fd_mask=1 \
	    build/fuzz/corpus/$$target tests/fuzz/corpus/$$target || exit 1; \
	done

# A Debian package of the game (build/ci/velmorine-VERSION-Linux.deb).
package: build
	cd build/ci && cpack -G DEB

clean:
	rm -rf build
