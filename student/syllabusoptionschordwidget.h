#ifndef STUDENT_SYLLABUSOPTIONSCHORDWIDGET_H
#define STUDENT_SYLLABUSOPTIONSCHORDWIDGET_H

#include <QMap>
#include <QVector>
#include <QWidget>

#include <memory>

class QCheckBox;
class QListWidgetItem;
class TChordFrame;
class TDrillOptions;

namespace Ui {
class syllabusOptionsChordWidget;
}

// Which chord symbols the drills may show: the chords that have symbols on
// the left, the shown chord's first twelve symbols with a box each on the
// right. Every chord must keep a symbol enabled: leaving a chord checks it
// and returns to it on failure, storing checks them all. The widget edits
// a copy of the record's map and writes it back only when it changed.
class TSyllabusOptionsChordWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int symbolSlots = 12;

    explicit TSyllabusOptionsChordWidget(QWidget *parent = nullptr);
    ~TSyllabusOptionsChordWidget() override;

    void loadChordList();
    void load(const TDrillOptions &options);
    // False, with a warning and the record untouched, while a chord has no
    // symbol enabled.
    bool store(TDrillOptions &options);
    void retranslate();
    // The symbols under the chord list instead of beside it, for a window
    // with more height than width to give.
    void placeSymbolsBelowList();

    int currentChord() const { return m_currentChord; }

private slots:
    void on_chordList_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void reselectChord();

private:
    void showChord();
    bool storeCurrentChord(bool final);

    std::unique_ptr<Ui::syllabusOptionsChordWidget> ui;
    QVector<TChordFrame *> m_symbolFrames;
    QVector<QCheckBox *> m_symbolChecks;
    QMap<int, bool> m_symbolEnabled;
    bool m_updating = true;
    int m_currentChord = 0;
};

#endif // STUDENT_SYLLABUSOPTIONSCHORDWIDGET_H
