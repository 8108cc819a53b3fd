#ifndef ADMIN_DICTIONARIES_FRMEDITORTERMS_H
#define ADMIN_DICTIONARIES_FRMEDITORTERMS_H

#include "admin/dictionaries/ratedanswerfields.h"
#include "admin/dictionaries/ratedquestioneditor.h"
#include "theory/catalogues/termlist.h"

#include <memory>

class QListWidgetItem;
class QRadioButton;

namespace Ui {
class frmEditorTerms;
}

// The musical terms question bank: each term with eight rated meanings,
// the language it comes from and its category. Texts are shown as held.
class TfrmEditorTerms : public TRatedQuestionEditor<TTermList, TTerm>
{
    Q_OBJECT

public:
    static constexpr int EDITOR_TERMS = 54;

    TfrmEditorTerms(int adminKey, QObject *owner, QWidget *parent);
    ~TfrmEditorTerms() override;

    void showEntry(TTerm *entry);
    bool storeEntry(TTerm *entry);

protected:
    void retranslate() override;

private slots:
    void on_lwTerms_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_leTermQuestion_textEdited(const QString &text);
    void on_btnDeleteTerm_clicked();
    void on_btnInsertTerm_clicked();
    void on_btnHelp_clicked();
    void selectTermItem();

private:
    // A radio button and the code it writes.
    struct CodedButton
    {
        QRadioButton *button;
        int code;
    };

    QString listText(int number) const override;
    void showEntryOf(int number) override;
    bool storeEntryOf(int number) override;
    int appendNewEntry(TTaskResult &result) override;
    Messages messages() const override;
    void firstShown() override;

    // The first button whose code is the value, else the first button.
    static void checkCode(const QList<CodedButton> &buttons, int code);
    // The code of the first checked button, else that of the first button.
    static int checkedCode(const QList<CodedButton> &buttons);

    std::unique_ptr<Ui::frmEditorTerms> ui;
    TRatedAnswerFields m_answers;
    // In the order the codes are read back.
    QList<CodedButton> m_languages;
    QList<CodedButton> m_categories;
};

#endif // ADMIN_DICTIONARIES_FRMEDITORTERMS_H
