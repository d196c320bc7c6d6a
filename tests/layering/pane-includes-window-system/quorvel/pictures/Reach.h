#pragma once

// A pane header that reaches the window system past Window and the interface layer: the
// layer check must refuse it.
#include "quorvel/host/windows/WindowSystem.h"
