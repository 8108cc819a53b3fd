#ifndef STUDENT_LEVELEDITORHOSTING_H
#define STUDENT_LEVELEDITORHOSTING_H

#include <QPoint>

class QResizeEvent;
class QWidget;
class TLevelEditor;

// What the forms that host a topic's level editor share: naming the editor
// and its tab bar for the style sheet, its focus, keeping the form centred
// while the editor settles its size, and the silence before a button acts.

// Names the first tab bar among the form's descendants "editorTabBar";
// with one tab the bar hides and the editor is "editorNoTabs", else it is
// "editorTabs". The editor grows with the form.
void nameHostedLevelEditor(QWidget *form, TLevelEditor *editor);

// A one-tab editor takes no focus itself; its first control does.
void focusHostedLevelEditor(TLevelEditor *editor);

// Whether a resize of a form opened elapsedMs ago moves it to stay centred,
// and where: half the growth up and to the left of its position.
bool recentredPosition(const QResizeEvent *event, qint64 elapsedMs, const QPoint &position,
                       QPoint &target);

// Silences the MIDI player before a hosting form acts on a button.
void stopHostedPlayback();

#endif // STUDENT_LEVELEDITORHOSTING_H
