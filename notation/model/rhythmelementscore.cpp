/*
 * Builds a private score for one rhythm element: switches off the surrounding signs, picks the
 * metre, parses the element's code into a percussion voice and lays that out to learn its size.
 */
#include "notation/model/rhythmelementscore.h"

#include "notation/model/notationpart.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "theory/notes/musicstring.h"

namespace {

// Room the layout gets: far wider than any one-beat group.
constexpr int layoutWidth = 2000;

} // namespace

TRhythmElementScore::TRhythmElementScore(int element)
{
    m_score.clefDraw = false;
    m_score.timeSigDraw = false;
    m_score.keySigDraw = false;
    m_score.partNamesDraw = false;
    m_score.bracesDraw = false;
    m_score.systemLineDraw = false;
    m_score.barLineTypesAuto = false;
    m_score.defaultBarLineType = TNotationBarLineType::None;
    // Set before the voice is filled, because the fill is handed this score and the beam groups
    // depend on the metre.
    m_score.defaultTimeSignature =
        rhythmElementIsSimple(element) ? TTimeSigClass::ts24 : TTimeSigClass::ts68;
    m_score.viewportWidth = layoutWidth;
    TNotationPart *line = m_score.addPart(-1);
    line->setClefType(TClefTypeClass::ctPercussion);
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, rhythmElementCode(element), true);
    line->setVoiceFromMusicEvents(notes, &m_score, 0, int(TNotationStemDirection::Up), true);
    m_score.layout(m_height, m_width);
}
