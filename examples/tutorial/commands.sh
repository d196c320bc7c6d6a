#!/bin/sh
# The tutorial's commands in the order it gives them, run from the library's folder once the
# README's set-up has built the library in build/. The tests run this file as it stands.
set -e

#! [install]
cmake --install build --prefix "$HOME/quorvel"
#! [install]

#! [project]
cp -r examples/tutorial "$HOME/deliveries"
cd "$HOME/deliveries"
cmake -S . -B build -DCMAKE_PREFIX_PATH="$HOME/quorvel"
cmake --build build
#! [project]

#! [hello]
./build/hello
#! [hello]

#! [deliveries]
./build/deliveries --out deliveries.png
#! [deliveries]
