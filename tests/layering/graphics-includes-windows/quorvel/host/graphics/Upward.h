#pragma once

// A graphics header that reaches up into the window layer: the layer check must refuse it.
#include "quorvel/host/windows/Window.h"
