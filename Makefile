# `make` builds build/psychotype, `make run` installs what building needs if
# it is missing and starts it (`make run ARGS='--lang en'` in English).
# `make test` installs whatever the tests need and is missing
# (scripts/install-test-deps.sh, through sudo when not root) and runs
# `make check`: the formatting check, the sanitized Debug test tree
# and every test through ctest, the Release test tree (-Werror, as the
# optimiser warns differently) and its fast tests, and each fuzz target for
# a few seconds from its seeds. `make check` does the same without
# installing anything.
# `make lint` checks the formatting alone. `make fuzz` runs the fuzz targets
# for longer: `make fuzz FUZZ_SECONDS=600`.
# `make install` installs the Release build under PREFIX (inside DESTDIR if
# given), `make uninstall` removes what it installed, `make package` builds
# the Debian package build/psychotype_<version>_<arch>.deb.
# `make web` writes the web page build-web/psychotype.html. `make measure`
# installs what the measurements need and runs every one of them (measure/).
BUILD        := build
TEST_BUILD   := build-test
RELEASE_TEST_BUILD := build-release-test
WEB_BUILD    := build-web
FUZZ_BUILD   := build-fuzz
# Every fuzz program; `FUZZ_TARGETS="renderer dialog" make fuzz` runs only
# those named (scripts/run-fuzz.sh).
FUZZ_BINARIES := key_decoder_fuzz renderer_fuzz dialog_fuzz
FUZZ_SECONDS ?= 240
FUZZ_SMOKE_SECONDS ?= 5
JOBS         ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX       ?= /usr/local

.PHONY: all run test check release-check deps lint web fuzz fuzz-build fuzz-smoke clean format install uninstall package measure

all:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

# ARGS go to the program: make run ARGS='--lang en'.
run:
	scripts/install-test-deps.sh --build
	$(MAKE) all
	./$(BUILD)/psychotype $(ARGS)

# Installs what the tests need and is missing, then runs them all.
test: deps
	$(MAKE) check

deps:
	scripts/install-test-deps.sh
	scripts/npm-ci-if-needed.sh web

# ctest names a skipped test but not why: the awk prints each one's reason
# from its log (a user without sudo sees why the SSH tests did not run).
check: lint
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPSYCHOTYPE_SANITIZE=ON -DPSYCHOTYPE_TESTS=ON -DPSYCHOTYPE_WERROR=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	@awk '/^[0-9]+\/[0-9]+ Test: / { test = $$3 } /^(SKIP|skipped): / { print "skipped " test ": " $$0 }' \
	    $(TEST_BUILD)/Testing/Temporary/LastTest.log
	$(MAKE) release-check
	$(MAKE) fuzz-smoke

# Every test built in Release with -Werror; the tests that start no
# program run there too.
release-check:
	cmake -S . -B $(RELEASE_TEST_BUILD) -DCMAKE_BUILD_TYPE=Release -DPSYCHOTYPE_TESTS=ON -DPSYCHOTYPE_WERROR=ON
	cmake --build $(RELEASE_TEST_BUILD) -j $(JOBS)
	cd $(RELEASE_TEST_BUILD) && ctest --output-on-failure -j $(JOBS) -L fast

# The fuzz targets need clang and its libFuzzer, and the core built with it.
fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPSYCHOTYPE_FUZZ=ON -DPSYCHOTYPE_WERROR=ON
	cmake --build $(FUZZ_BUILD) --target $(FUZZ_BINARIES) -j $(JOBS)

# Without clang (make test installs it) the smoke run says so and passes.
fuzz-smoke:
	@if command -v clang++ >/dev/null; then \
	    $(MAKE) --no-print-directory fuzz-build && \
	    scripts/run-fuzz.sh --smoke $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS); \
	else \
	    echo "fuzz smoke run skipped: clang++ is not installed (scripts/install-test-deps.sh installs it)"; \
	fi

fuzz: fuzz-build
	scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Builds as the owner of the source tree (never as root under sudo), then
# copies the stripped program into place.
install:
	DESTDIR="$(DESTDIR)" scripts/install-from-build.sh $(BUILD) $(PREFIX) $(JOBS)

# Runs no build: removes the files listed by the last make install.
uninstall:
	DESTDIR="$(DESTDIR)" cmake -DMANIFEST=$(BUILD)/install_manifest.txt -P cmake/uninstall.cmake

# dpkg-buildpackage on a copy of the tracked files; the .deb lands in BUILD.
package:
	scripts/build-package.sh $(BUILD) $(JOBS)

# Fails when a tracked C++ file differs from what clang-format makes of it,
# and when there is no git checkout to say which files are tracked.
lint:
	files=$$(git ls-files '*.cpp' '*.hpp') && test -n "$$files" && clang-format --dry-run --Werror $$files

# emcc's optimizer needs Debian's acorn module; the widget comes from npm,
# pinned by web/package-lock.json.
web:
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD)/wasm -DCMAKE_BUILD_TYPE=MinSizeRel
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD)/wasm --target psychotype_web psychotype_first_screens -j $(JOBS)
	scripts/npm-ci-if-needed.sh web
	NODE_PATH=/usr/share/nodejs node web/build.mjs $(WEB_BUILD)/wasm/src/frontends/web/psychotype_web.js $(WEB_BUILD)/wasm/src/frontends/web/psychotype_first_screens.js $(WEB_BUILD)/psychotype.html

# Every measurement, one after the other, on today's tree; any that fails
# fails the target. They print figures and assert nothing about them.
MEASUREMENTS := plain.sh output.sh pass-bytes.sh web.sh web-zoom.sh ssh.sh ssh-scale-out.sh ssh-keepalive.sh paste.sh
measure: deps
	scripts/install-test-deps.sh --measure
	$(MAKE) all
	@set -e; for m in $(MEASUREMENTS); do echo "=== measure/$$m"; measure/$$m; done
	@echo "=== measure/web-first-frame.mjs"
	node measure/web-first-frame.mjs $(WEB_BUILD)/psychotype.html $(WEB_BUILD)/measure/plain-first-screen.html
	@echo "=== measure/web-trace.mjs"
	node measure/web-trace.mjs 20 $(WEB_BUILD)/psychotype.html $(WEB_BUILD)/measure/plain-first-screen.html

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(RELEASE_TEST_BUILD) $(WEB_BUILD) $(FUZZ_BUILD)
