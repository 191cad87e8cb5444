#pragma once

#include "platform/Core/EventDispatcher.h"
#include "platform/Host/Window.h"
#include "platform/Render/Drawing.h"

namespace Platform {

class DisplayObject;
class Sprite;

/// Each channel is multiplied, then offset; channels run from 0 to 255.
struct ColorTransform
{
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    bool operator==(const ColorTransform&) const = default;
};

/// What lies under a point.
struct Hit
{
    DisplayObject* drawn = nullptr;  ///< The picture, shape or text itself.
    DisplayObject* target = nullptr; ///< Who gets the pointer's events for it.
};

/// Anything that can stand on the stage. Places and sizes are in the parent's units.
/// A setter ignores a number that is not finite, so that a bad quotient cannot make an object vanish.
class DisplayObject : public EventDispatcher
{
public:
    ~DisplayObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Sprite* Parent() const { return _parent; }
    /// Does nothing when there is no parent.
    void RemoveFromParent();
    bool IsOnStage() const;
    /// Whether `other` is this object or lies somewhere inside it.
    bool Contains(const DisplayObject& other) const;

    double X() const { return _x; }
    double Y() const { return _y; }
    Point Position() const { return {_x, _y}; }
    void SetX(double x) { Place(_x, x); }
    void SetY(double y) { Place(_y, y); }
    void SetPosition(double x, double y);

    /// A negative scale mirrors.
    double ScaleX() const { return _scaleX; }
    double ScaleY() const { return _scaleY; }
    void SetScaleX(double scale) { Place(_scaleX, scale); }
    void SetScaleY(double scale) { Place(_scaleY, scale); }
    void SetScale(double scale);

    /// In degrees, clockwise.
    double Rotation() const { return _rotation; }
    void SetRotation(double degrees) { Place(_rotation, degrees); }

    /// How far the object is lifted towards the viewer, which makes it look larger.
    double Depth() const { return _depth; }
    void SetDepth(double depth) { Place(_depth, depth); }

    /// From the object's own coordinates to its parent's.
    const Matrix& Transform() const { return _transform; }
    Point ToStage(Point own) const;
    Point FromStage(Point onStage) const;

    /// Bounds take in hidden children, but no filters.
    Rect Bounds() const { return BoundsUnder(_transform); }
    Rect OwnBounds() const { return BoundsUnder({}); }
    Rect BoundsIn(const DisplayObject& space) const;

    /// Read from the bounds and set through the scale; a mirrored object stays mirrored.
    double Width() const { return Bounds().width; }
    double Height() const { return Bounds().height; }
    virtual void SetWidth(double width);
    virtual void SetHeight(double height);
    void SetSize(double width, double height);

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible);

    double Alpha() const { return _colors.alpha; }
    void SetAlpha(double alpha) { Place(_colors.alpha, alpha); }
    const ColorTransform& Colors() const { return _colors; }
    void SetColors(const ColorTransform& colors);

    /// Applied in order, after the colour transform.
    const std::vector<Filter>& Filters() const { return _filters; }
    void SetFilters(std::vector<Filter> filters);

    /// Keeps the whole object as one picture: good for many parts that move or fade together and seldom change.
    void SetCached(bool isCached);

    void SetSnapping(Snapping snapping);

    /// When false, the pointer reaches what is behind the object. Child sprites and texts decide for themselves.
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takesPointer) { _takesPointer = takesPointer; }

    /// Shown over this object and whatever is inside it; none leaves the choice to the parent.
    std::optional<Cursor> GetCursor() const { return _cursor; }
    void SetCursor(std::optional<Cursor> cursor) { _cursor = cursor; }
    void SetHandCursor(bool showsHand);

    void OnClick(Listener listener) { AddListener(Events::CLICK, std::move(listener)); }

    /// Objects are hit within their bounds, whatever their alpha.
    Hit HitTest(Point inParent);

    /// The object as it looks now, in its own coordinates, filtered but not faded.
    const DrawingPtr& Look() const;

protected:
    /// The box around the content, once that has gone through `matrix`.
    virtual Rect BoundsUnder(const Matrix& matrix) const = 0;
    virtual DrawingPtr DrawContent() const = 0;
    virtual Hit HitContent(Point own);
    virtual void AnnounceStage();

    /// To be called whenever `DrawContent` would give something new.
    void ContentChanged();

    EventDispatcher* EventParent() const override;
    void ListenerAdded(std::string_view type) override;

private:
    friend class Sprite;

    void Place(double& field, double value);
    void LookChanged();
    void PlacementChanged();
    void FitAlong(double size, double weightX, double weightY);
    Matrix StageTransform() const;
    void RelayFrame();

    std::string _name;
    Sprite* _parent = nullptr;

    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _depth = 0;
    Matrix _transform;

    ColorTransform _colors;
    std::vector<Filter> _filters;
    Snapping _snapping = Snapping::Automatic;
    std::optional<Cursor> _cursor;
    bool _isVisible = true;
    bool _isCached = false;
    bool _takesPointer = true;
    bool _wasOnStage = false; ///< What the last stage notice said.

    mutable DrawingPtr _content;
    mutable DrawingPtr _look;
};

} // namespace Platform
