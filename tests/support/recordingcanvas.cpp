/*
 * Turns the drawing calls made on a canvas into a list that a test can read back. The overrides
 * below draw nothing: each passes record its own name and what it keeps of its arguments, and
 * record appends one Call to the public list. The list therefore holds the calls in the order they
 * were made, state changes such as save and setFont among them, and callsOf picks out those of one
 * name.
 */
#include "recordingcanvas.h"

#include "notation/geometry/notationrecords.h"

// Returns copies in drawing order, and an empty list for an operation that was not called. The
// name must match exactly, including case, so a misspelt one looks the same as no call.
QList<TRecordingCanvas::Call> TRecordingCanvas::callsOf(const QString &operation) const
{
    QList<Call> found;
    for (const Call &call : calls) {
        if (call.operation == operation)
            found.append(call);
    }
    return found;
}

// What an operation leaves out stays at its default: an invalid colour, an empty text and a false
// flag.
void TRecordingCanvas::record(const QString &operation, const QVector<int> &ints,
                              const QColor &colour, const QString &text, bool flag)
{
    // The braces fill Call by position, so this order must follow the order of its fields.
    calls.append({operation, ints, colour, text, flag});
}

void TRecordingCanvas::drawGlyph(int x, int y, int glyph, const QColor &colour)
{
    record(QStringLiteral("drawGlyph"), {x, y, glyph}, colour);
}

// Only the position is kept. The document belongs to the caller and may be gone by the time a test
// reads the list.
void TRecordingCanvas::drawDocument(int x, int y, QTextDocument *)
{
    record(QStringLiteral("drawDocument"), {x, y});
}

// The colour recorded is the pen's; the brush is dropped, so a test cannot tell a filled rectangle
// from an outline here.
void TRecordingCanvas::drawRect(int x, int y, int w, int h, int penWidth, const QColor &pen,
                                const QColor &)
{
    record(QStringLiteral("drawRect"), {x, y, w, h, penWidth}, pen);
}

void TRecordingCanvas::drawLine(int x1, int y1, int x2, int y2, int width, const QColor &colour)
{
    record(QStringLiteral("drawLine"), {x1, y1, x2, y2, width}, colour);
}

void TRecordingCanvas::drawPoint(int x, int y) { record(QStringLiteral("drawPoint"), {x, y}); }

// As with drawRect, the brush is not kept.
void TRecordingCanvas::drawBox(int x, int y, int w, int h, int penWidth, const QColor &pen,
                               const QColor &)
{
    record(QStringLiteral("drawBox"), {x, y, w, h, penWidth}, pen);
}

void TRecordingCanvas::drawTriangle(int x, int y, int height, int halfWidth, const QColor &colour)
{
    record(QStringLiteral("drawTriangle"), {x, y, height, halfWidth}, colour);
}

void TRecordingCanvas::drawText(int x, int y, const QString &text)
{
    record(QStringLiteral("drawText"), {x, y}, {}, text);
}

void TRecordingCanvas::drawTextInRect(int x, int y, int w, int h, int flags, const QString &text)
{
    record(QStringLiteral("drawTextInRect"), {x, y, w, h, flags}, {}, text);
}

// The canvas position and the item's own position are recorded side by side and not added up, so a
// test can check either.
void TRecordingCanvas::drawLabel(int x, int y, const TNotationText &item, const QColor &colour)
{
    record(QStringLiteral("drawLabel"),
           {x, y, item.x, item.y, item.textDx, item.textDy, item.textStyle}, colour, item.text);
}

// The flag holds whether the slur lies above; the four ints are its end points.
void TRecordingCanvas::drawSlur(int x1, int y1, int x2, int y2, bool above, const QColor &colour)
{
    record(QStringLiteral("drawSlur"), {x1, y1, x2, y2}, colour, {}, above);
}

void TRecordingCanvas::fillRect(int x, int y, int w, int h, const QColor &colour)
{
    record(QStringLiteral("fillRect"), {x, y, w, h}, colour);
}

void TRecordingCanvas::save() { record(QStringLiteral("save"), {}); }

void TRecordingCanvas::restore() { record(QStringLiteral("restore"), {}); }

// Here the flag is the switch itself, so on and off are told apart by it and not by the name.
void TRecordingCanvas::setAntialiasing(bool on)
{
    record(QStringLiteral("setAntialiasing"), {}, {}, {}, on);
}

// The family name travels in the text field.
void TRecordingCanvas::setFont(const QFont &font)
{
    record(QStringLiteral("setFont"), {font.pixelSize()}, {}, font.family());
}

void TRecordingCanvas::setPenColour(const QColor &colour)
{
    record(QStringLiteral("setPenColour"), {}, colour);
}

// Factors are kept as whole hundredths because ints holds no fractions: 1.5 becomes 150. The cast
// cuts off what is left, so 0.333 becomes 33.
void TRecordingCanvas::scale(double sx, double sy)
{
    record(QStringLiteral("scale"), {int(sx * 100), int(sy * 100)});
}

// Fractions are cut towards zero: 2.7 is recorded as 2 and -2.7 as -2.
void TRecordingCanvas::translate(double dx, double dy)
{
    record(QStringLiteral("translate"), {int(dx), int(dy)});
}
