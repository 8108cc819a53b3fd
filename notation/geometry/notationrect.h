#ifndef NOTATION_GEOMETRY_NOTATIONRECT_H
#define NOTATION_GEOMETRY_NOTATIONRECT_H

#include <QtGlobal>

// A position in notation pixels at zoom 100, y downwards.
struct TNotationPoint
{
    int x = 0;
    int y = 0;

    void moveBy(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    bool operator==(const TNotationPoint &other) const { return x == other.x && y == other.y; }
};

// A rectangle in notation pixels; right and bottom are exclusive. A
// rectangle that is not valid counts as empty.
struct TNotationRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static TNotationRect fromSize(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

    bool isValid() const { return left < right && top < bottom; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }

    void translate(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    TNotationRect translated(int dx, int dy) const
    {
        TNotationRect moved = *this;
        moved.translate(dx, dy);
        return moved;
    }
    TNotationRect translated(const TNotationPoint &by) const { return translated(by.x, by.y); }

    // Component by component, whatever the validity of either.
    void unite(const TNotationRect &other)
    {
        left = qMin(left, other.left);
        top = qMin(top, other.top);
        right = qMax(right, other.right);
        bottom = qMax(bottom, other.bottom);
    }
    // Grows a bounding box by a part: replaces it while it is not valid.
    void grow(const TNotationRect &part)
    {
        if (isValid())
            unite(part);
        else
            *this = part;
    }

    static bool intersection(const TNotationRect &a, const TNotationRect &b,
                             TNotationRect &result)
    {
        result = {qMax(a.left, b.left), qMax(a.top, b.top), qMin(a.right, b.right),
                  qMin(a.bottom, b.bottom)};
        return result.isValid();
    }
    static bool intersects(const TNotationRect &a, const TNotationRect &b)
    {
        TNotationRect common;
        return intersection(a, b, common);
    }

    bool operator==(const TNotationRect &other) const
    {
        return left == other.left && top == other.top && right == other.right
            && bottom == other.bottom;
    }
    bool operator!=(const TNotationRect &other) const { return !(*this == other); }
};

#endif // NOTATION_GEOMETRY_NOTATIONRECT_H
