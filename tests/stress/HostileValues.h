#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quorvel/host/objects/Value.h"
#include "stress/StressRandom.h"

namespace quorvel::host {
class Bitmap;
class Object;
}  // namespace quorvel::host

namespace quorvel::stress {

// Values a setter performed by name may be given by a careless or hostile caller: the ends of
// the integer range, absent, every wrong kind, empty and huge lists, empty, huge and invalid
// UTF-8 texts, characters outside Unicode, degenerate points and rectangles, bitmaps (one the
// application has released among them) and objects (`other`: another pane of the class).
// Each comes with a short printed form for the failure report.
class HostileValues {
public:
    struct Choice {
        host::Value value;
        std::string label;
    };

    HostileValues();
    // A value, now and then a plain sound one, so that later steps meet a pane in many
    // states and not only in the one the last extreme left it in.
    Choice any(StressRandom& random, const std::shared_ptr<host::Object>& other);
    // A value of the kind, mostly an extreme one (a list of any items for List).
    Choice ofKind(host::Value::Kind kind, StressRandom& random,
                  const std::shared_ptr<host::Object>& other);
    // Drops the bitmaps it made (before resources are counted).
    void clear();

private:
    Choice integer(StressRandom& random);
    Choice text(StressRandom& random);
    Choice list(StressRandom& random, const std::shared_ptr<host::Object>& other, int depth);
    Choice geometry(StressRandom& random);
    Choice picture(StressRandom& random);
    Choice kindOf(StressRandom& random, const std::shared_ptr<host::Object>& other, int depth);

    std::vector<std::shared_ptr<host::Bitmap>> m_bitmaps;
};

}  // namespace quorvel::stress
