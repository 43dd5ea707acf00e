# The two commands of the README. Build folders stay out of the source tree's files (build/, build-test/).
JOBS ?= 2
BUILD ?= build
TEST_BUILD ?= build-test

.PHONY: deps run build test bench clean fuzz package

deps:
	./scripts/install-deps.sh

# Only what make run starts: the program and its two libraries (tests, benchmarks and helpers
# are built by their own targets).
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j$(JOBS) --target cartobox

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

# Fuzzes the four readers of outside bytes for FUZZ_SECONDS each with clang's libFuzzer: game
# images, the settings file, zip and 7z archives. Each starts from its committed seeds (and the fixture
# images); what it finds new is kept in build-fuzz/corpus-*.
FUZZ_SECONDS ?= 60
fuzz: deps
	./scripts/install-deps.sh fuzz
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCARTOBOX_SANITIZE=ON -DCARTOBOX_FUZZ=ON
	cmake --build build-fuzz -j$(JOBS) --target fuzz_romheader fuzz_settings fuzz_unzip fuzz_7z
	mkdir -p build-fuzz/corpus-romheader build-fuzz/corpus-settings build-fuzz/corpus-unzip build-fuzz/corpus-7z
	cp tests/rominfo/fixtures/roms/*.s?c tests/fuzz/corpus/romheader/* build-fuzz/corpus-romheader/
	cp tests/fuzz/corpus/settings/* build-fuzz/corpus-settings/
	cp tests/fuzz/corpus/unzip/* build-fuzz/corpus-unzip/
	cp tests/fuzz/corpus/7z/* build-fuzz/corpus-7z/
	./build-fuzz/tests/fuzz_romheader -max_total_time=$(FUZZ_SECONDS) -max_len=70000 -print_final_stats=1 build-fuzz/corpus-romheader
	./build-fuzz/tests/fuzz_settings -max_total_time=$(FUZZ_SECONDS) -max_len=8192 -print_final_stats=1 build-fuzz/corpus-settings
	LSAN_OPTIONS=suppressions=tests/fuzz/lsan.supp ./build-fuzz/tests/fuzz_unzip -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -print_final_stats=1 build-fuzz/corpus-unzip
	ASAN_OPTIONS=allocator_may_return_null=1 LSAN_OPTIONS=suppressions=tests/fuzz/lsan.supp ./build-fuzz/tests/fuzz_7z -max_total_time=$(FUZZ_SECONDS) -max_len=40000 -print_final_stats=1 build-fuzz/corpus-7z

# A Debian package of the release build, in build/.
package: build
	cd $(BUILD) && cpack -G DEB
