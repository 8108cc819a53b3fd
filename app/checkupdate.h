#ifndef APP_CHECKUPDATE_H
#define APP_CHECKUPDATE_H

#include "core/korvelform.h"

class QLabel;
class QPushButton;
class TTaskResult;

// The answer to "is there something newer": the program's version against
// the one the update server publishes for this application, and, when the
// program is current, whether content updates exist for the database. It
// reads the catalogue that TGetProgramVersions fetched before. The dialog
// deletes itself when one of its buttons is pressed.
class TCheckUpdate : public TKorvelForm
{
    Q_OBJECT

public:
    // fetchResult: the outcome of fetching the catalogue.
    TCheckUpdate(QWidget *parent, const TTaskResult &fetchResult);

    // Compares the versions and fills the labels; empty when the dialog
    // could be filled, else the problem's text.
    QString evaluate();

signals:
    void updateContent();

protected:
    void retranslate() override;

private slots:
    void on_btnOK_clicked();
    void on_btnContentUpdate_clicked();

private:
    void buildWidgets();
    // Whether content updates are offered; the problem's text in problem.
    bool checkContent(QString &problem) const;

    QLabel *m_programAvailable = nullptr;
    QLabel *m_yourVersion = nullptr;
    QLabel *m_currentVersion = nullptr;
    QLabel *m_clickHere = nullptr;
    QWidget *m_contentUpdateGroup = nullptr;
    QLabel *m_contentAvailable = nullptr;
    QPushButton *m_btnContentUpdate = nullptr;
    QPushButton *m_btnOK = nullptr;
};

#endif // APP_CHECKUPDATE_H
