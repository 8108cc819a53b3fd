#ifndef ADMIN_DICTIONARIES_FRMEDITORCONCEPTS_H
#define ADMIN_DICTIONARIES_FRMEDITORCONCEPTS_H

#include "admin/dictionaries/ratedanswerfields.h"
#include "admin/dictionaries/ratedquestioneditor.h"
#include "theory/catalogues/conceptlist.h"

#include <memory>

class QListWidgetItem;

namespace Ui {
class frmEditorConcepts;
}

// The concept question bank: each question on a music concept with eight
// answers rated 1 (the right one) to 4. The question of a built-in
// concept is fixed; its answers and ratings can be changed. The list is
// sorted by the shown questions when the editor opens.
class TfrmEditorConcepts : public TRatedQuestionEditor<TConceptList, TConcept>
{
    Q_OBJECT

public:
    static constexpr int EDITOR_CONCEPTS = 52;

    TfrmEditorConcepts(int adminKey, QObject *owner, QWidget *parent);
    ~TfrmEditorConcepts() override;

    void showEntry(TConcept *entry);
    bool storeEntry(TConcept *entry);

protected:
    void retranslate() override;

private slots:
    void on_lwConcepts_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_leConceptQuestion_textEdited(const QString &text);
    void on_btnDeleteConcept_clicked();
    void on_btnInsertConcept_clicked();
    void on_btnHelp_clicked();
    void selectConceptItem();

private:
    QString listText(int number) const override;
    void showEntryOf(int number) override;
    bool storeEntryOf(int number) override;
    int appendNewEntry(TTaskResult &result) override;
    Messages messages() const override;
    void arrangeList() override;

    // The text as the running application shows it: duration markup
    // expanded for the aural-skills applications, else as stored.
    static QString shownText(const QString &text);

    std::unique_ptr<Ui::frmEditorConcepts> ui;
    TRatedAnswerFields m_answers;
};

#endif // ADMIN_DICTIONARIES_FRMEDITORCONCEPTS_H
