# The two commands of the README. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: deps run test build fuzz clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Opens the game in a window; without a display it plays headless and prints the summary.
run: build
	./scripts/run.sh

# Builds with warnings as errors, runs every test, then a short fuzzing run of the readers of
# outside input.
test: deps
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)
	$(MAKE) fuzz

FUZZ_RUNS ?= 20000
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	./build/fuzz/fuzz/PreferencesFuzz -runs=$(FUZZ_RUNS) -max_len=4096
	./build/fuzz/fuzz/AssetReaderFuzz -runs=$(FUZZ_RUNS) -max_len=4096

clean:
	rm -rf build
