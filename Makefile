# make run  : installs what is missing, builds, starts the word server on loopback and the app.
# make test : installs what is missing, builds and runs every test headless.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps bench-deps configure build test run bench media clean

deps:
	@bash tools/deps.sh

# The packaged trainers the start-up benchmark compares with: installed for make bench only.
bench-deps:
	@bash tools/deps.sh tools/bench-packages.txt

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ctest --output-on-failure -j $(JOBS) --timeout 600

media: build
	@bash tools/media/build-media.sh

run: build media
	@bash tools/run.sh

bench: build bench-deps
	@bash bench/run.sh

clean:
	rm -rf $(BUILD)
