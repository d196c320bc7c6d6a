#pragma once

namespace quorvel {

/// Sets a flag for as long as it lives, and clears it when it goes (also when an exception
/// passes): "the mouse is being tracked", "the on-picture is being shown".
class RaisedWhile {
public:
    /// Sets `flag` until this object goes.
    explicit RaisedWhile(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RaisedWhile() { m_flag = false; }
    RaisedWhile(const RaisedWhile&) = delete;
    RaisedWhile& operator=(const RaisedWhile&) = delete;

private:
    bool& m_flag;
};

}  // namespace quorvel
