/*
 * Turns a JSON object tree into live scene objects in two passes: Check walks the whole tree and
 * rejects bad keys and value kinds, then Make creates the objects, recursing with the same path
 * scheme. Because of the first pass, Make reads most values without testing their types again. The
 * root is held inactive while its subtree is built, and Build sets its final active flag last,
 * which is what can wake the components. Both passes stop at the first problem and leave its text
 * in the caller's error string.
 */
#include "engine/scene/ObjectTreeBuilder.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

namespace engine {

namespace {

// Wants exactly three numbers. When a later element is bad, `out` already holds the earlier ones,
// so use it only if the result is true.
bool ReadVec3(const Json& v, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

class Builder {
public:
    Builder(const std::string& assetName, std::string& error)
        : assetName(assetName), error(error) {}

    bool Check(const Json& node, const std::string& path) {
        if (!node.is_object()) return Fail(path, "an object must be a JSON object");
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& k = it.key();
            if (k != "name" && k != "active" && k != "layer" && k != "tag" && k != "transform" &&
                k != "components" && k != "children")
                return Fail(path, "unknown key " + k);
        }
        if (node.contains("name") && !node["name"].is_string())
            return Fail(path, "name must be text");
        if (node.contains("active") && !node["active"].is_boolean())
            return Fail(path, "active must be true or false");
        if (node.contains("tag") && !node["tag"].is_string()) return Fail(path, "tag must be text");
        if (node.contains("layer")) {
            const Json& l = node["layer"];
            if (l.is_string()) {
                // The name is looked up in the layer table as it stands now, so project layer
                // names must be configured before a tree using them is checked.
                if (Layers::NameToLayer(l.get<std::string>()) < 0)
                    return Fail(path, "unknown layer " + l.get<std::string>());
            } else if (!l.is_number_integer() || l.get<int>() < 0 ||
                       l.get<int>() >= Layers::Count) {
                return Fail(path, "layer must be a layer name or 0..31");
            }
        }
        if (node.contains("transform")) {
            const Json& t = node["transform"];
            if (!t.is_object()) return Fail(path, "transform must be an object");
            glm::vec3 v;
            for (auto it = t.begin(); it != t.end(); ++it) {
                if (it.key() != "position" && it.key() != "rotation" && it.key() != "scale")
                    return Fail(path, "unknown transform key " + it.key());
                if (!ReadVec3(*it, v))
                    return Fail(path, "transform " + it.key() + " must be [x, y, z]");
            }
        }
        if (node.contains("components")) {
            const Json& cs = node["components"];
            if (!cs.is_array()) return Fail(path, "components must be a list");
            for (const Json& c : cs) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    return Fail(path, "a component needs a type name");
                for (auto it = c.begin(); it != c.end(); ++it)
                    if (it.key() != "type" && it.key() != "fields")
                        return Fail(path, "unknown component key " + it.key());
                if (c.contains("fields") && !c["fields"].is_object())
                    return Fail(path, "component fields must be an object");
            }
        }
        if (node.contains("children")) {
            const Json& ch = node["children"];
            if (!ch.is_array()) return Fail(path, "children must be a list");
            // A child's path is its parent's path plus its own name, such as "Panel/Button".
            // NameOf copes with a child that is not even an object, so the path can be made before
            // the child is checked.
            for (const Json& child : ch)
                if (!Check(child, path + "/" + NameOf(child))) return false;
        }
        return true;
    }

