/*
 * Keeps the owning list of children and each child's raw parent pointer in step while objects are
 * added, moved and removed. Both ways out of the list go through `Unlink`, and events are sent
 * only after list and pointer agree again, so a listener sees the finished tree. Bounds, drawing
 * and hit tests are answered by asking the children, from the bottom up for the first two and from
 * the top down for hits.
 */
#include "platform/Display/Sprite.h"

#include "platform/Text/TextField.h"

#include <algorithm>

namespace Platform {

Sprite::~Sprite()
{
    // A child can outlive the sprite if something else holds a reference, and its plain parent
    // pointer would then dangle.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Sprite::AddChildAt(DisplayObject& child, std::size_t index)
{
    // This would close a ring of owners, and walks up or down the tree would not end.
    if (child.Contains(*this))
        throw Error("A " + child.ClassName() + " cannot be put inside itself.");

    // `Unlink` erases the old parent's reference, which may be the last one.
    const Ref<DisplayObject> held(&child);
    const Sprite* const oldParent = child._parent;
    if (child._parent)
        child._parent->Unlink(child);
    // The index is capped only after unlinking, when a move within this sprite has already
    // shortened the list. With A, B, C, moving A to 2 leaves B, C and then gives B, C, A.
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())), held);
    child._parent = this;
    ContentChanged();

    // A change of order under the same parent is not a removal.
    if (oldParent && oldParent != this)
        child.Dispatch(Events::REMOVED);
    if (child._wasOnStage || IsOnStage())
        child.AnnounceStage();
}

void Sprite::RemoveChild(DisplayObject& child)
{
    if (child._parent != this)
        return;
    const Ref<DisplayObject> held(&child); // Its own listeners hear of it only while it has an owner.
    Unlink(child);
    child.Dispatch(Events::REMOVED);
    if (child._wasOnStage)
        child.AnnounceStage();
}

void Sprite::RemoveChildren()
{
    // A listener may take out a later child during the walk; `RemoveChild` then finds another
    // parent and returns.
    for (const auto& child : Children())
        RemoveChild(*child);
}

DisplayObject* Sprite::FindChild(std::string_view name) const
{
    const auto found = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c->Name() == name; });
    return found == _children.end() ? nullptr : found->Get();
}

DisplayObject& Sprite::ChildAt(std::size_t index) const
{
    if (index >= _children.size())
        throw Error(ClassName() + " has no child at " + std::to_string(index) + ".");
    return *_children[index];
}

TextField& Sprite::Field(std::string_view name) const
{
    return Child<TextField>(name);
}

void Sprite::IgnorePointer()
{
    SetTakesPointer(false);
    SetOnePiece(true);
}

Rect Sprite::BoundsUnder(const Matrix& matrix) const
{
    Rect bounds;
    for (const auto& child : _children)
        bounds = bounds.Union(child->BoundsUnder(child->_transform.Then(matrix)));
    return bounds;
}

DrawingPtr Sprite::DrawContent() const
{
    std::vector<Placed> parts;
    parts.reserve(_children.size());
    for (const auto& child : _children) {
        if (child->_isVisible && child->Alpha() > 0)
            parts.push_back({child->Look(), child->_transform, std::min(child->Alpha(), 1.0), child->_snapping});
    }
    return Drawing::MakeGroup(std::move(parts));
}

Hit Sprite::HitContent(Point own)
{
    // The last child is on top, so it is asked first. A one-piece sprite puts itself in place of
    // the target; if it does not take the pointer either, the search goes on and ends with no hit,
    // which is what `IgnorePointer` relies on.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const Hit hit = (*child)->HitTest(own);
        if (hit.target && !_isOnePiece)
            return hit;
        if (hit.drawn && TakesPointer())
            return {hit.drawn, this};
    }
    return {};
}

void Sprite::AnnounceStage()
{
    DisplayObject::AnnounceStage();
    for (const auto& child : Children())
        child->AnnounceStage();
}

DisplayObject& Sprite::NamedChild(std::string_view name) const
{
    if (DisplayObject* child = FindChild(name))
        return *child;
    throw Error(ClassName() + " has no child named \"" + std::string(name) + "\".");
}

void Sprite::Unlink(DisplayObject& child)
{
    child._parent = nullptr;
    // The child must be in this list, since erasing at the end iterator is undefined.
    _children.erase(std::find(_children.begin(), _children.end(), &child));
    ContentChanged();
}

} // namespace Platform
