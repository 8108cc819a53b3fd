#ifndef TOPICS_HARMONY_FRMCHOPROCLEAR_H
#define TOPICS_HARMONY_FRMCHOPROCLEAR_H

#include "core/korvelform.h"

#include <QList>

#include <memory>

class QCheckBox;

namespace Ui {
class frmChoProClear;
}

// The small box in which the student of a chord-progression question picks
// which of the entered elements (voices and chord names) Clear My Answer
// clears. Only the elements entered in the question can be picked.
class TfrmChoProClear : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TfrmChoProClear(QWidget *parent);
    ~TfrmChoProClear() override;

    // Offers the elements of the list (0 bass ... 3 soprano, 4 chord names),
    // all checked, and replaces the list by the ones still checked when the
    // box is accepted; a cancelled box leaves it empty.
    static void execute(QList<int> &elements, QWidget *parent);

    // The box of the element, null outside 0 to 4.
    QCheckBox *elementBox(int element) const;

protected:
    void retranslate() override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_helpRequested();

private:
    std::unique_ptr<Ui::frmChoProClear> ui;
};

#endif // TOPICS_HARMONY_FRMCHOPROCLEAR_H
