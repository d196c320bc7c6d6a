/*
 * Keeps two ordered name-to-bitmap parts, makes one dictionary the registry's global, fills the
 * parts from bitmap dictionary files and offers its operations as named methods. Each Part keeps
 * its name list and its map in step, and the higher operations all go through Part::at and
 * Part::atPut. A load builds the full list of named bitmaps before addAll changes a part, and
 * addAll keeps an existing bitmap object whose picture has not changed.
 */
#include "quorvel/host/graphics/BitmapDictionary.h"

#include <algorithm>

#include "quorvel/host/graphics/BdtFile.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/graphics/ResourcePath.h"

namespace quorvel::host {

namespace {
constexpr const char* kGlobalName = "CPBitmapDict";
}

std::shared_ptr<BitmapDictionary> BitmapDictionary::global() {
    Registry& registry = Registry::global();
    const Value registered = registry.at(kGlobalName);
    // When the name holds some other value, or nothing, a new empty dictionary is registered in
    // its place.
    if (registered.isObject())
        if (auto dictionary = std::dynamic_pointer_cast<BitmapDictionary>(registered.asObject()))
            return dictionary;
    auto dictionary = std::make_shared<BitmapDictionary>();
    registry.atPut(kGlobalName, Value(dictionary));
    return dictionary;
}

std::shared_ptr<Bitmap> BitmapDictionary::Part::at(const std::string& name) const {
    auto it = bitmaps.find(name);
    return it == bitmaps.end() ? nullptr : it->second;
}

// Keeps both containers holding the same keys: a null bitmap removes the name from both (an
// unknown name is ignored), a known name only has its bitmap swapped so it keeps its place, and a
// new name goes to the end.
void BitmapDictionary::Part::atPut(const std::string& name, std::shared_ptr<Bitmap> bitmap) {
    auto it = bitmaps.find(name);
    if (!bitmap) {
        if (it == bitmaps.end()) return;
        bitmaps.erase(it);
        // This find cannot miss, because the map held the name and the two containers are kept in
        // step.
        names.erase(std::find(names.begin(), names.end(), name));
    } else if (it != bitmaps.end()) {
        it->second = std::move(bitmap);
    } else {
        bitmaps.emplace(name, std::move(bitmap));
        names.push_back(name);
    }
}

// Every entry is read and wrapped, in file order, before any part is touched; each surface is
// moved into a bitmap along with its mono flag.
BitmapDictionary::NamedBitmaps BitmapDictionary::load(const std::string& fileName) {
    std::vector<BdtEntry> entries = BdtFile::read(ResourcePath::find(fileName));
    NamedBitmaps bitmaps;
    bitmaps.reserve(entries.size());
    for (BdtEntry& entry : entries)
        bitmaps.emplace_back(std::move(entry.name),
                             Bitmap::fromSurface(std::move(entry.surface), entry.mono));
    return bitmaps;
}

namespace {

bool samePicture(const Bitmap& a, const Bitmap& b) {
    // A released bitmap never matches, so a reload replaces it with the fresh one.
    if (a.isReleased() || b.isReleased() || a.isMono() != b.isMono() || a.extent() != b.extent())
        return false;
    // Only the first width pixels of each row are compared.
    for (int y = 0; y < a.height(); ++y)
        if (!std::equal(a.surface().row(y), a.surface().row(y) + a.width(), b.surface().row(y)))
            return false;
    return true;
}

}  // namespace

// A name whose picture is unchanged keeps its bitmap object: panes hold dictionary bitmaps by
// reference and name them through keyAtValue, so loading the same file again (the library's
// start-up steps can run twice) must not leave them holding bitmaps the dictionary no longer
// knows.
void BitmapDictionary::addAll(Part& part, NamedBitmaps bitmaps) {
    for (auto& [name, bitmap] : bitmaps) {
        const std::shared_ptr<Bitmap> existing = part.at(name);
        // A changed picture under a known name replaces the bitmap but keeps the name's position.
        // A name repeated within one file ends up at the place of its first entry.
        if (existing && samePicture(*existing, *bitmap)) continue;
        part.atPut(name, std::move(bitmap));
    }
}

void BitmapDictionary::addBitmaps(const std::string& fileName) {
    addAll(m_bitmaps, load(fileName));
}

void BitmapDictionary::addSystemBitmaps(const std::string& fileName) {
    addAll(m_systemBitmaps, load(fileName));
}

std::shared_ptr<Bitmap> BitmapDictionary::at(const std::string& name) const {
    return m_bitmaps.at(name);
}

std::shared_ptr<Bitmap> BitmapDictionary::sysAt(const std::string& name) const {
    return m_systemBitmaps.at(name);
}

void BitmapDictionary::atPut(const std::string& name, std::shared_ptr<Bitmap> bitmap) {
    m_bitmaps.atPut(name, std::move(bitmap));
}

void BitmapDictionary::sysAtPut(const std::string& name, std::shared_ptr<Bitmap> bitmap) {
    m_systemBitmaps.atPut(name, std::move(bitmap));
}

// Walks the names in insertion order and compares pointers, so a bitmap stored under two names
// answers the earlier name; each step is a map look-up.
std::optional<std::string> BitmapDictionary::keyAtValue(const std::shared_ptr<Bitmap>& bitmap) const {
    if (!bitmap) return std::nullopt;
    for (const std::string& name : m_bitmaps.names)
        if (m_bitmaps.at(name) == bitmap) return name;
    return std::nullopt;
}

std::string BitmapDictionary::keyAtValueIfAbsent(const std::shared_ptr<Bitmap>& bitmap,
                                                 const std::string& fallback) const {
    return keyAtValue(bitmap).value_or(fallback);
}

std::vector<std::shared_ptr<Bitmap>> BitmapDictionary::values() const {
    std::vector<std::shared_ptr<Bitmap>> result;
    result.reserve(m_bitmaps.names.size());
    for (const std::string& name : m_bitmaps.names) result.push_back(m_bitmaps.at(name));
    return result;
}

std::vector<std::string> BitmapDictionary::keys() const {
    return m_bitmaps.names;
}

std::vector<std::string> BitmapDictionary::sysKeys() const {
    return m_systemBitmaps.names;
}

namespace {

BitmapDictionary& self(Object& object) {
    return static_cast<BitmapDictionary&>(object);
}

// Names arrive as texts or as symbols.
const std::string& nameOf(const Value& value) {
    return value.isName() ? value.asName() : value.asText();
}

// A missing bitmap answers the empty Value, not a null object.
Value bitmapOrAbsent(std::shared_ptr<Bitmap> bitmap) {
    return bitmap ? Value(std::move(bitmap)) : Value();
}

}  // namespace

const MethodTable& BitmapDictionary::classMethods() {
    using Args = MethodTable::Arguments;
    static const MethodTable table(&Object::classMethods(), {
        {"at:", [](Object& o, const Args& a) { return bitmapOrAbsent(self(o).at(nameOf(a.at(0)))); }},
        {"sysAt:", [](Object& o, const Args& a) { return bitmapOrAbsent(self(o).sysAt(nameOf(a.at(0)))); }},
        {"at:put:", [](Object& o, const Args& a) {
             // An absent value removes the name, and the answer is the stored argument, not the
             // dictionary.
             self(o).atPut(nameOf(a.at(0)), a.at(1).isAbsent() ? nullptr : a.at(1).asBitmap());
             return a.at(1);
         }},
        {"includesKey:", [](Object& o, const Args& a) { return Value(self(o).includesKey(nameOf(a.at(0)))); }},
        {"addBitmaps:", [](Object& o, const Args& a) {
             self(o).addBitmaps(nameOf(a.at(0)));
             return Value(o.shared_from_this());
         }},
        {"addSystemBitmaps:", [](Object& o, const Args& a) {
             self(o).addSystemBitmaps(nameOf(a.at(0)));
             return Value(o.shared_from_this());
         }},
        {"keyAtValue:ifAbsent:", [](Object& o, const Args& a) {
             // A non-bitmap argument is searched as null, which finds nothing, so the second
             // argument is answered as it is.
             auto name = self(o).keyAtValue(a.at(0).isBitmap() ? a.at(0).asBitmap() : nullptr);
             return name ? Value(*name) : a.at(1);
         }},
        {"values", [](Object& o, const Args&) {
             std::vector<Value> items;
             for (auto& bitmap : self(o).values()) items.emplace_back(bitmap);
             return Value::orderedCollection(std::move(items));
         }},
    });
    return table;
}

}  // namespace quorvel::host
