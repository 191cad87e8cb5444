#pragma once

#include "platform/Display/DisplayObject.h"

namespace Platform {

class TextField;

/// A display object that owns others. Later children lie on top.
/// Notices go out once the tree has changed; a move within the stage sends no stage notices.
class Sprite : public DisplayObject
{
public:
    ~Sprite() override;

    /// Puts a child on top, taking it from wherever it was.
    void AddChild(DisplayObject& child) { AddChildAt(child, _children.size()); }
    void AddChildAt(DisplayObject& child, std::size_t index);

    template <class T>
    Ref<T> AddChild(Ref<T> child)
    {
        AddChild(*child);
        return child;
    }

    /// Does nothing for an object that is not a child.
    void RemoveChild(DisplayObject& child);
    void RemoveChildren();

    std::size_t ChildCount() const { return _children.size(); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<DisplayObject>> Children() const { return _children; }
    /// The lowest child of that name, or null.
    DisplayObject* FindChild(std::string_view name) const;

    // These raise an error when there is no such child.

    DisplayObject& ChildAt(std::size_t index) const;
    TextField& Field(std::string_view name) const;

    template <class T = Sprite>
    T& Child(std::string_view name) const
    {
        return Cast<T>(NamedChild(name));
    }

    /// When true the sprite answers the pointer for everything inside it.
    bool IsOnePiece() const { return _isOnePiece; }
    void SetOnePiece(bool isOnePiece) { _isOnePiece = isOnePiece; }

    /// Lets the pointer through the sprite and everything inside it.
    void IgnorePointer();

protected:
    Rect BoundsUnder(const Matrix& matrix) const override;
    DrawingPtr DrawContent() const override;
    Hit HitContent(Point own) override;
    void AnnounceStage() override;

private:
    friend class DisplayObject;

    DisplayObject& NamedChild(std::string_view name) const;
    void Unlink(DisplayObject& child);

    std::vector<Ref<DisplayObject>> _children;
    bool _isOnePiece = false;
};

} // namespace Platform
