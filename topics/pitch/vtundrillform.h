#ifndef TOPICS_PITCH_VTUNDRILLFORM_H
#define TOPICS_PITCH_VTUNDRILLFORM_H

#include "drill/kit/choicecomparisonform.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class TVTunDrill;

// The window of one tuning question. The lamps "First Note" and "Second
// Note" light while each note sounds and together while both do. A
// sharp-or-flat question is
// answered with two radio buttons; a tune question with a slider of -50 to
// 50 cents, moved a cent by the arrow keys or ten by "Flatten" and
// "Sharpen", whose position the student may hear before submitting. No
// note input is taken. Every end of a question centres channel 2's bend.
class TVTunDrillForm : public TChoiceComparisonForm
{
    Q_OBJECT

public:
    static constexpr int formWidth = 600;
    static constexpr int formHeight = 379;
    static constexpr int formMinimumHeight = 350;
    // The slider's reach either way, in cents.
    static constexpr int tuningReach = 50;

    TVTunDrillForm(TVTunDrill *drill, QWidget *parent);

    QLabel *firstNote() const { return indicator1(); }
    QLabel *secondNote() const { return indicator2(); }
    QSlider *tuning() const { return m_tuning; }
    QRadioButton *flatButton() const { return m_rbFlat; }
    QRadioButton *sharpButton() const { return m_rbSharp; }

protected:
    void retranslate() override;
    QString checkAnswerComplete() override;
    void startAnswer() override;
    void playQuestion() override;
    void showQuestion() override;
    void storeAnswer() override;
    // The markers of a file: first note, second note, both, the end.
    void showMarker(int marker) override;

protected slots:
    void questionFinished() override;

private slots:
    void on_btnPlayAnswer_clicked();
    void on_btnFlat_clicked();
    void on_btnSharp_clicked();

private:
    QWidget *buildIdentifyFrame();
    QFrame *buildAdjustFrame();
    // Plays one of the drill's files from its first marker.
    void playFile(const TSMF &smf);

    TVTunDrill *const m_drill;
    QWidget *m_questionIdentifyFrame = nullptr;
    QFrame *m_questionIdentify = nullptr;
    QRadioButton *m_rbFlat = nullptr;
    QRadioButton *m_rbSharp = nullptr;
    QFrame *m_questionAdjustFrame = nullptr;
    QPushButton *m_btnFlat = nullptr;
    QSlider *m_tuning = nullptr;
    QPushButton *m_btnSharp = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_label4 = nullptr;
    QPushButton *m_btnPlayAnswer = nullptr;
};

#endif // TOPICS_PITCH_VTUNDRILLFORM_H
