#ifndef STUDENT_SYLLABUSOPTIONSTIMESIGWIDGET_H
#define STUDENT_SYLLABUSOPTIONSTIMESIGWIDGET_H

#include <QList>
#include <QMap>
#include <QWidget>

#include <memory>

class QListWidgetItem;
class TDrillOptions;

namespace Ui {
class syllabusOptionsTimeSigWidget;
}

// Which beam groupings the drills may use in each of the 35 time
// signatures: the time signatures on the left, the shown one's groupings
// as check boxes on the right. Every time signature must keep a grouping:
// leaving one checks it and returns to it on failure, storing checks all
// 35. The widget edits a copy of the record's map and writes it back only
// when it changed.
class TSyllabusOptionsTimeSigWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TSyllabusOptionsTimeSigWidget(QWidget *parent = nullptr);
    ~TSyllabusOptionsTimeSigWidget() override;

    void load(const TDrillOptions &options);
    // False, with a warning and the record untouched, while a time
    // signature has no grouping enabled.
    bool store(TDrillOptions &options);
    void retranslate();

    int currentTimeSig() const { return m_currentTimeSig; }

private slots:
    void on_timeSigList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void reselectTimeSig();

private:
    void loadTimeSigs();
    void showGroupings();
    bool storeCurrentTimeSig(bool final);

    std::unique_ptr<Ui::syllabusOptionsTimeSigWidget> ui;
    QMap<int, QList<int>> m_groupings;
    bool m_rhythmUS = false;
    bool m_updating = false;
    int m_currentTimeSig;
};

#endif // STUDENT_SYLLABUSOPTIONSTIMESIGWIDGET_H
