#ifndef NOTATION_LAYOUT_NOTATIONVOICELAYOUT_H
#define NOTATION_LAYOUT_NOTATIONVOICELAYOUT_H

#include "theory/cleftype.h"

#include <QList>

class TNotationEventDivisionList;
class TNotationVoice;
struct TNotationAccidentalState;

// Lays a voice out: its events prepared and placed into the measure's
// divisions, grouped into beats, beam groups and tuplets, beamed by the
// voice's beam style and grouping with one stem direction per beam, and the
// tuplet numbers placed.
class TNotationVoiceLayout
{
public:
    explicit TNotationVoiceLayout(TNotationVoice &voice) : m_voice(voice) {}

    // Events, beams and tuplets into the measure's divisions.
    void layoutEvents(TNotationEventDivisionList &divisions, TClefTypeClass::Type clefType,
                      int clefShift, const TNotationAccidentalState &keyAccidentals,
                      const QList<int> &beatGrouping, const QList<int> &beamGroups,
                      int timeSig, int style, int beatTicks, bool percussiveStaff,
                      bool accidentalFlag, bool autoBeam, bool autoTuplet, bool eventFlag);
    void numberBeamGroups(bool sixteenthUnit, const QList<int> &beamGroups);
    void setBeaming(int timeSig, int style, const QList<int> &beamGroups);
    void groupTuplets();
    void placeTupletNumbers();

private:
    void beamLevel(int first, int last, int level);
    void setSubgroupBeams(int first, int last, int level);
    bool mayBeamAcrossBeats(int first, int last, int level, int code) const;
    bool findBeamGroup(int first, int last, int code, int span, int &end) const;
    void unifyStems(int first, int last);
    bool splitTuplet(int start, int last, int &number);

    TNotationVoice &m_voice;
};

#endif // NOTATION_LAYOUT_NOTATIONVOICELAYOUT_H
