#ifndef NOTATION_MODEL_NOTATIONSYSTEM_H
#define NOTATION_MODEL_NOTATIONSYSTEM_H

#include "notation/model/notationlines.h"
#include "notation/model/notationstafflist.h"
#include "notation/model/notationsymbollist.h"

#include <memory>

class TNotationBar;
class TNotationBraces;
struct TNotationScoreHover;

// One line of bars across the page: the bars of the line (not owned), one
// staff per part, the braces and the line joining the staves. Rebuilt by
// every layout of the score (TNotationSystemLayout); a bar leaves its
// system when either goes.
class TNotationSystem : public TNotationSymbolRefList
{
public:
    // Room a brace takes left of the staves.
    static constexpr int braceWidth = 20;
    // Gap between a part name's right edge and the name area's end.
    static constexpr int nameGap = 6;

    TNotationSystem();
    TNotationSystem(const TNotationSystem &) = delete;
    TNotationSystem &operator=(const TNotationSystem &) = delete;
    ~TNotationSystem() override;

    // Systems are drawn by TNotationSystemPainter, for the part in view.
    void draw(TCanvas *canvas, int x, int y) override;

    // Bars: each records the system it lies in.
    int appendBar(TNotationBar *bar);
    void insertBar(int i, TNotationBar *bar);
    void removeBar(TNotationBar *bar);
    int barCount() const { return count(); }
    TNotationBar *bar(int i) const;
    TNotationBar *lastBar() const;
    void clearBars();

    int staffCount() const { return staves->count(); }
    TNotationStaff *staff(int i) const { return staves->staff(i); }
    // A brace joins staff i and the staff below it.
    bool isBracedToNext(int i) const;

    // Finds the bar under the point, records it with its index in the
    // score's bars and passes the point on to it.
    void hitTest(int x, int y, TNotationScoreHover &hover, const TNotationSymbolList &bars);
    int systemTop() const;
    int systemBottom() const;

    std::unique_ptr<TNotationBraces> braces;
    TNotationVLine systemLine;
    std::unique_ptr<TNotationStaffList> staves;
    bool drawBraces = false;
    bool drawPartNames = false;
    bool drawSystemLine = false;
    int indent = 0;
};

#endif // NOTATION_MODEL_NOTATIONSYSTEM_H
