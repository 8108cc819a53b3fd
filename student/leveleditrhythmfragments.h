#ifndef STUDENT_LEVELEDITRHYTHMFRAGMENTS_H
#define STUDENT_LEVELEDITRHYTHMFRAGMENTS_H

#include "core/korvelform.h"
#include "theory/generators/rhythm/rhythmgenerator.h"

#include <QList>

#include <memory>

namespace Ui {
class formLevelRhythmFragments;
}

class TRhythmFragment;

// The dialog in which a teacher ticks the rhythm fragments, or the tuplet
// fragments, that rhythms of one time signature may use. It shows the
// candidates of a prepared generator as lines of notation, the chosen ones
// ticked. The window's close button ends it: in fragment mode only once a
// rhythm can be generated from the ticked fragments, which it tries on its
// own copy of the generator.
class TLevelEditRhythmFragments : public TKorvelForm
{
    Q_OBJECT

public:
    // The kinds of tuplet a fragment holds, as the filter offers them.
    enum TupletKind { noTuplet = 0, triplets = 1, duplets = 2, otherTuplets = 3 };

    TLevelEditRhythmFragments(const TRhythmGenerator &source, bool tupletMode,
                              QWidget *parent = nullptr);
    ~TLevelEditRhythmFragments() override;

    // Triplets and duplets by the notes of the fragment's first tuplet.
    static int tupletKindOf(const TRhythmFragment &fragment);

    // RHYTHM_NUM of the ticked fragments in row order, filled on closing.
    QList<int> chosen;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void filterChanged();

protected:
    void retranslate() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fillTable();
    void applyFilter();
    QString captionText() const;

    std::unique_ptr<Ui::formLevelRhythmFragments> ui;
    TRhythmGenerator m_generator;
    bool m_tupletMode;
    int m_filterKind = noTuplet;
};

#endif // STUDENT_LEVELEDITRHYTHMFRAGMENTS_H
