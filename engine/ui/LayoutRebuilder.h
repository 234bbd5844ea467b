#pragma once

#include <vector>

namespace engine {

class Transform;

// Lays out a UI tree: children before parents, so a parent group sees its children's final
// sizes; on each node the size fitter runs before the group places the children.
class LayoutRebuilder {
public:
    static void Rebuild(Transform& root);
    // The same for one node's subtree, at once (after adding cells in code).
    static void ForceRebuildLayoutImmediate(Transform& root) { Rebuild(root); }
    // The active nodes of the tree that carry a size fitter or a layout group, children
    // before parents: the only nodes a rebuild has work for.
    static void CollectLayoutNodes(Transform& root, std::vector<Transform*>& out);
    // Rebuild for nodes collected that way.
    static void RebuildNodes(const std::vector<Transform*>& nodes);

private:
    static void RebuildNode(Transform& node);
    static void RebuildActive(Transform& node);
};

}  // namespace engine
