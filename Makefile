# `make` builds build/psychotype, `make run` starts it, `make test` builds
# the sanitized test tree, runs every test through ctest and runs each fuzz
# target for a few seconds from its seeds. `make fuzz` runs the fuzz
# targets for longer: `make fuzz FUZZ_SECONDS=600`.
BUILD        := build
TEST_BUILD   := build-test
FUZZ_BUILD   := build-fuzz
FUZZ_TARGETS := key_decoder_fuzz renderer_fuzz dialog_fuzz
FUZZ_SECONDS ?= 240
FUZZ_SMOKE_SECONDS ?= 5
JOBS         ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run test fuzz fuzz-build fuzz-smoke clean format

all:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) --target psychotype -j $(JOBS)

run: all
	./$(BUILD)/psychotype

test:
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPSYCHOTYPE_SANITIZE=ON -DPSYCHOTYPE_TESTS=ON -DPSYCHOTYPE_WERROR=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-smoke

# The fuzz targets need clang and its libFuzzer, and the core built with it.
fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPSYCHOTYPE_FUZZ=ON -DPSYCHOTYPE_WERROR=ON
	cmake --build $(FUZZ_BUILD) --target $(FUZZ_TARGETS) -j $(JOBS)

fuzz-smoke: fuzz-build
	scripts/run-fuzz.sh --smoke $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

fuzz: fuzz-build
	scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(FUZZ_BUILD)
