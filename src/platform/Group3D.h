#pragma once
// A group of elements, drawn in the group's frame: moving or turning the group moves its children.

#include <vector>

#include "platform/Element3D.h"

class Group3D : public Element3D {
  public:
    Group3D();
    ~Group3D() override;

    // Appends the element (nil throws NilObjectException). An element that is this group, or a group
    // holding it, is not appended: the scene would hold itself.
    void Append(Ref<Element3D> element);
    // Item i from 0, in append order; nil when out of range.
    Ref<Element3D> Item(int index) const;
    int Count() const;
    // Removes the item at that index (nothing when out of range).
    void Remove(int index);
    // Removes that element when it is a child.
    void Remove(const Ref<Element3D>& element);

    void sync() override;

  private:
    bool holds(const Element3D& element) const;

    std::vector<Ref<Element3D>> items_;
};
