#ifndef STUDENT_FRMMICSETUP_H
#define STUDENT_FRMMICSETUP_H

#include "core/korvelform.h"
#include "theory/pitchrange.h"

// The microphone set-up dialog: the student's voice type and range and the
// input device, whose set-up is kept in the settings' "microphone" group.
class TfrmMicSetup : public TKorvelForm
{
    Q_OBJECT

public:
    TfrmMicSetup(int voiceType, QWidget *parent, const TPitchRange &voiceRange);

protected:
    void retranslate() override;

private:
    int voiceType;
    TPitchRange voiceRange;
};

#endif // STUDENT_FRMMICSETUP_H
