/*
 * Keeps its items in append order beside the scene-graph node's children, one node child per item
 * at the same position, so Remove can drop both by one index. holds searches nested groups so that
 * an append which would form a cycle is refused.
 */
#include "platform/Group3D.h"

#include <algorithm>

#include <osg/MatrixTransform>

Group3D::Group3D() = default;

Group3D::~Group3D() {
    // Detaches the children's nodes from this group's node before the group goes.
    node()->removeChildren(0, node()->getNumChildren());
}

bool Group3D::holds(const Element3D& element) const {
    return std::any_of(items_.begin(), items_.end(), [&](const Ref<Element3D>& item) {
        if (item.get() == &element) {
            return true;
        }
        const auto* group = dynamic_cast<const Group3D*>(item.get());
        return group != nullptr && group->holds(element);
    });
}

void Group3D::Append(Ref<Element3D> element) {
    // Dereferencing first makes a nil element throw before anything changes.
    Element3D& child = *element;
    if (&child == this) {
        return;
    }
    // With group A holding B, B.Append(A) finds B inside A and is refused.
    if (const auto* group = dynamic_cast<const Group3D*>(&child); group != nullptr && group->holds(*this)) {
        return;
    }
    items_.push_back(element);
    node()->addChild(child.node());
}

Ref<Element3D> Group3D::Item(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return items_[static_cast<size_t>(index)];
}

int Group3D::Count() const {
    return static_cast<int>(items_.size());
}

void Group3D::Remove(int index) {
    if (index < 0 || index >= Count()) {
        return;
    }
    // The same element may be in the group twice: remove the node at this very position.
    node()->removeChild(static_cast<unsigned>(index));
    items_.erase(items_.begin() + index);
}

void Group3D::Remove(const Ref<Element3D>& element) {
    const auto found = std::find(items_.begin(), items_.end(), element);
    if (found != items_.end()) {
        Remove(static_cast<int>(found - items_.begin()));
    }
}

void Group3D::sync() {
    Element3D::sync();
    for (const Ref<Element3D>& item : items_) {
        item.get()->sync();
    }
}
