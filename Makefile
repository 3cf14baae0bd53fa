# Two commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
CC := clang
CXX := clang++
export CC CXX

RELEASE_DIR := build/release
TEST_DIR := build/test
FUZZ_SECONDS ?= 60

.PHONY: run test deps release test-build fuzz bench format clean

deps:
	@scripts/install-deps.sh

release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DVANTORRA_TESTS=OFF -DVANTORRA_BENCH=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	cd $(RELEASE_DIR) && ./Vantorra

test-build: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	      -DVANTORRA_SANITIZE=ON -DVANTORRA_FUZZ=ON -DVANTORRA_BENCH=ON
	cmake --build $(TEST_DIR) -j $(JOBS)

test: test-build
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)
	scripts/run-fuzzers.sh $(TEST_DIR) $(FUZZ_SECONDS)

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVANTORRA_TESTS=OFF -DVANTORRA_BENCH=ON
	cmake --build build/bench -j $(JOBS)

format:
	find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
