#ifndef NOTATION_VIEW_PARTLABELBUTTONS_H
#define NOTATION_VIEW_PARTLABELBUTTONS_H

#include <QFrame>

class QHBoxLayout;
class QToolButton;

// The row of toggle buttons beside a part's name (Play, View, Edit,
// Percussion), or beside a row of bar chords (View only). Every signal
// carries the row's part index and the button's new state, and is emitted
// only while the row is interactive and that button not hidden. Edit and
// Percussion follow View, and Percussion follows Play: a part that is not
// shown is not edited, and only a played part can be played as rhythm.
class TPartLabelButtons : public QFrame
{
    Q_OBJECT

public:
    explicit TPartLabelButtons(QWidget *parent = nullptr);

    int partIndex() const { return m_partIndex; }
    void setPartIndex(int index) { m_partIndex = index; }
    bool isInteractive() const { return m_interactive; }

    // Which buttons show (Edit only with View) and whether they take the
    // mouse and emit.
    void configure(bool showPlay, bool showView, bool showEdit, bool showPercussion,
                   bool interactive);
    // A button already in that state runs its rule (and emits) again.
    void setPlay(bool on);
    void setView(bool on);
    // A button already in that state emits again.
    void setEdit(bool on);
    void setPercussion(bool on);
    // Edit takes the picture and tooltip of Assess or of Highlight.
    void makeAssessButton();
    void makeHighlightButton();

    QToolButton *playButton() const { return btnPartPlay; }
    QToolButton *viewButton() const { return btnPartView; }
    QToolButton *editButton() const { return btnPartEdit; }
    QToolButton *percussionButton() const { return btnPartPercussion; }

signals:
    void editToggled(int part, bool on);
    void percussionToggled(int part, bool on);
    void playToggled(int part, bool on);
    void viewToggled(int part, bool on);

private slots:
    void on_btnPartEdit_toggled();
    void on_btnPartPercussion_toggled();
    void on_btnPartPlay_toggled();
    void on_btnPartView_toggled();

private:
    QToolButton *addButton(const char *name, bool checked, const QString &toolTip);
    bool emitsFor(const QToolButton *button) const;
    void setEditPicture(const char *imageKey, const QString &toolTip);

    bool m_interactive = true;
    int m_partIndex = -1;
    QHBoxLayout *horizontalLayout = nullptr;
    QToolButton *btnPartPlay = nullptr;
    QToolButton *btnPartView = nullptr;
    QToolButton *btnPartEdit = nullptr;
    QToolButton *btnPartPercussion = nullptr;
};

#endif // NOTATION_VIEW_PARTLABELBUTTONS_H
