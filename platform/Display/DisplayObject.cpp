/*
 * Holds what everything on the stage shares: placement, bounds, hit testing, colours, filters and
 * a stored look. Most number setters go through `Place`, which rebuilds the transform and reports
 * the change. The look is stored in two steps, the raw content and the content with tint and
 * filters. A change clears the steps it affects and makes the parent drop its content too, and so
 * on upwards until a hidden object or the root. `Look` rebuilds what is missing when it is next
 * asked for.
 */
#include "platform/Display/DisplayObject.h"

#include "platform/Core/Frames.h"
#include "platform/Display/Stage.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

/// How much larger something looks at a depth, to an eye at this distance from the stage.
double Perspective(double depth)
{
    constexpr double EYE_DISTANCE = 920;
    // Depth 0 gives 1, 460 gives 2 and -920 gives 0.5. From 874 on the divisor stays at 46, so the
    // result never exceeds 20 and never divides by zero or turns negative.
    return EYE_DISTANCE / std::max(EYE_DISTANCE - depth, EYE_DISTANCE / 20);
}

/// The transform without its alpha, which needs no repainting.
ColorMatrix Tint(const ColorTransform& c)
{
    return {
        {c.red, 0, 0, 0, c.redOffset, 0, c.green, 0, 0, c.greenOffset, 0, 0, c.blue, 0, c.blueOffset, 0, 0, 0, 1, 0}};
}

} // namespace

DisplayObject::~DisplayObject()
{
    // A parent keeps its children alive, unless one's constructor fails after adding it.
    if (_parent)
        _parent->Unlink(*this);
}

void DisplayObject::RemoveFromParent()
{
    if (_parent)
        _parent->RemoveChild(*this);
}

bool DisplayObject::IsOnStage() const
{
    return Stage::Current().Contains(*this);
}

bool DisplayObject::Contains(const DisplayObject& other) const
{
    const DisplayObject* object = &other;
    while (object && object != this)
        object = object->_parent;
    return object;
}

void DisplayObject::SetPosition(double x, double y)
{
    SetX(x);
    SetY(y);
}

void DisplayObject::SetScale(double scale)
{
    SetScaleX(scale);
    SetScaleY(scale);
}

Point DisplayObject::ToStage(Point own) const
{
    return StageTransform().Apply(own);
}

Point DisplayObject::FromStage(Point onStage) const
{
    const auto inverse = StageTransform().Inverse();
    // An object scaled to zero has no inverse; the origin stands in for the answer.
    return inverse ? inverse->Apply(onStage) : Point{};
}

Rect DisplayObject::BoundsIn(const DisplayObject& space) const
{
    Matrix matrix;
    const DisplayObject* object = this;
    // The walk stops before the transform of `space` is applied, so the result is in that object's
    // own units. If `space` is no ancestor, the walk ends above the root, and the way back down
    // goes through the inverse of the stage transform.
    for (; object && object != &space; object = object->_parent)
        matrix = matrix.Then(object->_transform);
    if (object)
        return BoundsUnder(matrix);
    const auto intoSpace = space.StageTransform().Inverse();
    return intoSpace ? BoundsUnder(matrix.Then(*intoSpace)) : Rect{};
}

void DisplayObject::SetWidth(double width)
{
    const Matrix turn = Matrix::Turn(_rotation);
    FitAlong(width, turn.a, turn.c);
}

void DisplayObject::SetHeight(double height)
{
    const Matrix turn = Matrix::Turn(_rotation);
    FitAlong(height, turn.b, turn.d);
}

void DisplayObject::SetSize(double width, double height)
{
    SetWidth(width);
    SetHeight(height);
}

void DisplayObject::SetVisible(bool isVisible)
{
    // The parent is told directly, because `PlacementChanged` stays silent for a hidden object and
    // hiding would go unnoticed.
    if (std::exchange(_isVisible, isVisible) != isVisible && _parent)
        _parent->ContentChanged();
}

void DisplayObject::SetColors(const ColorTransform& colors)
{
    // `SetAlpha` refuses a number that is not finite, but the exchange below writes the raw alpha
    // over it. The accepted one is therefore kept and put back at the end. A change of alpha alone
    // leaves the look as it is.
    SetAlpha(colors.alpha);
    const double alpha = Alpha();
    if (Tint(std::exchange(_colors, colors)) != Tint(colors))
        LookChanged();
    _colors.alpha = alpha;
}

void DisplayObject::SetFilters(std::vector<Filter> filters)
{
    if (filters == _filters)
        return;
    _filters = std::move(filters);
    LookChanged();
}

void DisplayObject::SetCached(bool isCached)
{
    if (std::exchange(_isCached, isCached) != isCached)
        LookChanged();
}

