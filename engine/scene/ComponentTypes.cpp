/*
 * Builds components by type name from JSON fields and attaches them to scene objects. AddTo finds
 * the registered entry, creates the component and lets the entry's reader pull values through a
 * FieldSet. A Read leaves its target alone when the key is absent and calls Fail on a value of the
 * wrong kind. Raw notes the keys found, so Problems can list the fields nobody asked for; one
 * problem is enough for AddTo to give up.
 */
#include "engine/scene/ComponentTypes.h"

#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace engine {

const Json* FieldSet::Raw(const std::string& key) const {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(key);
    if (it == fields.end()) return nullptr;
    // Marked before the value's kind is checked, so a bad field is not also listed as unknown.
    used.insert(key);
    return &*it;
}

namespace {

// Callers rule out a null v first. Any JSON number passes, so 2.7 read into an int becomes 2.
template <typename T>
bool ReadNumber(const Json* v, T& out) {
    if (!v->is_number()) return false;
    out = v->get<T>();
    return true;
}

// A wrong length is refused before anything is written. Callers pass the first member of a glm
// vector, whose floats lie side by side.
bool ReadFloats(const Json* v, float* out, size_t min, size_t max) {
    if (!v->is_array() || v->size() < min || v->size() > max) return false;
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) return false;
        out[i] = (*v)[i].get<float>();
    }
    return true;
}

}  // namespace

void FieldSet::Read(const std::string& key, bool& out) const {
    if (const Json* v = Raw(key)) {
        if (v->is_boolean())
            out = v->get<bool>();
        else
            Fail(fmt::format("field {} must be true or false", key));
    }
}

void FieldSet::Read(const std::string& key, int& out) const {
    if (const Json* v = Raw(key); v && !ReadNumber(v, out))
        Fail(fmt::format("field {} must be a number", key));
}

void FieldSet::Read(const std::string& key, int64_t& out) const {
    if (const Json* v = Raw(key); v && !ReadNumber(v, out))
        Fail(fmt::format("field {} must be a number", key));
}

void FieldSet::Read(const std::string& key, float& out) const {
    if (const Json* v = Raw(key); v && !ReadNumber(v, out))
        Fail(fmt::format("field {} must be a number", key));
}

void FieldSet::Read(const std::string& key, std::string& out) const {
    if (const Json* v = Raw(key)) {
        if (v->is_string())
            out = v->get<std::string>();
        else
            Fail(fmt::format("field {} must be text", key));
    }
}

void FieldSet::Read(const std::string& key, glm::vec2& out) const {
    if (const Json* v = Raw(key); v && !ReadFloats(v, &out.x, 2, 2))
        Fail(fmt::format("field {} must be [x, y]", key));
}

void FieldSet::Read(const std::string& key, glm::vec3& out) const {
    if (const Json* v = Raw(key); v && !ReadFloats(v, &out.x, 3, 3))
        Fail(fmt::format("field {} must be [x, y, z]", key));
}

void FieldSet::Read(const std::string& key, glm::vec4& out) const {
    if (const Json* v = Raw(key)) {
        // Read into a copy, because ReadFloats writes as it goes and can fail halfway through.
        glm::vec4 r = out;
        // A colour may leave out its alpha.
        if (!ReadFloats(v, &r.x, 3, 4)) {
            Fail(fmt::format("field {} must be [x, y, z, w]", key));
            return;
        }
        // Three entries leave r.w at the caller's old value, so [1, 0.5, 0] is completed to (1,
        // 0.5, 0, 1).
        if (v->size() == 3) r.w = 1.0f;
        out = r;
    }
}

void FieldSet::Read(const std::string& key, std::vector<std::string>& out) const {
    if (const Json* v = Raw(key)) {
        std::vector<std::string> r;
        if (v->is_array())
            for (const auto& e : *v) {
                // Stopping early leaves r shorter than the array, which the size check below turns
                // into an error: ["a", 3, "b"] gives 1 against 3. An empty array passes and
                // empties out.
                if (!e.is_string()) break;
                r.push_back(e.get<std::string>());
            }
        if (!v->is_array() || r.size() != v->size()) {
            Fail(fmt::format("field {} must be a list of texts", key));
            return;
        }
        out = std::move(r);
    }
}

void FieldSet::Read(const std::string& key, std::vector<float>& out) const {
    if (const Json* v = Raw(key)) {
        std::vector<float> r;
        if (v->is_array())
            for (const auto& e : *v) {
                if (!e.is_number()) break;
                r.push_back(e.get<float>());
            }
        if (!v->is_array() || r.size() != v->size()) {
            Fail(fmt::format("field {} must be a list of numbers", key));
            return;
        }
        out = std::move(r);
    }
}

void FieldSet::Read(const std::string& key, std::vector<int>& out) const {
    if (const Json* v = Raw(key)) {
        std::vector<int> r;
        if (v->is_array())
            for (const auto& e : *v) {
                // Stricter than the single int read: 2.0 parses as a floating-point value and is
                // refused here.
                if (!e.is_number_integer()) break;
                r.push_back(e.get<int>());
            }
        if (!v->is_array() || r.size() != v->size()) {
            Fail(fmt::format("field {} must be a list of whole numbers", key));
            return;
        }
        out = std::move(r);
    }
}

// Meant to run after the reads, since a key not yet read counts as unknown. Errors come first, so
// AddTo, which reports only the front entry, names them before unknown fields.
std::vector<std::string> FieldSet::Problems() const {
    std::vector<std::string> out = errors;
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (!used.count(it.key())) out.push_back("unknown field " + it.key());
    return out;
}

std::map<std::string, ComponentTypes::Entry>& ComponentTypes::Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

bool ComponentTypes::Has(const std::string& typeName) {
    return Entries().count(typeName) > 0;
}

Component* ComponentTypes::AddTo(SceneObject& object, const std::string& typeName,
                                 const Json& fields, std::string& error) {
    auto it = Entries().find(typeName);
    if (it == Entries().end()) {
        error = "unknown component type " + typeName;
        return nullptr;
    }
    std::unique_ptr<Component> c = it->second.create();
    FieldSet set(fields);
    // Without a reader no key gets marked, so any field given is reported as unknown.
    if (it->second.read) it->second.read(*c, set);
    auto problems = set.Problems();
    if (!problems.empty()) {
        error = typeName + ": " + problems.front();
        // The unique_ptr deletes the component here; object has not been touched yet.
        return nullptr;
    }
    // Fields are in place before Awake runs.
    return object.AttachComponent(std::move(c));
}

}  // namespace engine
