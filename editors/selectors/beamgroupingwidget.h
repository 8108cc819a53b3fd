#ifndef EDITORS_SELECTORS_BEAMGROUPINGWIDGET_H
#define EDITORS_SELECTORS_BEAMGROUPINGWIDGET_H

#include <QFrame>

#include <memory>

class QPlainTextEdit;

namespace Ui {
class BeamGrouping;
}

// The beam grouping of a bar as a line of unit letters, a blank between
// groups ("QQQ QQQ QQ" for 3,3,2 in 4/4). The user splits a group by typing
// a blank between two letters and joins two by deleting the blank; the
// letters never change. A grouping that yields no group shows the time
// signature's default beaming, and a default that yields none the whole
// bar as one group.
class TBeamGroupingWidget : public QFrame
{
    Q_OBJECT

public:
    explicit TBeamGroupingWidget(QWidget *parent = nullptr);
    ~TBeamGroupingWidget() override;

    // timeSig is a TTimeSigClass::Type; grouping a comma list of group
    // lengths in beaming units, or empty for the default beaming.
    void setTimeSig(int timeSig, const QString &grouping);
    // The groups shown, as a comma list of their lengths.
    QString grouping() const;
    void resetToDefault();
    void retranslate();

    QPlainTextEdit *editor() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showText(const QString &text);
    bool handleKey(int key);

    std::unique_ptr<Ui::BeamGrouping> ui;
    QString m_defaultText;
};

#endif // EDITORS_SELECTORS_BEAMGROUPINGWIDGET_H