    // Creates the object for `node`, then its components, then its children. Returns null when a
    // component cannot be added at any depth; the objects made so far stay, and the caller removes
    // them through createdRoot.
    SceneObject* Make(const Json& node, Transform* parent, const std::string& path, bool isRoot) {
        SceneObject* o = SceneWorld::Get().CreateObject(NameOf(node), parent);
        // The root waits inactive until the whole tree is built.
        if (isRoot) {
            o->SetActive(false);
            createdRoot = o;
        }
        // Children take their own flag at once: under the inactive root they are not active in the
        // hierarchy, so their components do not wake yet.
        if (!isRoot) o->SetActive(node.value("active", true));
        if (node.contains("tag")) o->tag = node["tag"].get<std::string>();
        if (node.contains("layer")) {
            const Json& l = node["layer"];
            o->SetLayer(l.is_string() ? Layers::NameToLayer(l.get<std::string>()) : l.get<int>());
        }
        if (node.contains("transform")) {
            const Json& t = node["transform"];
            Transform& tf = o->transform();
            glm::vec3 v;
            if (t.contains("position") && ReadVec3(t["position"], v)) tf.localPosition = v;
            if (t.contains("rotation") && ReadVec3(t["rotation"], v)) tf.SetLocalEulerAngles(v);
            if (t.contains("scale") && ReadVec3(t["scale"], v)) tf.localScale = v;
        }
        if (node.contains("components")) {
            // Static, so that both arms of the choice below are lasting objects and `fields` can
            // refer to either without a copy.
            static const Json empty = Json::object();
            for (const Json& c : node["components"]) {
                std::string why;
                const Json& fields = c.contains("fields") ? c["fields"] : empty;
                // Component types and field contents are first tested here, not in Check, so a
                // tree that passed Check can still fail half-built.
                if (!ComponentTypes::AddTo(*o, c["type"].get<std::string>(), fields, why)) {
                    Fail(path, why);
                    return nullptr;
                }
            }
        }
        if (node.contains("children"))
            for (const Json& child : node["children"])
                if (!Make(child, &o->transform(), path + "/" + NameOf(child), false))
                    return nullptr;
        return o;
    }

    static std::string NameOf(const Json& node) {
        if (node.is_object() && node.contains("name") && node["name"].is_string())
            return node["name"].get<std::string>();
        return "GameObject";
    }

private:
    bool Fail(const std::string& path, const std::string& what) {
        error = assetName.empty() ? fmt::format("{}: {}", path, what)
                                  : fmt::format("{}: {}: {}", assetName, path, what);
        return false;
    }

    // Both members refer to the caller's strings, so a Builder must not outlive the call that made
    // it.
    const std::string& assetName;
    std::string& error;

public:
    // Set by Make as soon as the root exists, before any step that can fail, because Make itself
    // returns only null on failure.
    SceneObject* createdRoot = nullptr;
};

}  // namespace

bool ObjectTreeBuilder::Validate(const Json& tree, const std::string& assetName,
                                 std::string& error) {
    Builder b(assetName, error);
    return b.Check(tree, Builder::NameOf(tree));
}

SceneObject* ObjectTreeBuilder::Build(const Json& tree, Transform* parent,
                                      const std::string& assetName, std::string& error,
                                      int sceneId) {
    Builder b(assetName, error);
    const std::string rootPath = Builder::NameOf(tree);
    if (!b.Check(tree, rootPath)) return nullptr;
    SceneObject* root = b.Make(tree, parent, rootPath, true);
    if (!root) {
        // Destroying the root takes the whole partial tree with it. Its components never woke, so
        // they get no OnDisable or OnDestroy. During a component walk the removal is queued, and
        // the tree stays inactive until then.
        SceneWorld::Get().Destroy(b.createdRoot);
        return nullptr;
    }
    // CreateObject put a parentless root into the active scene. The move comes before activation
    // so that Awake already sees the final scene; under a parent, the parent's scene stands and
    // sceneId is ignored.
    if (!parent && sceneId > 0) SceneWorld::Get().MoveToScene(root, sceneId);
    root->SetActive(tree.value("active", true));
    return root;
}

SceneObject* ObjectTreeBuilder::Build(const Json& tree, Transform* parent,
                                      const std::string& assetName, std::string& error,
                                      const RootOverride& override) {
    Builder b(assetName, error);
    const std::string rootPath = Builder::NameOf(tree);
    // Lets a caller that makes many copies pay for the check once, through Validate.
    if (!override.checked && !b.Check(tree, rootPath)) return nullptr;
    SceneObject* root = b.Make(tree, parent, rootPath, true);
    if (!root) {
        SceneWorld::Get().Destroy(b.createdRoot);
        return nullptr;
    }
    // Renamed only now, so error paths use the tree's name, yet before SetActive, so Awake sees
    // the copy's own name.
    root->name = override.name;
    root->SetActive(override.active);
    return root;
}

}  // namespace engine
