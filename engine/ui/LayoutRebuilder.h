#pragma once

namespace engine {

class Transform;

// Lays out a UI tree: children before parents, so a parent group sees its children's final
// sizes; on each node the size fitter runs before the group places the children.
class LayoutRebuilder {
public:
    static void Rebuild(Transform& root);
    // The same for one node's subtree, at once (after adding cells in code).
    static void ForceRebuildLayoutImmediate(Transform& root) { Rebuild(root); }
};

}  // namespace engine
