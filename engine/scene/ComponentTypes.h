#pragma once

#include "engine/json/JsonUtil.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// The fields of one component in a template or scene file. A reader takes the keys it knows;
// whatever is left over is an error naming the key, so typos never pass silently.
class FieldSet {
public:
    explicit FieldSet(const Json& fields) : fields(fields) {}

    bool Has(const std::string& key) const { return fields.is_object() && fields.contains(key); }
    const Json* Raw(const std::string& key) const;  // marks the key as read

    // Leaves `out` as it is when the key is absent; a value of the wrong type is an error.
    void Read(const std::string& key, bool& out) const;
    void Read(const std::string& key, int& out) const;
    void Read(const std::string& key, int64_t& out) const;
    void Read(const std::string& key, float& out) const;
    void Read(const std::string& key, std::string& out) const;
    void Read(const std::string& key, glm::vec2& out) const;  // [x, y]
    void Read(const std::string& key, glm::vec3& out) const;  // [x, y, z]
    void Read(const std::string& key,
              glm::vec4& out) const;  // [x, y, z, w] or a colour [r, g, b, a]
    void Read(const std::string& key, std::vector<std::string>& out) const;
    void Read(const std::string& key, std::vector<float>& out) const;
    void Read(const std::string& key, std::vector<int>& out) const;
    template <typename E>
    requires std::is_enum_v<E>
    void Read(const std::string& key, E& out) const {
        int v = static_cast<int>(out);
        Read(key, v);
        out = static_cast<E>(v);
    }

    void Fail(const std::string& message) const { errors.push_back(message); }
    // Unknown keys and type errors, in the order found.
    std::vector<std::string> Problems() const;

private:
    const Json& fields;
    mutable std::set<std::string> used;
    mutable std::vector<std::string> errors;
};

// Component types that template and scene files may name, by type name ("Image", "Button").
class ComponentTypes {
public:
    template <typename T>
    static void Register(const std::string& typeName,
                         std::function<void(T&, const FieldSet&)> read = {}) {
        Entry e;
        e.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        if (read) e.read = [read](Component& c, const FieldSet& f) { read(static_cast<T&>(c), f); };
        Entries()[typeName] = std::move(e);
    }

    static bool Has(const std::string& typeName);

    // Adds the named component and fills its fields. On failure nothing is added and `error`
    // says why ("unknown component type X", "unknown field y").
    static Component* AddTo(SceneObject& object, const std::string& typeName, const Json& fields,
                            std::string& error);

private:
    struct Entry {
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component&, const FieldSet&)> read;
    };
    static std::map<std::string, Entry>& Entries();
};

}  // namespace engine
