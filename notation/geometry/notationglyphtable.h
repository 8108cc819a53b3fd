#ifndef NOTATION_GEOMETRY_NOTATIONGLYPHTABLE_H
#define NOTATION_GEOMETRY_NOTATIONGLYPHTABLE_H

#include "notation/geometry/notationrect.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>

#include <memory>
#include <vector>

// One glyph of the table: the music font character and its rectangle as
// measured at the row's pixel size (before the offset).
struct TNotationGlyphRecord
{
    TNotationRect rect;
    TNotationPoint offset;
    int pixelSize = 0;
    ushort codePoint = 0;
    QFont font;
};

// The music font registered from a font file and every glyph number's
// record measured from it. Building fails, with a message and no record,
// when the file does not register or lacks a character of the table:
// nothing is ever measured from a substitute font.
class TNotationGlyphTable
{
    Q_DECLARE_TR_FUNCTIONS(TNotationGlyphTable)

public:
    static constexpr int glyphCount = 62;
    // One row of the table (defined with the table).
    struct Row;

    // Empty on success, else the error text.
    QString build(const QString &fontFile);

    QString family() const { return m_family; }
    // Nothing for a number without a row.
    const TNotationGlyphRecord *glyph(int number) const;
    // The record's rectangle moved by its offset; empty without a row.
    TNotationRect glyphRect(int number) const;

private:
    QString checkCharacters(const QFont &normal, const QFont &bold) const;
    void measureRow(const Row &row, QFont &font);

    QString m_family;
    std::vector<std::unique_ptr<TNotationGlyphRecord>> m_glyphs;
};

#endif // NOTATION_GEOMETRY_NOTATIONGLYPHTABLE_H
