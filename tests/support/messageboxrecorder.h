#ifndef TESTS_SUPPORT_MESSAGEBOXRECORDER_H
#define TESTS_SUPPORT_MESSAGEBOXRECORDER_H

#include "core/messageroutines.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <functional>

// Stands in for the user at every message box of the program while it
// lives. It records what each box showed and answers it: with the next of
// the answers given to setAnswers, or else with the box's default button
// (as if Return were pressed). An onShow function, when set, runs on each
// live, visible box before it is answered (to grab it, or to click a button
// such as the copy button with real mouse events).
//
//     TMessageBoxRecorder boxes;
//     boxes.setAnswers({QMessageBox::No});
//     form.deleteSelected();
//     QCOMPARE(boxes.count(), 1);
//     QVERIFY(boxes.last().text.contains("delete"));
class TMessageBoxRecorder
{
    Q_DISABLE_COPY(TMessageBoxRecorder)

public:
    struct Box
    {
        QPointer<QWidget> parent;
        QString caption;
        QString text;
        QString detail;
        Qt::TextFormat textFormat = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QStringList buttonTexts; // every button, "Show Details..." too
        QString copyText;        // of the copy button; empty when there is none
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
    };

    TMessageBoxRecorder();
    ~TMessageBoxRecorder();

    void setAnswers(const QList<QMessageBox::StandardButton> &answers);
    void onShow(const std::function<void(QMessageBox *box)> &function);

    int count() const { return m_boxes.size(); }
    const QList<Box> &boxes() const { return m_boxes; }
    const Box &last() const { return m_boxes.last(); }
    // The texts of the boxes, in order.
    QStringList texts() const;

private:
    QMessageBox::StandardButton answer(QMessageBox *box);

    QList<Box> m_boxes;
    QList<QMessageBox::StandardButton> m_answers;
    std::function<void(QMessageBox *)> m_onShow;
};

#endif // TESTS_SUPPORT_MESSAGEBOXRECORDER_H
