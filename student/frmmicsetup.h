#ifndef STUDENT_FRMMICSETUP_H
#define STUDENT_FRMMICSETUP_H

#include "core/korvelform.h"
#include "theory/pitchrange.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The microphone set-up before singing drills: it shows the student's voice
// type and singing range and the microphone input device; accepting it
// keeps the device in the settings' microphone group (at full level when
// the group does not name it yet), so that the set-up is not offered again.
class TfrmMicSetup : public TKorvelForm
{
    Q_OBJECT

public:
    // The level a device gets when it is first set up.
    static constexpr int defaultInputLevel = 100;

    TfrmMicSetup(int voiceType, QWidget *parent, const TPitchRange &voiceRange);

    QComboBox *voiceTypes() const { return m_voiceTypes; }
    QLabel *rangeText() const { return m_rangeText; }
    QLineEdit *inputDevice() const { return m_inputDevice; }
    QDialogButtonBox *buttons() const { return m_buttons; }

    int voiceType() const;

    void retranslate() override;

private slots:
    void on_buttons_accepted();

private:
    TPitchRange m_voiceRange;
    QComboBox *m_voiceTypes;
    QLabel *m_rangeText;
    QLineEdit *m_inputDevice;
    QDialogButtonBox *m_buttons;
    QLabel *m_voiceLabel;
    QLabel *m_rangeLabel;
    QLabel *m_deviceLabel;
};

#endif // STUDENT_FRMMICSETUP_H
