# The two commands of the README. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: deps run test build clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Opens the game in a window; without a display it plays headless and prints the summary.
run: build
	./scripts/run.sh

# Builds with warnings as errors and runs every test.
test: deps
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)

clean:
	rm -rf build
