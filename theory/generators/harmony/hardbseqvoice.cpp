/*
 * Turns a prescribed line's text into degrees and measures how far the line reaches before, inside
 * and after its chords. The spans count the parsed degrees, so parse has to run before
 * computeSpan, and computeSpan before maxSpans.
 */
#include "theory/generators/harmony/hardbseqvoice.h"

#include <algorithm>

THar_DBSeqVoice::THar_DBSeqVoice()
{
    degrees.owns = true;
}

bool THar_DBSeqVoice::parse()
{
    int pending = 0;
    for (const QChar character : qAsConst(text)) {
        const ushort code = character.unicode();
        if (code == '+') {
            // A later sign replaces a waiting one, and a gap doesn't use it up: "+_4" gives a gap
            // and a raised 4.
            pending = 1;
        } else if (code == '-') {
            pending = -1;
        } else if (code >= '1' && code <= '7') {
            degrees.append(new TScaDeg(code - '0', pending));
            pending = 0;
        } else if (code == '_') {
            degrees.append(new TScaDeg(Gap, 0));
        } else {
            return false;
        }
    }
    return true;
}

void THar_DBSeqVoice::computeSpan(int chordCount)
{
    // Position -1 with 4 entries over 2 chords gives before 1, after 1 and inside 2.
    const int count = degrees.size();
    before = std::max(-position, 0);
    after = std::max(position + count - chordCount, 0);
    inside = std::max(count - before - after, 0);
}

THar_SeqVoiceSpans maxSpans(const THar_DBSeqVoiceList &prescriptions)
{
    THar_SeqVoiceSpans spans;
    for (const THar_DBSeqVoice *prescription : prescriptions) {
        spans.before = std::max(spans.before, prescription->before);
        spans.inside = std::max(spans.inside, prescription->inside);
        spans.after = std::max(spans.after, prescription->after);
    }
    return spans;
}
