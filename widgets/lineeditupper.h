#ifndef WIDGETS_LINEEDITUPPER_H
#define WIDGETS_LINEEDITUPPER_H

#include <QLineEdit>

class TUppercaseInput;

// The line edit of user names and school codes: what the user types turns
// into upper case while `forceUpper` is on (the default).
class TLineEditUpper : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool forceUpper READ forceUpper WRITE setForceUpper)

public:
    explicit TLineEditUpper(QWidget *parent = nullptr);

    bool forceUpper() const;
    void setForceUpper(bool on);

private slots:
    void on_textEdited(const QString &text);

private:
    TUppercaseInput *const m_uppercaseInput;
};

#endif // WIDGETS_LINEEDITUPPER_H
