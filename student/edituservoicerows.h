#ifndef STUDENT_EDITUSERVOICEROWS_H
#define STUDENT_EDITUSERVOICEROWS_H

#include "data/session/user.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QObject>

class QFrame;
class QGridLayout;
class QLabel;
class QRadioButton;
class QWidget;
class TComboBox;
class TNotation;

// The voice rows of the user editor: the voice type as a list (own details,
// an administrator's edit) or as four buttons (a new account), and the
// vocal range, the voice's default or one the user sets on two staves. The
// widgets sit in the editor's grid in the rows given and belong to its
// frame; the editor decides which of them show.
class TEditUserVoiceRows : public QObject
{
    Q_OBJECT

public:
    TEditUserVoiceRows(QFrame *host, QGridLayout *grid, int comboRow, int groupRow, int rangeRow);

    void retranslate();
    // The voice list's choices with the voice of that value current.
    void fillVoiceCombo(int selectValue);

    // The voice chosen: the VOICETYPE code, -1 when none is chosen.
    int voiceType() const;
    bool isVoiceComboShown() const;
    QRadioButton *voiceButton(int voiceType) const;
    // The voice's default range as the range notes; other values leave
    // both notes without a name.
    void setDefaultVoiceRange(int voiceType);
    // The high note on the treble staff, the low one on the bass staff.
    void showVoiceRange();
    int voiceRangeZoom() const;
    void setVoiceRangeZoom(int percent);

    // The record's voice and range; a new account (choose false) has no
    // voice button checked.
    void showUser(const TUser &user, bool chooseVoice);
    // The range into the record through assign(field, value); the voice
    // type is the editor's to store.
    template <typename Assign> void storeRange(TUser *user, Assign assign);
    // The problem of a custom range too small, empty when there is none.
    QString checkRange();
    // Focuses the voice field the form shows.
    void focusVoice();

    // The range follows the default or the user's notes.
    void useDefaultRange();
    void useCustomRange();
    // After a change of voice: the default range shows the new voice's.
    void voiceChanged();

    TComboBox *comboVoice() const { return m_comboVoice; }
    QLabel *comboLabel() const { return m_lblComboVoice; }
    QWidget *voiceGroup() const { return m_grpVoice; }
    QLabel *groupLabel() const { return m_lblGroupVoice; }
    QFrame *rangeGroup() const { return m_grpVoiceRange; }
    QLabel *rangeLabel() const { return m_labelVocalRange; }
    QList<QRadioButton *> voiceButtons() const;
    QRadioButton *defaultRangeButton() const { return m_rbVoiceRangeDefault; }
    QRadioButton *customRangeButton() const { return m_rbVoiceRangeCustom; }
    TNotation *voiceRangeView() const { return m_voiceRange; }

private:
    void setupVoiceRange();
    // The notes the user set in the range view.
    void readVoiceRange();
    bool isCustom() const;
    QString lowNoteText() const;
    QString highNoteText() const;

    QList<TMidiPlayNote> m_lowNote;
    QList<TMidiPlayNote> m_highNote;

    QLabel *m_lblComboVoice;
    TComboBox *m_comboVoice;
    QLabel *m_lblGroupVoice;
    QWidget *m_grpVoice;
    QRadioButton *m_rbSoprano;
    QRadioButton *m_rbAlto;
    QRadioButton *m_rbTenor;
    QRadioButton *m_rbBass;
    QLabel *m_labelVocalRange;
    QFrame *m_grpVoiceRange;
    QRadioButton *m_rbVoiceRangeDefault;
    QRadioButton *m_rbVoiceRangeCustom;
    TNotation *m_voiceRange;
};

template <typename Assign> void TEditUserVoiceRows::storeRange(TUser *user, Assign assign)
{
    const bool custom = isCustom();
    assign(user->RANGE_CUSTOM, custom);
    if (custom) {
        readVoiceRange();
        assign(user->RANGE_START, lowNoteText());
        assign(user->RANGE_FINISH, highNoteText());
    }
}

#endif // STUDENT_EDITUSERVOICEROWS_H
