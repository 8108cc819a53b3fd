#ifndef CORE_MESSAGEBOXCOPYBUTTON_H
#define CORE_MESSAGEBOXCOPYBUTTON_H

#include <QPushButton>

class QMessageBox;

// An extra message-box button that puts the box's text and details on the
// clipboard and leaves the box open.
class TMessageBoxCopyButton : public QPushButton
{
    Q_OBJECT

public:
    TMessageBoxCopyButton(const QString &copyText, const QString &caption, QMessageBox *box);

    const QString &copyText() const { return m_copyText; }

private slots:
    void clicked();

private:
    QString m_copyText;
};

#endif // CORE_MESSAGEBOXCOPYBUTTON_H
