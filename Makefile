# Everyday commands. Each one installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
# CMakeLists.txt builds RelWithDebInfo when no type is given.
CMAKE_FLAGS ?=

.PHONY: deps build run run-player run-editor test bench screenshots install package clean

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/run-gui $(BUILD)/quizora/quizora

# The player starts in the folder of the built sample tests.
run-player: build
	cd $(abspath $(BUILD))/samples && $(CURDIR)/scripts/run-gui $(abspath $(BUILD))/mentrix12/mentrix12

# The editor, with a new test.
run-editor: build
	scripts/run-gui $(BUILD)/mentrix12/mentrix12-editor

test: build
	scripts/run-tests $(BUILD)

bench: build
	scripts/run-bench $(BUILD)

screenshots: build
	scripts/screenshots $(BUILD)

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX),)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
