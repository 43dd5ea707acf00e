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

# Fuzzes the readers of outside bytes for FUZZ_SECONDS each with clang's libFuzzer: game images,
# the settings file, zip and 7z archives, DAT files, gamelist.xml files, the history database and
# the facts files (RetroArch's database, GameDataBase's table).
# Each starts from its committed seeds (and the fixture images); what it finds new is kept in
# build-fuzz/corpus-*. Every target runs its whole time: a find stops the command with its input.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = romheader settings unzip 7z dat gamelist history bps ups ips facts
FUZZ_ENV = ASAN_OPTIONS=allocator_may_return_null=1 LSAN_OPTIONS=suppressions=tests/fuzz/lsan.supp
fuzz: deps
	./scripts/install-deps.sh fuzz
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCARTOBOX_SANITIZE=ON -DCARTOBOX_FUZZ=ON
	cmake --build build-fuzz -j$(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	for t in $(FUZZ_TARGETS); do mkdir -p build-fuzz/corpus-$$t && cp tests/fuzz/corpus/$$t/* build-fuzz/corpus-$$t/ || exit 1; done
	cp tests/rominfo/fixtures/roms/*.s?c build-fuzz/corpus-romheader/
	./build-fuzz/tests/fuzz_romheader -max_total_time=$(FUZZ_SECONDS) -max_len=70000 -print_final_stats=1 build-fuzz/corpus-romheader
	$(FUZZ_ENV) ./build-fuzz/tests/fuzz_settings -max_total_time=$(FUZZ_SECONDS) -max_len=8192 -print_final_stats=1 build-fuzz/corpus-settings
	$(FUZZ_ENV) ./build-fuzz/tests/fuzz_unzip -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -print_final_stats=1 build-fuzz/corpus-unzip
	$(FUZZ_ENV) ./build-fuzz/tests/fuzz_7z -max_total_time=$(FUZZ_SECONDS) -max_len=40000 -print_final_stats=1 build-fuzz/corpus-7z
	$(FUZZ_ENV) ./build-fuzz/tests/fuzz_dat -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -print_final_stats=1 build-fuzz/corpus-dat
	$(FUZZ_ENV) ./build-fuzz/tests/fuzz_gamelist -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -print_final_stats=1 build-fuzz/corpus-gamelist
	$(FUZZ_ENV) ./build-fuzz/tests/fuzz_history -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -print_final_stats=1 build-fuzz/corpus-history
	$(FUZZ_ENV) ./build-fuzz/tests/fuzz_facts -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -print_final_stats=1 build-fuzz/corpus-facts
	for t in bps ups ips; do $(FUZZ_ENV) ./build-fuzz/tests/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -print_final_stats=1 build-fuzz/corpus-$$t || exit 1; done

# A Debian package of the release build, in build/.
package: build
	cd $(BUILD) && cpack -G DEB
