#ifndef NOTATION_MODEL_NOTATIONBAR_H
#define NOTATION_MODEL_NOTATIONBAR_H

#include "notation/model/notationbarchord.h"
#include "notation/model/notationbardivisionlist.h"
#include "notation/model/notationbarline.h"
#include "theory/timesig.h"

#include <QCoreApplication>
#include <QList>

class INotationReader;
class INotationWriter;
class TMidiPlayPart;
class TNotationBarEventDivision;
class TNotationMeasure;
class TNotationPart;
class TNotationSystem;
struct TNotationHover;

// One bar index across all parts: its children are the measures of that
// index in part order (owned by the parts). The bar holds what the whole
// column shares (time signature, groupings, irregular length, bar line),
// the chord symbols at its times, and the columns in which TNotationBarLayout
// spaces its measures.
class TNotationBar : public TNotationSymbolRefList
{
    Q_DECLARE_TR_FUNCTIONS(TNotationBar)

public:
    TNotationBar();
    TNotationBar(const TNotationBar &) = delete;
    TNotationBar &operator=(const TNotationBar &) = delete;
    // Leaves its system first.
    ~TNotationBar() override;

    // The background, the measures, then the bar line.
    void draw(TCanvas *canvas, int x, int y) override;

    // The column settings and a copy of every chord, added to the chords
    // already there; not the measures or the layout.
    void copyFrom(const TNotationBar &other);
    TNotationBar *clone() const;
    TNotationSystem *system() const { return m_system; }
    void setSystem(TNotationSystem *newSystem);

    int measureCount() const { return count(); }
    TNotationMeasure *measure(int i) const;
    // Measure i with the settings of part i as track i + 1, every voice a
    // play part; the play parts are then finalised.
    void toPlayParts(QList<TMidiPlayPart> &playParts, const QList<TNotationPart *> &parts) const;
    // The irregular length when set, else the time signature's.
    int nominalLength() const;
    int timeSigLength() const;
    int beats() const;
    int beatType() const;
    int beatTicks() const;
    int timeSigOr(int fallback) const;
    void setBarXOnMeasures();

    void setBarLineExtent(int top, int bottom);
    int barLineWidth() const { return barLine.width(); }
    int barLineX() const { return barLine.position.x; }
    void barLineExtent(int &top, int &bottom) const;

    // Chords, by offset, then row, figured before jazz.
    int chordCount() const { return chords.count(); }
    TNotationBarChord *chord(int i) const;
    int insertChord(TNotationBarChord *newChord);
    TNotationBarChord *findChord(int time, bool jazz, int row) const;
    int indexOfChord(int time, bool jazz, int row) const;
    void removeChord(int i) { chords.removeAt(i); }
    TNotationBarChord *takeChord(int i);
    void clearChords() { chords.clear(); }
    int numberedChordCount() const;
    void clearChordSymbols(bool jazz);
    // from and to inclusive.
    void clearChordSymbolsInRange(bool jazz, int from, int to);

    // Selection of whole measures of editable parts.
    bool anyMeasureSelected(const QList<TNotationPart *> &parts) const;
    void selectMeasures(bool on, const QList<TNotationPart *> &parts, int highlightMode,
                        bool includeEmpty);
    // x and y in the bar's parent; the measure hit continues inside it.
    void hitTest(int x, int y, TNotationHover &hover);

    // The columns as TNotationBarLayout spaced them.
    int eventColumnCount() const;
    TNotationBarEventDivision *eventColumn(int n) const;
    TNotationBarEventDivision *eventColumnAt(int time, int *index = nullptr) const;
    TNotationDivision *nextColumnAfter(int time) const;
    TNotationDivision *promptColumn(TNotationDivision *division, bool toGroupStart) const;

    // The "bar" element.
    bool needsWriting(int index, bool automaticBarLines) const;
    void write(INotationWriter *writer, int index, bool automaticBarLines) const;
    QString read(INotationReader *reader);

    TNotationBarLine barLine;
    // Owns TNotationBarChords.
    TNotationSymbolList chords;
    TNotationBarDivisionList divisions;
    // The event column at the bar's end when the score spaces after the
    // last event; not owned.
    TNotationDivision *endDivision = nullptr;
    int eventsStartX = 0;
    int rightEdge = 0;
    // TNotationBarLineType.
    int barLineType = 0;
    QString beamGrouping;
    QString beatGrouping;
    // Ticks; 0 for the time signature's length.
    int irregularLength = 0;
    bool timeSigCopyPrev = true;
    int timeSig = TTimeSigClass::ts44;
    int length = 0;
    bool showClef = false;
    bool showClefChange = false;
    bool showKey = false;
    bool showKeyChange = false;
    bool showTimeSig = false;
    bool showTimeSigChange = false;
    // The clef and key flags as the score's bar preparation set them; a bar
    // that stops starting a system gets them back.
    bool savedShowClef = false;
    bool savedShowKey = false;
    bool tiesToNext = false;

private:
    QString readAttribute(const QString &name, const QString &value, QString &timeSigType,
                          int &meterCount, int &meterUnit);
    QString readChord(INotationReader *reader);

    TNotationSystem *m_system = nullptr;
};

#endif // NOTATION_MODEL_NOTATIONBAR_H
