# The two everyday commands: `make run` plays, `make test` runs the whole test suite.
# Each one installs what is missing and builds what it needs first. `make package` builds
# the Debian package (Release, without the tests) into build/package/.

JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test test-asan bench package setup build build-asan clean

setup:
	@scripts/setup

build/release/build.ninja:
	cmake --preset release

build/asan/build.ninja:
	cmake --preset asan

build: setup build/release/build.ninja
	cmake --build build/release -j $(JOBS)

build-asan: setup build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)

run: build
	./build/release/lapyard $(ARGS)

test: build
	ctest --preset release -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

package: setup
	cmake --preset package
	cmake --build build/package -j $(JOBS) --target package

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
