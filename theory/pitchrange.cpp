#include "theory/pitchrange.h"

namespace {

struct TVoice
{
    TPitch bottom;
    TPitch top;
    int referenceMidi;
    TClefTypeClass::Type clef;
};

const TVoice &voiceAt(int voice)
{
    static const TVoice voices[4] = {
        {TPitch(TNoteNameClass::nnG, 3), TPitch(TNoteNameClass::nnE, 5), 53, TClefTypeClass::ctBass},
        {TPitch(TNoteNameClass::nnC, 4), TPitch(TNoteNameClass::nnA, 5), 60, TClefTypeClass::ctTenor},
        {TPitch(TNoteNameClass::nnG, 4), TPitch(TNoteNameClass::nnF, 6), 65, TClefTypeClass::ctAlto},
        {TPitch(TNoteNameClass::nnC, 5), TPitch(TNoteNameClass::nnA, 6), 72, TClefTypeClass::ctTreble},
    };
    return voices[voice];
}

bool isVoice(int voice)
{
    return voice >= 0 && voice <= 3;
}

const char kTypeCodes[4] = {'U', 'D', 'V', 'C'};

bool isMidiPitch(const TPitch &pitch)
{
    const int midi = pitch.midiNumber();
    return !pitch.isNone() && midi >= 0 && midi <= 127;
}

} // namespace

TPitchRange::TPitchRange(int voice)
{
    defaultVoiceRange(voice);
}

TIntervalNameClass::Type TPitchRange::minVocalRangeInterval()
{
    return TIntervalNameClass::intMaj13;
}

int TPitchRange::minVocalRangeSemitones()
{
    return intervalSemitones(minVocalRangeInterval());
}

bool TPitchRange::isValid() const
{
    return isMidiPitch(bottom) && isMidiPitch(top) && !(top < bottom);
}

int TPitchRange::semitones() const
{
    if (top < bottom)
        return 0;
    return top.midiNumber() - bottom.midiNumber();
}

TPitch TPitchRange::randomPitch(int span, bool fromBottom, bool sharps) const
{
    return randomPitchBetween(bottom.midiNumber(), top.midiNumber(), span, fromBottom, sharps);
}

TPitch TPitchRange::randomNaturalPitch(int span, bool fromBottom, bool sharps) const
{
    return randomNaturalPitchBetween(bottom.midiNumber(), top.midiNumber(), span, fromBottom,
                                     sharps);
}

void TPitchRange::defaultVoiceRange(int voice)
{
    if (!isVoice(voice))
        return;
    bottom = voiceAt(voice).bottom;
    top = voiceAt(voice).top;
}

bool TPitchRange::setTypeFromCode(const QString &code)
{
    if (code.size() != 1)
        return false;
    for (int type = Unused; type <= Custom; ++type) {
        if (code.at(0) == QLatin1Char(kTypeCodes[type])) {
            rangeType = type;
            return true;
        }
    }
    return false;
}

QString TPitchRange::typeCode() const
{
    if (rangeType < Unused || rangeType > Custom)
        return QString();
    return QString(QLatin1Char(kTypeCodes[rangeType]));
}

QString TPitchRange::typeName() const
{
    switch (rangeType) {
    case Unused: return QStringLiteral("Unused");
    case Default: return QStringLiteral("Default");
    case Vocal: return QStringLiteral("Vocal");
    case Custom: return QStringLiteral("Custom");
    default: return QString();
    }
}

TClefTypeClass::Type voiceClef(int voice)
{
    return isVoice(voice) ? voiceAt(voice).clef : TClefTypeClass::ctTreble;
}

int voiceReferenceMidi(int voice)
{
    return isVoice(voice) ? voiceAt(voice).referenceMidi : 72;
}