void DisplayObject::SetSnapping(Snapping snapping)
{
    if (std::exchange(_snapping, snapping) != snapping)
        PlacementChanged();
}

void DisplayObject::SetHandCursor(bool showsHand)
{
    SetCursor(showsHand ? std::optional(Cursor::Hand) : std::nullopt);
}

Hit DisplayObject::HitTest(Point inParent)
{
    // Hidden objects and those squeezed to zero size cannot be hit.
    const auto inverse = _isVisible ? _transform.Inverse() : std::nullopt;
    return inverse ? HitContent(inverse->Apply(inParent)) : Hit{};
}

const DrawingPtr& DisplayObject::Look() const
{
    if (_look)
        return _look;
    // The content outlives a change of tint, filters or caching, so `DrawContent` runs again only
    // after `ContentChanged`.
    if (!_content)
        _content = DrawContent();

    std::vector<Filter> filters = _filters;
    if (Tint(_colors) != ColorMatrix())
        filters.insert(filters.begin(), Tint(_colors));
    // A cached object is wrapped even with an empty filter list; otherwise the look is simply the
    // content.
    _look = _isCached || !filters.empty() ? Drawing::MakeFiltered(_content, std::move(filters)) : _content;
    return _look;
}

Hit DisplayObject::HitContent(Point own)
{
    return {_takesPointer && OwnBounds().Contains(own) ? this : nullptr};
}

void DisplayObject::AnnounceStage()
{
    const bool isOnStage = IsOnStage();
    // The record is updated before listeners run, so one that adds or removes the object again is
    // compared with the present state.
    if (std::exchange(_wasOnStage, isOnStage) != isOnStage)
        Dispatch(isOnStage ? Events::ADDED_TO_STAGE : Events::REMOVED_FROM_STAGE);
}

void DisplayObject::ContentChanged()
{
    _content = nullptr;
    LookChanged();
}

EventDispatcher* DisplayObject::EventParent() const
{
    return _parent;
}

void DisplayObject::ListenerAdded(std::string_view type)
{
    // The object joins the frame source once somebody wants its frames. `RelayFrame` leaves it
    // again after the first frame that finds no listener.
    if (type == Events::FRAME)
        Frames::Current().AddListener(Frames::ADVANCED, {this, &DisplayObject::RelayFrame});
}

void DisplayObject::Place(double& field, double value)
{
    if (!std::isfinite(value) || field == value)
        return;
    field = value;
    const double nearness = Perspective(_depth);
    // Scaling comes before turning, so it acts along the object's own axes. The position is
    // written afterwards and is not enlarged by depth.
    _transform = Matrix::Scale(_scaleX * nearness, _scaleY * nearness).Then(Matrix::Turn(_rotation));
    _transform.tx = _x;
    _transform.ty = _y;
    PlacementChanged();
}

void DisplayObject::LookChanged()
{
    _look = nullptr;
    PlacementChanged();
}

void DisplayObject::PlacementChanged()
{
    // A hidden object is not part of the parent's picture; `SetVisible` reports it when it shows
    // again.
    if (_parent && _isVisible)
        _parent->ContentChanged();
}

/// Sets the scale of whichever own axis lies more along the measured one. The weights say how much each does.
void DisplayObject::FitAlong(double size, double weightX, double weightY)
{
    const Rect own = OwnBounds();
    const double alongX = std::abs(weightX) * own.width * Perspective(_depth);
    const double alongY = std::abs(weightY) * own.height * Perspective(_depth);
    // Minus infinity would otherwise end up as a scale of 0, which `Place` accepts.
    if (!std::isfinite(size))
        return;
    // The other axis keeps its scale and its share is subtracted first. Unturned, at depth 0, an
    // own width of 50 set to 100 gives a scale of 2; turned by 90 degrees, the width sets
    // `_scaleY` instead. A size below the other axis's share gives 0. An object without extent
    // divides by zero, and `Place` ignores the result.
    if (std::abs(weightX) >= std::abs(weightY))
        SetScaleX(std::copysign(std::max(size - alongY * std::abs(_scaleY), 0.0) / alongX, _scaleX));
    else
        SetScaleY(std::copysign(std::max(size - alongX * std::abs(_scaleX), 0.0) / alongY, _scaleY));
}

Matrix DisplayObject::StageTransform() const
{
    return _parent ? _transform.Then(_parent->StageTransform()) : _transform;
}

void DisplayObject::RelayFrame()
{
    Dispatch(Events::FRAME);
    if (!HasListener(Events::FRAME))
        Frames::Current().RemoveListener(Frames::ADVANCED, {this, &DisplayObject::RelayFrame});
}

} // namespace Platform
