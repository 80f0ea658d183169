# `make` builds build/psychotype, `make run` starts it, `make test` builds
# the sanitized test tree and runs every test through ctest, `make web`
# writes the web page build-web/psychotype.html.
BUILD      := build
TEST_BUILD := build-test
WEB_BUILD  := build-web
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run test web clean format

all:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) --target psychotype -j $(JOBS)

run: all
	./$(BUILD)/psychotype

test:
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPSYCHOTYPE_SANITIZE=ON -DPSYCHOTYPE_TESTS=ON -DPSYCHOTYPE_WERROR=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# emcc's optimizer needs Debian's acorn module; the widget comes from npm,
# pinned by web/package-lock.json.
web:
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD)/wasm -DCMAKE_BUILD_TYPE=Release
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD)/wasm --target psychotype_web -j $(JOBS)
	scripts/npm-ci-if-needed.sh web
	node web/build.mjs $(WEB_BUILD)/wasm/src/frontends/web/psychotype_web.js $(WEB_BUILD)/psychotype.html

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(WEB_BUILD)
