#ifndef STUDENT_FRMINPUTLIST_H
#define STUDENT_FRMINPUTLIST_H

#include "core/base/inttextlist.h"
#include "core/korvelform.h"

#include <QList>

#include <memory>

class TListWidget;

namespace Ui {
class frmInputList;
}

// Picks one entry, or several, from a list of (value, text) pairs; the
// answer is the values. Select accepts once an entry is selected; closing
// the window is the way out without an answer.
class TfrmInputList : public TKorvelForm
{
    Q_OBJECT

public:
    // The entry carrying the value 0 starts current, else the first one;
    // several entries may be selected (Shift and Ctrl) when multiple.
    TfrmInputList(QWidget *parent, const TIntTextList &items, const QString &caption,
                  const QString &instructions, bool multiple);
    ~TfrmInputList() override;

    // The values of the entries selected, in the order the selection holds
    // them; empty when the dialog was closed.
    static QList<int> selectMany(QWidget *parent, const TIntTextList &items,
                                 const QString &caption, const QString &instructions,
                                 int minWidth, int minHeight);
    // The value of the entry chosen; -1 when the dialog was closed.
    static int selectOne(QWidget *parent, const TIntTextList &items, const QString &caption,
                         const QString &instructions, int minWidth, int minHeight);

    TListWidget *listBox() const;

protected:
    void retranslate() override;

private slots:
    void on_btnOk_clicked();

private:
    std::unique_ptr<Ui::frmInputList> ui;
    QString m_caption;
    QString m_instructions;
};

#endif // STUDENT_FRMINPUTLIST_H
