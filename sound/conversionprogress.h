#ifndef SOUND_CONVERSIONPROGRESS_H
#define SOUND_CONVERSIONPROGRESS_H

// The progress a media conversion or a fetch shows, made by the screens
// through TAudioSystem::installConversionProgress; it shows while it lives.
// The sound facade calls it on the main thread.
class TConversionProgress
{
public:
    virtual ~TConversionProgress() = default;

    virtual void setProgressPercent(int percent) = 0;
    virtual void setProgressValueMaximum(int value, int maximum) = 0;
};

#endif // SOUND_CONVERSIONPROGRESS_H
