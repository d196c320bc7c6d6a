#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quorvel/host/objects/Object.h"

namespace quorvel::host {

class Bitmap;

// The host's bitmap dictionary, the class of the global `CPBitmapDict`: named bitmaps in two
// parts, the ordinary part (`at:`) for application pictures and the system part (`sysAt:`) for
// the pictures the panes draw themselves with (arrows, check boxes, radio buttons).
//
// Each part keeps its names in insertion order; storing under an existing name replaces the
// bitmap and keeps the name's place. Bitmaps are held by reference, and `keyAtValue` finds a
// bitmap's name by identity, so a pane can name the picture it holds in the builder text.
class BitmapDictionary : public Object {
public:
    BitmapDictionary() = default;

    // The dictionary registered as "CPBitmapDict" in the global registry; when none is
    // registered, a new empty one is made and registered first.
    static std::shared_ptr<BitmapDictionary> global();

    std::string className() const override { return "BitmapDictionary"; }

    // Load every picture of a bitmap dictionary file (.bdt) into the ordinary or the system
    // part. The file is found through ResourcePath. The whole file is read and checked before
    // anything is stored: on HostError (missing or malformed file) the dictionary is unchanged.
    // A name that already holds the same picture (extent, mono flag and pixels) keeps its
    // bitmap object, so loading a file twice does not orphan the bitmaps panes hold.
    void addBitmaps(const std::string& fileName);
    void addSystemBitmaps(const std::string& fileName);

    // The bitmap stored under the name, or nullptr.
    std::shared_ptr<Bitmap> at(const std::string& name) const;
    std::shared_ptr<Bitmap> sysAt(const std::string& name) const;
    // Stores a bitmap under a name; a null bitmap removes the name.
    void atPut(const std::string& name, std::shared_ptr<Bitmap> bitmap);
    void sysAtPut(const std::string& name, std::shared_ptr<Bitmap> bitmap);
    bool includesKey(const std::string& name) const { return at(name) != nullptr; }

    // The name of this very bitmap (identity, not equal pixels) in the ordinary part.
    std::optional<std::string> keyAtValue(const std::shared_ptr<Bitmap>& bitmap) const;
    std::string keyAtValueIfAbsent(const std::shared_ptr<Bitmap>& bitmap,
                                   const std::string& fallback) const;

    // The ordinary part's bitmaps and names, in insertion order.
    std::vector<std::shared_ptr<Bitmap>> values() const;
    std::vector<std::string> keys() const;
    std::vector<std::string> sysKeys() const;
    std::size_t size() const { return m_bitmaps.names.size(); }

    // Named operations: at:, sysAt:, at:put:, addBitmaps:, addSystemBitmaps:,
    // keyAtValue:ifAbsent:, values, includesKey:.
    static const MethodTable& classMethods();

protected:
    const MethodTable& methods() const override { return classMethods(); }

private:
    // One part: names in insertion order beside a look-up table.
    struct Part {
        std::vector<std::string> names;
        std::map<std::string, std::shared_ptr<Bitmap>, std::less<>> bitmaps;

        std::shared_ptr<Bitmap> at(const std::string& name) const;
        void atPut(const std::string& name, std::shared_ptr<Bitmap> bitmap);
    };

    using NamedBitmaps = std::vector<std::pair<std::string, std::shared_ptr<Bitmap>>>;
    static NamedBitmaps load(const std::string& fileName);
    static void addAll(Part& part, NamedBitmaps bitmaps);

    Part m_bitmaps;
    Part m_systemBitmaps;
};

}  // namespace quorvel::host
