# Everyday commands. Each one installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps build run run-player test bench screenshots install package clean

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/run-gui $(BUILD)/quizora/quizora

run-player: build
	cd $(BUILD)/samples 2>/dev/null || cd $(BUILD); scripts_dir=$(CURDIR)/scripts; $$scripts_dir/run-gui $(CURDIR)/$(BUILD)/mentrix12/mentrix12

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
