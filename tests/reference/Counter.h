#pragma once

// A sample for the reference's gate: every operation is documented but `stepBy`, so a run of
// the reference over this folder must fail and name it.

namespace sample {

/// A number that counts up.
class Counter {
public:
    /// The count so far.
    int count() const { return m_count; }
    /// Adds one to the count.
    void increment() { ++m_count; }
    void stepBy(int step) { m_count += step; }

private:
    int m_count = 0;
};

}  // namespace sample
