#!/bin/sh
# The tutorial's command for the real window, run from the project's folder on a desktop
# (tests/live/tutorial_window_test.sh runs this file on a virtual X server).

#! [live]
./build/deliveries --interactive
#! [live]
