# The two commands of the README. Build folders stay out of the source tree's files (build/, build-test/).
JOBS ?= 2
BUILD ?= build
TEST_BUILD ?= build-test

.PHONY: deps run build test bench clean fuzz package

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/cartobox

test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCARTOBOX_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j$(JOBS)
	cd $(TEST_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: build
	cmake --build $(BUILD) -j$(JOBS) --target benchmarks
	./scripts/run-benchmarks.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(TEST_BUILD)

# Fuzzes the header reader for FUZZ_SECONDS with clang's libFuzzer.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCARTOBOX_SANITIZE=ON
	cmake --build build-fuzz -j$(JOBS) --target fuzz_romheader
	mkdir -p build-fuzz/corpus && cp tests/rominfo/fixtures/roms/*.s?c build-fuzz/corpus/
	./build-fuzz/tests/fuzz_romheader -max_total_time=$(FUZZ_SECONDS) -max_len=70000 build-fuzz/corpus

# A Debian package of the release build, in build/.
package: build
	cd $(BUILD) && cpack -G DEB
