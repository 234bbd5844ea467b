#pragma once

#include <string>

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace game {

// A template cut from a part of another template: a window's hidden list cell, heart or marker
// becomes poolable by the scene-object pool, which pools templates only.
class ChildTemplate {
public:
    // The template of the object at `childPath` (child names joined by "/") inside the template
    // `copy` was spawned from. Made once per template and path and kept for the run; null when
    // `copy` is not a pooled copy or the path is not in its template.
    static engine::Template* Of(const engine::SceneObject* copy, const std::string& childPath);
    // The same for an object inside a copy: the nearest pooled copy above it is the whole.
    static engine::Template* Of(const engine::SceneObject* part);
};

}  // namespace game
